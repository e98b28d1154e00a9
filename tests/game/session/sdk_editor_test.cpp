// The desktop stand-in of the SDK bridge: what each call logs, and the callbacks it plays on the
// receiver one frame after another.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "session/sdk/AppEventsConstants.h"
#include "session/sdk/JavaBridge.h"
#include "session/sdk/SorvaneMobileEditor.h"
#include "session/sdk/SorvaneMobileManger.h"
#include "session/sdk/SorvaneMobileServices.h"
#include "session/sdk/SorvaneMobileUtils.h"
#include "support/engine_fixture.h"

namespace {

using engine::Log;
using Editor = SorvaneMobileEditor;

// isDebug is process-wide: every test leaves it as it found it.
class DebugFlag {
  public:
    // The old value is restored by the destructor, so it comes back at the end of each loop turn
    // and also when a failed ASSERT returns early.
    explicit DebugFlag(bool on) : saved_(SorvaneMobileBase::isDebug) { SorvaneMobileBase::isDebug = on; }
    ~DebugFlag() { SorvaneMobileBase::isDebug = saved_; }

  private:
    bool saved_;
};

// One row of the table test: a call together with everything it should log and raise. Both log
// lists are compared exactly and in order, so an additional log line fails the row just as a
// missing one does.
struct Case {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> logged;       // always
    // These lines are expected after those in logged, not mixed in with them.
    std::vector<std::string> debugLogged;  // only under isDebug
    // The receiver's events, by frame: [0] during the call, [1] the next frame, and so on.
    std::vector<std::vector<std::string>> frames;
};

// The table is a function-local static, built on first use and shared by both passes over it. Rows
// must therefore hold no state from a single test; the calls are static ones that need no receiver
// captured.
const std::vector<Case>& Cases() {
    using P = SorvaneMobileBase::AdPosition;
    using S = SorvaneMobileBase::AdSize;
    using T = SorvaneMobileBase::TimeSpan;
    // Reading a row: for ShowInterstitialAd the frames {{}, {Shown}, {Dismissed}} mean nothing
    // during the call, Shown after the first StepFrame and Dismissed after the second. Events in
    // one inner list share a frame and must come in that order, as the reward does before the
    // close. An empty frames list means that no event is expected at all.
    static const std::vector<Case> cases = {
        {"ShowInterstitialAd",
         [] { Editor::ShowInterstitialAd(); },
         {"_ShowInterstitialAd"},
         {},
         {{}, {"InterstitialShown()"}, {"InterstitialDismissed()"}}},
        {"LoadInterstitialAd",
         [] { Editor::LoadInterstitialAd(); },
         {"_LoadInterstitialAd"},
         {},
         {{}, {"InterstitialLoaded(_LoadInterstitialAd)"}}},
        {"LoadRewardedVideoAd",
         [] { Editor::LoadRewardedVideoAd(); },
         {"_LoadRewardedVideoAd"},
         {},
         {{}, {"RewardedVideoLoaded(_LoadRewardedVideoAd)"}}},
        {"ShowRewardedVideoAd",
         [] { Editor::ShowRewardedVideoAd(); },
         {"_ShowRewardedVideoAd"},
         {},
         {{}, {"RewardedVideoShown()"}, {"RewardedVideoReceivedReward(,,1)", "RewardedVideoClosed()"}}},
        {"ShowRewardedVideoAd(id)",
         [] { Editor::ShowRewardedVideoAd("video-1"); },
         {"_ShowRewardedVideoAd"},
         {},
         {{}, {"RewardedVideoShown()"}, {"RewardedVideoReceivedReward(,,1)", "RewardedVideoClosed()"}}},
        {"LoadAndShowBannerAd",
         [] { Editor::LoadAndShowBannerAd(P::BottomCenter); },
         {"_LoadAndShowBannerAd--BottomCenter"},
         {},
         {}},
        {"LoadAndShowBannerAd(size)",
         [] { Editor::LoadAndShowBannerAd(P::TopLeft, S::SmartBanner); },
         {"_LoadAndShowBannerAd--TopLeft"},
         {},
         {}},
        {"showFeedBackHtml",
         [] {
             Editor::showFeedBackHtml({"bug", "问题"});
         },
         {R"(["bug","问题"]###)"},
         {},
         {}},
        {"LoginUseGoogleInClient",
         [] { Editor::LoginUseGoogleInClient(); },
         {},
         {"Sorvane->_LoginUseGoogleInClient"},
         {}},
        {"LoadRewardedInterstitialAd",
         [] { Editor::LoadRewardedInterstitialAd(); },
         {},
         {"Sorvane->_LoadRewardedInterstitialAd"},
         {}},
        {"ShowRewardedInterstitialAd",
         [] { Editor::ShowRewardedInterstitialAd(); },
         {},
         {"Sorvane->_ShowRewardedInterstitialAd"},
         {}},
        {"LoadAppOpenAd", [] { Editor::LoadAppOpenAd(); }, {}, {"Sorvane->_LoadAppOpenAd"}, {}},
        {"ShowAppOpenAd", [] { Editor::ShowAppOpenAd(); }, {}, {"Sorvane->_ShowAppOpenAd"}, {}},
        // The calls that do nothing here.
        {"the quiet calls",
         [] {
             // All these calls share one row, so a failure names the row and not the call; the
             // unexpected text or event has to identify it. The row is run under isDebug too and
             // must stay silent there as well.
             Editor::InitializeSdk();
             Editor::InitializeSdk("{}");
             // If this changes isDebug, the change does not reach the next row, because the
             // DebugFlag of the loop turn puts the earlier value back.
             Editor::withLogDebug(true);
             Editor::autoLoadAd(true);
             Editor::FeedBackSubmit("text");
             Editor::ShowWebView("https://example.org");
             Editor::Showbbs();
             Editor::ShowBBSWithEmail("a@example.org");
             Editor::ShowGameRecommendView();
             // Logins raise nothing on the desktop. The fixture listens to both login events, so a
             // callback added here would be recorded as "Other" and fail the row.
             Editor::LoginUseGoogle();
             Editor::LoginUseFacebook();
             Editor::LogOutFacebook();
             Editor::LogOutGoogle();
             Editor::HideBannerAd();
             Editor::Use("gem", 1, 0.5);
             Editor::StartLevel("1");
             Editor::FinishLevel("1");
             Editor::FailLevel("1");
             Editor::Bonus(10, 1);
             Editor::BonusItem("gem", 1, 0.5, 1);
             Editor::onPause();
             Editor::onResume();
             Editor::CustomEvent("e", {{"k", "v"}});
             Editor::CustomEventFacebook("e");
             Editor::CustomLogEventFacebook("e", 1.5);
             Editor::CustomEventFirebase("e");
             Editor::CustomEventAppsflyer("e");
             Editor::CustomEventUmeng("e");
             Editor::SetLocalNotification(1, "title", "content", 60);
             Editor::CancelLocalNotification(1);
             Editor::CancelAllLocalNotification();
             Editor::ShareText("text");
             Editor::GameLogin();
             Editor::LoadGame();
             Editor::LoadGame("slot");
             Editor::SavedGame("data");
             Editor::SavedGame("slot", "data");
             Editor::DeleteGame("slot");
             Editor::LoadAllGame();
             Editor::ResolveConflictGame("data");
             Editor::ShowLeaderBoard();
             Editor::ShowLeaderBoard("board", T::Weekly);
             Editor::LoadLeaderBoard("board", T::AllTime);
             Editor::SubmitLeaderBoardScore("board", 100);
             Editor::launchReview();
             Editor::TandrelGameInfo();
             Editor::ShareImgByFacebook("shot.png");
             Editor::openFriendFinderDeepLink();
             Editor::uploadPhoto("a.png");
             Editor::uploadVideo("a.mp4");
             Editor::hideLoading();
         },
         {},
         {},
         {}},
    };
    return cases;
}

class SdkEditorTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // This has to come before Instance() is read below, since the receiver is made by the
        // first editor call and not by the fixture.
        ASSERT_TRUE(Editor::HasRewardedVideo());  // the first use makes the receivers
        receiver = SorvaneMobileManger::Instance();
        ASSERT_NE(receiver, nullptr);
        Listen(receiver->MOnInterstitialLoadedEvent, "InterstitialLoaded");
        Listen(receiver->MOnInterstitialShownEvent, "InterstitialShown");
        Listen(receiver->MOnInterstitialDismissedEvent, "InterstitialDismissed");
        Listen(receiver->MOnRewardedVideoLoadedEvent, "RewardedVideoLoaded");
        Listen(receiver->MOnRewardedVideoShownEvent, "RewardedVideoShown");
        Listen(receiver->MOnRewardedVideoClosedEvent, "RewardedVideoClosed");
        // The reward event carries three values, so Listen, which takes an Action<std::string>,
        // cannot be used. The recorded form joins them with commas: two empty strings and an
        // amount of 1 give "(,,1)", the text used in the table.
        receiver->MOnRewardedVideoReceivedRewardEvent.Add(KeyedHandler<std::string, std::string, float>(
            this, "reward",
            std::function<void(std::string, std::string, float)>{
                [this](std::string a, std::string b, float amount) {
                    Record("RewardedVideoReceivedReward(" + a + "," + b + "," + Number(amount) + ")");
                }}));
        // No row expects an event called "Other". Listening to these seven turns an unwanted
        // callback into a mismatch instead of letting it pass unseen.
        for (auto* e : {&receiver->MloginUseFacebookEvent, &receiver->MloginUseGoogleEvent,
                        &receiver->MsavedGameEvent, &receiver->MleaderBoardEvent, &receiver->MshareEvent,
                        &receiver->MwebViewEvent, &receiver->MfeedBackEvent})
            Listen(*e, "Other");
    }

    // The handler outlives this call, so the lambda copies name instead of referring to the
    // parameter. It reads the frame number through this when the event is raised, not when the
    // listener is added.
    void Listen(Action<std::string>& event, std::string name) {
        event.Add(KeyedHandler<std::string>(this, name,
                                            std::function<void(std::string)>{[this, name](std::string data) {
                                                Record(name + "(" + data + ")");
                                            }}));
    }
    // Gives amounts a short form: 1 becomes "1.000000" in std::to_string, loses its zeros to give
    // "1.", then loses the point. For 10 the trimming stops at the point, so the zero of the whole
    // part survives, and 1.5 stays "1.5".
    static std::string Number(float v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }
    // Files the event under the current frame. Growing to frame + 1 leaves skipped frames as empty
    // lists: a first event in frame 2 gives three lists, the first two empty. The length thus
    // shows the last frame in which something happened.
    void Record(const std::string& event) {
        if (frames.size() <= frame) frames.resize(frame + 1);
        frames[frame].push_back(event);
    }
    // Returns the text of every log entry whatever its level, so a warning or an error also breaks
    // the comparison with the expected lines.
    std::vector<std::string> InfoTexts() const {
        std::vector<std::string> out;
        for (const auto& e : Log::Entries()) out.push_back(e.text);
        return out;
    }

    SorvaneMobileManger* receiver = nullptr;
    // The tests move this themselves and must set it before each StepFrame, because Record uses it
    // as the index. Zero stands for the time of the call itself.
    size_t frame = 0;
    std::vector<std::vector<std::string>> frames;
};

