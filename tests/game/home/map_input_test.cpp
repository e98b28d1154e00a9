#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/pointer.h"
#include "foundation/Callback.h"
#include "home_fixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class MapInputTest : public home_test::HomeTest {
  protected:
    // A screen point over the hall's picture, and one over open ground.
    Vector2 OverHall() const { return ScreenOf(Building(1)->TransformPoint({0, 1.5f, 0})); }
    Vector2 OverGround() const { return {120, 330}; }
    Vector3 CamPos() const { return Camera()->SceneCameraPosition(); }
};

TEST_F(MapInputTest, AGroundDragKeepsTheWorldUnderTheFingerAndGlidesOnRelease) {
    // Zoomed in from the opening view, which shows the map's whole height: room to move up too.
    Camera()->SetSceneCameraOrthographicSize(5);
    eng().StepFrame();
    const Vector2 a = OverGround();
    ASSERT_EQ(EventHit(a), BaseGround::Instance()->BaseCollider()->gameObject().name());
    Touch().Press(a);
    eng().StepFrame();
    Touch().Move(a + Vector2{30, 0});  // past the drag threshold: the drag begins here
    eng().StepFrame();
    const Vector3 start = CamPos();
    const Vector3 held = WorldOf(a + Vector2{30, 0});
    Vector2 finger = a + Vector2{30, 0};
    for (int i = 0; i < 6; ++i) {
        finger += Vector2{40, -25};
        Touch().Move(finger);
        eng().StepFrame();
        const Vector3 under = WorldOf(finger);
        EXPECT_NEAR(under.x, held.x, 1e-3) << i;
        EXPECT_NEAR(under.y, held.y, 1e-3) << i;
    }
    const Vector3 moved = CamPos();
    EXPECT_LT(moved.x, start.x);  // the finger went right, the map with it
    EXPECT_LT(moved.y, start.y);  // and up: the camera goes down

    Touch().Release(finger);
    eng().StepFrame();
    EXPECT_TRUE(Camera()->deceleration);
    // It glides on in the same direction, ever slower, and comes to rest.
    Vector3 last = CamPos();
    float lastStep = 1e9f;
    int frames = 0;
    while (Camera()->deceleration && frames < 600) {
        eng().StepFrame();
        ++frames;
        const Vector3 now = CamPos();
        const float step = Vector3::Distance(now, last);
        EXPECT_LE(now.x, last.x);
        EXPECT_LE(step, lastStep + 1e-6f);
        last = now;
        lastStep = step;
    }
    EXPECT_FALSE(Camera()->deceleration);
    EXPECT_LT(CamPos().x, moved.x);
    const CameraBounds b = Camera()->cameraBounds;
    EXPECT_GE(CamPos().x, b.x);
    EXPECT_LE(CamPos().y, b.w);
}

TEST_F(MapInputTest, APinchZoomsWithinItsLimitsAndRaisesTheZoomEvent) {
    int boosts = 0;
    std::function<void()> count = [&boosts] { ++boosts; };
    CameraController::OnCameraBoost().Add(KeyedHandler(this, "boost", count));
    const float before = Camera()->SceneCameraOrthographicSize();
    Touch().Press(OverGround());
    Touch().Press({700, 1000}, 1);
    eng().StepFrame();
    EXPECT_EQ(engine::Input::touchCount(), 2);
    // Fingers apart: the size falls towards the smallest; held still, it stays.
    Vector2 second{700, 1000};
    for (int i = 0; i < 30; ++i) {
        second += Vector2{15, 40};
        Touch().Move(second, 1);
        eng().StepFrame();
        EXPECT_GE(Camera()->SceneCameraOrthographicSize(), Camera()->orthographicSizeMin);
    }
    const float spread = Camera()->SceneCameraOrthographicSize();
    EXPECT_LT(spread, before);
    EXPECT_NEAR(spread, Camera()->orthographicSizeMin, 0.01);
    EXPECT_GT(boosts, 0);
    const int boostsSoFar = boosts;
    eng().StepFrames(5);
    EXPECT_EQ(Camera()->SceneCameraOrthographicSize(), spread);
    EXPECT_EQ(boosts, boostsSoFar);
    // Together: up to the largest and no further.
    for (int i = 0; i < 40; ++i) {
        second -= Vector2{10, 30};
        Touch().Move(second, 1);
        eng().StepFrame();
        EXPECT_LE(Camera()->SceneCameraOrthographicSize(), Camera()->orthographicSizeMax);
    }
    EXPECT_NEAR(Camera()->SceneCameraOrthographicSize(), Camera()->orthographicSizeMax, 0.01);
    Touch().Release(second, 1);
    Touch().Release(OverGround());
    eng().StepFrame();

    // The wheel is a desktop pinch: a notch away from the user zooms in.
    const float wide = Camera()->SceneCameraOrthographicSize();
    engine::Input::Scroll({0, 1});
    eng().StepFrame();
    EXPECT_LT(Camera()->SceneCameraOrthographicSize(), wide);
    // Every zoom left the view inside the map.
    const Vector3 p = CamPos();
    const CameraBounds b = Camera()->cameraBounds;
    EXPECT_TRUE(p.x >= b.x && p.x <= b.y && p.y >= b.z && p.y <= b.w);
}

