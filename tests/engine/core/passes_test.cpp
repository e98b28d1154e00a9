// The component passes and the routine host keep their order while components and hosts come and
// go inside them; a component is in a pass only when its class has that hook.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Set to the fixture's trace by SetUp and null again after TearDown; the components below write
// through it without a check.
std::vector<std::string>* gTrace = nullptr;

// Records its Update; runs a scripted action in it (once).
struct Actor : Component {
    std::string tag;
    // Gets the Actor itself, so that a script can remove the very component it runs in. Left
    // empty, Update only records.
    std::function<void(Actor&)> onUpdate;
    explicit Actor(std::string t) : tag(std::move(t)) {}
    void Start() override { gTrace->push_back(tag + ".start"); }
    // The entry is written before the action, so an Actor that removes itself still shows up in
    // the pass. The action is moved into a local first, which keeps the callable and its captures
    // alive for the whole call whatever happens to the member.
    void Update() override {
        gTrace->push_back(tag + ".update");
        if (auto f = std::move(onUpdate)) f(*this);
        tag += "";  // still its own object after the action, even when that removed it
    }
    void OnDestroy() override { gTrace->push_back(tag + ".destroy"); }
};

struct LateOnly : Component {
    void LateUpdate() override { gTrace->push_back("late"); }
};
struct NoHooks : Component {
    void Start() override { gTrace->push_back("nohooks.start"); }
};
struct DerivedActor : Actor {  // inherits its hook
    DerivedActor() : Actor("derived") {}
};
struct HiddenHook : Component {
  private:
    // Private here, yet a virtual call through Component still reaches it, so the detection has to
    // count it.
    void FixedUpdate() override {}
};

// Checked at compile time: if the detection missed a hook or reported one that is not there, the
// build would stop here instead of a pass silently holding the wrong components.
static_assert(!detail::DefinesUpdate<NoHooks>() && !detail::DefinesLateUpdate<NoHooks>());
static_assert(detail::DefinesUpdate<Actor>() && !detail::DefinesLateUpdate<Actor>());
static_assert(detail::DefinesUpdate<DerivedActor>());
static_assert(detail::DefinesLateUpdate<LateOnly>() && !detail::DefinesUpdate<LateOnly>());
static_assert(detail::DefinesFixedUpdate<HiddenHook>(), "a hook that cannot be named is still called");

class PassesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gTrace = &trace;
    }
    void TearDown() override {
        EngineTest::TearDown();
        gTrace = nullptr;
    }
    // Keeps the object in the list in the order of the calls, so tests can address it by index.
    // Objects created directly, such as group below, take no index.
    Actor* Make(const std::string& tag, GameObject* parent = nullptr) {
        auto o = GameObject::Create(tag, parent);
        objects.push_back(o);
        return o->AddComponent<Actor>(tag);
    }
    // Drops the other hooks and keeps the order: "a.update" has 8 characters and becomes "a". The
    // size test comes first because the subtraction would wrap around on a shorter entry.
    std::vector<std::string> Updates() const {
        std::vector<std::string> u;
        for (const auto& t : trace)
            if (t.size() > 7 && t.compare(t.size() - 7, 7, ".update") == 0)
                u.push_back(t.substr(0, t.size() - 7));
        return u;
    }
    std::vector<std::string> trace;
    std::vector<std::shared_ptr<GameObject>> objects;
};

