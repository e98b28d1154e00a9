/*
 * Tracks the one active callback receiver and turns callbacks that arrive by name into events.
 * Awake claims the shared reference, Instance reads it and OnDestroy gives it up. ReceiveCallback
 * finds the handler for a method name in a table, and the handler raises the matching event with
 * the data it was given.
 */
#include "session/sdk/SorvaneMobileManger.h"

#include <map>

#include "engine/core/engine.h"

namespace {

engine::ComponentRef<SorvaneMobileManger>& Current() {
    static engine::ComponentRef<SorvaneMobileManger> current;
    return current;
}

}  // namespace

SorvaneMobileManger* SorvaneMobileManger::Instance() { return Current().get(); }

void SorvaneMobileManger::Awake() {
    if (Current()) return;  // the first one made stays the receiver
    Current() = engine::ComponentRef<SorvaneMobileManger>(this);
    // Persistence is requested only for a root object; a receiver placed under a parent is left as
    // it is.
    if (!gameObject().parent()) gameObject().DontDestroyOnLoad();
}

void SorvaneMobileManger::OnDestroy() {
    // A duplicate that is destroyed must not clear the reference to the first receiver. Once the
    // holder itself lets go, the next one to wake can take over.
    if (Current().get() == this) Current() = {};
}

bool SorvaneMobileManger::ReceiveCallback(const std::string& method, const std::string& data) {
    using Fn = void (SorvaneMobileManger::*)(const std::string&);
    // Built on the first call and shared afterwards. A new callback needs an entry here as well as
    // its method, and the method must take one string to fit Fn.
    static const std::map<std::string, Fn> callbacks = {
        {"loginUseFacebookDidComplete", &SorvaneMobileManger::loginUseFacebookDidComplete},
        {"loginUseGoogleDidComplete", &SorvaneMobileManger::loginUseGoogleDidComplete},
        {"onInterstitialLoaded", &SorvaneMobileManger::onInterstitialLoaded},
        {"onInterstitialShown", &SorvaneMobileManger::onInterstitialShown},
        {"onInterstitialDismissed", &SorvaneMobileManger::onInterstitialDismissed},
        {"onRewardedVideoLoaded", &SorvaneMobileManger::onRewardedVideoLoaded},
        {"onRewardedVideoShown", &SorvaneMobileManger::onRewardedVideoShown},
        {"onRewardedVideoClosed", &SorvaneMobileManger::onRewardedVideoClosed},
        {"savedGameDidComplete", &SorvaneMobileManger::savedGameDidComplete},
        {"leaderBoardDidComplete", &SorvaneMobileManger::leaderBoardDidComplete},
        {"shareDidComplete", &SorvaneMobileManger::shareDidComplete},
        {"webViewDidComplete", &SorvaneMobileManger::webViewDidComplete},
        {"feedBackDidComplete", &SorvaneMobileManger::feedBackDidComplete},
    };
    auto it = callbacks.find(method);
    // Names match exactly, including case: "OnInterstitialShown" returns false and raises nothing,
    // while "onInterstitialShown" is delivered.
    if (it == callbacks.end()) return false;
    (this->*(it->second))(data);
    return true;
}
