/*
 * Tests how frames of varying length are turned into fixed steps of 1200 ticks, and when routines
 * waiting on a fixed step resume. The table cases feed tick counts to the engine and compare the
 * steps run in each frame, with time left over carried into the next. The later tests record the
 * order of hooks, FixedUpdate, resumed routines and Update in a shared trace, which is set only
 * while their fixture is active.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Null in the table tests, where FixedCounter only counts; the routines below write to it
// unchecked and so need the FixedStepWait fixture.
std::vector<std::string>* gStepTrace = nullptr;

struct FixedCounter : Component {
    int fixed = 0;
    void FixedUpdate() override {
        ++fixed;
        if (gStepTrace) gStepTrace->push_back("fixed");
    }
    void Update() override {
        if (gStepTrace) gStepTrace->push_back("update");
    }
};

std::vector<int64_t> Frames(int n, int64_t ticks) { return std::vector<int64_t>(n, ticks); }

struct FixedCase {
    const char* name;
    // Scales game time, not the step: at 0.5 a 1000-tick frame adds 500, so the first step comes
    // in the third frame, at 1500.
    float scale;
    std::vector<int64_t> frames;  // ticks of real time per frame
    std::vector<int> steps;       // fixed steps expected in each frame; empty: only `total`
    int total;
};

class FixedSteps : public EngineTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowGameTimeExactly) {
    const auto& c = GetParam();
    auto obj = GameObject::Create("counter");
    auto* counter = obj->AddComponent<FixedCounter>();
    int hooks = 0;
    eng().AddFrameHook(FramePhase::Fixed, [&hooks] { ++hooks; });
    eng().clock().SetTimeScale(c.scale);
    std::vector<int> steps;
    for (int64_t ticks : c.frames) {
        int64_t before = eng().FixedStepCount();
        eng().StepTicks(ticks);
        // In the cap case 1000 carried ticks plus 8000 make 9000, or 7.5 steps: five run, two are
        // dropped and 600 ticks stay, so a further 600 completes one step.
        steps.push_back(static_cast<int>(eng().FixedStepCount() - before));
    }
    if (!c.steps.empty()) {
        EXPECT_EQ(steps, c.steps) << c.name;
    }
    EXPECT_EQ(eng().FixedStepCount(), c.total) << c.name;
    EXPECT_EQ(hooks, c.total) << c.name;
    // The engine's count, the hook and the component must agree, so a step that skips one of them
    // is caught.
    EXPECT_EQ(counter->fixed, c.total) << c.name;
}

// One fixed step is 1200 ticks; a 1/60 s frame is 1000.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedSteps,
    ::testing::Values(FixedCase{"x1", 1.0f, Frames(6, 1000), {0, 1, 1, 1, 1, 1}, 5},
                      FixedCase{"x1 one second", 1.0f, Frames(60, 1000), {}, 50},
                      FixedCase{"x0.5", 0.5f, Frames(6, 1000), {0, 0, 1, 0, 1, 0}, 2},
                      FixedCase{"x0.5 one second", 0.5f, Frames(60, 1000), {}, 25},
                      FixedCase{"x2", 2.0f, Frames(3, 1000), {1, 2, 2}, 5},
                      FixedCase{"x0", 0.0f, Frames(60, 1000), {}, 0},
                      FixedCase{
                          "uneven frames", 1.0f, {500, 700, 1, 1199, 2400, 3599}, {0, 1, 0, 1, 2, 2}, 6},
                      // A one-second frame runs the cap and drops the rest; a capped frame keeps
                      // the part of a step it had not yet reached (600 of 9000).
                      FixedCase{"cap", 1.0f, {60000, 1000, 8000, 600}, {5, 0, 5, 1}, 11}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "x0.5" becomes "x0_5"; case
        // names must still differ after this.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(FixedStepTest, DeltaIsTwoHundredthsOfASecond) {
    EXPECT_DOUBLE_EQ(Engine::FixedDeltaTime(), 0.02);
    // At 60000 ticks a second, 0.02 s is exactly 1200 ticks.
    EXPECT_EQ(Clock::SecondsToTicks(Engine::FixedDeltaTime()), Clock::kFixedStepTicks);
}

Routine EveryFixedStep() {
    for (;;) {
        co_await WaitForFixedUpdate{};
        gStepTrace->push_back("resume " + std::to_string(Engine::Current().FixedStepCount()));
    }
}
Routine OnceAfterFixedStep() {
    co_await WaitForFixedUpdate{};
    gStepTrace->push_back("once " + std::to_string(Engine::Current().FixedStepCount()));
}

struct StartsInFixedUpdate : Component {
    bool startedOne = false;
    void FixedUpdate() override {
        // Without this guard another routine would start in every step and add further "once"
        // entries.
        if (startedOne) return;
        startedOne = true;
        StartRoutine(OnceAfterFixedStep());  // waits from inside step 1: resumes in step 2
    }
};

class FixedStepWait : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gStepTrace = &trace;
    }
    void TearDown() override {
        // The engine is shut down first, while the trace is still there for anything that writes
        // to it on the way out.
        EngineTest::TearDown();
        gStepTrace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(FixedStepWait, ResumesOnceAfterEachFixedUpdate) {
    auto obj = GameObject::Create("host");
    obj->AddComponent<FixedCounter>();
    auto* host = obj->AddComponent<StartsInFixedUpdate>();
    eng().AddFrameHook(FramePhase::Fixed, [this] { trace.push_back("hook"); });
    host->StartRoutine(EveryFixedStep());

    eng().StepTicks(2 * Clock::kFixedStepTicks);
    // Both steps finish before the single Update. "once" is missing from step 1 because its wait
    // began inside that step, and the count already includes the current step when a routine
    // resumes.
    std::vector<std::string> two{"hook",  "fixed",    "resume 1", "hook",
                                 "fixed", "resume 2", "once 2",   "update"};
    EXPECT_EQ(trace, two);

    trace.clear();
    eng().StepTicks(Clock::kFixedStepTicks / 2);  // no fixed step in this frame
    EXPECT_EQ(trace, std::vector<std::string>{"update"});

    trace.clear();
    // With time stopped no fixed step comes due, so the waiting routine stays suspended while
    // Update still runs each frame.
    eng().clock().SetTimeScale(0);
    eng().StepFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>(3, "update"));
}

}  // namespace