TEST_F(MapInputTest, ATapOnABuildingClicksItButTheReleaseOfADragDoesNot) {
    auto* receiver = Building(1)->GetComponent<TilemapItemReceiver>();
    ASSERT_NE(receiver, nullptr);
    int clicks = 0, downs = 0, ups = 0;
    std::function<void(engine::PointerEventData)> click = [&clicks](engine::PointerEventData) { ++clicks; };
    std::function<void(engine::PointerEventData)> down = [&downs](engine::PointerEventData) { ++downs; };
    std::function<void(engine::PointerEventData)> up = [&ups](engine::PointerEventData) { ++ups; };
    receiver->OnPointerClickPassEvent.Add(KeyedHandler(this, "click", click));
    receiver->OnPointerDownPassEvent.Add(KeyedHandler(this, "down", down));
    receiver->OnPointerUpPassEvent.Add(KeyedHandler(this, "up", up));

    Touch().Tap(OverHall());
    eng().StepFrame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);

    // A drag that starts on the building pans the map through the ground, and its release is no
    // click, though it ends over the building it began on.
    const Vector2 from = OverHall();
    Touch().Press(from);
    eng().StepFrame();
    Touch().Move(from + Vector2{60, 0});
    eng().StepFrame();
    Touch().Move(from + Vector2{120, 0});
    eng().StepFrame();
    EXPECT_TRUE(BaseGround::Instance()->drag);
    Touch().Move(from);
    eng().StepFrame();
    EXPECT_TRUE(receiver->drag);
    Touch().Release(from);
    eng().StepFrame();
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(receiver->drag);
    EXPECT_FALSE(BaseGround::Instance()->drag);
    EXPECT_TRUE(Camera()->deceleration);  // the ground's drag ended: the glide runs

    // With a second finger down nothing reaches the building.
    Touch().Press({900, 1700}, 1);
    eng().StepFrame();
    Touch().Tap(OverHall());
    eng().StepFrame();
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(clicks, 1);
}

// An approach ends on its target, also when the target lies a float step or two away, and the
// glide, which waits while an approach runs, runs again afterwards.
TEST_F(MapInputTest, ApproachesEndOnTheirTargetsAndLetTheGlideRunAgain) {
    CameraController* cam = Camera();
    const float start = 5.0f;
    const Vector3 centre{Grid()->mapBounds.center.x, Grid()->mapBounds.center.y, CamPos().z};
    struct Case {
        const char* name;
        std::function<void()> begin;
        float size;   // the size it ends on (NaN: unchanged)
        Vector3 pos;  // the position it ends on (NaN x: unchanged)
    };
    const float nan = std::nanf("");
    const float nextUp = std::nextafter(start, 6.0f), twoUp = std::nextafter(nextUp, 6.0f);
    const Vector3 near = centre + Vector3{1.25f, -0.75f, 0};
    const Vector3 aStep = centre + Vector3{std::nextafter(centre.x, 1e9f) - centre.x, 0, 0};
    const std::vector<Case> cases = {
        {"size one float step up", [&] { cam->CameraSizeTo(nextUp); }, nextUp, {nan, 0, 0}},
        {"size two float steps up", [&] { cam->CameraSizeTo(twoUp); }, twoUp, {nan, 0, 0}},
        {"size one float step down",
         [&] { cam->CameraSizeTo(std::nextafter(start, 0.0f)); },
         std::nextafter(start, 0.0f),
         {nan, 0, 0}},
        {"size well away", [&] { cam->CameraSizeTo(5.5f); }, 5.5f, {nan, 0, 0}},
        {"position well away", [&] { cam->CameraMoveTo(near); }, start, near},
        {"position one float step away", [&] { cam->CameraMoveTo(aStep); }, start, aStep},
        {"focus", [&] { cam->CameraFocus(near, 4.25f); }, 4.25f, near},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cam->ForceSetSceneCameraOrthographicSize(start);
        cam->ForceSetSceneCameraPosition(centre);
        cam->deceleration = false;
        c.begin();
        int frames = 0;
        while ((cam->m_targetSize || cam->m_targetPos) && frames < 120) {
            eng().StepFrame();
            ++frames;
        }
        EXPECT_FALSE(cam->m_targetSize) << "after " << frames << " frames";
        EXPECT_FALSE(cam->m_targetPos) << "after " << frames << " frames";
        if (!std::isnan(c.size)) {
            EXPECT_EQ(cam->SceneCameraOrthographicSize(), c.size);
        }
        if (!std::isnan(c.pos.x)) {
            EXPECT_NEAR(CamPos().x, c.pos.x, 1e-5);
            EXPECT_NEAR(CamPos().y, c.pos.y, 1e-5);
        }
        // The glide runs again.
        const Vector3 before = CamPos();
        cam->Speed = {-3, 0, 0};
        cam->deceleration = true;
        eng().StepFrame();
        EXPECT_LT(CamPos().x, before.x);
        cam->deceleration = false;
    }
}

}  // namespace
