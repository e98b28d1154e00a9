/*
 * Loads object templates from JSON, instantiates them and reads the resulting physics components
 * back. One valid template covers a body, three collider shapes and a child that hangs its
 * colliders on the root's body. A second, with bad field values, must load but leave errors in the
 * log.
 */
#include <gtest/gtest.h>

#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace {

class PhysicsTemplatesTest : public testing_support::EngineTest {};

TEST_F(PhysicsTemplatesTest, TemplatesCarryBodiesAndColliderShapes) {
    // Registered before the first template that names these component types is read.
    engine::RegisterPhysicsComponents();
    auto t = engine::ObjectTemplate::FromJson("ball", R"({
      "name": "Ball", "tag": "Bullet", "layer": 8, "transform": {"position": [1, 2]},
      "components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0.5, "simulated": false,
                                            "collisionDetection": "Continuous", "freezeRotation": true, "mass": 2}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.15, "bounciness": 1, "friction": 0, "offset": [0.1, 0]}}],
      "children": [
        {"name": "Base", "components": [
          {"type": "BoxCollider2D", "fields": {"size": [1.2, 1.1], "isTrigger": true}},
          {"type": "PolygonCollider2D", "fields": {"paths": [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]]}}]}]
    })");
    ASSERT_TRUE(t);
    auto root = t->Instantiate();
    auto* rb = root->GetComponent<engine::Rigidbody2D>();
    // Asserted, not just expected, because the pointer is dereferenced below.
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_FALSE(rb->simulated());
    EXPECT_EQ(rb->collisionDetectionMode(), engine::CollisionDetectionMode2D::Continuous);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_FLOAT_EQ(rb->mass(), 2);
    auto* circle = root->GetComponent<engine::CircleCollider2D>();
    ASSERT_TRUE(circle);
    EXPECT_FLOAT_EQ(circle->radius(), 0.15f);
    // The values are bounciness, then friction. The outer parentheses keep the comma in the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(circle->sharedMaterial(), (engine::PhysicsMaterial2D{1, 0}));
    EXPECT_FLOAT_EQ(circle->offset().x, 0.1f);
    auto* base = root->FindChild("Base");
    auto* box = base->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(box->size().y, 1.1f);
    // The child has no body of its own, so its box belongs to the one on the root.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    auto* poly = base->GetComponent<engine::PolygonCollider2D>();
    ASSERT_TRUE(poly);
    ASSERT_EQ(poly->pathCount(), 1);
    EXPECT_EQ(poly->GetPath(0).size(), 6u);

    // A body that is not simulated takes no part; switched on, it stands where its object does.
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 2.5f}));
    rb->SetSimulated(true);
    // The root stands at (1, 2), so this world point is (0.5, 0.5) in the polygon's space, inside
    // the L.
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 2.5f}));
    // Locally (1.5, 1.5), which lies in the L's notch: within its bounds but outside its outline.
    EXPECT_FALSE(poly->OverlapPoint({2.5f, 3.5f}));

    // Fields of the wrong kind are refused with the member named.
    engine::Log::Clear();
    // The JSON itself is well formed; the faults are one number for a two-part size, an unknown
    // body type name and text for a number.
    auto bad = engine::ObjectTemplate::FromJson("bad", R"({"name": "Bad", "components": [
        {"type": "BoxCollider2D", "fields": {"size": [1]}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Floating"}},
        {"type": "CircleCollider2D", "fields": {"radius": "big"}}]})");
    ASSERT_TRUE(bad);
    // The log is read only after this call, so the test accepts errors raised on loading or on
    // instantiation.
    bad->Instantiate();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "size"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "bodyType"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "radius"));
}

}  // namespace
