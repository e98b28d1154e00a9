#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/anim/anim_system.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class ClipTest : public EngineTest {
  protected:
    SkeletonAnimation* MakeModel(const char* name = "Enemy") {
        auto root = GameObject::Create(name);
        auto* model = GameObject::Create("Model", root.get())->AddComponent<SkeletonAnimation>();
        model->skeleton().data().SetClip("Idle", 0.5f);
        model->skeleton().data().SetClip("Attack_1", 0.6f);
        model->skeleton().data().SetClip("Die", 1.0f);
        roots.push_back(root);
        return model;
    }
    // Records every completion as "<clip>@<game seconds>".
    void Record(SkeletonAnimation* model) {
        model->state().Complete.Add({this, "Record"}, [this](TrackEntry& e) {
            events.push_back(e.Name() + "@" + std::to_string(eng().clock().GameTicks() / 60) + "ms");
        });
    }
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<std::string> events;
};

TEST_F(ClipTest, ALoopingClipCompletesAtEveryLoopOnGameTime) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        events.clear();
        eng().clock().SetTimeScale(scale);
        auto* model = MakeModel();
        Record(model);
        const int64_t start = eng().clock().GameTicks() / 60;
        auto entry = model->state().SetAnimation(0, "Idle", true);
        ASSERT_TRUE(entry);
        EXPECT_FLOAT_EQ(entry->Duration(), 0.5f);

        eng().Step(0);                                   // a frame without game time completes nothing
        eng().StepFrames(static_cast<int>(90 / scale));  // 1.5 s of game time
        std::vector<std::string> expected;
        for (int k = 1; k <= 3; ++k) expected.push_back("Idle@" + std::to_string(start + k * 500) + "ms");
        EXPECT_EQ(events, expected);
        EXPECT_EQ(entry->CompleteCount(), 3);
        EXPECT_EQ(model->state().CurrentName(0), "Idle");

        eng().StepFrames(static_cast<int>(15 / scale));  // a quarter of a second more
        EXPECT_FLOAT_EQ(model->state().CurrentTime(0), 0.25f);
        EXPECT_FLOAT_EQ(entry->TrackTime(), 1.75f);
        roots.back()->Destroy();
    }
}

struct PlayOnFirstUpdate : Component {
    SkeletonAnimation* model = nullptr;
    void Update() override {
        if (model) model->state().SetAnimation(0, "Attack_1", false);
        model = nullptr;
    }
};

TEST_F(ClipTest, AClipSetDuringAFrameCountsFromTheNextOne) {
    auto* model = MakeModel();
    Record(model);
    roots.back()->AddComponent<PlayOnFirstUpdate>()->model = model;
    eng().StepFrame();  // set at 16 ms, in the frame's update
    EXPECT_EQ(model->state().CurrentTime(0), 0.f);
    eng().StepFrames(36);
    EXPECT_EQ(events, (std::vector<std::string>{"Attack_1@616ms"}));
}

TEST_F(ClipTest, AOneShotClipCompletesOnceAndHoldsItsLastFrame) {
    auto* model = MakeModel();
    Record(model);
    auto entry = model->state().SetAnimation(0, "Attack_1", false);
    eng().StepFrames(35);
    EXPECT_TRUE(events.empty());
    eng().StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"Attack_1@600ms"}));
    eng().StepFrames(60);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_FLOAT_EQ(model->state().CurrentTime(0), 0.6f);
    EXPECT_EQ(model->AnimationName(), "Attack_1");
}

// The enemy's finish-call pattern: subscribe after playing, unsubscribe from inside the event,
// and play the next clip from the finish call.
TEST_F(ClipTest, AListenerMayUnsubscribeItselfAndPlayTheNextClip) {
    auto* model = MakeModel();
    int finishCalls = 0;
    model->skeleton().SetSlotsToSetupPose();
    model->state().SetAnimation(0, "Attack_1", false);
    const TrackEntryEvent::Key key{model, "AnimFinishCall"};
    model->state().Complete.Add(key, [&, model, key](TrackEntry& e) {
        EXPECT_EQ(e.Name(), "Attack_1");
        ++finishCalls;
        model->state().Complete.Remove(key);
        model->state().SetAnimation(0, "Idle", true);
    });
    Record(model);  // after it in the list: still hears this event
    eng().StepFrames(36);
    EXPECT_EQ(finishCalls, 1);
    EXPECT_FALSE(model->state().Complete.Contains(key));
    EXPECT_EQ(model->state().CurrentName(0), "Idle");
    EXPECT_FLOAT_EQ(model->state().CurrentTime(0), 0.f);  // the new clip starts next frame
    eng().StepFrames(30);
    EXPECT_EQ(finishCalls, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Attack_1@600ms", "Idle@1100ms"}));
    EXPECT_EQ(model->skeleton().slotsToSetupPoseCount(), 1);
}

TEST_F(ClipTest, AMissingClipIsLoggedAndCompletesInTheNextTweenPhase) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        events.clear();
        auto* model = MakeModel();
        Log::Clear();
        auto entry = model->state().SetAnimation(0, "Attack_2_Boss", loop);
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->HasClip());
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "Attack_2_Boss"));
        Record(model);  // added after the call, as a finish call is: still in time
        eng().clock().SetTimeScale(0);
        eng().StepFrame();
        EXPECT_EQ(events.size(), 1u);
        eng().clock().SetTimeScale(1);
        eng().StepFrames(10);
        EXPECT_EQ(events.size(), 1u);  // once, looped or not
        roots.back()->Destroy();
    }
}

