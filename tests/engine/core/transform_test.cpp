#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},   {0, 0, 90},   {0, 0, 270},   {30, 0, 0},
                             {0, 180, 0}, {20, 40, 60}, {350, 10, 200}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Same rotation: equal action on the axes.
        for (Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
            ExpectNear(q * axis, back * axis);
    }
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
    // z is applied before x: (1,0,0) turns to y about z, then y goes to z about x.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1});
}

using TransformTest = EngineTest;

TEST_F(TransformTest, WorldPlacementFollowsParentRotationAndScale) {
    auto parent = GameObject::Create("parent");
    parent->transform().position = {10, 0, 0};
    parent->transform().SetRotationZ(90);
    parent->transform().scale = {2, 2, 1};
    auto child = GameObject::Create("child", parent.get());
    child->transform().position = {1, 0, 0};
    child->transform().SetRotationZ(45);

    ExpectNear(child->WorldPosition(), {10, 2, 0});
    EXPECT_NEAR(child->WorldRotationZ(), 135, 1e-3);
    ExpectNear(child->LossyScale(), {2, 2, 1});
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({3, -4, 0})), {3, -4, 0});

    child->SetWorldPosition({10, -6, 0});
    ExpectNear(child->transform().position, {-3, 0, 0});
    ExpectNear(child->WorldPosition(), {10, -6, 0});

    child->SetWorldRotation(Quaternion::Euler(0, 0, 30));
    EXPECT_NEAR(child->transform().rotationZ(), 300, 1e-3);
}

TEST_F(TransformTest, DegenerateScaleDoesNotProduceNaN) {
    auto parent = GameObject::Create("parent");
    parent->transform().scale = {0, 0, 0};
    auto child = GameObject::Create("child", parent.get());
    child->SetWorldPosition({1, 2, 0});
    EXPECT_FALSE(std::isnan(child->transform().position.x));
}

}  // namespace
