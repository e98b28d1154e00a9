#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::Physics2D;

class PhysicsBounceTest : public testing_support::EngineTest {};

// Bounciness 1, friction 0 and no bounce threshold: a ball in a closed box keeps its speed for
// 10 s of fixed steps, whatever the angle it meets the walls at.
TEST_F(PhysicsBounceTest, ABallKeepsItsSpeedBouncingInAClosedBox) {
    physics_test::MakeBox("Left", "Wall", {-4.5f, 0}, {1, 12});
    physics_test::MakeBox("Right", "Wall", {4.5f, 0}, {1, 12});
    physics_test::MakeBox("Top", "Wall", {0, 5.5f}, {10, 1});
    physics_test::MakeBox("Bottom", "Wall", {0, -5.5f}, {10, 1});
    // A block in the middle, so that some bounces come off corners.
    physics_test::MakeBox("Block", "Block", {1, 1}, {1.2f, 1.1f});
    for (float speed : {3.f, 12.f, 30.f}) {
        SCOPED_TRACE(speed);
        const float angle = 0.6435f;  // slightly off a rational slope
        auto ball = physics_test::MakeBall({-1, -2}, {speed * std::cos(angle), speed * std::sin(angle)});
        auto* ears = ball.object->AddComponent<physics_test::Recorder>();
        for (int i = 0; i < 500; ++i) {
            Physics2D::Step();
            const auto v = ball.body->velocity();
            ASSERT_NEAR(v.Length(), speed, speed * 1e-3f) << "step " << i;
            const auto p = ball.object->transform().position;
            ASSERT_LT(std::fabs(p.x), 4.0f) << "step " << i;
            ASSERT_LT(std::fabs(p.y), 5.0f) << "step " << i;
        }
        EXPECT_GE(ears->Count("enter"), speed > 10 ? 10u : 3u);
        ball.object->SetActive(false);  // out of the way of the next one
    }
}

}  // namespace
