#pragma once
// The SDK's utilities, in the wrapper's usual shape: a base, the bridge version, the class the
// game would address, and a desktop version. They carry no operations yet.

class SorvaneMobileUtilsBase {};

class SorvaneMobileUtilsAndroid : public SorvaneMobileUtilsBase {};

class SorvaneMobileUtils : public SorvaneMobileUtilsAndroid {};

class SorvaneMobileUtilsEditor : public SorvaneMobileUtilsBase {};
