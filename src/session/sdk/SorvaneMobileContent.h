#pragma once
// The ad configuration text handed to the SDK at initialisation.
#include <string>

class AdManagerSettings;

class SorvaneMobileContent {
  public:
    // {"bannerIds":[...],"interstIds":[...],"videoIds":[...],"rewardedInterstitiaIds":[...],
    //  "openIds":[...]} from the Android ad unit ids.
    static std::string AdJsonString(const AdManagerSettings& settings);
};
