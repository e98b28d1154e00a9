#include <gtest/gtest.h>

#include "physics_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::Physics2D;
using engine::Vector2;
using physics_test::Recorder;

class PhysicsContactsTest : public testing_support::EngineTest {};

// A ball falls through a trigger onto a floor, another settles into the inner corner of a U whose
// two touching edges belong to different convex pieces: each pair is heard once per side, after
// the step that made it, with the other object's tag, point and normal.
TEST_F(PhysicsContactsTest, EntersArriveOnceAfterTheStepWithTagsPointsAndNormals) {
    Physics2D::SetGravity({0, -9.81f});
    auto* floor = physics_test::MakeBox("Floor", "Wall", {0, -0.5f}, {20, 1});
    auto* zone = physics_test::MakeBox("Zone", "Destroy", {-1, 1.5f}, {4, 1}, 0, true);
    auto u = engine::GameObject::Create("Cup");
    u->tag = "Wall";
    u->transform().position = {20, 0};
    auto* cup = u->AddComponent<engine::PolygonCollider2D>();
    cup->SetPath(0, {{-3, -1}, {3, -1}, {3, 2}, {2, 2}, {2, 0}, {-2, 0}, {-2, 2}, {-3, 2}});
    ASSERT_GT(cup->shapeCount(), 1);

    auto first = physics_test::MakeBall({0, 3}, {0, 0});
    auto second = physics_test::MakeBall({20.5f, 1}, {0, 0});
    for (auto* b : {&first, &second}) {
        b->body->SetGravityScale(1);
        b->collider->SetSharedMaterial({0, 0.4f});
    }
    std::vector<Recorder*> all;
    auto ears = [&all](engine::GameObject* o) { return all.emplace_back(o->AddComponent<Recorder>()); };
    auto* ballEars = ears(first.object);
    auto* cornerEars = ears(second.object);
    auto* floorEars = ears(floor);
    auto* zoneEars = ears(zone);
    auto* cupEars = ears(u.get());

    std::vector<size_t> seen(all.size(), 0);
    for (int i = 0; i < 150; ++i) {
        second.body->AddForce({-4, 0});  // into the corner
        Physics2D::Step();
        // What a step produced was heard before Step returned, after the step itself.
        for (size_t r = 0; r < all.size(); ++r) {
            for (size_t k = seen[r]; k < all[r]->heard.size(); ++k) {
                const auto& h = all[r]->heard[k];
                EXPECT_EQ(h.step, Physics2D::stepCount());
                if (all[r] == ballEars || all[r] == cornerEars) {
                    EXPECT_EQ(h.ownPosition, h.bodyPosition);
                }
            }
            seen[r] = all[r]->heard.size();
        }
    }

    EXPECT_EQ(ballEars->Count("trigger-enter"), 1u);
    EXPECT_EQ(ballEars->Count("trigger-exit"), 1u);
    EXPECT_EQ(zoneEars->Count("trigger-enter"), 1u);
    EXPECT_EQ(zoneEars->Count("trigger-exit"), 1u);
    ASSERT_EQ(ballEars->Count("enter"), 1u);
    EXPECT_EQ(ballEars->Count("exit"), 0u);
    ASSERT_EQ(floorEars->Count("enter"), 1u);
    for (const auto& h : ballEars->heard) {
        if (h.kind == "trigger-enter") {
            EXPECT_EQ(h.otherTag, "Destroy");
        }
        if (h.kind != "enter") continue;
        EXPECT_EQ(h.otherTag, "Wall");
        EXPECT_EQ(h.contactCount, 1);
        EXPECT_NEAR(h.point.x, 0, 1e-3f);
        EXPECT_NEAR(h.point.y, 0, 0.02f);
        EXPECT_NEAR(h.normal.x, 0, 1e-4f);  // from the floor towards the ball
        EXPECT_NEAR(h.normal.y, 1, 1e-4f);
        EXPECT_NEAR(h.ownPosition.y, 0.15f, 0.1f);
    }
    for (const auto& h : floorEars->heard) {
        EXPECT_EQ(h.otherTag, "Bullet");
        EXPECT_NEAR(h.normal.y, -1, 1e-4f);
    }
    for (const auto& h : zoneEars->heard) EXPECT_EQ(h.otherTag, "Bullet");
    EXPECT_EQ(cornerEars->Count("enter"), 1u);
    EXPECT_EQ(cupEars->Count("enter"), 1u);
    EXPECT_EQ(cornerEars->Count("exit"), 0u);
    // It rests against both edges of the corner.
    EXPECT_NEAR(second.object->transform().position.x, 18.15f, 0.02f);
    EXPECT_NEAR(second.object->transform().position.y, 0.15f, 0.02f);

    // Lifted away by code: one exit on each side.
    first.object->transform().position = {0, 5};
    Physics2D::Step();
    EXPECT_EQ(ballEars->Count("exit"), 1u);
    EXPECT_EQ(floorEars->Count("exit"), 1u);
}

