#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::Physics2D;
using engine::Vector2;

class PhysicsTransformsTest : public testing_support::EngineTest {};

// Shapes follow their objects' world placement (parents' offsets, turns and scales); a moving
// body writes its place back through its parents; code that moves an object moves its body.
TEST_F(PhysicsTransformsTest, BodiesAndShapesFollowTheirObjectsBothWays) {
    auto root = engine::GameObject::Create("Root");
    root->transform().position = {10, 0};
    root->transform().SetRotationZ(90);
    root->transform().scale = {2, 2, 1};
    auto child = engine::GameObject::Create("Box", root.get());
    child->transform().position = {1, 0};  // world (10, 2)
    auto* box = child->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 0.5f});  // world 1 x 2 once turned and scaled
    EXPECT_TRUE(Physics2D::OverlapPoint({10.4f, 2.9f}, Physics2D::kAllLayers));
    EXPECT_FALSE(Physics2D::OverlapPoint({10.6f, 2}, Physics2D::kAllLayers));
    const auto b = box->bounds();
    EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.max.y, 3, 1e-4f);
    root->transform().scale = {1, 1, 1};
    EXPECT_FALSE(Physics2D::OverlapPoint({10.4f, 1.6f}, Physics2D::kAllLayers));
    EXPECT_TRUE(Physics2D::OverlapPoint({10.2f, 1.4f}, Physics2D::kAllLayers));

    // A ball under a moved root flies in world space and lands back in its parent's space.
    auto holder = engine::GameObject::Create("BulletRoot");
    holder->transform().position = {0, -5};
    auto ball = engine::GameObject::Create("Ball", holder.get());
    auto* rb = ball->AddComponent<engine::Rigidbody2D>();
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.1f);
    // A collider on a child moves with the body above it.
    auto sprite = engine::GameObject::Create("Sprite", ball.get());
    sprite->transform().position = {0.5f, 0};
    auto* tail = sprite->AddComponent<engine::CircleCollider2D>();
    tail->SetRadius(0.1f);
    EXPECT_EQ(tail->attachedRigidbody(), rb);
    rb->SetVelocity({5, 0});
    physics_test::Steps(10);  // 0.2 s
    EXPECT_NEAR(ball->transform().position.x, 1, 1e-4f);
    EXPECT_NEAR(ball->transform().position.y, 0, 1e-4f);
    EXPECT_NEAR(rb->position().y, -5, 1e-4f);
    EXPECT_TRUE(tail->OverlapPoint({1.5f, -5}));

    // Teleported by code: the body starts from there, keeping its velocity.
    ball->SetWorldPosition({-3, -5});
    Physics2D::Step();
    EXPECT_NEAR(rb->position().x, -2.9f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 5, 1e-4f);

    // Deactivated, it leaves the world and comes back at rest.
    ball->SetActive(false);
    Physics2D::Step();
    EXPECT_FALSE(Physics2D::OverlapPoint({-2.9f, -5}, Physics2D::kAllLayers));
    ball->SetActive(true);
    Physics2D::Step();
    EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({-2.9f, -5}, Physics2D::kAllLayers));

    // A kinematic body moved by MovePosition sweeps there within one step (up to 2 units).
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    rb->MovePosition({-2.9f, -4});
    Physics2D::Step();
    EXPECT_NEAR(rb->position().x, -2.9f, 1e-4f);
    EXPECT_NEAR(rb->position().y, -4, 1e-4f);
    EXPECT_NEAR(ball->transform().position.y, 1, 1e-4f);
    Physics2D::Step();
    EXPECT_NEAR(rb->position().y, -4, 1e-4f) << "the move is not a lasting velocity";
}

}  // namespace