TEST_F(SdkEditorTest, EachCallLogsAndPlaysItsCallbacksOneFrameAfterAnother) {
    for (const bool debug : {false, true}) {
        for (const auto& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + (debug ? " under isDebug" : ""));
            DebugFlag flag(debug);
            // Frame counter, recorded events and log are all reset before the call, since the same
            // receiver and listeners serve every row in both passes.
            frame = 0;
            frames.clear();
            Log::Clear();
            c.call();
            // The loop variable is the member that Record reads, so each event lands under the
            // step that raised it. Four steps go two past the last frame used in the table, which
            // leaves room to notice a late callback.
            for (frame = 1; frame <= 4; ++frame) eng().StepFrame();
            // A copy, because the debug lines are appended to it and the shared table must stay
            // unchanged for the next pass.
            auto expectedLog = c.logged;
            if (debug) expectedLog.insert(expectedLog.end(), c.debugLogged.begin(), c.debugLogged.end());
            EXPECT_EQ(InfoTexts(), expectedLog);
            auto expectedFrames = c.frames;
            // Both lists are padded to the longer length, so trailing empty frames do not count as
            // a difference. An unexpected event in frame 4 still fails: five lists were recorded,
            // and the expected side is filled up with empty ones.
            frames.resize(std::max(frames.size(), expectedFrames.size()));
            expectedFrames.resize(frames.size());
            EXPECT_EQ(frames, expectedFrames);
            // A routine still running here could play its callbacks into the next row's frames.
            EXPECT_EQ(receiver->RunningRoutineCount(), 0u);
        }
    }
    EXPECT_TRUE(Editor::HasRewardedVideo("video-1"));
    EXPECT_TRUE(JavaBridge::Calls().empty());  // the desktop never reaches the bridge
}

