#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::Physics2D;
using engine::Vector2;

class PhysicsQueriesTest : public testing_support::EngineTest {
  protected:
    // Two blocks on layer 11 with a 0.2 gap between them, a bar on layer 12 above.
    void SetUp() override {
        EngineTest::SetUp();
        left = physics_test::MakeBox("Left", "Block", {-0.6f, 2.5f}, {1, 1}, 11);
        right = physics_test::MakeBox("Right", "Block", {0.6f, 2.5f}, {1, 1}, 11);
        top = physics_test::MakeBox("Top", "Wall", {0, 5.5f}, {10, 1}, 12);
    }
    engine::GameObject *left = nullptr, *right = nullptr, *top = nullptr;
};

constexpr int32_t kLayer11 = 1 << 11, kLayer12 = 1 << 12;

// The aim's sweep stops at the first block edge a ball of that size would touch, not at the gap
// behind it; a ray on the other layer passes the blocks.
TEST_F(PhysicsQueriesTest, CircleCastStopsAtTheNearestEdgeAndTheRayPassesByMask) {
    struct Case {
        const char* what;
        Vector2 origin;
        float radius;
        int32_t mask;
        const char* hit;
        Vector2 point, normal;
        float distance;
    };
    // Off centre in the gap: the right block's corner is met first, with the circle's centre
    // 0.08 to its left.
    const float rise = std::sqrt(0.15f * 0.15f - 0.08f * 0.08f);
    const Case cases[] = {
        {"flat under a block", {-0.6f, 0}, 0.15f, kLayer11, "Left", {-0.6f, 2}, {0, -1}, 1.85f},
        {"into the narrow gap",
         {0.02f, 0},
         0.15f,
         kLayer11,
         "Right",
         {0.1f, 2},
         {-0.08f / 0.15f, -rise / 0.15f},
         2 - rise},
        {"small enough for the gap", {0, 0}, 0.05f, kLayer11 | kLayer12, "Top", {0, 5}, {0, -1}, 4.95f},
        {"other layer only", {-0.6f, 0}, 0.15f, kLayer12, "Top", {-0.6f, 5}, {0, -1}, 4.85f},
        {"both layers", {-0.6f, 0}, 0.15f, kLayer11 | kLayer12, "Left", {-0.6f, 2}, {0, -1}, 1.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics2D::CircleCast(c.origin, c.radius, {0, 1}, 20, c.mask);
        ASSERT_TRUE(hit);
        ASSERT_TRUE(hit->collider);
        EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 2e-3f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 2e-3f);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->fraction, c.distance / 20, 1e-4f);
        EXPECT_NEAR(hit->centroid.y, c.origin.y + c.distance, 1e-3f);
    }

    // The thin ray slips through the gap and finds nothing on layer 11; the same ray on layer 12
    // finds the bar, as the aim falls back to.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 20, kLayer11));
    auto ray = Physics2D::Raycast({0, 0}, {0, 1}, 20, kLayer12);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider->gameObject().name(), "Top");
    EXPECT_NEAR(ray->point.y, 5, 1e-5f);
    EXPECT_NEAR(ray->normal.y, -1, 1e-5f);
    EXPECT_NEAR(ray->distance, 5, 1e-5f);
    // Under a block the layer-12 ray passes it; the layer-11 ray does not.
    EXPECT_EQ(Physics2D::Raycast({-0.6f, 0}, {0, 1}, 20, kLayer12)->collider->gameObject().name(), "Top");
    EXPECT_EQ(Physics2D::Raycast({-0.6f, 0}, {0, 1}, 20, kLayer11)->collider->gameObject().name(), "Left");
    EXPECT_FALSE(Physics2D::Raycast({-0.6f, 0}, {0, 1}, 1.5f, kLayer11)) << "beyond the distance";
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.15f, {0, 0}, 20, kLayer11)) << "no direction";

    // Moved by code, the block is found where it now stands.
    left->transform().position = {-0.6f, 1.5f};
    EXPECT_NEAR(Physics2D::CircleCast({-0.6f, 0}, 0.15f, {0, 1}, 20, kLayer11)->distance, 0.85f, 1e-3f);
}

