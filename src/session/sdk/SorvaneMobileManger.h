#pragma once
// The receiver of the SDK's callbacks: the Java side calls its methods by name with one string,
// and each raises one event. One object, reached through Instance; it survives scene loads.
#include <string>

#include "engine/core/object.h"
#include "foundation/Callback.h"

class SorvaneMobileManger : public engine::Component {
  public:
    static SorvaneMobileManger* Instance();

    // Logins.
    Action<std::string> MloginUseFacebookEvent;
    Action<std::string> MloginUseGoogleEvent;
    // Ads.
    Action<std::string> MOnInterstitialLoadedEvent;
    Action<std::string> MOnInterstitialShownEvent;
    Action<std::string> MOnInterstitialDismissedEvent;
    Action<std::string> MOnRewardedVideoLoadedEvent;
    Action<std::string> MOnRewardedVideoShownEvent;
    Action<std::string, std::string, float> MOnRewardedVideoReceivedRewardEvent;
    Action<std::string> MOnRewardedVideoClosedEvent;
    // Saved games, leaderboards, sharing, web views and feedback: one result event each, with
    // the SDK's text.
    Action<std::string> MsavedGameEvent;
    Action<std::string> MleaderBoardEvent;
    Action<std::string> MshareEvent;
    Action<std::string> MwebViewEvent;
    Action<std::string> MfeedBackEvent;

    // Called by name from the Java side.
    void loginUseFacebookDidComplete(const std::string& data) { MloginUseFacebookEvent.Invoke(data); }
    void loginUseGoogleDidComplete(const std::string& data) { MloginUseGoogleEvent.Invoke(data); }
    void onInterstitialLoaded(const std::string& data) { MOnInterstitialLoadedEvent.Invoke(data); }
    void onInterstitialShown(const std::string& data) { MOnInterstitialShownEvent.Invoke(data); }
    void onInterstitialDismissed(const std::string& data) { MOnInterstitialDismissedEvent.Invoke(data); }
    void onRewardedVideoLoaded(const std::string& data) { MOnRewardedVideoLoadedEvent.Invoke(data); }
    void onRewardedVideoShown(const std::string& data) { MOnRewardedVideoShownEvent.Invoke(data); }
    void onRewardedVideoClosed(const std::string& data) { MOnRewardedVideoClosedEvent.Invoke(data); }
    void savedGameDidComplete(const std::string& data) { MsavedGameEvent.Invoke(data); }
    void leaderBoardDidComplete(const std::string& data) { MleaderBoardEvent.Invoke(data); }
    void shareDidComplete(const std::string& data) { MshareEvent.Invoke(data); }
    void webViewDidComplete(const std::string& data) { MwebViewEvent.Invoke(data); }
    void feedBackDidComplete(const std::string& data) { MfeedBackEvent.Invoke(data); }
    // A callback by its method name; false for a name the receiver does not know.
    bool ReceiveCallback(const std::string& method, const std::string& data);

    void Awake() override;
    void OnDestroy() override;
};

// The receiver of the further services' callbacks; nothing in the game listens to it.
class SorvaneMobileServicesManger : public engine::Component {};