// A receiver that destroys its own ball: what else that step queued for the ball is dropped, and
// nothing more arrives from it later; the ball goes at the end of the frame without trouble.
TEST_F(PhysicsContactsTest, DestroyingABodyInsideACallbackDropsItsLaterEvents) {
    auto* block = physics_test::MakeBox("Block", "Block", {0, 0}, {1, 1});
    auto* zone = physics_test::MakeBox("Zone", "Destroy", {-0.6f, 0}, {0.6f, 0.6f}, 0, true);
    auto ball = physics_test::MakeBall({-0.64f, 0}, {2, 0});  // in the zone, touching the block
    auto* killer = ball.object->AddComponent<Recorder>();
    auto* later = ball.object->AddComponent<Recorder>();
    auto* blockEars = block->AddComponent<Recorder>();
    auto* zoneEars = zone->AddComponent<Recorder>();
    killer->then = [&](const physics_test::Heard&) { ball.object->Destroy(); };

    Physics2D::Step();
    EXPECT_EQ(killer->heard.size(), 1u) << "the second event of the step reached a destroyed ball";
    EXPECT_TRUE(later->heard.empty());
    EXPECT_LE(blockEars->heard.size() + zoneEars->heard.size(), 1u);
    const size_t otherSide = blockEars->heard.size() + zoneEars->heard.size();

    physics_test::Steps(5);
    EXPECT_EQ(killer->heard.size(), 1u);
    EXPECT_EQ(blockEars->heard.size() + zoneEars->heard.size(), otherSide)
        << "an exit came from a destroyed ball";

    eng().StepFrame();  // the destroy takes effect
    physics_test::Steps(5);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-0.64f, 0}, Physics2D::kAllLayers)->gameObject().name(),
              "Zone");

    // A callback may also take the other object out: the block goes, the ball flies on.
    auto other = physics_test::MakeBall({-2, 0}, {5, 0});
    auto* ears = other.object->AddComponent<Recorder>();
    ears->then = [&](const physics_test::Heard& h) {
        if (h.kind == "enter") block->SetActive(false);
    };
    physics_test::Steps(40);
    EXPECT_EQ(ears->Count("enter"), 1u);
    EXPECT_EQ(ears->Count("exit"), 1u);      // the block left while they touched
    EXPECT_LT(other.body->velocity().x, 0);  // it had bounced off the block
}

// The "Ball"-"Block" switch: a ball passes blocks while the pair is ignored, bounces once it is
// not; switching while they touch ends the contact and begins it again.
TEST_F(PhysicsContactsTest, TheLayerPairSwitchActsOnNewAndExistingContacts) {
    ASSERT_TRUE(engine::LayerMask::SetLayerName(8, "Ball"));
    ASSERT_TRUE(engine::LayerMask::SetLayerName(9, "Block"));
    const int ballLayer = engine::LayerMask::NameToLayer("Ball");
    const int blockLayer = engine::LayerMask::NameToLayer("Block");
    EXPECT_EQ(engine::LayerMask::GetMask({"Ball", "Block", "Nothing"}), (1 << 8) | (1 << 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(ballLayer, blockLayer));

    physics_test::MakeBox("Block", "Block", {3, 0}, {1, 1}, blockLayer);
    physics_test::MakeBox("Other", "Wall", {-6, 0}, {1, 10}, 0);
    auto ball = physics_test::MakeBall({0, 0}, {10, 0}, 0.15f, ballLayer);
    auto* ears = ball.object->AddComponent<Recorder>();

    Physics2D::IgnoreLayerCollision(ballLayer, blockLayer);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(blockLayer, ballLayer));
    physics_test::Steps(30);  // 6 units: through the block
    EXPECT_GT(ball.object->transform().position.x, 5);
    EXPECT_TRUE(ears->heard.empty());

    Physics2D::IgnoreLayerCollision(ballLayer, blockLayer, false);
    ball.body->SetVelocity({-10, 0});
    physics_test::Steps(30);
    ASSERT_EQ(ears->Count("enter"), 1u);
    EXPECT_EQ(ears->heard[0].otherTag, "Block");
    EXPECT_NEAR(ears->heard[0].normal.x, 1, 1e-4f);
    EXPECT_GT(ball.body->velocity().x, 9.9f);

    // Resting against the block's face.
    ball.body->SetVelocity({0, 0});
    ball.object->transform().position = {3.64f, 0};
    Physics2D::Step();
    ASSERT_EQ(ears->Count("enter"), 2u);
    Physics2D::IgnoreLayerCollision(ballLayer, blockLayer);
    Physics2D::Step();
    EXPECT_EQ(ears->Count("exit"), 2u);
    Physics2D::IgnoreLayerCollision(ballLayer, blockLayer, false);
    Physics2D::Step();
    EXPECT_EQ(ears->Count("enter"), 3u);
}

}  // namespace
