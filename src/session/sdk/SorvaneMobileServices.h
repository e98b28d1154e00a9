#pragma once
// The SDK's further services, in the wrapper's usual shape: a base, the bridge version, the class
// the game would address, and a desktop version. They carry no operations yet; their callbacks
// would arrive on SorvaneMobileServicesManger.

class SorvaneMobileServicesBase {};

class SorvaneMobileServicesAndroid : public SorvaneMobileServicesBase {};

class SorvaneMobileServices : public SorvaneMobileServicesAndroid {};

class SorvaneMobileServicesEditor : public SorvaneMobileServicesBase {};
