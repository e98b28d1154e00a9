/*
 * Turns the Android ad unit ids into one line of JSON text.
 */
#include "session/sdk/SorvaneMobileContent.h"

#include <nlohmann/json.hpp>

#include "session/sdk/AdManagerSettings.h"

std::string SorvaneMobileContent::AdJsonString(const AdManagerSettings& settings) {
    // The ordered variant writes keys in the order they are set below; plain json would sort them.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["bannerIds"] = settings.AndroidBannerID;
    json["interstIds"] = settings.AndroidInterstitialID;
    json["videoIds"] = settings.AndroidVideoID;
    json["rewardedInterstitiaIds"] = settings.AndroidRewardedInterstitialID;
    json["openIds"] = settings.AndroidOpenID;
    // Invalid UTF-8 in an id becomes the replacement character instead of making dump throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
