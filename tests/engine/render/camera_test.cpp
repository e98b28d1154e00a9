/*
 * Checks the orthographic camera's conversions between world, viewport, screen and UI root space,
 * the choice of main camera and the sort distance. Points are mostly sent one way and back, so
 * both directions must agree. The conversions depend on the screen size held by the shared
 * ui::Root, which some tests change before converting.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/render/world_ui.h"
#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Compares each axis separately, so eps bounds the error per component and not the distance
// between the points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public EngineTest {
  protected:
    // size is half the view's height in world units: 5 shows 10 units from bottom to top. The
    // default tag makes the camera a candidate for Camera::main().
    Camera* MakeCamera(const std::string& name, Vector3 position, float size,
                       const std::string& tag = "MainCamera") {
        auto obj = GameObject::Create(name);
        obj->tag = tag;
        obj->transform().position = position;
        auto* c = obj->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
};

TEST_F(CameraTest, ScreenIsTopLeftPixelsAndTheWorldIsYUp) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, 5);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    // Half the height times the aspect: 5 * 0.5625 = 2.8125 world units from the centre to the
    // side edge.
    const float halfWidth = 5 * 1080.0f / 1920.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
        Vector3 viewport;
    };
    // Viewport y grows upwards and screen y downwards: world y 2.5 is 0.75 of the way up, so the
    // row is (1 - 0.75) * 1920 = 480. The third component is the depth in front of the camera, 10
    // for world z 0 seen from z -10, and 0 in the camera's own plane.
    for (const Case& c : {Case{{0, 0, 0}, {540, 960, 10}, {0.5f, 0.5f, 10}},
                          Case{{halfWidth, 5, 0}, {1080, 0, 10}, {1, 1, 10}},
                          Case{{-halfWidth, -5, 0}, {0, 1920, 10}, {0, 0, 10}},
                          Case{{0, 2.5f, -10}, {540, 480, 0}, {0.5f, 0.75f, 0}}}) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
    }
}

TEST_F(CameraTest, ScreenWorldRoundTripsFollowTheCameraAndTheScreen) {
    struct Case {
        Vector3 position;
        float rotationZ;
        float size;
        Vector2 screen;
    };
    // The last point lies far outside every view below, so the conversions must not clamp to the
    // screen.
    const Vector3 points[] = {{0, 0, 0}, {3.41f, -4.94f, 0}, {-3.34f, 2.77f, -0.1f}, {100, -50, 7}};
    for (const Case& c : {Case{{0, 0, -10}, 0, 5, {1080, 1920}}, Case{{2, -3, -10}, 0, 6.4f, {1080, 1920}},
                          Case{{5, 5, -1}, 90, 3, {720, 1280}}, Case{{-1, 4, -20}, 30, 10, {1920, 1080}}}) {
        // The screen's shape sets the aspect, so it changes with each case, before the conversions
        // run.
        ui::Root::Get().SetScreenSize(c.screen.x, c.screen.y);
        auto obj = GameObject::Create("cam");
        obj->transform().position = c.position;
        obj->transform().SetRotationZ(c.rotationZ);
        auto* cam = obj->AddComponent<Camera>();
        cam->orthographicSize = c.size;
        for (Vector3 p : points) {
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
        }
        const Vector3 screenPoint{123, 456, 3};
        // The opposite order, starting from a pixel and a depth of 3, which has to survive as
        // well.
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screenPoint)), screenPoint);
        // The view's top edge is the screen's top row whatever the screen's shape.
        EXPECT_NEAR(cam->WorldToScreenPoint(cam->ViewportToWorldPoint({0.5f, 1, 0})).y, 0, 1e-2);
        obj->Destroy();
    }
}

TEST_F(CameraTest, AParentsTurnAndOffsetMoveTheView) {
    auto rig = GameObject::Create("rig");
    rig->transform().position = {10, 0, 0};
    rig->transform().SetRotationZ(90);
    auto obj = GameObject::Create("cam", rig.get());
    obj->transform().position = {0, 0, -10};
    auto* cam = obj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    // The camera sits on the rig's turning axis, so the turn leaves it at x 10, and depth 10 from
    // z -10 reaches z 0. Half the view's height is 5, which makes the top edge in the next check x
    // 10 - 5 = 5.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {10, 0, 0});
    // Turned a quarter to the left, the screen's up points along world -x.
    ExpectNear(cam->ScreenToWorldPoint({540, 0, 10}), {5, 0, 0});
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("ui cam", {}, 5, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("first", {}, 5);
    Camera* second = MakeCamera("second", {}, 5);
    EXPECT_EQ(Camera::main(), first);
    first->enabled = false;
    EXPECT_EQ(Camera::main(), second);
    // Enabled again so that the next check depends on the inactive object alone.
    first->enabled = true;
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject().SetActive(true);
    first->gameObject().Destroy();
    // Destroy has only been requested here; main() must pass over the camera before the frame
    // ends.
    EXPECT_EQ(Camera::main(), second) << "a camera being destroyed is no longer the main one";
    eng().StepFrame();
    EXPECT_EQ(Camera::main(), second);
    // After the frame the destroyed camera has left the list, while the untagged one is in it: the
    // tag matters to main() only.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, second}));
}

TEST_F(CameraTest, WorldToUIRootGoesThroughTheScreenAndTheContentScale) {
    auto& root = ui::Root::Get();
    root.SetScreenSize(540, 960);
    // The design size is twice the screen in both directions, so one screen pixel equals two root
    // units.
    root.SetContentScaleFactor(1080, 1920);
    EXPECT_FALSE(WorldToUIRoot(Vector3{0, 0, 0})) << "no main camera";
    MakeCamera("Main Camera", {0, 0, -10}, 5);
    // The middle of the view is the middle of the design screen; its top left is (0, 0).
    auto mid = WorldToUIRoot(Vector3{0, 0, 0});
    ASSERT_TRUE(mid);
    ExpectNear(*mid, {540, 960, 0});
    // This is the view's top left corner, 0.5625 being 540 / 960. World z 3 does not shift the
    // result, as the projection is orthographic.
    ExpectNear(*WorldToUIRoot(Vector3{-5 * 0.5625f, 5, 3}), {0, 0, 0});
    // A design point of the root and back: the camera's plane, in the world.
    for (Vector2 local : {Vector2{0, 0}, Vector2{540, 960}, Vector2{1000, 1800}}) {
        auto world = UIRootToWorld(local);
        ASSERT_TRUE(world);
        EXPECT_NEAR(world->z, -10, 1e-4);
        // A looser tolerance, since 1920 root units span 10 world units and a small world error
        // grows 192 times.
        ExpectNear(*WorldToUIRoot(*world), {local.x, local.y, 0}, 1e-2f);
    }
    EXPECT_EQ(root.ScreenToLocal({270, 480}), (Vector2{540, 960}));
    EXPECT_EQ(root.LocalToScreen({540, 960}), (Vector2{270, 480}));
}

TEST_F(CameraTest, SortDistanceFollowsTheMode) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, 5);
    const Vector3 p{3, 4, 2};
    // From the camera the point is offset by (3, 4, 12), and the view runs along z, which leaves
    // 12.
    EXPECT_FLOAT_EQ(cam->SortDistance(p), 12) << "default: along the view direction";
    cam->transparencySortMode = TransparencySortMode::Perspective;
    // The full length of that offset: the square root of 9 + 16 + 144 = 169, which is 13.
    EXPECT_FLOAT_EQ(cam->SortDistance(p), std::sqrt(9.0f + 16 + 144));
    cam->transparencySortMode = TransparencySortMode::CustomAxis;
    cam->transparencySortAxis = {0, 1, 0};
    // Only the part along the chosen axis counts, here y, so 4.
    EXPECT_FLOAT_EQ(cam->SortDistance(p), 4);
}

}  // namespace