TEST_F(PassesTest, ComponentsChangedInsideAPassKeepTheCreationOrder) {
    Actor* a = Make("a");
    auto group = GameObject::Create("group");
    Make("b", group.get());
    Actor* c = Make("c");
    Actor* d = Make("d");
    Actor* e = Make("e");
    Actor* f = Make("f");
    objects[0]->AddComponent<NoHooks>();
    e->enabled = false;
    eng().StepFrame();
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a", "b", "c", "d", "f"}));

    trace.clear();
    Actor* added = nullptr;
    // Runs first in the pass, so everything it changes still lies ahead of the pass. The captures
    // by reference are fine because the script runs inside the StepFrame below.
    a->onUpdate = [&](Actor&) {
        group->SetActive(false);  // b, later in the pass, is skipped
        d->enabled = false;
        e->enabled = true;  // later in the pass: called in this one
        // Index 2 is c, since group was not made through Make. c loses its turn and leaves only a
        // destroy entry.
        objects[2]->RemoveComponent(c);
        added = objects[0]->AddComponent<Actor>("new");
    };
    f->onUpdate = [&](Actor& self) {
        a->enabled = false;                        // already called in this pass
        self.gameObject().RemoveComponent(&self);  // removed while it runs
    };
    eng().StepFrame();
    // b is inactive, c removed and d disabled before their turns, while e was enabled in time. a
    // and f stay in the list because they had already been called when f's script ran.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a", "e", "f"}))
        << "a component added during the pass waits for the next frame";
    EXPECT_NE(std::find(trace.begin(), trace.end(), "c.destroy"), trace.end());

    trace.clear();
    group->SetActive(true);
    d->enabled = true;
    a->enabled = true;
    eng().StepFrame();
    // Comparing the whole trace also proves that nothing is started twice. The start comes before
    // any update, b, d and e are back in their old places, and "new" is last although it sits on
    // a's object: the component's own creation decides, not its object's.
    EXPECT_EQ(trace, (std::vector<std::string>{"new.start", "a.update", "b.update", "d.update", "e.update",
                                               "new.update"}));
    ASSERT_NE(added, nullptr);
}

TEST_F(PassesTest, APassHoldsOnlyTheComponentsOfClassesWithItsHook) {
    for (int i = 0; i < 5; ++i) Make("w" + std::to_string(i));
    auto idle = GameObject::Create("idle");
    for (int i = 0; i < 50; ++i) idle->AddComponent<NoHooks>();
    idle->AddComponent<LateOnly>();
    World& w = eng().world();
    // Of the 56 components, 5 Actors have Update, one LateOnly has LateUpdate and the 50 NoHooks
    // are in no pass at all.
    EXPECT_EQ(w.HookedCount(Component::kUpdateHook), 5u);
    EXPECT_EQ(w.HookedCount(Component::kLateUpdateHook), 1u);
    EXPECT_EQ(w.HookedCount(Component::kFixedUpdateHook), 0u);

    eng().StepTicks(Clock::kFixedStepTicks);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "nohooks.start"), 50) << "every component still starts";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "late"), 1);

    objects[1]->Destroy();
    idle->Destroy();
    // Destruction takes effect during the frame, so the counts are read after it: 5 falls to 4 and
    // 1 to 0.
    eng().StepFrame();
    EXPECT_EQ(w.HookedCount(Component::kUpdateHook), 4u);
    EXPECT_EQ(w.HookedCount(Component::kLateUpdateHook), 0u);
    trace.clear();
    eng().StepFrame();
    EXPECT_EQ(Updates(), (std::vector<std::string>{"w0", "w2", "w3", "w4"}));
}

// Has no end of its own, so only a stop or the loss of its host gets rid of it. The first entry
// comes one frame after the start.
Routine Ticker(std::vector<std::string>* out, std::string tag) {
    for (;;) {
        co_await NextFrame{};
        out->push_back(tag);
    }
}
Routine Once(std::vector<std::string>* out, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    out->push_back(tag + ".end");
}
// Removes its own host in its second step: it goes right there, and nothing after runs.
Routine RemovesItsHost(std::vector<std::string>* out, Component* host) {
    co_await NextFrame{};
    out->push_back("remover");
    host->gameObject().RemoveComponent(host);
    // Removing the host does not cut the running step short; the routine is lost at the next
    // suspension.
    out->push_back("remover.after");
    co_await NextFrame{};
    out->push_back("remover.never");
}

struct Host : Component {};