TEST_F(ClipTest, EmptyingATrackMixesOutWithoutEvents) {
    auto* model = MakeModel();
    Record(model);
    model->state().SetAnimation(0, "Idle", true);
    model->state().SetAnimation(1, "Die", false);
    eng().StepFrames(20);
    auto mix = model->state().SetEmptyAnimation(0, 1.f);
    ASSERT_TRUE(mix);
    EXPECT_TRUE(mix->IsEmptyAnimation());
    ASSERT_TRUE(mix->MixingFrom());
    EXPECT_EQ(mix->MixingFrom()->Name(), "Idle");
    EXPECT_EQ(model->state().CurrentName(0), "");
    model->state().ClearTrack(1);  // at once
    EXPECT_FALSE(model->state().GetCurrent(1));

    eng().StepFrames(59);
    EXPECT_TRUE(model->state().GetCurrent(0));
    EXPECT_NEAR(mix->MixTime(), 59.f / 60.f, 1e-6f);
    eng().StepFrame();
    EXPECT_FALSE(model->state().GetCurrent(0));
    EXPECT_TRUE(events.empty());  // neither the fading Idle nor the cleared Die completed
    EXPECT_FALSE(model->state().SetEmptyAnimation(0, 1.f));  // nothing left to mix out
}

TEST_F(ClipTest, AnInactiveModelDoesNotPlay) {
    auto* model = MakeModel();
    Record(model);
    auto entry = model->state().SetAnimation(0, "Idle", true);
    roots.back()->SetActive(false);
    eng().StepFrames(60);
    EXPECT_EQ(entry->TrackTime(), 0.f);
    roots.back()->SetActive(true);
    eng().StepFrames(30);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ClipTest, AListenerThatDestroysItsModelEndsCleanly) {
    auto* a = MakeModel("a");
    auto* b = MakeModel("b");
    Record(b);
    a->state().SetAnimation(0, "Idle", false);
    b->state().SetAnimation(0, "Idle", false);
    a->state().Complete.Add([a](TrackEntry&) {
        a->gameObject().RemoveComponent(a);  // gone at once, in the middle of its own update
    });
    eng().StepFrames(31);
    EXPECT_EQ(events.size(), 1u);  // the other model still played
}

TEST_F(ClipTest, APlayerRemovedInsideThePhaseLeavesItAndTheRestKeepTheirOrder) {
    std::vector<std::string> order;
    SkeletonAnimation* models[3];
    const char* names[3] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        models[i] = MakeModel(names[i]);
        models[i]->state().SetAnimation(0, "Idle", true);
        models[i]->state().Complete.Add(
            [&order, n = std::string(names[i])](TrackEntry&) { order.push_back(n); });
    }
    SkeletonAnimation* b = models[1];
    // Removed once: the player is gone after this phase.
    models[0]->state().Complete.Add([b, removed = false](TrackEntry&) mutable {
        if (removed) return;
        removed = true;
        b->gameObject().RemoveComponent(b);
    });
    ASSERT_EQ(AnimSystem::Peek()->PlayerCount(), 3u);
    eng().StepFrames(31);  // the first loop ends
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(AnimSystem::Peek()->PlayerCount(), 2u);
    eng().StepFrames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "a", "c"}));
}

TEST_F(ClipTest, TemplatesGiveTheClipsAndTheFirstClip) {
    RegisterAnimComponents();
    auto t = ObjectTemplate::FromJson("Enemy_Slime", R"({"name":"Enemy_Slime","children":[{"name":"Model",
        "components":[{"type":"SkeletonAnimation","fields":{"clips":{"Idle":1.0,"Attack_1":0.6,"Die":0.8},
                        "animationName":"Idle","loop":true}}]}]})");
    ASSERT_TRUE(t);
    auto root = t->Instantiate();
    auto* model = root->GetComponentInChildren<SkeletonAnimation>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->AnimationName(), "Idle");
    EXPECT_TRUE(model->loop);
    ASSERT_TRUE(model->skeleton().data().FindAnimation("Die"));
    EXPECT_FLOAT_EQ(model->skeleton().data().FindAnimation("Die")->duration, 0.8f);
    Record(model);
    eng().StepFrames(120);
    EXPECT_EQ(events.size(), 2u);

    Log::Clear();
    auto bad = ObjectTemplate::FromJson("Bad", R"({"name":"Bad","components":[
        {"type":"SkeletonAnimation","fields":{"clips":{"Idle":-1}}},
        {"type":"SkeletonAnimation","fields":{"clip":{"Idle":1}}}]})");
    ASSERT_TRUE(bad);
    bad->Instantiate();
    EXPECT_EQ(Log::Count("refused its fields"), 2u);
}

}  // namespace

