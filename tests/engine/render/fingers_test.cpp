#include <gtest/gtest.h>

#include "engine/core/pointer.h"
#include "engine/ui/root.h"
#include "engine/ui/script.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using FingersTest = EngineTest;

TEST_F(FingersTest, ASecondFingerMakesAPinchMeasuredFrameToFrame) {
    auto& input = ui::Root::Get().input();
    input.Press({100, 100});
    input.Press({300, 100}, 1);  // a second finger: not a press of the UI
    EXPECT_TRUE(input.isPressed());
    eng().StepFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    float before = 0, now = 0;
    ASSERT_TRUE(Input::GetPinch(before, now));
    EXPECT_FLOAT_EQ(before, 200);
    EXPECT_FLOAT_EQ(now, 200);

    input.Move({400, 100}, 1);
    input.Move({500, 100}, 1);  // two moves in one frame add up
    eng().StepFrame();
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(200, 0));
    ASSERT_TRUE(Input::GetPinch(before, now));
    EXPECT_FLOAT_EQ(before, 200);
    EXPECT_FLOAT_EQ(now, 400);
    eng().StepFrame();  // held still
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(0, 0));

    input.Release({500, 100}, 1);
    EXPECT_EQ(Input::touchCount(), 2);  // until the next frame
    eng().StepFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetPinch(before, now));
    EXPECT_TRUE(Input::GetMouseButton(0));  // the first finger is still down

    // The wheel, with no finger down, is a pinch for one frame.
    input.Release({100, 100});
    Input::Scroll({0, -2});
    eng().StepFrame();
    ASSERT_TRUE(Input::GetPinch(before, now));
    EXPECT_FLOAT_EQ(before - now, 2 * Input::kWheelPinchPixels);
    eng().StepFrame();
    EXPECT_FALSE(Input::GetPinch(before, now));
}

TEST_F(FingersTest, ScriptStepsNameTheirFinger) {
    auto steps = ui::ScriptRunner::Parse("press 1 2\npress 3 4 1\nmove 5 6 1\nrelease 5 6 1\n", "s");
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->at(0).finger, 0);
    EXPECT_EQ(steps->at(1).finger, 1);
    EXPECT_EQ(steps->at(2).point, Vector2(5, 6));
    EXPECT_FALSE(ui::ScriptRunner::Parse("press 1 2 10\n", "s"));
    EXPECT_FALSE(ui::ScriptRunner::Parse("move 1 2 x\n", "s"));
    EXPECT_FALSE(ui::ScriptRunner::Parse("release 1 2 3 4\n", "s"));
}

}  // namespace