TEST_F(PassesTest, AHostsDestructionStopsItsOwnRoutinesOnly) {
    auto o1 = GameObject::Create("h1");
    auto o2 = GameObject::Create("h2");
    auto o3 = GameObject::Create("h3");
    auto* h1 = o1->AddComponent<Host>();
    auto* h2 = o2->AddComponent<Host>();
    auto* h3 = o3->AddComponent<Host>();
    std::vector<std::string> ran;
    // Interleaved hosts, and routines of h2 that end on their own in between: h2's list has holes.
    h1->StartRoutine(Ticker(&ran, "h1a"));
    h2->StartRoutine(Ticker(&ran, "h2a"));
    for (int i = 0; i < 6; ++i) h2->StartRoutine(Once(&ran, "h2once" + std::to_string(i), 1 + i % 3));
    h3->StartRoutine(Ticker(&ran, "h3a"));
    h2->StartRoutine(Ticker(&ran, "h2b"));
    h1->StartRoutine(Ticker(&ran, "h1b"));
    h3->StartRoutine(RemovesItsHost(&ran, h3));
    // The h2once routines wait 1 to 3 frames, so after 4 only h2a and h2b are left on h2. h3a was
    // started before the remover and so gets its turn in frame 1, just before its host goes.
    eng().StepFrames(4);
    EXPECT_EQ(h1->RunningRoutineCount(), 2u);
    EXPECT_EQ(h2->RunningRoutineCount(), 2u);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "remover"), 1);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "remover.after"), 1) << "the step runs to its end";
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "remover.never"), 0);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "h3a"), 1) << "h3's other routine went with it";

    o2->Destroy();
    ran.clear();
    eng().StepFrame();  // h2 goes at the end of this frame
    EXPECT_EQ(ran, (std::vector<std::string>{"h1a", "h2a", "h2b", "h1b"}));
    ran.clear();
    eng().StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"h1a", "h1b"}));
    EXPECT_EQ(eng().scheduler().Count(), 2u);

    // After a stop the host's list takes new routines again.
    h1->StopAllRoutines();
    EXPECT_EQ(h1->RunningRoutineCount(), 0u);
    h1->StartRoutine(Ticker(&ran, "h1c"));
    // Cleared after the start without losing anything, because a Ticker writes nothing in its
    // first step.
    ran.clear();
    eng().StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"h1c"}));
    EXPECT_EQ(h1->RunningRoutineCount(), 1u);
}

Routine FixedAfterAFrame(std::vector<std::string>* out) {
    // Delays the first fixed-step wait, so this routine queues up behind the one started after it.
    // Resuming in the order of waiting would then give "second" before "first".
    co_await NextFrame{};
    for (;;) {
        co_await WaitForFixedUpdate{};
        out->push_back("first");
    }
}
Routine FixedAtOnce(std::vector<std::string>* out) {
    for (;;) {
        co_await WaitForFixedUpdate{};
        out->push_back("second");
    }
}

TEST_F(PassesTest, FixedStepWaitersResumeInStartOrder) {
    auto o = GameObject::Create("host");
    auto* h = o->AddComponent<Host>();
    std::vector<std::string> ran;
    h->StartRoutine(FixedAfterAFrame(&ran));  // started first, waits for a fixed step later
    h->StartRoutine(FixedAtOnce(&ran));
    for (int i = 0; i < 6; ++i) eng().StepTicks(Clock::kFixedStepTicks);
    ASSERT_GE(ran.size(), 6u);
    // From the step after both began waiting, each step resumes the first-started one first.
    const auto first = std::find(ran.begin(), ran.end(), "first");
    ASSERT_NE(first, ran.end());
    // Entries before the first "first" come from steps in which only one routine was waiting;
    // after them the two must alternate, as in second, first, second, first, second.
    for (auto it = first; it + 1 < ran.end(); it += 2) {
        EXPECT_EQ(*it, "first");
        EXPECT_EQ(*(it + 1), "second");
    }
}

}  // namespace
