#pragma once
// The mobile SDK's settings asset "AdManagerSettings": ad unit ids and service ids, read from the
// application's built-in resources ("AdManagerSettings.json"). The SDK account and the other
// secrets are not part of the asset: they come from the build settings (SessionSettings).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"

class AdManagerSettings {
  public:
    static constexpr const char* kAssetName = "AdManagerSettings";

    std::vector<std::string> iOSBannerID;
    std::vector<std::string> iOSInterstitialID;
    std::vector<std::string> iOSVideoID;
    std::vector<std::string> iOSOpenID;
    std::vector<std::string> iOSRewardedInterstitialID;
    std::vector<std::string> AndroidBannerID;
    std::vector<std::string> AndroidInterstitialID;
    std::vector<std::string> AndroidVideoID;
    std::vector<std::string> AndroidOpenID;
    std::vector<std::string> AndroidRewardedInterstitialID;
    int32_t RepeatTime = 120;
    std::string iOSAdmobId;
    std::string AppleID;
    std::string iOSUmengAppid;
    std::string iOSPangleAppID;
    std::string iOSFacebookID;
    std::string iOSFacebookDisplayname = "ios";
    std::string iOSFacebookClientToken;  // secret: from the build settings
    std::string iOSGameId;               // from the build settings
    std::string iOSGameSecret;           // secret: from the build settings
    std::string AndroidAdmobId;
    std::string AndroidUmengAppid;
    std::string AndroidPangleAppID;
    std::string AndroidFacebookID;
    std::string AndroidFacebookDisplayname = "Android";
    std::string AndroidGameId;      // from the build settings
    std::string AndroidGameSecret;  // secret: from the build settings
    std::string GoogleGamesAppID;
    std::string umengChannel = "GooglePlay";
    // The attribution service's key (a build setting; not a field of the asset).
    std::string attributionKey;

    // Loaded on first use and kept; nullptr (and tried again next time) when there is no asset.
    static const AdManagerSettings* Instance();

    static constexpr auto Members =
        engine::json::Members()
            .Add("iOSBannerID", &AdManagerSettings::iOSBannerID)
            .Add("iOSInterstitialID", &AdManagerSettings::iOSInterstitialID)
            .Add("iOSVideoID", &AdManagerSettings::iOSVideoID)
            .Add("iOSOpenID", &AdManagerSettings::iOSOpenID)
            .Add("iOSRewardedInterstitialID", &AdManagerSettings::iOSRewardedInterstitialID)
            .Add("AndroidBannerID", &AdManagerSettings::AndroidBannerID)
            .Add("AndroidInterstitialID", &AdManagerSettings::AndroidInterstitialID)
            .Add("AndroidVideoID", &AdManagerSettings::AndroidVideoID)
            .Add("AndroidOpenID", &AdManagerSettings::AndroidOpenID)
            .Add("AndroidRewardedInterstitialID", &AdManagerSettings::AndroidRewardedInterstitialID)
            .Add("RepeatTime", &AdManagerSettings::RepeatTime)
            .Add("iOSAdmobId", &AdManagerSettings::iOSAdmobId)
            .Add("AppleID", &AdManagerSettings::AppleID)
            .Add("iOSUmengAppid", &AdManagerSettings::iOSUmengAppid)
            .Add("iOSPangleAppID", &AdManagerSettings::iOSPangleAppID)
            .Add("iOSFacebookID", &AdManagerSettings::iOSFacebookID)
            .Add("iOSFacebookDisplayname", &AdManagerSettings::iOSFacebookDisplayname)
            .Add("AndroidAdmobId", &AdManagerSettings::AndroidAdmobId)
            .Add("AndroidUmengAppid", &AdManagerSettings::AndroidUmengAppid)
            .Add("AndroidPangleAppID", &AdManagerSettings::AndroidPangleAppID)
            .Add("AndroidFacebookID", &AdManagerSettings::AndroidFacebookID)
            .Add("AndroidFacebookDisplayname", &AdManagerSettings::AndroidFacebookDisplayname)
            .Add("GoogleGamesAppID", &AdManagerSettings::GoogleGamesAppID)
            .Add("umengChannel", &AdManagerSettings::umengChannel);
};
