/*
 * Stands in for the SDK on the desktop by imitating its ad callbacks in place of real ads. Every
 * public call first reaches EnsureInit, directly or through another overload, so the receivers are
 * set up whichever call comes first. The interstitial and rewarded video calls then queue steps
 * through OnNextFrame, which runs them as routines on the SorvaneMobileManger, and those steps
 * raise its events. Most other calls end after the set-up and discard their arguments.
 */
#include "session/sdk/SorvaneMobileEditor.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "foundation/LogUtility.h"
#include "session/sdk/SorvaneMobileManger.h"

namespace {

using AdPosition = SorvaneMobileBase::AdPosition;

// Shared by all the static calls, and cleared at engine reset so that the next engine gets
// receivers of its own.
bool& Initialised() {
    static bool initialised = false;
    return initialised;
}

const char* PositionName(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopCenter:
            return "TopCenter";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::Centered:
            return "Centered";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomCenter:
            return "BottomCenter";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Custom:
            return "Custom";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "";
}

// The step is taken by value so that the coroutine owns it across the wait; a reference could
// dangle once OnNextFrame has returned.
engine::Routine OneFrame(std::function<void()> step) {
    co_await engine::NextFrame{};
    step();
}

// Runs the step next frame on the receiver, as the SDK's callbacks would arrive.
void OnNextFrame(std::function<void()> step) {
    auto* receiver = SorvaneMobileManger::Instance();
    // Dropping a step also drops whatever it would have queued: if the shown step is lost, the
    // dismissed step never gets scheduled.
    if (!receiver) {
        LogUtility::Warning("SorvaneMobileEditor: no SorvaneMobileManger; the callback is dropped");
        return;
    }
    receiver->StartRoutine(OneFrame(std::move(step)));
}

// Steps call this when they run instead of capturing a pointer, since the receiver may have been
// destroyed during the wait.
SorvaneMobileManger* Receiver() { return SorvaneMobileManger::Instance(); }

}  // namespace

void SorvaneMobileEditor::EnsureInit() {
    if (Initialised()) return;
    Initialised() = true;
    // The hook is registered once per initialisation, because the flag check above returns early
    // until a reset clears it.
    if (engine::Engine::Exists()) engine::Engine::AtReset([] { Initialised() = false; });
    InitManager();
}