TEST_F(PhysicsQueriesTest, TriggersAndStartingInsideFollowTheSettings) {
    auto* trigger = physics_test::MakeBox("Sensor", "Untagged", {-0.6f, 1}, {1, 0.5f}, 11, true);
    EXPECT_EQ(Physics2D::Raycast({-0.6f, 0}, {0, 1}, 20, kLayer11)->collider->gameObject().name(), "Sensor");
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({-0.6f, 0}, {0, 1}, 20, kLayer11)->collider->gameObject().name(), "Left");
    EXPECT_EQ(Physics2D::OverlapPoint({-0.6f, 1}, kLayer11), nullptr);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.6f, 1}, kLayer11)->gameObject().name(), "Sensor");
    trigger->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.6f, 1}, kLayer11), nullptr);

    // From inside a block: a hit at the origin facing back along the cast.
    auto inside = Physics2D::Raycast({-0.6f, 2.5f}, {1, 0}, 5, kLayer11);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider->gameObject().name(), "Left");
    EXPECT_EQ(inside->distance, 0);
    EXPECT_NEAR(inside->normal.x, -1, 1e-6f);
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast({-0.6f, 2.5f}, {1, 0}, 5, kLayer11)->collider->gameObject().name(), "Right");
    // The block it starts in is not seen; the next one is met when the circle's edge reaches it.
    EXPECT_NEAR(Physics2D::CircleCast({-0.6f, 2.5f}, 0.15f, {1, 0}, 5, kLayer11)->distance, 0.55f, 1e-3f);
}

// Two paths: a concave L and a square apart from it, then a frame with a hole.
TEST_F(PhysicsQueriesTest, PolygonPathsAnswerOverlapPointByTheEvenOddRule) {
    auto obj = engine::GameObject::Create("Building");
    obj->layer = 3;
    auto* poly = obj->AddComponent<engine::PolygonCollider2D>();
    poly->SetPath(0, {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    poly->SetPath(1, {{6, 0}, {6, 1}, {5, 1}, {5, 0}});  // the other winding
    EXPECT_EQ(poly->pathCount(), 2);

    struct Probe {
        Vector2 p;
        bool inside;
    };
    const Probe probes[] = {{{0.5f, 0.5f}, true},   {{2.5f, 0.5f}, true}, {{0.5f, 2.5f}, true},
                            {{0.99f, 0.99f}, true}, {{2, 2}, false},      {{1.2f, 1.2f}, false},
                            {{5.5f, 0.5f}, true},   {{4, 0.5f}, false},   {{3.5f, 0.5f}, false},
                            {{-0.1f, 1}, false}};
    auto check = [&](Vector2 shift) {
        for (const Probe& pr : probes) {
            SCOPED_TRACE(::testing::Message() << pr.p.x << "," << pr.p.y);
            EXPECT_EQ(poly->OverlapPoint(pr.p + shift), pr.inside);
            engine::Collider2D* found = Physics2D::OverlapPoint(pr.p + shift, 1 << 3);
            EXPECT_EQ(found, pr.inside ? poly : nullptr);
        }
    };
    check({0, 0});
    obj->transform().position = {10, -4};
    check({10, -4});
    EXPECT_EQ(Physics2D::OverlapPoint({10.5f, -3.5f}, 1 << 4), nullptr) << "another layer";

    // The nearest point of the outline, from the notch.
    const Vector2 q = poly->ClosestPoint({12, -2.5f});
    EXPECT_NEAR(q.x, 12, 1e-5f);
    EXPECT_NEAR(q.y, -3, 1e-5f);
    EXPECT_EQ(poly->ClosestPoint({10.5f, -3.5f}), (Vector2{10.5f, -3.5f}));
    const auto b = poly->bounds();
    EXPECT_NEAR(b.min.x, 10, 1e-5f);
    EXPECT_NEAR(b.max.x, 16, 1e-5f);
    EXPECT_NEAR(b.max.y, -1, 1e-5f);

    // A path inside another cuts a hole.
    obj->transform().position = {0, 0};
    poly->SetPathCount(0);
    poly->SetPath(0, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    poly->SetPath(1, {{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 2}));
    EXPECT_TRUE(poly->OverlapPoint({3.5f, 2}));
    EXPECT_TRUE(poly->OverlapPoint({2, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2, 2}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 2.9f}));
    EXPECT_FALSE(poly->OverlapPoint({5, 2}));
}

}  // namespace