namespace {

// Many models whose one-shot clips all end in the same phase; records which play, in order.
class ParkedPlayersTest : public ClipTest {
  protected:
    void MakeMany(int n) {
        for (int i = 0; i < n; ++i) {
            auto* m = MakeModel(("m" + std::to_string(i)).c_str());
            m->state().Complete.Add([this, i](TrackEntry&) { played.push_back(i); });
            models.push_back(m);
        }
    }
    void PlayAll() {
        for (auto* m : models)
            if (m) m->state().SetAnimation(0, "Idle", false);
    }
    GameObject& Root(int i) { return *roots[static_cast<size_t>(i)]; }
    std::vector<SkeletonAnimation*> models;
    std::vector<int> played;
};

}  // namespace

// Parked (inactive) models are skipped; woken ones play again in the order they were made,
// across the whole list, however they were parked (on the model, or on an ancestor) and moved.
TEST_F(ParkedPlayersTest, WokenModelsPlayInCreationOrder) {
    MakeMany(150);
    auto shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    std::vector<int> want;
    for (int i = 0; i < 150; ++i) {
        switch (i % 5) {
            case 0:
                want.push_back(i);
                break;
            case 1:
                Root(i).SetActive(false);  // parked for good
                break;
            case 2:
                models[static_cast<size_t>(i)]->gameObject().SetActive(false);
                break;
            case 3:
                Root(i).SetParent(shelf.get());
                break;
            case 4:
                Root(i).SetActive(false);
                break;
        }
    }
    PlayAll();
    eng().StepFrames(31);
    EXPECT_EQ(played, want);

    // Wake every other kind, in reverse order, and play again.
    for (int i = 149; i >= 0; --i) {
        if (i % 5 == 2) models[static_cast<size_t>(i)]->gameObject().SetActive(true);
        if (i % 5 == 3) Root(i).SetParent(nullptr);
        if (i % 5 == 4) Root(i).SetActive(true);
    }
    played.clear();
    PlayAll();
    eng().StepFrames(31);
    want.clear();
    for (int i = 0; i < 150; ++i)
        if (i % 5 != 1) want.push_back(i);
    EXPECT_EQ(played, want);
}

// Inside the phase a listener wakes one later model (it is updated in this phase, in its place)
// and one earlier model (its turn has passed: from the next phase on), and parks a later one.
TEST_F(ParkedPlayersTest, ActivityChangedInsideThePhaseActsAsAPlainWalkWould) {
    MakeMany(130);
    Root(3).SetActive(false);
    Root(100).SetActive(false);
    models[70]->state().Complete.Add([this](TrackEntry&) {
        Root(3).SetActive(true);
        Root(100).SetActive(true);
        Root(120).SetActive(false);
    });
    PlayAll();
    eng().StepFrames(31);  // the clips of 0.5 s end in frame 30
    std::vector<int> want;
    for (int i = 0; i < 130; ++i)
        if (i != 3 && i != 100 && i != 120) want.push_back(i);
    EXPECT_EQ(played, want);
    // The woken ones play their 30 frames from where they were woken.
    played.clear();
    eng().StepFrames(28);  // up to frame 59
    EXPECT_EQ(played, std::vector<int>{100});
    eng().StepFrame();
    EXPECT_EQ(played, (std::vector<int>{100, 3}));
}

// Destroyed models leave holes that are squeezed out; the others keep their parked or awake state.
TEST_F(ParkedPlayersTest, SqueezingOutDestroyedModelsKeepsWhoIsParked) {
    MakeMany(140);
    std::vector<int> want;
    for (int i = 0; i < 140; ++i) {
        if (i % 3 == 0) {
            roots[static_cast<size_t>(i)]->Destroy();
            models[static_cast<size_t>(i)] = nullptr;
        } else if (i % 3 == 1) {
            Root(i).SetActive(false);
        } else {
            want.push_back(i);
        }
    }
    eng().StepFrames(2);  // destroyed at the end of the first, squeezed out in the next phase
    EXPECT_EQ(AnimSystem::Peek()->PlayerCount(), 140u - 47u);
    PlayAll();
    eng().StepFrames(31);
    EXPECT_EQ(played, want);
}
