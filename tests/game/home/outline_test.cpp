#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/geometry/geometry.h"
#include "engine/physics/physics2d.h"
#include "home/PolygonCollider2DMakerEx.h"
#include "home_fixture.h"

using engine::Vector2;
using engine::Vector3;
using Maker = PolygonCollider2DMakerEx;

namespace {

std::vector<std::vector<Vector2>> Paths(const engine::PolygonCollider2D& c) {
    std::vector<std::vector<Vector2>> out;
    for (int i = 0; i < c.pathCount(); ++i) out.push_back(c.GetPath(i));
    return out;
}

using OutlineTest = home_test::HomeTest;

// The sample buildings' pictures are opaque in the middle and transparent in their corners; the
// traced outline and the physics collider built from it agree.
TEST_F(OutlineTest, ABuildingsOutlineHoldsItsPicturesMiddleAndNoneOfItsCorners) {
    for (const auto& fixed : home_map::FixedBuildings()) {
        engine::GameObject* b = Building(fixed.id);
        ASSERT_NE(b, nullptr) << fixed.id;
        auto* collider = b->GetComponent<engine::PolygonCollider2D>();
        ASSERT_NE(collider, nullptr);
        ASSERT_GE(collider->pathCount(), 1);
        const auto paths = Paths(*collider);
        const auto* sr = b->FindChild("Picture")->GetComponent<engine::SpriteRenderer>();
        const auto& s = *sr->sprite;
        const float ppu = s.pixelsPerUnit, w = s.rect.width, h = s.rect.height;
        // Local points of the picture from pixel fractions of its rectangle.
        const auto at = [&](float fx, float fy) {
            return Vector2{(fx - s.pivot.x) * w / ppu, (fy - s.pivot.y) * h / ppu};
        };
        const Vector2 middle = at(0.5f, 0.5f);
        EXPECT_TRUE(engine::geometry::PointInPaths(middle, paths)) << fixed.id;
        const Vector2 corners[] = {at(0.03f, 0.03f), at(0.97f, 0.03f), at(0.97f, 0.97f), at(0.03f, 0.97f)};
        for (const Vector2& c : corners) EXPECT_FALSE(engine::geometry::PointInPaths(c, paths)) << fixed.id;

        const Vector3 world = b->TransformPoint(middle);
        auto hits = engine::Physics2D::OverlapPointAll(world.xy());
        EXPECT_NE(std::find(hits.begin(), hits.end(), collider), hits.end());
        hits = engine::Physics2D::OverlapPointAll(b->TransformPoint(corners[2]).xy());
        EXPECT_EQ(std::find(hits.begin(), hits.end(), collider), hits.end());
        // The reduction keeps the outline small.
        EXPECT_LT(paths.front().size(), 40u);
    }
}

using TracerTest = testing_support::EngineTest;

TEST_F(TracerTest, TheBorderOfTwoTrianglesIsChainedHeadToTail) {
    const std::vector<Vector3> v = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    const auto edges = Maker::CountEdges(v, {0, 1, 2, 2, 3, 0});
    const auto outer = Maker::GetOuterEdges(edges);
    ASSERT_EQ(outer.size(), 4u);
    EXPECT_EQ(outer[0].ToString(), "[-0.5,-0.5->-0.5,0.5]");
    const auto paths = Maker::BuildColliderPaths(edges);
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->size(), 1u);
    EXPECT_EQ(paths->front(),
              (std::vector<Vector2>{{0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}));
}

// Corners that differ by less than 1e-5 but not bit for bit are one point, even where they fall
// on either side of a hashing grid line; a point in the middle of a side is dropped.
TEST_F(TracerTest, NearlyEqualCornersStillMeetAndSplitSidesAreCleaned) {
    const float a = 0.30000001f, nearA = std::nextafter(a, 1.0f);  // bits differ
    const float g = 1e-5f * 30000;                                 // a grid line of the weld
    const float justBelow = std::nextafter(g, 0.0f), justAbove = g + 4e-6f;
    // A 2 × 1 rectangle as two squares whose shared side's corners come from separate vertices.
    const std::vector<Vector3> v = {
        {0, 0, 0},         {1, 0, 0},         {1, a, 0},     {0, a, 0},      // left square, scaled in y
        {1, 0, 0},         {2, 0, 0},         {2, nearA, 0}, {1, nearA, 0},  // right square
        {5, justBelow, 0}, {6, justBelow, 0}, {6, 7, 0},                     // a triangle
        {5, justAbove, 0}, {6, 7, 0},         {5, 7, 0},  // ... and its twin across the line
    };
    const std::vector<int32_t> t = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 11, 12, 13};
    const auto paths = Maker::BuildColliderPaths(Maker::CountEdges(v, t));
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->size(), 2u);
    // One path around both squares: their shared side went. (1, 0) lies exactly on the bottom
    // side and is dropped; (1, a) stays, since the top side is not exactly straight.
    const auto& rect = paths->at(0);
    EXPECT_EQ(rect.size(), 5u);
    EXPECT_EQ(std::count(rect.begin(), rect.end(), Vector2{1, 0}), 0);
    EXPECT_NEAR(engine::geometry::Area(rect), 2 * a, 1e-6);
    // The twins across the grid line: one quadrilateral.
    EXPECT_EQ(paths->at(1).size(), 4u);
}

TEST_F(TracerTest, NothingToTraceKeepsTheColliderAsItWas) {
    auto obj = engine::GameObject::Create("b");
    auto* collider = obj->AddComponent<engine::PolygonCollider2D>();
    collider->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
    auto* maker = obj->AddComponent<Maker>();
    maker->CreatePolygon2DColliderPoints();  // empty lists
    EXPECT_EQ(collider->pathCount(), 1);

    auto pic = engine::GameObject::Create("pic", obj.get());
    auto* sr = pic->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::Create("flat", {0, 0, 0, 16});
    maker->spriteRenderers.emplace_back(sr);
    maker->CreatePolygon2DColliderPoints();
    EXPECT_EQ(collider->pathCount(), 1);
    EXPECT_EQ(collider->GetPath(0).size(), 3u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "has no size"));

    // A destroyed entry is skipped; a live one with a plain picture gives its rectangle.
    pic->Destroy();
    eng().StepFrame();
    auto other = engine::GameObject::Create("other", obj.get());
    other->transform().position = {3, 0, 0};
    auto* sr2 = other->AddComponent<engine::SpriteRenderer>();
    sr2->sprite = engine::Sprite::Create("plain", {0, 0, 100, 50});
    maker->spriteRenderers.emplace_back(sr2);
    maker->CreatePolygon2DColliderPoints();
    ASSERT_EQ(collider->pathCount(), 1);
    EXPECT_DOUBLE_EQ(engine::geometry::Area(collider->GetPath(0)), 0.5);
    EXPECT_TRUE(engine::geometry::PointInPolygon({3, 0}, collider->GetPath(0)));
}

}  // namespace
