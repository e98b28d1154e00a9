/*
 * Checks the layer under the game code: manager singletons, event dispatch, timers and the server
 * clock, small conversion helpers and the base state machine. Tests on FoundationTest get an
 * engine and drive time by stepping its frames. The plain TEST cases need no engine and mostly run
 * a table of inputs and expected results. Handlers write to a log or count their calls, so each
 * test can compare exactly what ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "foundation/BaseManager.h"
#include "foundation/BaseMonoManager.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FSM.h"
#include "foundation/FwUtil.h"
#include "foundation/TimeUtil.h"
#include "support/engine_fixture.h"

using testing_support::EngineTest;

namespace {

// Counts the OnInitialize calls, to show which calls on the manager lead to one.
struct PlainMgr : BaseManager<PlainMgr> {
    int inits = 0;
    void OnInitialize() override { ++inits; }
};
struct MonoMgr : BaseMonoManager<MonoMgr> {
    int inits = 0;
    void OnInitialize() override { ++inits; }
};
// A second component manager, there to show that both share one root object.
struct OtherMono : BaseMonoManager<OtherMono> {};

using FoundationTest = EngineTest;

TEST_F(FoundationTest, ManagersAreCreatedOnceUnderOnePersistentRoot) {
    auto* a = PlainMgr::Instance();
    EXPECT_EQ(a, PlainMgr::Instance());
    a->Initialize();
    a->Initialize();
    // Instance() adds nothing to the count, while each Initialize() runs OnInitialize again, hence
    // 2.
    EXPECT_EQ(a->inits, 2);
    EXPECT_FALSE(a->Initialized);

    // An empty scene: loading it must leave the root and its managers in place.
    eng().world().RegisterScene("Other", [] {});
    auto* m = MonoMgr::Instance();
    OtherMono::Instance();
    eng().world().LoadScene("Other");
    eng().StepFrame();
    EXPECT_EQ(m, MonoMgr::Instance());
    auto* root = engine::GameObject::Find("ManagerRoot");
    ASSERT_NE(root, nullptr);
    // Three managers exist but only two children: PlainMgr has no game object. The children stand
    // in creation order.
    ASSERT_EQ(root->children().size(), 2u);
    EXPECT_EQ(root->children()[0]->name(), "[MonoMgr]");
    EXPECT_EQ(root->children()[1]->name(), "[OtherMono]");
    size_t roots = 0;
    // Adds 1 for each object with the root's name, so a second root made by a later manager would
    // show up as 2.
    eng().world().ForEachObject([&](engine::GameObject& o) { roots += o.name() == "ManagerRoot"; });
    EXPECT_EQ(roots, 1u);
}

TEST_F(FoundationTest, ManagersStartCleanInTheNextEngine) {
    // Leaves a mark on both instances; an instance carried over into the next engine would still
    // show 5.
    PlainMgr::Instance()->inits = 5;
    MonoMgr::Instance()->inits = 5;
    RestartEngine();
    EXPECT_EQ(PlainMgr::Instance()->inits, 0);
    EXPECT_EQ(MonoMgr::Instance()->inits, 0);
}

struct Listener {
    std::vector<std::string>* log;
    void Plain() { log->push_back("plain"); }
    void Long(int64_t v) { log->push_back("long" + std::to_string(v)); }
    void Other() { log->push_back("other"); }
    // Unregisters Other while a dispatch of "E" is running. The Handler built here is a new one,
    // so removal has to match by object and method.
    void RemovesOther() {
        log->push_back("remover");
        EventDispatcher::RegisterEvent("E", Handler(this, &Listener::Other), false);
    }
    void Throws() { throw std::runtime_error("handler failed"); }
};

TEST_F(FoundationTest, TypedDispatchCallsTypedThenPlainHandlers) {
    std::vector<std::string> log;
    Listener l{&log};
    EventDispatcher::RegisterEvent("Eve_AutoLevelAction", Handler(&l, &Listener::Plain), true);
    EventDispatcher::RegisterEvent("Eve_AutoLevelAction", Handler(&l, &Listener::Long), true);
    EventDispatcher::Dispatch("Eve_AutoLevelAction", int64_t{7});
    // Plain was registered first, yet the typed handler runs before it.
    EXPECT_EQ(log, (std::vector<std::string>{"long7", "plain"}));
    log.clear();
    EventDispatcher::Dispatch("Eve_AutoLevelAction");  // plain never reaches typed handlers
    EXPECT_EQ(log, (std::vector<std::string>{"plain"}));
    log.clear();
    // A float is not converted to int64_t, so Long is skipped and only the plain handler runs.
    EventDispatcher::Dispatch("Eve_AutoLevelAction", 1.5f);  // other types are not called
    EXPECT_EQ(log, (std::vector<std::string>{"plain"}));
}

TEST_F(FoundationTest, DuplicatesRunTwiceAndOneRemovalLeavesOne) {
    std::vector<std::string> log;
    Listener l{&log};
    EventDispatcher::RegisterEvent("E", Handler(&l, &Listener::Plain), true);
    EventDispatcher::RegisterEvent("E", Handler(&l, &Listener::Plain), true);
    EventDispatcher::Dispatch("E");
    EXPECT_EQ(log.size(), 2u);
    // Takes away one of the two equal registrations. The next two removals, from an unknown event
    // and of a method not registered, change nothing.
    EventDispatcher::RegisterEvent("E", Handler(&l, &Listener::Plain), false);
    EventDispatcher::RegisterEvent("Never", Handler(&l, &Listener::Plain), false);
    EventDispatcher::RegisterEvent("E", Handler(&l, &Listener::Other), false);
    log.clear();
    EventDispatcher::Dispatch("E");
    EXPECT_EQ(log.size(), 1u);
    Listener other{&log};
    EventDispatcher::RegisterEvent("E", Handler(&other, &Listener::Plain), false);  // another object
    EXPECT_EQ(EventDispatcher::HandlerCount("E"), 1u);
}

TEST_F(FoundationTest, ChangesDuringADispatchApplyToLaterOnesAndThrowingEndsIt) {
    std::vector<std::string> log;
    Listener l{&log};
    EventDispatcher::RegisterEvent("E", Handler(&l, &Listener::RemovesOther), true);
    EventDispatcher::RegisterEvent("E", Handler(&l, &Listener::Other), true);
    EventDispatcher::Dispatch("E");
    // Other still runs although it was removed before its turn: a dispatch works through the
    // handlers registered when it began.
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "other"}));
    log.clear();
    EventDispatcher::Dispatch("E");
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));

    log.clear();
    EventDispatcher::RegisterEvent("T", Handler(&l, &Listener::Throws), true);
    EventDispatcher::RegisterEvent("T", Handler(&l, &Listener::Plain), true);
    // The exception reaches the caller and the handlers after it are skipped, unlike AEventMgr,
    // which logs it and goes on.
    EXPECT_THROW(EventDispatcher::Dispatch("T"), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

struct Ticks {
    std::vector<int64_t> frames;
    void OnSecond() { frames.push_back(engine::Engine::Current().clock().FrameCount()); }
};

TEST_F(FoundationTest, TheSecondTickComesInTheFirstFrameThenAtLeastASecondApart) {
    Ticks t;
    TimeUtil::Instance()->OnSecondEvent.Add(Handler(&t, &Ticks::OnSecond));
    for (int i = 0; i < 8; ++i) eng().Step(0.4);
    // With steps of 0.4 s, the tick after frame 1 needs three more steps (1.2 s), hence frames 4
    // and 7. The extra 0.2 s is not carried over; if it were, the third tick would come in frame
    // 6.
    EXPECT_EQ(t.frames, (std::vector<int64_t>{1, 4, 7}));
    TimeUtil::Instance()->OnSecondEvent.Remove(Handler(&t, &Ticks::OnSecond));
    // Two seconds would be enough for another tick, so an unchanged count proves the removal.
    eng().Step(2);
    EXPECT_EQ(t.frames.size(), 3u);
}

TEST_F(FoundationTest, DelayedActionsWaitRealTime) {
    int calls = 0;
    TimeUtil::Instance()->StartDelayAction([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);  // never at once
    eng().StepFrame();
    EXPECT_EQ(calls, 1);
    // At quarter speed, 12 frames are 0.2 s of real time but only 0.05 s of game time, so a delay
    // on game time would not end until frame 48.
    eng().clock().SetTimeScale(0.25f);
    TimeUtil::Instance()->StartDelayAction([&] { ++calls; }, 0.2f);
    // 11 frames are about 0.18 s, just short of the delay.
    eng().StepFrames(11);
    EXPECT_EQ(calls, 1);
    eng().StepFrame();  // 12 frames of 1/60 s is 0.2 s of real time
    EXPECT_EQ(calls, 2);
    auto h = TimeUtil::Instance()->StartDelayAction([&] { ++calls; }, 0.1f);
    TimeUtil::Instance()->StopTask(h);
    // Far past the 6 frames that the stopped action would have waited.
    eng().StepFrames(20);
    EXPECT_EQ(calls, 2);
}

TEST_F(FoundationTest, ServerClockMovesOnlyWithServerTimestamps) {
    // Until a server timestamp arrives, the clock stands at the Unix epoch.
    EXPECT_EQ(TimeUtil::UtcNow().ToString(), "1970-01-01 00:00:00");
    TimeUtil::Instance()->SetServerTimestamp(1700000000);
    // Three seconds of engine time must not move the server clock.
    eng().Step(3);
    EXPECT_EQ(TimeUtil::UtcNow().UnixSeconds(), 1700000000);
    TimeUtil::Instance()->SetServerTimestamp(1700000005);
    EXPECT_EQ(TimeUtil::Now().UnixSeconds(), 1700000005);
    EXPECT_TRUE(TimeUtil::JudgeIsSameDay(1700000000));
    EXPECT_FALSE(TimeUtil::JudgeIsSameDay(1700000000 - 86400));
    // 1970 has 365 days, so day 365 after the epoch is 1 January 1971 and day 366 is the 2nd.
    EXPECT_EQ(TimeUtil::GetDateTime(86400 * 366).ToString(), "1971-01-02 00:00:00");
}

// A field shows only its own part of the time: 3725 s is 1 h 2 min 5 s, so "mm\:ss" gives 02:05
// and drops the hour. Fractions are cut off (59.9 gives 00:59), the sign is dropped (-65 gives
// 01:05), and NaN or a value out of range formats as zero.
TEST(FormatTime, Table) {
    struct Case {
        double s;
        const char* fmt;
        const char* out;
    } cases[] = {
        {3725, "mm\\:ss", "02:05"},  {3725, "hh\\:mm\\:ss", "01:02:05"},
        {59.9, "mm\\:ss", "00:59"},  {0, "mm\\:ss", "00:00"},
        {-65, "mm\\:ss", "01:05"},   {90061, "d\\.hh\\:mm", "1.01:01"},
        {1e300, "mm\\:ss", "00:00"}, {std::nan(""), "hh\\:mm\\:ss", "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtil::FormatTime(c.s, c.fmt), c.out) << c.s << " " << c.fmt;
}

// The packed form is |x| * 100000 + |y| * 10 + a sign digit: 1 for a negative x, 2 for a negative
// y, 3 for both. So (-5, -7) becomes 500073. |y| must stay below 10000, or it would run into the
// digits of x.
TEST(CellPacking, Table) {
    struct Case {
        float x, y;
        int64_t packed;
    } cases[] = {
        {0, 0, 0},
        {5, -7, 5 * 100000 + 7 * 10 + 2},
        {-5, -7, 5 * 100000 + 7 * 10 + 3},
        {-12, 345, 12 * 100000 + 345 * 10 + 1},
        {2147483647.0f, 9999, 2147483647LL * 100000 + 99990},
    };
    for (const auto& c : cases) {
        // The z of 9 is dropped, and unpacking gives 0 for it.
        EXPECT_EQ(BaseUtility::Vector3ToLong({c.x, c.y, 9}), c.packed);
        auto v = BaseUtility::LongToVector3(c.packed);
        // As a float, 2147483647 rounds up to 2147483648, but the expected value holds 2147483647,
        // so packing stops at the int32_t maximum. That row is checked for packing only.
        if (std::abs(c.x) < 1e6) {
            EXPECT_EQ(v, engine::Vector3(c.x, c.y, 0));
        }
    }
}

// The angle is in degrees, counterclockwise from the positive x axis, for the direction from the
// second point to the first. Straight left gives 180, not -180.
TEST(DirToAngle, Table) {
    EXPECT_FLOAT_EQ(FwUtil::DirToAngle({0, 1, 0}, {0, 0, 0}), 90);
    EXPECT_FLOAT_EQ(FwUtil::DirToAngle({0, -1, 0}, {0, 0, 0}), -90);
    EXPECT_FLOAT_EQ(FwUtil::DirToAngle({-1, 0, 0}, {0, 0, 0}), 180);
    EXPECT_FLOAT_EQ(FwUtil::DirToAngle({1, 0, 0}, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(FwUtil::DirToAngle({2, 2, 0}, {2, 2, 0}), 0);  // equal points: no turn, never NaN
}

TEST(FwUtilContains, HeartbeatNames) {
    EXPECT_TRUE(FwUtil::Contains(R"({"CSHeartBeatAck":{}})", "CSHeartBeatAck"));
    EXPECT_FALSE(FwUtil::Contains(R"({"CSHeartBeatAck":{}})", "CSHeartBeatReq"));
    // Text that does not parse gives false, with no exception.
    EXPECT_FALSE(FwUtil::Contains("not json", "CSHeartBeatAck"));
}

TEST_F(FoundationTest, CreateDirectoryMakesMissingAncestors) {
    auto base = persistentDir() / "a";
    std::filesystem::create_directories(base);
    // Both b and c are missing here, so two levels have to be made in one call.
    BaseUtility::CreateDirectory((base / "b" / "c").string());
    EXPECT_TRUE(std::filesystem::is_directory(base / "b" / "c"));
    BaseUtility::CreateDirectory(base.string());  // exists: nothing happens
}

// Logs all three callbacks, so an empty log proves that none of them ran.
struct RecordingState : IState {
    std::vector<std::string>* log;
    explicit RecordingState(std::vector<std::string>* l) : log(l) {}
    void OnEnter() override { log->push_back("enter"); }
    void OnUpdate() override { log->push_back("update"); }
    void OnExit() override { log->push_back("exit"); }
};

TEST(FSMBase, UpdateBeforeAnyTransitionAndTheBaseTransitionDoNothing) {
    std::vector<std::string> log;
    FSM fsm;
    fsm.InitFSM();
    fsm.states[LevelState::BattleInit] = std::make_shared<RecordingState>(&log);
    fsm.Update();
    // The base class does not enter the state even though it is in the map: currentStateType stays
    // None, and the next Update has nothing to run.
    fsm.TransitionState(LevelState::BattleInit);
    fsm.Update();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fsm.currentStateType, LevelState::None);
}

}  // namespace
