/*
 * Tests the order of phases within a frame, what a scene load keeps and ends, saved preferences,
 * and the random number ranges. Recorder components, routines and frame hooks append their tags to
 * one shared trace, which the tests compare with the expected order. FrameTest points the global
 * at its own trace, so recorders and routines may run only inside that fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

std::vector<std::string>* gFrameTrace = nullptr;

struct Recorder : Component {
    std::string tag_;
    explicit Recorder(std::string t) : tag_(std::move(t)) {}
    void Start() override { gFrameTrace->push_back(tag_ + ".start"); }
    void Update() override { gFrameTrace->push_back(tag_ + ".update"); }
    void LateUpdate() override { gFrameTrace->push_back(tag_ + ".late"); }
    void FixedUpdate() override { gFrameTrace->push_back(tag_ + ".fixed"); }
    // Written without a null check, so the trace has to outlive the objects; TearDown therefore
    // ends the engine before it clears the pointer.
    void OnDestroy() override { gFrameTrace->push_back(tag_ + ".destroy"); }
};

Routine Step(std::string tag) {
    for (;;) {
        // The wait comes before the first entry, so starting the routine adds nothing to the trace
        // by itself.
        co_await NextFrame{};
        gFrameTrace->push_back(tag);
    }
}

Routine FixedStep(std::string tag) {
    for (;;) {
        co_await WaitForFixedUpdate{};
        gFrameTrace->push_back(tag);
    }
}

class FrameTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gFrameTrace = &trace;
    }
    void TearDown() override {
        EngineTest::TearDown();
        gFrameTrace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(FrameTest, OneFrameRunsItsPhasesInOrder) {
    auto a = GameObject::Create("a");
    auto* ra = a->AddComponent<Recorder>("a");
    a->AddComponent<Recorder>("b");
    ra->StartRoutine(Step("routine"));
    ra->StartRoutine(FixedStep("fixedroutine"));
    eng().AddFrameHook(FramePhase::Poll, [this] { trace.push_back("poll"); });
    eng().AddFrameHook(FramePhase::Fixed, [this] { trace.push_back("fixedhook"); });
    eng().AddFrameHook(FramePhase::Tween, [this] { trace.push_back("tween"); });
    eng().AddFrameHook(FramePhase::Late, [this] { trace.push_back("latehook"); });
    eng().StepTicks(Clock::kFixedStepTicks);  // a frame of exactly one fixed step
    // Both Start calls come before the first fixed step. Within a phase, components run in the
    // order they were added, and a NextFrame routine resumes after all Updates but before the
    // tween hooks.
    std::vector<std::string> expected{"poll",    "a.start",      "b.start",  "fixedhook", "a.fixed",
                                      "b.fixed", "fixedroutine", "a.update", "b.update",  "routine",
                                      "tween",   "a.late",       "b.late",   "latehook"};
    EXPECT_EQ(trace, expected);
    trace.clear();
    a->Destroy();
    eng().StepFrame();
    // The frame may record other entries before the destruction, so only the last two are checked.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2], "a.destroy");
    EXPECT_EQ(trace.back(), "b.destroy");
}

TEST_F(FrameTest, SceneLoadKeepsPersistentObjectsAndStopsRoutinesOfTheRest) {
    int built = 0;
    eng().world().RegisterScene("S", [&built] {
        ++built;
        // The returned pointer is dropped on purpose: the world keeps the object alive, as the
        // Find call below shows.
        GameObject::Create("scene-object");
    });
    auto keep = GameObject::Create("keep");
    keep->DontDestroyOnLoad();
    auto* rk = keep->AddComponent<Recorder>("keep");
    // The child is not marked itself; it survives the load because its parent is persistent.
    auto child = GameObject::Create("child", keep.get());
    auto gone = GameObject::Create("gone");
    auto* rg = gone->AddComponent<Recorder>("gone");
    rg->StartRoutine(Step("gone.routine"));
    rk->StartRoutine(Step("keep.routine"));
    ObjectRef goneRef(gone);
    // Releases the test's own reference, so that goneRef turns empty once the world lets go of the
    // object.
    gone.reset();
    eng().world().LoadScene("S");
    eng().StepFrame();
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(goneRef);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("child"), nullptr);
    EXPECT_NE(GameObject::Find("scene-object"), nullptr);
    // Cleared after the loading frame, so the checks below see only what still runs in the frame
    // after it.
    trace.clear();
    eng().StepFrame();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "keep.routine"), trace.end());
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "gone.routine"), trace.end());
}

TEST_F(FrameTest, PreferencesSurviveARestart) {
    eng().prefs().SetString("app_version", "1.2.3");
    eng().prefs().SetInt("asset_fragment", 7);
    eng().prefs().SetFloat("volume", 0.5f);
    RestartEngine();  // an orderly exit saves
    EXPECT_EQ(eng().prefs().GetString("app_version"), "1.2.3");
    EXPECT_EQ(eng().prefs().GetInt("asset_fragment"), 7);
    EXPECT_FLOAT_EQ(eng().prefs().GetFloat("volume"), 0.5f);
    eng().prefs().DeleteKey("app_version");
    // Writes the deletion at once, without relying on the save at exit.
    eng().prefs().Save();
    RestartEngine();
    EXPECT_FALSE(eng().prefs().HasKey("app_version"));
    EXPECT_EQ(eng().prefs().GetString("missing", "def"), "def");
}

TEST(RandomTest, RangesAreInsideTheirBounds) {
    Random r(42);
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is left out for integers, giving 0 to 5 here, while the float range may
        // reach its upper end.
        int v = r.Range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Equal bounds leave nothing to choose from and return the bound itself.
    EXPECT_EQ(r.Range(5, 5), 5);
    // Equal seeds must give equal sequences, so that a run can be repeated.
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
}

}  // namespace