void SorvaneMobileEditor::InitializeSdk() { EnsureInit(); }
// The JSON is ignored, so both overloads have the same effect.
void SorvaneMobileEditor::InitializeSdk(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::withLogDebug(bool) { EnsureInit(); }
void SorvaneMobileEditor::onPause() { EnsureInit(); }
void SorvaneMobileEditor::onResume() { EnsureInit(); }

// Called in frame 10, this logs at once, raises the shown event in frame 11 and the dismissed
// event in frame 12.
void SorvaneMobileEditor::ShowInterstitialAd() {
    EnsureInit();
    LogUtility::Info("_ShowInterstitialAd");
    OnNextFrame([] {
        if (auto* r = Receiver()) r->MOnInterstitialShownEvent.Invoke("");
        // Queued from inside the first step to gain the extra frame; two steps queued side by side
        // would both run in the next one.
        OnNextFrame([] {
            if (auto* r = Receiver()) r->MOnInterstitialDismissedEvent.Invoke("");
        });
    });
}

void SorvaneMobileEditor::LoadInterstitialAd() {
    EnsureInit();
    LogUtility::Info("_LoadInterstitialAd");
    OnNextFrame([] {
        // Listeners get the log tag as their text here, whereas the shown and dismissed events
        // carry an empty string.
        if (auto* r = Receiver()) r->MOnInterstitialLoadedEvent.Invoke("_LoadInterstitialAd");
    });
}

void SorvaneMobileEditor::LoadRewardedVideoAd() {
    EnsureInit();
    LogUtility::Info("_LoadRewardedVideoAd");
    OnNextFrame([] {
        if (auto* r = Receiver()) r->MOnRewardedVideoLoadedEvent.Invoke("_LoadRewardedVideoAd");
    });
}

// Called in frame 10, this raises shown in frame 11, then the reward and the close in frame 12.
// The reward carries two empty strings and an amount of 1. No earlier load is checked for.
void SorvaneMobileEditor::ShowRewardedVideoAd() {
    EnsureInit();
    LogUtility::Info("_ShowRewardedVideoAd");
    OnNextFrame([] {
        if (auto* r = Receiver()) r->MOnRewardedVideoShownEvent.Invoke("");
        OnNextFrame([] {
            // The reward comes before the close, in the same frame.
            if (auto* r = Receiver()) r->MOnRewardedVideoReceivedRewardEvent.Invoke("", "", 1.0f);
            // The receiver is fetched again because a reward listener may have destroyed it.
            // Listeners can count on the reward having been raised before the close.
            if (auto* r = Receiver()) r->MOnRewardedVideoClosedEvent.Invoke("");
        });
    });
}

// The ad id is dropped, so every id plays the same sequence.
void SorvaneMobileEditor::ShowRewardedVideoAd(const std::string&) { ShowRewardedVideoAd(); }

bool SorvaneMobileEditor::HasRewardedVideo() {
    EnsureInit();
    // A video is reported as ready even when none was loaded, which matches ShowRewardedVideoAd
    // playing without a load.
    return true;
}

bool SorvaneMobileEditor::HasRewardedVideo(const std::string&) { return HasRewardedVideo(); }
void SorvaneMobileEditor::autoLoadAd(bool) { EnsureInit(); }

// Only logs, for example "_LoadAndShowBannerAd--TopLeft"; no banner is drawn and no event follows.
void SorvaneMobileEditor::LoadAndShowBannerAd(AdPosition position) {
    EnsureInit();
    LogUtility::Info(std::string("_LoadAndShowBannerAd--") + PositionName(position));
}

// The size is dropped and does not appear in the log.
void SorvaneMobileEditor::LoadAndShowBannerAd(AdPosition position, AdSize) { LoadAndShowBannerAd(position); }
void SorvaneMobileEditor::HideBannerAd() { EnsureInit(); }

// Unlike the interstitial and rewarded video calls, the rewarded interstitial and app-open calls
// play no callbacks, and their log line appears only while isDebug is set.
void SorvaneMobileEditor::LoadRewardedInterstitialAd() {
    EnsureInit();
    SorvaneLog("_LoadRewardedInterstitialAd");
}

void SorvaneMobileEditor::ShowRewardedInterstitialAd() {
    EnsureInit();
    SorvaneLog("_ShowRewardedInterstitialAd");
}

void SorvaneMobileEditor::LoadAppOpenAd() {
    EnsureInit();
    SorvaneLog("_LoadAppOpenAd");
}

void SorvaneMobileEditor::ShowAppOpenAd() {
    EnsureInit();
    SorvaneLog("_ShowAppOpenAd");
}

void SorvaneMobileEditor::LoginUseGoogleInClient() {
    EnsureInit();
    SorvaneLog("_LoginUseGoogleInClient");
}

// The login calls raise no login event, so code that waits for MloginUseFacebookEvent or
// MloginUseGoogleEvent gets no answer from them.
void SorvaneMobileEditor::LoginUseGoogle() { EnsureInit(); }
void SorvaneMobileEditor::LoginUseFacebook() { EnsureInit(); }
void SorvaneMobileEditor::LogOutFacebook() { EnsureInit(); }
void SorvaneMobileEditor::LogOutGoogle() { EnsureInit(); }

// The analytics calls from here on throw their values away without logging them.
void SorvaneMobileEditor::Use(const std::string&, int32_t, double) { EnsureInit(); }
void SorvaneMobileEditor::StartLevel(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::FinishLevel(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::FailLevel(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::Bonus(double, int32_t) { EnsureInit(); }
void SorvaneMobileEditor::BonusItem(const std::string&, int32_t, double, int32_t) { EnsureInit(); }
void SorvaneMobileEditor::CustomEvent(const std::string&, const std::map<std::string, std::string>&) {
    EnsureInit();
}
void SorvaneMobileEditor::CustomEventFacebook(const std::string&, const std::map<std::string, std::string>&) {
    EnsureInit();
}
void SorvaneMobileEditor::CustomLogEventFacebook(const std::string&, double,
                                                 const std::map<std::string, std::string>&) {
    EnsureInit();
}
void SorvaneMobileEditor::CustomEventFirebase(const std::string&, const std::map<std::string, std::string>&) {
    EnsureInit();
}
void SorvaneMobileEditor::CustomEventAppsflyer(const std::string&,
                                               const std::map<std::string, std::string>&) {
    EnsureInit();
}
void SorvaneMobileEditor::CustomEventUmeng(const std::string&, const std::map<std::string, std::string>&) {
    EnsureInit();
}

// Nothing is scheduled, so the two cancel calls have nothing to undo.
void SorvaneMobileEditor::SetLocalNotification(int32_t, const std::string&, const std::string&, int64_t) {
    EnsureInit();
}
void SorvaneMobileEditor::CancelLocalNotification(int32_t) { EnsureInit(); }
void SorvaneMobileEditor::CancelAllLocalNotification() { EnsureInit(); }

// Neither share call raises MshareEvent.
void SorvaneMobileEditor::ShareText(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::ShareImgByFacebook(const std::string&) { EnsureInit(); }

// The saved game calls store and load nothing, and MsavedGameEvent is not raised, so a caller must
// not block on a result.
void SorvaneMobileEditor::GameLogin() { EnsureInit(); }
void SorvaneMobileEditor::LoadGame() { EnsureInit(); }
void SorvaneMobileEditor::LoadGame(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::SavedGame(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::SavedGame(const std::string&, const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::DeleteGame(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::LoadAllGame() { EnsureInit(); }
void SorvaneMobileEditor::ResolveConflictGame(const std::string&) { EnsureInit(); }

// Scores are not kept, and MleaderBoardEvent stays silent for all four leaderboard calls.
void SorvaneMobileEditor::ShowLeaderBoard() { EnsureInit(); }
void SorvaneMobileEditor::ShowLeaderBoard(const std::string&, TimeSpan) { EnsureInit(); }
void SorvaneMobileEditor::LoadLeaderBoard(const std::string&, TimeSpan) { EnsureInit(); }
void SorvaneMobileEditor::SubmitLeaderBoardScore(const std::string&, int64_t) { EnsureInit(); }

void SorvaneMobileEditor::FeedBackSubmit(const std::string&) { EnsureInit(); }

// The labels "a" and "b" are logged as ["a","b"]###, and an empty list as []###. Invalid UTF-8 is
// replaced, so a bad label cannot make dump throw.
void SorvaneMobileEditor::showFeedBackHtml(const std::vector<std::string>& labels) {
    EnsureInit();
    const nlohmann::json json = labels;
    LogUtility::Info(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "###");
}

// From here to the end the calls open, send and upload nothing, and MwebViewEvent is not raised.
void SorvaneMobileEditor::ShowWebView(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::Showbbs() { EnsureInit(); }
void SorvaneMobileEditor::ShowBBSWithEmail(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::ShowGameRecommendView() { EnsureInit(); }
void SorvaneMobileEditor::launchReview() { EnsureInit(); }
void SorvaneMobileEditor::TandrelGameInfo() { EnsureInit(); }
void SorvaneMobileEditor::openFriendFinderDeepLink() { EnsureInit(); }
void SorvaneMobileEditor::uploadPhoto(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::uploadVideo(const std::string&) { EnsureInit(); }
void SorvaneMobileEditor::hideLoading() { EnsureInit(); }