// Each call counts frames from its own start. The interstitial begins at frame 0 and is dismissed
// in frame 2; the video load begins after frame 1 and reports one frame later, also in frame 2.
// Within that frame the call made first is heard first.
TEST_F(SdkEditorTest, CallbacksOfCallsMadeTogetherKeepTheirOwnFrames) {
    Editor::ShowInterstitialAd();
    frame = 1;
    eng().StepFrame();
    Editor::LoadRewardedVideoAd();
    for (frame = 2; frame <= 3; ++frame) eng().StepFrame();
    const std::vector<std::vector<std::string>> expected = {
        {},
        {"InterstitialShown()"},
        {"InterstitialDismissed()", "RewardedVideoLoaded(_LoadRewardedVideoAd)"}};
    frames.resize(expected.size());
    EXPECT_EQ(frames, expected);
}

// Destroying the receiver between two callbacks must end the routine that is playing them. Shown
// has been heard in frame 1; the reward and the close due in frame 2 must not follow.
TEST_F(SdkEditorTest, AGoneReceiverStopsTheCallbacksStillToCome) {
    Editor::ShowRewardedVideoAd();
    frame = 1;
    eng().StepFrame();
    // The receiver member must not be used after this point, which is why the checks below look at
    // the recorded frames alone.
    receiver->gameObject().Destroy();
    for (frame = 2; frame <= 3; ++frame) eng().StepFrame();
    // Record grows the list only when an event arrives, so a size of 2 proves that nothing came
    // after frame 1. The ASSERT also guards the index on the next line.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], std::vector<std::string>{"RewardedVideoShown()"});
}

