/*
 * Checks when routines resume, in which order, and how they end, by stepping the engine frame by
 * frame and comparing the frame numbers and counters that the routines write. RoutineTest supplies
 * a host that survives scene loads, and the small coroutines above each test write into locals of
 * that test through pointers. Creating a coroutine runs nothing; starting it on the host, or
 * awaiting it from a running routine, runs its first step at once, up to the first wait. Many
 * tests finish with a scheduler count of zero, which proves that no stopped, failed or finished
 * routine was left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct RoutineHost_ : Component {};

struct Trace {
    // Frame numbers at the moment of resuming, counted from 0 before the first step. Child writes
    // its own as negative numbers, so its end can be told from its parent's.
    std::vector<int64_t> frames;
};

Routine WaitGame(Trace* t, double s) {
    co_await WaitForSeconds{s};
    t->frames.push_back(Engine::Current().clock().FrameCount());
}
Routine WaitReal(Trace* t, double s) {
    co_await WaitForSecondsRealtime{s};
    t->frames.push_back(Engine::Current().clock().FrameCount());
}
Routine WaitFrame(Trace* t) {
    co_await NextFrame{};
    t->frames.push_back(Engine::Current().clock().FrameCount());
}
Routine WaitCond(Trace* t, bool* flag) {
    auto wait = Until{[flag] { return *flag; }};
    co_await wait;
    t->frames.push_back(Engine::Current().clock().FrameCount());
}
Routine Child(Trace* t, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    t->frames.push_back(-Engine::Current().clock().FrameCount());
}
// The child takes its first step when it is awaited, and the parent goes on in the frame the child
// ends. With 3 frames the trace is -3, 3.
Routine Parent(Trace* t, int frames) {
    auto child = Child(t, frames);
    co_await child;
    t->frames.push_back(Engine::Current().clock().FrameCount());
}
Routine WaitLoad(Trace* t) {
    auto op = World::Current().LoadSceneAsync("Next");
    co_await op;
    t->frames.push_back(Engine::Current().clock().FrameCount());
}

class RoutineTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = GameObject::Create("host");
        // The scene load case would otherwise remove the host, and with it the routine that waits
        // for the load.
        obj->DontDestroyOnLoad();
        host = obj->AddComponent<RoutineHost_>();
        eng().world().RegisterScene("Next", [] {});
    }
    std::shared_ptr<GameObject> obj;
    RoutineHost_* host = nullptr;
};

struct WaitCase {
    const char* name;
    float scale;
    int kind;  // 0 game 0.1 s, 1 real 0.1 s, 2 next frame, 3 game 0 s, 4 child of 3 frames, 5 scene load
    // Expected frame of the last entry. A frame adds 1/60 s times the scale to game time, so 0.1 s
    // takes 6 frames at 1, 12 at 0.5 and 3 at 2. Real time ignores the scale and takes 6
    // throughout.
    int64_t frame;
};

class WaitKinds : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKinds, ResumesInTheExpectedFrame) {
    const auto& c = GetParam();
    eng().clock().SetTimeScale(c.scale);
    Trace t;
    switch (c.kind) {
        case 0:
            host->StartRoutine(WaitGame(&t, 0.1));
            break;
        case 1:
            host->StartRoutine(WaitReal(&t, 0.1));
            break;
        case 2:
            host->StartRoutine(WaitFrame(&t));
            break;
        case 3:
            host->StartRoutine(WaitGame(&t, 0));
            break;
        case 4:
            host->StartRoutine(Parent(&t, 3));
            break;
        case 5:
            host->StartRoutine(WaitLoad(&t));
            break;
    }
    // Well past the latest expected frame, 12, so a wait that resumes late fails on its number and
    // not on an empty trace.
    eng().StepFrames(40);
    ASSERT_FALSE(t.frames.empty());
    // Reads the last entry because the child case writes two, and the parent's comes after the
    // child's.
    EXPECT_EQ(t.frames.back(), c.frame) << c.name;
}

// Started in frame 0 (before any step); 0.1 s is 6 frames of 1/60 s of game time.
INSTANTIATE_TEST_SUITE_P(
    Table, WaitKinds,
    ::testing::Values(WaitCase{"game 0.1 s x1", 1.0f, 0, 6}, WaitCase{"game 0.1 s x0.5", 0.5f, 0, 12},
                      WaitCase{"game 0.1 s x2", 2.0f, 0, 3}, WaitCase{"real 0.1 s x0.5", 0.5f, 1, 6},
                      WaitCase{"real 0.1 s x2", 2.0f, 1, 6}, WaitCase{"next frame x0.5", 0.5f, 2, 1},
                      WaitCase{"game 0 s", 1.0f, 3, 1}, WaitCase{"child of 3 frames", 1.0f, 4, 3},
                      WaitCase{"scene load", 1.0f, 5, 1}, WaitCase{"real 0.1 s x1", 1.0f, 1, 6}));

TEST_F(RoutineTest, GameTimeNeverResumesAtScaleZero) {
    eng().clock().SetTimeScale(0);
    Trace t;
    host->StartRoutine(WaitGame(&t, 0.1));
    // No game time passes in these 100 frames. None may be credited afterwards either: the full
    // 0.1 s, or 6 frames, is still to be waited once the scale is 1.
    eng().StepFrames(100);
    EXPECT_TRUE(t.frames.empty());
    eng().clock().SetTimeScale(1);
    eng().StepFrames(6);
    EXPECT_EQ(t.frames.size(), 1u);
}

TEST_F(RoutineTest, ConditionIsTestedFromTheNextFrame) {
    Trace t;
    bool flag = true;
    host->StartRoutine(WaitCond(&t, &flag));
    EXPECT_TRUE(t.frames.empty());  // never in the starting step
    eng().StepFrame();
    ASSERT_EQ(t.frames.size(), 1u);
    EXPECT_EQ(t.frames[0], 1);
}

// Counts before it waits, so n is 1 right after the start and 1 + k after k frames.
Routine Counter(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}
// Takes a pointer to the handle because the first step runs inside StartRoutine, before the caller
// has a handle to store. It may read *self only after the first wait. The count ends at 3: one at
// the start and two around the stop.
Routine StopSelf(int* n, RoutineHost* h, RoutineHandle* self) {
    ++*n;
    co_await NextFrame{};
    ++*n;
    h->StopRoutine(*self);
    ++*n;  // still runs: the stop takes effect when the step suspends
    co_await NextFrame{};
    ++*n;
}

TEST_F(RoutineTest, StopsByHandleObjectSelfAndHostDeath) {
    int a = 0, b = 0, c = 0, d = 0;
    auto ha = host->StartRoutine(Counter(&a));
    // Kept as a named object so that the routine can later be stopped through it instead of
    // through a handle.
    Routine rb = Counter(&b);
    host->StartRoutine(rb);
    RoutineHandle hc;
    hc = host->StartRoutine(StopSelf(&c, host, &hc));
    EXPECT_EQ(a, 1);  // the first step runs at once
    eng().StepFrame();
    host->StopRoutine(ha);
    host->StopRoutine(Counter(&b));  // another object of the same routine stops nothing
    eng().StepFrame();
    // a counted at the start and in frame 1 and was then stopped; b also counted in frame 2, so
    // the stop with a different object had no effect.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host->StopRoutine(rb);
    eng().StepFrames(3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 3);

    auto other = GameObject::Create("other");
    auto* h2 = other->AddComponent<RoutineHost_>();
    h2->StartRoutine(Counter(&d));
    eng().StepFrame();
    other->Destroy();
    eng().StepFrame();  // destroyed at the end of this frame
    // Read after the frame in which the host is destroyed, because the counter may still take its
    // turn in that frame.
    int seen = d;
    eng().StepFrames(3);
    EXPECT_EQ(d, seen);
    EXPECT_EQ(eng().scheduler().Count(), 0u);
}

Routine Throws(int* n) {
    co_await NextFrame{};
    ++*n;
    throw std::runtime_error("boom");
}
Routine WaitsOnThrower(int* n, int* after) {
    auto r = Throws(n);
    co_await r;
    ++*after;
}

// The failure reaches the waiter, which ends without running its next line, but not the
// independent Counter. The text of the exception has to appear in the log.
TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsWaiter) {
    int n = 0, after = 0, other = 0;
    host->StartRoutine(WaitsOnThrower(&n, &after));
    host->StartRoutine(Counter(&other));
    eng().StepFrames(3);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(after, 0);
    EXPECT_GE(other, 3);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "boom"));
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItAwaits) {
    Trace t;
    auto h = host->StartRoutine(Parent(&t, 5));
    eng().StepFrame();
    host->StopRoutine(h);
    eng().StepFrames(10);
    // Empty means that neither ended normally: the child would have added a negative frame number
    // and the parent a positive one.
    EXPECT_TRUE(t.frames.empty());
    EXPECT_EQ(eng().scheduler().Count(), 0u);
}

// A routine that stops itself must not start or link what it then awaits: its frame is gone once it
// suspends, and whatever it linked would later resume freed memory.
Routine Ticks(int* n, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*n;
        co_await NextFrame{};
    }
}
Routine StopSelfThenAwaitNew(RoutineHost* h, RoutineHandle* self, int* child, int* after) {
    co_await NextFrame{};
    h->StopRoutine(*self);
    // Ticks counts in its very first step, so a child counter still at 0 proves that the new
    // routine was not even begun.
    auto next = Ticks(child, 3);
    co_await next;
    ++*after;
}
// Here the awaited routine is already running and lives on, so the danger is a link from it back
// to the stopped waiter.
Routine StopSelfThenAwaitHandle(RoutineHost* h, RoutineHandle* self, RoutineHandle other, int* after) {
    co_await NextFrame{};
    h->StopRoutine(*self);
    co_await other;
    ++*after;
}

TEST_F(RoutineTest, AStoppedRoutineStartsAndLinksNothing) {
    int child = 0, after = 0, other = 0;
    RoutineHandle self;
    self = host->StartRoutine(StopSelfThenAwaitNew(host, &self, &child, &after));
    eng().StepFrames(6);
    EXPECT_EQ(child, 0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(eng().scheduler().Count(), 0u);

    // The routine it would have waited for outlives it and then ends: nothing may resume.
    auto longer = host->StartRoutine(Ticks(&other, 4));
    RoutineHandle self2;
    self2 = host->StartRoutine(StopSelfThenAwaitHandle(host, &self2, longer, &after));
    // The waiter stops itself in frame 1 of these 8, while the longer routine counts 4 times and
    // ends in frame 4. It has to reach 4 undisturbed, with nobody left to resume.
    eng().StepFrames(8);
    EXPECT_EQ(other, 4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(eng().scheduler().Count(), 0u);
}

// Ends in its first step (returns or throws) or runs until stopped.
Routine Target(int how) {
    if (how == 2) throw std::runtime_error("target failed");
    if (how == 0) co_return;
    for (;;) co_await NextFrame{};
}
// Takes two frames to end, which leaves time for several waiters to attach and for a stop while
// they wait.
Routine SlowTarget(int how) {
    co_await NextFrame{};
    co_await NextFrame{};
    if (how == 2) throw std::runtime_error("target failed");
    if (how == 0) co_return;
    for (;;) co_await NextFrame{};
}
Routine AwaitHandle(RoutineHandle h, int* after) {
    co_await h;
    ++*after;
}
Routine AwaitObject(Routine r, int* after) {
    co_await r;
    ++*after;
}

// The values are the numbers that Target and SlowTarget compare with, so they must change
// together. Being unscoped, the enum converts to the int parameter of the suite.
enum End { Returns = 0, Stopped = 1, Fails = 2 };
const char* EndName(int how) { return how == Returns ? "returns" : how == Stopped ? "stopped" : "fails"; }

class RoutineEnds : public RoutineTest, public ::testing::WithParamInterface<int> {};

// Several waiters, by handle and by object, each resume when the routine returns and each end
// (logged) when it is stopped or fails.
TEST_P(RoutineEnds, EveryWaiterFollowsTheEnd) {
    const int how = GetParam();
    Routine target = SlowTarget(how);
    auto h = host->StartRoutine(target);
    int after = 0;
    host->StartRoutine(AwaitHandle(h, &after));
    host->StartRoutine(AwaitHandle(h, &after));
    host->StartRoutine(AwaitObject(target, &after));
    // After one frame the target is still in its second wait, so the stop hits it while all three
    // waiters are attached.
    eng().StepFrame();
    if (how == Stopped) host->StopRoutine(h);
    eng().StepFrames(4);
    EXPECT_EQ(after, how == Returns ? 3 : 0) << EndName(how);
    EXPECT_EQ(eng().scheduler().Count(), 0u) << EndName(how);
    if (how != Returns) {
        // Three entries, one per waiter: each must report for itself, not only the first in line.
        EXPECT_EQ(Log::Count("the routine it waited for"), 3u) << EndName(how);
    }
}

// Awaiting a routine that has already ended: by handle the same as by object, in the frame it
// ended and in a later one.
TEST_P(RoutineEnds, AwaitingAnEndedRoutineFollowsItsEnd) {
    const int how = GetParam();
    for (bool later : {false, true})
        for (bool byHandle : {false, true}) {
            // Four combinations share one test, so without this a message from an earlier round
            // would satisfy the log check of a later one.
            Log::Clear();
            Routine target = Target(how);
            auto h = host->StartRoutine(target);
            // Target(Stopped) is in its endless wait by now, so the stop ends it before anyone
            // awaits it. The other two kinds already ended inside StartRoutine.
            if (how == Stopped) host->StopRoutine(h);
            if (later) eng().StepFrame();
            int after = 0;
            if (byHandle)
                host->StartRoutine(AwaitHandle(h, &after));
            else
                host->StartRoutine(AwaitObject(target, &after));
            eng().StepFrame();
            std::string what = std::string(EndName(how)) + (later ? ", later" : ", same frame") +
                               (byHandle ? ", by handle" : ", by object");
            EXPECT_EQ(after, how == Returns ? 1 : 0) << what;
            EXPECT_EQ(eng().scheduler().Count(), 0u) << what;
            if (how != Returns) {
                EXPECT_TRUE(Log::Contains(LogLevel::Error, "the routine it waited for")) << what;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineEnds, ::testing::Values(Returns, Stopped, Fails),
                         [](const auto& info) { return std::string(EndName(info.param)); });

}  // namespace

// ---- routines that come due in the same frame ----------------------------------------------

namespace {

enum class DueWait { Game, Real, Frame, Cond };

struct DueStep {
    DueWait wait;
    // Used by the Game and Real waits only; the rows with Frame and Cond put 0 here.
    double seconds;
};

struct DueJournal {
    std::vector<std::pair<int, int64_t>> resumed;  // (tag, frame)
    // True from the start, so a condition wait passes at its first test, in the frame after the
    // start.
    bool flag = true;
};

// Waits once in the given way, then writes its tag and the frame. The order of the entries is
// therefore the order in which the scheduler resumed the routines.
Routine TaggedWait(DueJournal* j, int tag, DueStep step) {
    switch (step.wait) {
        case DueWait::Game:
            co_await WaitForSeconds{step.seconds};
            break;
        case DueWait::Real:
            co_await WaitForSecondsRealtime{step.seconds};
            break;
        case DueWait::Frame:
            co_await NextFrame{};
            break;
        case DueWait::Cond: {
            auto wait = Until{[j] { return j->flag; }};
            co_await wait;
            break;
        }
    }
    j->resumed.push_back({tag, Engine::Current().clock().FrameCount()});
}

struct DueCase {
    const char* name;
    std::vector<DueStep> steps;  // one routine each, started in this order
    float scale;
};

class DueTogether : public RoutineTest, public ::testing::WithParamInterface<DueCase> {};

}  // namespace

// Whatever the waits and their lengths, routines that resume in one frame do so in start order.
TEST_P(DueTogether, ResumeInStartOrder) {
    const auto& c = GetParam();
    eng().clock().SetTimeScale(c.scale);
    DueJournal j;
    for (size_t i = 0; i < c.steps.size(); ++i)
        host->StartRoutine(TaggedWait(&j, static_cast<int>(i), c.steps[i]));
    // At scale 1 this covers the longest wait, 0.15 s. In the row at 0.5 it gives 0.1 s of game
    // time, enough for 0.09, and 0.2 s of real time, enough for 0.19.
    eng().Step(0.2);  // one long frame: every wait below is over
    std::vector<std::pair<int, int64_t>> want;
    for (size_t i = 0; i < c.steps.size(); ++i) want.push_back({static_cast<int>(i), 1});
    EXPECT_EQ(j.resumed, want) << c.name;
}

// The lengths are not in rising order, so resuming by due time would fail: the first row, 0.15,
// 0.1, 0.05 and 0 s, would then come out backwards.
INSTANTIATE_TEST_SUITE_P(
    Table, DueTogether,
    ::testing::Values(
        DueCase{"longest game wait first",
                {{DueWait::Game, 0.15}, {DueWait::Game, 0.1}, {DueWait::Game, 0.05}, {DueWait::Game, 0}},
                1.0f},
        DueCase{"game and real mixed",
                {{DueWait::Real, 0.15}, {DueWait::Game, 0.01}, {DueWait::Real, 0.02}, {DueWait::Game, 0.12}},
                1.0f},
        DueCase{"timed among per-frame tests",
                {{DueWait::Frame, 0},
                 {DueWait::Game, 0.1},
                 {DueWait::Cond, 0},
                 {DueWait::Real, 0.01},
                 {DueWait::Frame, 0}},
                1.0f},
        DueCase{
            "slow game time", {{DueWait::Game, 0.09}, {DueWait::Real, 0.19}, {DueWait::Game, 0.01}}, 0.5f}));

namespace {
struct DueMeddler {
    DueJournal* j = nullptr;
    RoutineHost* host = nullptr;
    // Filled in after the meddling routine has started, which works because that routine holds a
    // pointer to this struct and reads the handle only after its wait.
    RoutineHandle victim;
};
// Due with the others: stops a later one and starts a new one that waits no time.
Routine DueMeddle(DueMeddler* m) {
    co_await WaitForSeconds{0.1};
    m->j->resumed.push_back({0, Engine::Current().clock().FrameCount()});
    m->host->StopRoutine(m->victim);
    // Started in the middle of a frame, so it must not join the routines still being resumed
    // there. Its entry is expected in frame 2, as {9, 2}.
    m->host->StartRoutine(TaggedWait(m->j, 9, DueStep{DueWait::Game, 0}));
}
}  // namespace

TEST_F(RoutineTest, AStepMayStopALaterDueRoutineOrStartOneThatWaitsForTheNextFrame) {
    DueJournal j;
    DueMeddler m{&j, host, {}};
    host->StartRoutine(DueMeddle(&m));
    host->StartRoutine(TaggedWait(&j, 1, DueStep{DueWait::Real, 0.05}));
    m.victim = host->StartRoutine(TaggedWait(&j, 2, DueStep{DueWait::Game, 0.02}));
    host->StartRoutine(TaggedWait(&j, 3, DueStep{DueWait::Frame, 0}));
    eng().Step(0.2);
    using R = std::vector<std::pair<int, int64_t>>;
    // Tag 2 is missing although its 0.02 s were over: it was stopped before its turn in the same
    // frame. Tags 1 and 3 are not affected.
    EXPECT_EQ(j.resumed, (R{{0, 1}, {1, 1}, {3, 1}}));
    eng().StepFrame();
    EXPECT_EQ(j.resumed, (R{{0, 1}, {1, 1}, {3, 1}, {9, 2}}));
    EXPECT_FALSE(eng().scheduler().IsRunning(m.victim));
}

namespace {
// Starts, from its first frame hook, a routine that waits no time.
struct StartsWaitInUpdate : Component {
    DueJournal* j = nullptr;
    DueWait wait = DueWait::Game;
    // Stays -1 until the first Update, which makes that hook start the routine once only and lets
    // the test compare frame numbers.
    int64_t startedIn = -1;
    void Update() override {
        if (startedIn >= 0) return;
        startedIn = Engine::Current().clock().FrameCount();
        StartRoutine(TaggedWait(j, 0, DueStep{wait, 0}));
    }
};
}  // namespace

// The clock has already reached the wait's end in the frame it began: it still waits a frame.
TEST_F(RoutineTest, AZeroWaitBegunInAFrameHookResumesInTheNextFrame) {
    for (DueWait w : {DueWait::Game, DueWait::Real}) {
        DueJournal j;
        auto o = GameObject::Create("starter");
        auto* s = o->AddComponent<StartsWaitInUpdate>();
        s->j = &j;
        s->wait = w;
        eng().StepFrame();
        ASSERT_GE(s->startedIn, 0);
        EXPECT_TRUE(j.resumed.empty());
        eng().StepFrame();
        ASSERT_EQ(j.resumed.size(), 1u);
        EXPECT_EQ(j.resumed[0].second, s->startedIn + 1);
        // The component holds a pointer to j, which ends with this round of the loop, so the
        // object is destroyed and a frame stepped while j still exists.
        o->Destroy();
        eng().StepFrame();
    }
}

namespace {
// Makes a chain of waits of one frame each, so a routine started in frame 0 writes its entry in
// frame number times. A wait that lost or gained a frame would shift it.
Routine FrameTicker(DueJournal* j, int tag, int times) {
    for (int i = 0; i < times; ++i) co_await WaitForSeconds{1.0 / 60};
    j->resumed.push_back({tag, Engine::Current().clock().FrameCount()});
}
}  // namespace

// Many long waits stopped early, then many short waits: the ones still waiting resume on time
// and in start order.
TEST_F(RoutineTest, StoppedTimedWaitsDoNotDisturbTheOthers) {
    DueJournal j;
    std::vector<RoutineHandle> longs;
    for (int i = 0; i < 300; ++i)
        longs.push_back(host->StartRoutine(TaggedWait(&j, 1000 + i, DueStep{DueWait::Game, 2})));
    // Leaves only 0, 100 and 200 waiting, so 297 of the 300 timed waits are dropped long before
    // they are due.
    for (int i = 0; i < 300; ++i)
        if (i % 100 != 0) host->StopRoutine(longs[static_cast<size_t>(i)]);
    for (int i = 0; i < 20; ++i) host->StartRoutine(FrameTicker(&j, i, 30 + i));
    // One frame short of 2 s, which is 120 frames. The 20 short chains end in frames 30 to 49, and
    // no long wait may have resumed yet.
    eng().StepFrames(119);
    ASSERT_EQ(j.resumed.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(j.resumed[static_cast<size_t>(i)], (std::pair<int, int64_t>{i, 30 + i}));
    eng().StepFrame();  // 2 s
    using R = std::vector<std::pair<int, int64_t>>;
    // The three survivors come due together in frame 120 and keep their start order, despite all
    // the waits removed between them.
    EXPECT_EQ(R(j.resumed.begin() + 20, j.resumed.end()), (R{{1000, 120}, {1100, 120}, {1200, 120}}));
    EXPECT_EQ(eng().scheduler().Count(), 0u);
}
