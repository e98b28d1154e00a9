/*
 * Drives tweens through the engine's frame loop and checks where objects end up, when completion
 * actions run and how many tweens stay active. A test makes objects, starts tweens through Tweens,
 * then advances the clock with StepFrame or StepFrames at 1/60 s of real time a frame, so
 * durations turn into frame counts: 0.5 s is 30 frames at time scale 1. The Tween handles are read
 * afterwards, and one converts to false once its tween has completed or been killed. Completion
 * lambdas capture locals by reference, so those locals have to outlive the frames in which the
 * actions can run.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class TweenTest : public EngineTest {
  protected:
    std::shared_ptr<GameObject> Make(const char* name, Vector3 at = {}) {
        auto o = GameObject::Create(name);
        o->transform().position = at;
        return o;
    }
    double GameTime() { return eng().clock().GameTime(); }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TimeScaleCase {
    float timeScale;
    // Derived as 0.5 / timeScale * 60, so a scale of 0.25 needs 120 frames. It must be even,
    // because the test steps half of it at a time.
    int framesToEnd;  // frames of 1/60 s real time for 0.5 s of game time
};

class TweenTimeScaleTest : public TweenTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TweenTimeScaleTest, CompletesAfterItsDurationOfGameTime) {
    const auto param = GetParam();
    eng().clock().SetTimeScale(param.timeScale);
    auto hero = Make("hero", {0, 0, 0});
    const double start = GameTime();
    int completions = 0;
    double completedAt = -1;
    Tween t = Tweens::Move(*hero, {4, 0, 0}, 0.5f).OnComplete([&] {
        ++completions;
        completedAt = GameTime();
    });

    // Halfway through the game time the default ease (OutQuad) has covered three quarters.
    eng().StepFrames(param.framesToEnd / 2);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, and 0.75 of the 4 units is 3.
    EXPECT_NEAR(hero->WorldPosition().x, 3.f, 1e-4f);

    // Stops one frame short of the end: with 30 frames, 15 + 14 = 29 have now run, so the tween
    // must still be active and short of its target.
    eng().StepFrames(param.framesToEnd / 2 - 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(hero->WorldPosition().x, 4.f);

    eng().StepFrame();
    EXPECT_FALSE(t);
    EXPECT_EQ(completions, 1);
    // Measured in game time, the duration is the same for each scale, although the slower cases
    // take two or four times as many real frames.
    EXPECT_DOUBLE_EQ(completedAt - start, 0.5);
    EXPECT_EQ(hero->WorldPosition(), (Vector3{4, 0, 0}));

    // Frames past the end must neither run the action again nor leave the tween counted as active.
    eng().StepFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The frame count becomes part of the test name, and gtest requires unique names within a suite,
// so a new case needs a framesToEnd that differs from the others.
INSTANTIATE_TEST_SUITE_P(Scales, TweenTimeScaleTest,
                         ::testing::Values(TimeScaleCase{1.0f, 30}, TimeScaleCase{0.5f, 60},
                                           TimeScaleCase{0.25f, 120}),
                         [](const auto& p) { return "Frames" + std::to_string(p.param.framesToEnd); });

// Runs an action in its first Update, before that frame's tween phase.
struct OnFirstUpdate : Component {
    std::function<void()> action;
    void Update() override {
        // The action is moved out and the member emptied before the call, so later Updates find
        // nothing to run, even if the action throws.
        if (auto a = std::exchange(action, nullptr)) a();
    }
};

TEST_F(TweenTest, ATweenStartedDuringAFrameCountsFromTheNextOne) {
    auto hero = Make("hero");
    double startedAt = -1, completedAt = -1;
    Tween walk;
    // Update comes before the tween phase, so this tween already exists when its first frame's
    // tween phase runs. That is the case in which the frame's own time could wrongly be counted.
    hero->AddComponent<OnFirstUpdate>()->action = [&] {
        startedAt = GameTime();
        walk = Tweens::Move(*hero, {1, 0, 0}, 0.5f).OnComplete([&] { completedAt = GameTime(); });
    };
    eng().StepFrame();
    EXPECT_TRUE(walk);
    EXPECT_EQ(hero->WorldPosition().x, 0.f);  // the frame's time had passed before it started
    // With the starting frame left out, 30 full frames make up the 0.5 s. Had that frame counted,
    // completion would come one frame early and the difference would be 29/60 s.
    eng().StepFrames(30);
    EXPECT_DOUBLE_EQ(completedAt - startedAt, 0.5);
}

TEST_F(TweenTest, StandsStillAtTimeScaleZeroAndGoesOnAfterwards) {
    auto block = Make("block", {0, 2, 0});
    bool done = false;
    // 1.1 s is 66 frames: 6 run before the pause, then 59 and 1 after it. The 600 frames at scale
    // zero must add nothing to that sum.
    Tween t = Tweens::LocalMove(*block, {0, 0, 0}, 1.1f).OnComplete([&] { done = true; });
    eng().StepFrames(6);  // 0.1 s
    const Vector3 before = block->transform().position;
    EXPECT_LT(before.y, 2.f);

    eng().clock().SetTimeScale(0);
    eng().StepFrames(600);
    EXPECT_EQ(block->transform().position, before);
    EXPECT_TRUE(t.IsActive());
    // Elapsed counts game time, so it still shows the 6 frames from before the pause.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.1f);

    eng().clock().SetTimeScale(1);
    eng().StepFrames(59);
    EXPECT_FALSE(done);
    eng().StepFrame();
    EXPECT_TRUE(done);
    EXPECT_EQ(block->transform().position, (Vector3{0, 0, 0}));
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "with completion" : "without completion");
        auto drop = Make("drop", {0, 0, 0});
        int completions = 0;
        Tween t = Tweens::Move(*drop, {0, 10, 0}, 0.5f).OnComplete([&] { ++completions; });
        // Both handles refer to one tween, so killing it through the copy must also turn the
        // original handle false.
        Tween copy = t;
        // 15 of the 30 frames leave the object strictly between start and target, so a jump to 10
        // can be told apart from staying put.
        eng().StepFrames(15);
        const float midway = drop->WorldPosition().y;
        ASSERT_GT(midway, 0.f);
        ASSERT_LT(midway, 10.f);

        copy.Kill(complete);
        EXPECT_FALSE(t);
        EXPECT_FALSE(copy);
        EXPECT_EQ(completions, complete ? 1 : 0);
        // Killing with completion puts the object on its target at once, with no frame in between.
        // Without completion the object stays where the last step left it.
        EXPECT_FLOAT_EQ(drop->WorldPosition().y, complete ? 10.f : midway);

        t.Kill(true);  // a dead tween completes nothing
        eng().StepFrames(30);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FLOAT_EQ(drop->WorldPosition().y, complete ? 10.f : midway);
        drop->Destroy();
    }
}

TEST_F(TweenTest, KillingWithCompletionBeforeTheFirstStepStillEndsAtTheTarget) {
    auto ball = Make("ball", {1, 1, 0});
    int completions = 0;
    // No frame is stepped, so the tween is still in its 1 s delay when killed. The end value must
    // not depend on the delay having run out or on a start position having been read.
    Tween t = Tweens::Move(*ball, {5, 1, 0}, 0.1f).SetDelay(1.f).OnComplete([&] { ++completions; });
    t.Kill(true);
    EXPECT_EQ(ball->WorldPosition(), (Vector3{5, 1, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingAnObjectsTweensLeavesTheOthers) {
    auto a = Make("a"), b = Make("b");
    std::vector<std::string> done;
    float value = 0;
    Tweens::Move(*a, {1, 0, 0}, 1.f).OnComplete([&] { done.push_back("a.move"); });
    Tweens::Rotate(*a, {0, 0, 90}, 1.f).OnComplete([&] { done.push_back("a.turn"); });
    // A value tween has no object of its own. SetTarget ties it to a, which is what lets Kill(*a)
    // find it.
    Tweens::Value(0, 1, 1.f, [&](float v) { value = v; }).SetTarget(*a).OnComplete([&] {
        done.push_back("a.value");
    });
    Tween other = Tweens::Move(*b, {1, 0, 0}, 1.f).OnComplete([&] { done.push_back("b.move"); });
    eng().StepFrame();
    EXPECT_EQ(Tweens::ActiveCount(), 4);

    // The actions run inside Kill, in the order the tweens were made, and the return value counts
    // only the tweens of a.
    EXPECT_EQ(Tweens::Kill(*a, true), 3);
    EXPECT_EQ(done, (std::vector<std::string>{"a.move", "a.turn", "a.value"}));
    EXPECT_EQ(a->WorldPosition(), (Vector3{1, 0, 0}));
    EXPECT_FLOAT_EQ(a->transform().rotationZ(), 90.f);
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_TRUE(other);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // Nothing of a is left, so a second call finds none and runs no action twice.
    EXPECT_EQ(Tweens::Kill(*a, true), 0);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsObject) {
    auto ball = Make("ball");
    bool done = false;
    float value = 0;
    Tween move = Tweens::Move(*ball, {0, -5, 0}, 0.3f).OnComplete([&] { done = true; });
    Tween fade = Tweens::Value(1, 0, 0.3f, [&](float v) { value = v; }).SetTarget(*ball);
    eng().StepFrames(3);
    // Taken after 3 of 18 frames. If the setter ran once more after the destroy, value would move
    // away from this.
    const float seen = value;
    ball->Destroy();
    EXPECT_FALSE(move);  // at once, not only after the frame's destroys
    EXPECT_FALSE(fade);
    eng().StepFrames(30);
    EXPECT_FALSE(done);
    EXPECT_EQ(value, seen);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Completion actions chain walks, kill other tweens and destroy objects.
TEST_F(TweenTest, CompletionActionsMayStartKillAndDestroy) {
    auto hero = Make("hero");
    auto coin = Make("coin", {0, 5, 0});
    Tween walkBack, coinFlight;
    std::vector<std::string> done;
    coinFlight = Tweens::Move(*coin, {0, 0, 0}, 1.f).OnComplete([&] { done.push_back("coin"); });
    // The lambda reads walk by reference. That works because the action first runs in a later
    // StepFrames, after walk has been assigned.
    Tween walk = Tweens::Move(*hero, {2, 0, 0}, 0.5f).OnComplete([&] {
        done.push_back("walk");
        EXPECT_FALSE(walk.IsActive());  // a tween is no longer active inside its own action
        walk.Kill(true);                // and cannot complete twice
        // The coin's flight is killed without completion, so "coin" must never show up in done.
        coinFlight.Kill();
        coin->Destroy();
        // Made during the tween phase of frame 30, this tween takes its first step in frame 31.
        // After 15 more frames it is halfway from 2 to 0, at x = 1.
        walkBack = Tweens::Move(*hero, {0, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            done.push_back("back");
            hero->Destroy();
        });
    });
    eng().StepFrames(30);
    EXPECT_EQ(done, (std::vector<std::string>{"walk"}));
    EXPECT_TRUE(walkBack);
    eng().StepFrames(15);
    EXPECT_NEAR(hero->WorldPosition().x, 1.f, 1e-5f);  // linear, from where the first walk ended
    eng().StepFrames(15);
    EXPECT_EQ(done, (std::vector<std::string>{"walk", "back"}));
    EXPECT_FALSE(walkBack);
    // Both objects have been destroyed inside completion actions by now. One more frame is stepped
    // before the world is counted, and it must then be empty.
    eng().StepFrame();
    EXPECT_EQ(eng().world().ObjectCount(), 0u);
}

TEST_F(TweenTest, TheStartIsReadAfterTheDelay) {
    auto drop = Make("drop", {0, 0, 0});
    double completedAt = -1;
    // The delay lasts 15 frames and the move 30, so it completes in frame 45, at 0.75 s. The
    // action records absolute game time, which relies on the clock starting at zero for this test.
    Tweens::MoveY(*drop, 3, 0.5f).SetDelay(0.25f).OnComplete([&] { completedAt = eng().clock().GameTime(); });
    eng().StepFrames(5);
    drop->transform().position = {7, 1, 0};  // something else moves it during the delay
    eng().StepFrames(10);
    // Frame 15 is the end of the delay, and the tween has not yet touched the position set from
    // outside.
    EXPECT_EQ(drop->transform().position, (Vector3{7, 1, 0}));
    eng().StepFrames(15);
    // The move starts from the y = 1 found after the delay, not from the 0 that held when the
    // tween was made.
    EXPECT_GT(drop->transform().position.y, 1.f);
    EXPECT_EQ(drop->transform().position.x, 7.f);  // MoveY leaves x alone
    eng().StepFrames(30);
    EXPECT_DOUBLE_EQ(completedAt, 0.75);
    EXPECT_EQ(drop->transform().position, (Vector3{7, 3, 0}));
}

struct TurnCase {
    const char* name;
    Vector3 from, to;
    Vector3 halfway;  // with Linear
    Vector3 end;      // wrapped into [0, 360)
};

class TweenTurnTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenTurnTest, EachAngleTurnsTheShortWay) {
    const auto c = GetParam();
    auto parent = Make("Root");
    auto model = GameObject::Create("Player", parent.get());
    model->transform().eulerAngles = c.from;
    // Each axis takes the turn of at most 180 degrees. From 350 to 10 is +20, so halfway is 360,
    // wrapped to 0. From 10 to -50 is -60, giving -20 = 340 halfway and 310 at the end. From 30 to
    // -330 is the same angle, so x stays still.
    Tweens::LocalRotate(*model, c.to, 0.5f).SetEase(Ease::Linear);
    eng().StepFrames(15);
    ExpectNear(model->transform().eulerAngles, c.halfway, 1e-3f);
    eng().StepFrames(15);
    ExpectNear(model->transform().eulerAngles, c.end, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TweenTurnTest,
    ::testing::Values(TurnCase{"ZAcrossZero", {0, 0, 350}, {0, 0, 10}, {0, 0, 0}, {0, 0, 10}},
                      TurnCase{"ZNegativeTarget", {0, 0, 0}, {0, 0, -90}, {0, 0, 315}, {0, 0, 270}},
                      // The hero's tilt: rest at x - 360, from a turn about y while aiming.
                      TurnCase{"HeroTiltBack", {30, 40, 0}, {-330, 0, 0}, {30, 20, 0}, {30, 0, 0}},
                      TurnCase{"XDown", {10, 0, 0}, {-50, 0, 0}, {340, 0, 0}, {310, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, AWorldTurnUnderATurnedParentEndsAtTheWorldRotation) {
    auto parent = Make("ball");
    parent->transform().eulerAngles = {0, 0, 30};
    auto sprite = GameObject::Create("sprite", parent.get());
    // The target is a world angle. Under a parent turned by 30, a world angle of 120 is a local
    // angle of 90.
    Tweens::Rotate(*sprite, {0, 0, 120}, 0.05f);
    eng().StepFrames(3);
    EXPECT_NEAR(sprite->transform().rotationZ(), 90.f, 1e-3f);
    EXPECT_NEAR(sprite->WorldRotationZ(), 120.f, 1e-3f);

    // A world move follows the parent: the child ends at the world point.
    parent->transform().position = {1, 1, 0};
    Tweens::Move(*sprite, {3, 1, 0}, 0.1f);
    eng().StepFrames(6);
    ExpectNear(sprite->WorldPosition(), {3, 1, 0});
}

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack,
                   Ease::OutBack, Ease::InOutBack}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0.f), 0.f);
        EXPECT_EQ(EaseValue(e, 1.f), 1.f);
        // A step of 1e-4 from either end may change the value by at most 1e-3, which allows slopes
        // up to about ten but no jump.
        EXPECT_NEAR(EaseValue(e, 1e-4f), 0.f, 1e-3f);  // continuous at both ends
        EXPECT_NEAR(EaseValue(e, 1 - 1e-4f), 1.f, 1e-3f);
    }
    // 0.75 at the midpoint is OutQuad's value, and the halfway position in the time scale test
    // depends on this default.
    EXPECT_FLOAT_EQ(EaseValue(kDefaultEase, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);  // overshoots
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);
}

TEST_F(TweenTest, ARestartedEngineStartsWithoutTweens) {
    auto a = Make("a");
    bool ran = false;
    // Ten seconds is long enough that the tween is certainly still running when the engine
    // restarts.
    Tween old = Tweens::Move(*a, {1, 0, 0}, 10.f).OnComplete([&] { ran = true; });
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    RestartEngine();
    EXPECT_FALSE(old);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    auto b = Make("b");
    // A tween made after the restart must run normally, and the old one's action must not run
    // along with it.
    Tween fresh = Tweens::Move(*b, {1, 0, 0}, 0.1f);
    eng().StepFrames(6);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(b->WorldPosition(), (Vector3{1, 0, 0}));
    EXPECT_FALSE(ran);
}

TEST_F(TweenTest, AFailingSetterEndsOnlyItsTween) {
    int calls = 0;
    // The exception must not leave StepFrame. It ends this tween and is logged, and the tween made
    // after it still gets its call in the same frame.
    Tween bad = Tweens::Value(0, 1, 1.f, [](float) { throw std::runtime_error("boom"); });
    Tween good = Tweens::Value(0, 1, 1.f, [&](float) { ++calls; });
    eng().StepFrame();
    EXPECT_FALSE(bad);
    EXPECT_TRUE(good);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "boom"));
}

}  // namespace

// A value tween tied to an object after later tweens were made is killed in the order it was
// made; one tied to another object moves with it; a kill inside a completion action sees the
// tweens that action made.
TEST_F(TweenTest, KillingAnObjectsTweensFollowsTheOrderTheyWereMade) {
    auto a = Make("a"), b = Make("b");
    std::vector<std::string> done;
    // The inner lambda refers to done itself and copies the pointer to the text, so it stays
    // usable after note returns. The text has to be a literal or otherwise outlive the tween.
    auto note = [&done](const char* what) { return [&done, what] { done.push_back(what); }; };
    Tween early = Tweens::Value(0, 1, 1.f, [](float) {}).OnComplete(note("early value"));
    Tweens::Move(*a, {1, 0, 0}, 1.f).OnComplete(note("move"));
    Tween moved = Tweens::Value(0, 1, 1.f, [](float) {}).SetTarget(*b).OnComplete(note("moved value"));
    Tweens::Rotate(*a, {0, 0, 90}, 1.f).OnComplete([&] {
        done.push_back("turn");
        Tweens::LocalMove(*a, {2, 0, 0}, 1.f).OnComplete(note("made by turn"));
    });
    // Tied to a last but made first, so it must come first in the kill order.
    early.SetTarget(*a);
    moved.SetTarget(*a);  // leaves b
    eng().StepFrame();

    EXPECT_EQ(Tweens::Kill(*b, true), 0);
    // The four are early, the move, moved and the turn. The LocalMove that the turn's action
    // starts during this call is neither counted nor killed, and needs the second Kill.
    EXPECT_EQ(Tweens::Kill(*a, true), 4);
    EXPECT_EQ(done, (std::vector<std::string>{"early value", "move", "moved value", "turn"}));
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the one the action made runs on
    EXPECT_EQ(Tweens::Kill(*a, true), 1);
    EXPECT_EQ(done.back(), "made by turn");
    eng().StepFrames(3);
    EXPECT_EQ(Tweens::Kill(*a), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