// The class relations are checked while compiling, so breaking one stops the build instead of
// failing a test. In is_base_of the base is the first argument: SorvaneMobileServices derives from
// the Android class, which derives from the Base class, while the Editor class sits beside it on
// the same Base.
TEST(SdkFamilies, TheServiceAndUtilityFamiliesKeepTheWrapperShape) {
    static_assert(std::is_base_of_v<SorvaneMobileServicesAndroid, SorvaneMobileServices>);
    static_assert(std::is_base_of_v<SorvaneMobileServicesBase, SorvaneMobileServicesAndroid>);
    static_assert(std::is_base_of_v<SorvaneMobileServicesBase, SorvaneMobileServicesEditor>);
    static_assert(std::is_base_of_v<SorvaneMobileUtilsAndroid, SorvaneMobileUtils>);
    static_assert(std::is_base_of_v<SorvaneMobileUtilsBase, SorvaneMobileUtilsAndroid>);
    static_assert(std::is_base_of_v<SorvaneMobileUtilsBase, SorvaneMobileUtilsEditor>);
    static_assert(std::is_base_of_v<SorvaneMobileBase, SorvaneMobileEditor>);
    using SorvaneMobileSDK::AppEventsConstants;
    // EXPECT_STREQ compares the characters and not the pointers, which pins the literal text of
    // these constants.
    EXPECT_STREQ(AppEventsConstants::EVENT_NAME_ACTIVATED_APP, "fb_mobile_activate_app");
    EXPECT_STREQ(AppEventsConstants::EVENT_NAME_PURCHASED, "fb_mobile_purchase");
    EXPECT_STREQ(AppEventsConstants::EVENT_PARAM_VALUE_TO_SUM, "_valueToSum");
    EXPECT_STREQ(AppEventsConstants::EVENT_PARAM_VALUE_YES, "1");
}

