/*
 * Drives the object pool through whole engine frames and checks when pooled objects are started,
 * updated, recycled and handed out again. Objects from Request enter a table walked by id in a
 * per-frame pass; Destroy only marks them, and the pass later moves them to the idle store of
 * their exact class. Small test classes count their hook calls and write to a shared trace, which
 * gives the order of updates. The last tests cover scene objects, which are pooled by name and
 * parked inactive under the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/object.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "support/engine_fixture.h"

using testing_support::EngineTest;

namespace {

// Points at a vector local to the running test, or is null for no tracing. A test that sets it
// must set it back to null before returning, or a later update would write to a dead vector.
std::vector<std::string>* gTrace = nullptr;

// Counts each hook call, so a test can tell a first creation (OnInit and OnStart) from a reuse
// (OnStart alone).
struct Ball : BaseObject {
    int inits = 0, starts = 0, updates = 0, recycles = 0;
    bool throwOnUpdate = false;
    void OnInit() override { ++inits; }
    void OnStart() override { ++starts; }
    void OnUpdate() override {
        ++updates;
        // Recorded before the throw below, so a ball that fails still appears in the trace.
        if (gTrace) gTrace->push_back("ball" + std::to_string(Id));
        if (throwOnUpdate) throw std::runtime_error("ball broke");
    }
    void OnRecycle() override { ++recycles; }
};
// Has no OnUpdate of its own: it sits in the table but takes no part in the update walk.
struct Block : BaseObject {};
struct BigBall : Ball {};  // pooled by its exact class, apart from Ball
// A ball that runs a scripted action in its hook (once).
struct Scripted : Ball {
    std::function<void(Scripted&)> action;
    void OnUpdate() override {
        Ball::OnUpdate();
        // Moved into a local before the call, so the script does not run out of the member it may
        // touch through self. An action that was never set tests false and is skipped.
        if (auto f = std::move(action)) f(*this);
    }
};

// BigBall declares no hook itself; the one inherited from Ball must count as an override, or
// objects of derived classes would silently get no updates.
static_assert(pool_detail::OverridesOnUpdate<Ball>() && pool_detail::OverridesOnUpdate<BigBall>());
static_assert(!pool_detail::OverridesOnUpdate<Block>(), "a class without the hook is not walked");

class ObjectPoolTest : public EngineTest {
  protected:
    // Several tests expect the first id to be 1, yet Initialize keeps the id counter, so each test
    // needs a manager that has not handed anything out. The base SetUp has to come first, as the
    // manager lives on an engine object.
    void SetUp() override {
        EngineTest::SetUp();
        pool = ObjectPoolManager::Instance();
        pool->Initialize();
    }
    ObjectPoolManager* pool = nullptr;
};

TEST_F(ObjectPoolTest, IdsRiseAndRecycledObjectsComeBackAfterThePass) {
    auto a = pool->Request<Ball>();
    auto b = pool->Request<Ball>();
    EXPECT_EQ(a->Id, 1);
    EXPECT_EQ(b->Id, 2);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->starts, 1);
    EXPECT_TRUE(a->Active);
    EXPECT_EQ(pool->GetObject<Ball>(1), a);
    // Id 1 exists but belongs to a Ball, so asking for it as another class finds nothing. Ids
    // start at 1, which leaves 0 free to mean no object.
    EXPECT_EQ(pool->GetObject<Block>(1), nullptr) << "exact class only";
    EXPECT_EQ(pool->GetObject<Ball>(0), nullptr);

    a->Destroy();
    b->Destroy();
    EXPECT_EQ(pool->GetObject<Ball>(1), nullptr) << "gone before the pass removes it";
    EXPECT_TRUE(a->Recycled);
    EXPECT_FALSE(a->Active);

    // Same frame: the recycled ones are not pooled yet.
    auto c = pool->Request<Ball>();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(c->Id, 3);

    // Runs the pass that moves a and b, in that order, from the table to the idle store.
    eng().StepFrame();
    EXPECT_EQ(pool->IdleCount<Ball>(), 2u);
    auto d = pool->Request<Ball>();
    auto e = pool->Request<Ball>();
    // The idle store works as a stack: a then b went in, so b comes out first. Both get new ids, 4
    // and 5, so an old id can't find a reused object.
    EXPECT_EQ(d, b) << "the last recycled is handed out first";
    EXPECT_EQ(e, a);
    EXPECT_EQ(d->Id, 4);
    EXPECT_EQ(e->Id, 5);
    EXPECT_EQ(e->inits, 1) << "no second OnInit";
    EXPECT_EQ(e->starts, 2);
    EXPECT_FALSE(e->Recycled);

    auto big = pool->Request<BigBall>();
    big->Destroy();
    eng().StepFrame();
    // BigBall derives from Ball but has its own store. Ball's is empty because d and e took both
    // of its objects.
    EXPECT_EQ(pool->IdleCount<BigBall>(), 1u);
    EXPECT_EQ(pool->IdleCount<Ball>(), 0u);
}

TEST_F(ObjectPoolTest, RecyclingTwiceIsIgnoredInTheSameAndALaterFrame) {
    auto a = pool->Request<Ball>();
    a->Destroy();
    // The object is already marked by Destroy. If this call queued it again, the store would hold
    // it twice and two later requests would get the same object.
    pool->Recycle(a);
    eng().StepFrame();
    a->Destroy();  // a later frame, while it waits in the pool
    eng().StepFrame();
    EXPECT_EQ(a->recycles, 1);
    EXPECT_EQ(pool->IdleCount<Ball>(), 1u);
    // The store holds one ball, so x takes it and y has to be newly made.
    auto x = pool->Request<Ball>();
    auto y = pool->Request<Ball>();
    EXPECT_NE(x, y) << "two holders never share one object";

    // Lives on the test's stack, so the pool could never own it. The call must be refused with a
    // logged error and leave the Recycled flag alone.
    Ball loose;  // not made by the pool
    pool->Recycle(&loose);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "did not hand out"));
    EXPECT_FALSE(loose.Recycled);
}

TEST_F(ObjectPoolTest, ThePassUpdatesActiveObjectsAndAFailureEndsIt) {
    std::vector<std::string> trace;
    gTrace = &trace;
    auto a = pool->Request<Ball>();
    auto b = pool->Request<Ball>();
    auto c = pool->Request<Ball>();
    // Destroyed before the frame, so the walk passes over id 2 and its update count stays 0.
    b->Destroy();
    eng().StepFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"ball1", "ball3"}));
    EXPECT_EQ(b->updates, 0);

    // A deferred add joins at the end of the pass, with its OnStart then.
    auto late = std::make_shared<Ball>();
    // Request would set the id and the active flag; an object added by hand needs both filled in
    // by the caller.
    late->Id = 100;
    late->Active = true;
    pool->AddObject(late, true);
    EXPECT_EQ(late->starts, 0);

    trace.clear();
    a->throwOnUpdate = true;
    // Marked before the failing pass. The exception from ball 1 stops the walk and also the steps
    // after it, so c is not pooled and late does not join; the idle count stays at 1, which is b.
    c->Destroy();
    eng().StepFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"ball1"})) << "the failure ends this frame's pass";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "ball broke"));
    EXPECT_EQ(late->starts, 0);
    EXPECT_EQ(pool->IdleCount<Ball>(), 1u) << "c waits for the next pass";

    trace.clear();
    a->throwOnUpdate = false;
    // Runs to its end: late gets its OnStart and c joins b in the store. Late's first OnUpdate
    // comes only in the frame after.
    eng().StepFrame();
    EXPECT_EQ(late->starts, 1);
    EXPECT_EQ(pool->IdleCount<Ball>(), 2u);
    eng().StepFrame();
    EXPECT_EQ(late->updates, 1);
    gTrace = nullptr;
}

// Changes the table from inside an update. The walk must survive objects being removed, added and
// recycled while it runs, including the one whose hook is on the stack.
TEST_F(ObjectPoolTest, ObjectsRecycledAndHandedOutDuringThePassFollowTheTableOrder) {
    std::vector<std::string> trace;
    gTrace = &trace;
    auto a = pool->Request<Scripted>();   // 1
    auto block = pool->Request<Block>();  // 2: no hook, but in the table all the same
    auto b = pool->Request<Ball>();       // 3
    auto c = pool->Request<Ball>();       // 4
    std::shared_ptr<Ball> made;
    auto late = std::make_shared<Ball>();
    late->Id = 50;
    late->Active = true;
    // Captures locals by reference, which works because the script runs inside the StepFrame
    // below, while they are alive.
    a->action = [&](Scripted& self) {
        b->Destroy();                  // later in the walk: no hook for it this frame
        made = pool->Request<Ball>();  // 5: in the table at once, walked from the next pass
        pool->AddObject(late, true);   // joins at the end of this pass
        self.Destroy();                // recycled while its own hook runs
    };
    eng().StepFrame();
    // Ball 3 was destroyed by ball 1's script before its turn, and ball 5 was made during the
    // walk, so only 1 and 4 report.
    EXPECT_EQ(trace, (std::vector<std::string>{"ball1", "ball4"}));
    EXPECT_EQ(made->starts, 1);
    EXPECT_EQ(late->starts, 1);
    EXPECT_EQ(pool->IdleCount<Scripted>(), 1u);
    EXPECT_EQ(pool->IdleCount<Ball>(), 1u);
    // Ids 2, 4, 5 and 50 remain; 1 and 3 went to the idle stores of their own classes.
    EXPECT_EQ(pool->TableCount(), 4u) << "block, c, the one made in the pass and the late one";
    EXPECT_EQ(pool->GetObject<Block>(2), block);

    trace.clear();
    c->Destroy();
    eng().StepFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"ball5", "ball50"}));
    // The reused ball gets id 6, above late's join but below its id of 50. The next trace
    // therefore tells id order from order of joining.
    EXPECT_EQ(pool->Request<Ball>(), c) << "recycled last, handed out first";
    trace.clear();
    eng().StepFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"ball5", "ball6", "ball50"}))
        << "by id, the hand-added one too";
    gTrace = nullptr;
}

TEST_F(ObjectPoolTest, ReInitialisingKeepsIdsAndNeverFreesWhatAHolderUses) {
    // Takes id 1. The five rounds below use 2 to 6, which is why the request after them expects 7.
    auto held = pool->Request<Ball>();
    std::weak_ptr<Ball> watch = held;
    for (int login = 0; login < 5; ++login) {
        pool->Initialize();
        auto o = pool->Request<Ball>();
        o->Destroy();
        eng().StepFrame();
        EXPECT_EQ(pool->IdleCount(), 1u);
        EXPECT_EQ(pool->TableCount(), 0u);
    }
    // Initialize drops the manager's own references only. The shared pointer kept here must leave
    // the object alive, though it gets no more updates.
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(held->updates, 0) << "forgotten by the manager";
    auto seventh = pool->Request<Ball>();
    EXPECT_EQ(seventh->Id, 7) << "ids keep rising across re-initialisations";
    held->Destroy();  // an object of an earlier run simply joins the new pool
    eng().StepFrame();
    EXPECT_EQ(pool->Request<Ball>(), held);
}

// Covers the second pool, keyed by name. Recycling deactivates an object, makes it a child of the
// manager and moves it to world position (999, 999, 0).
TEST_F(ObjectPoolTest, SceneObjectsWaitInactiveAtTheParkingPlace) {
    EXPECT_FALSE(pool->RequestObj(""));
    auto made = engine::GameObject::Create("Ball_Fire");
    made->transform().position = {3, 4, 0};
    pool->RecycleObj("Ball_Fire", made.get());
    pool->RecycleObj("Ball_Fire", made.get());  // pooling it twice would hand it out twice
    EXPECT_EQ(pool->IdleObjCount("Ball_Fire"), 1u);
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(made->parent(), &pool->gameObject());
    EXPECT_EQ(made->WorldPosition(), (engine::Vector3{999, 999, 0}));

    pool->PreCreateGameObject("Ball_Fire");  // takes the pooled one out and puts it back
    EXPECT_EQ(pool->IdleObjCount("Ball_Fire"), 1u);

    auto board = engine::GameObject::Create("Board");
    // Offset on purpose. Reparenting has to keep the world position: keeping the local one would
    // put the object at x = 1009 under this board.
    board->transform().position = {10, 0, 0};
    engine::ObjectRef got = pool->RequestObj("Ball_Fire", board.get());
    ASSERT_TRUE(got);
    EXPECT_EQ(got.get(), made.get());
    EXPECT_EQ(got->parent(), board.get());
    EXPECT_FALSE(got->activeSelf()) << "the caller activates and places it";
    EXPECT_EQ(got->WorldPosition(), (engine::Vector3{999, 999, 0}));
    EXPECT_EQ(pool->IdleObjCount("Ball_Fire"), 0u);

    pool->RecycleObj("Ball_Fire", got.get());
    pool->ClearAllCacheObj();
    EXPECT_EQ(pool->IdleObjCount(), 0u);
    // The destruction is checked after a frame step; the reference then tests false instead of
    // dangling.
    eng().StepFrame();
    EXPECT_FALSE(got) << "destroyed by the clear";
}

TEST_F(ObjectPoolTest, SceneObjectsAreMadeFromTemplatesOnlyWhenNoneIsIdle) {
    // Builds a bundle in memory with one template and registers it under the asset name, which is
    // where the pool finds what to instantiate.
    auto bytes = engine::WriteAbx1(
        {{engine::AssetKind::Template, "Monster_1",
          R"({"name":"Monster_1","transform":{"position":[1,2,0]},"children":[{"name":"Shadow"}]})"}});
    ASSERT_TRUE(bytes);
    auto bundle = engine::AssetBundle::LoadFromMemory(*bytes, "monsters");
    ASSERT_TRUE(bundle);
    AssetBundleManager::Instance()->AssetNameToBundleList["Monster_1"] = bundle;

    pool->PreCreateGameObject("Monster_1");
    // The second call takes out the idle object and puts it back, so there is still one object and
    // one child under the manager.
    pool->PreCreateGameObject("Monster_1");
    EXPECT_EQ(pool->IdleObjCount("Monster_1"), 1u);
    EXPECT_EQ(pool->gameObject().children().size(), 1u);

    auto board = engine::GameObject::Create("Board");
    engine::ObjectRef first = pool->RequestObj("Monster_1", board.get());
    engine::ObjectRef second = pool->RequestObj("Monster_1", board.get());  // none idle: a new one
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->parent(), board.get());
    // A new object keeps the template's local position, unlike a reused one, which arrives from
    // the parking place.
    EXPECT_EQ(second->transform().position, (engine::Vector3{1, 2, 0}));
    EXPECT_NE(second->FindChild("Shadow"), nullptr);

    EXPECT_FALSE(pool->RequestObj("NotATemplate", board.get()));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "NotATemplate"));

    // A re-initialisation drops the idle ones it would never hand out again.
    pool->RecycleObj("Monster_1", first.get());
    pool->RecycleObj("Monster_1", second.get());
    // Both idle monsters are children of the manager. If Initialize only forgot them, they would
    // stay in the scene, so the child list is checked after the next frame.
    pool->Initialize();
    EXPECT_EQ(pool->IdleObjCount(), 0u);
    eng().StepFrame();
    EXPECT_TRUE(pool->gameObject().children().empty());
}

}  // namespace