// Uses the plain engine fixture, because the setup of SdkEditorTest already makes the receivers
// and these tests must see the first call do it.
class SdkEditorStartTest : public testing_support::EngineTest {};

TEST_F(SdkEditorStartTest, TheFirstCallMakesTheReceiversOnce) {
    EXPECT_EQ(engine::GameObject::Find("SorvaneMobile"), nullptr);
    // Even a call that logs nothing and raises nothing creates both receiver objects.
    Editor::hideLoading();
    auto* receiver = engine::GameObject::Find("SorvaneMobile");
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->GetComponent<SorvaneMobileManger>(), SorvaneMobileManger::Instance());
    auto* services = engine::GameObject::Find("SorvaneMobileServices");
    ASSERT_NE(services, nullptr);
    EXPECT_NE(services->GetComponent<SorvaneMobileServicesManger>(), nullptr);
    Editor::ShowInterstitialAd();
    eng().StepFrame();
    size_t receivers = 0;
    // Counts by component over the whole world, so a second receiver would be found even under a
    // different object name.
    engine::World::Current().ForEachObject([&](engine::GameObject& o) {
        if (o.GetComponent<SorvaneMobileManger>()) ++receivers;
    });
    EXPECT_EQ(receivers, 1u);
}

// ReceiveCallback finds the receiver's method by its text name. Each row pairs such a name with
// the event it must raise, and the payload has to arrive unchanged.
TEST_F(SdkEditorStartTest, TheReceiverRaisesTheResultOfEachCallbackKind) {
    Editor::hideLoading();
    auto* receiver = SorvaneMobileManger::Instance();
    ASSERT_NE(receiver, nullptr);
    struct Kind {
        const char* method;
        Action<std::string>* event;
    };
    const std::vector<Kind> kinds = {{"savedGameDidComplete", &receiver->MsavedGameEvent},
                                     {"leaderBoardDidComplete", &receiver->MleaderBoardEvent},
                                     {"shareDidComplete", &receiver->MshareEvent},
                                     {"webViewDidComplete", &receiver->MwebViewEvent},
                                     {"feedBackDidComplete", &receiver->MfeedBackEvent},
                                     {"loginUseGoogleDidComplete", &receiver->MloginUseGoogleEvent},
                                     {"onRewardedVideoClosed", &receiver->MOnRewardedVideoClosedEvent}};
    std::vector<std::string> heard;
    // All listeners write to the one heard list, prefixed with their own method name. A callback
    // that raised the wrong event, or raised one twice, would therefore show up in the final
    // comparison.
    for (const auto& k : kinds)
        k.event->Add(KeyedHandler<std::string>(
            &heard, k.method,
            std::function<void(std::string)>{
                [&heard, m = std::string(k.method)](std::string data) { heard.push_back(m + ":" + data); }}));
    std::vector<std::string> expected;
    // For the first row this adds savedGameDidComplete:{"ok":1}. Callbacks are sent in table
    // order, so heard must match in order too.
    for (const auto& k : kinds) {
        EXPECT_TRUE(receiver->ReceiveCallback(k.method, "{\"ok\":1}"));
        expected.push_back(std::string(k.method) + ":{\"ok\":1}");
    }
    EXPECT_EQ(heard, expected);
}

}  // namespace
