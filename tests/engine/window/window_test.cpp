// The window on SDL's offscreen video driver: its events reach the UI input through the frame's
// poll phase, its close button asks the engine to quit, and its screenshots are what it drew.
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include "engine/core/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_pane.h"
#include "support/engine_fixture.h"
#include "window_test_util.h"

namespace {

using namespace window_test;
using engine::window::MouseAction;
using engine::window::Window;

const char* kPadPackage = R"({"format":1,"name":"Pad","id":"pad00001","items":[
  {"id":"i0","name":"Pad","type":"component","size":[1080,1920],
   "children":[{"name":"Hit","type":"button","xy":[300,800],"size":[480,320]},
               {"name":"Mark","type":"graph","xy":[300,800],"size":[480,320],"color":"#FF0000","touchable":false}]}]})";

class SdlWindowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        UseOffscreenVideo();
        EngineTest::SetUp();
        WriteText(resourcesDir() / "FGUI" / "Pad.json", kPadPackage);
        auto& root = engine::ui::Root::Get();
        root.SetContentScaleFactor(1080, 1920);
        ASSERT_TRUE(root.packages().Add("FGUI/Pad"));
        pad = root.packages().CreateObject("Pad", "Pad")->asCom();
        ASSERT_TRUE(pad);
        root.root()->AddChild(pad);
        pad->GetChild("Hit")->onClick.Add([this] { ++clicks; });
    }
    void TearDown() override {
        window.reset();
        EngineTest::TearDown();
    }

    bool Open(int w, int h) {
        engine::window::WindowOptions o;
        o.width = w;
        o.height = h;
        o.hidden = true;
        o.softwareRenderer = true;
        o.audio = false;
        std::string error;
        window = Window::Open(o, &error);
        if (!window) ADD_FAILURE() << error;
        return window != nullptr;
    }
    void Click(engine::Vector2 at) {
        window->PostMouse(MouseAction::Press, at);
        window->PostMouse(MouseAction::Release, at);
        eng().StepFrame();
    }

    std::unique_ptr<Window> window;
    engine::ui::ComponentPtr pad;
    int clicks = 0;
};

TEST_F(SdlWindowTest, MouseClicksLandWhereTheyAreDrawn) {
    ASSERT_TRUE(Open(540, 960));
    EXPECT_EQ(window->outputSize(), (engine::Vector2{540, 960}));
    EXPECT_TRUE(window->isSoftware());
    const auto mid = window->WindowToScreen({270, 480});
    EXPECT_NEAR(mid.x, 540, 1);
    EXPECT_NEAR(mid.y, 960, 1);

    Click({270, 480});  // design (540, 960): inside the button
    EXPECT_EQ(clicks, 1);
    Click({140, 380});  // design (280, 760): above it
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, dragged off and released there: no click.
    window->PostMouse(MouseAction::Press, {270, 480});
    window->PostMouse(MouseAction::Move, {20, 20});
    window->PostMouse(MouseAction::Release, {20, 20});
    eng().StepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine::ui::Root::Get().IsTouchOnUI());
}

TEST_F(SdlWindowTest, AWideWindowLetterboxesTheScreenAndItsClicks) {
    ASSERT_TRUE(Open(1080, 960));
    // The screen is 540 wide in the middle; the bars on both sides are no part of it.
    const auto mid = window->WindowToScreen({540, 480});
    EXPECT_NEAR(mid.x, 540, 1);
    EXPECT_NEAR(mid.y, 960, 1);
    Click({540, 480});
    EXPECT_EQ(clicks, 1);
    Click({150, 480});  // in the left bar, level with the button
    EXPECT_EQ(clicks, 1);

    eng().StepFrame();
    auto shot = window->ReadPixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1080);
    EXPECT_TRUE(Near(shot->At(540, 480), {255, 0, 0, 255})) << "the button's mark in the middle";
    EXPECT_TRUE(Near(shot->At(100, 480), {8, 9, 14, 255})) << "the bar";
}

TEST_F(SdlWindowTest, TheWheelScrollsThePaneUnderThePointerElseTheWorld) {
    ASSERT_TRUE(Open(540, 960));
    // A pane over the top of the screen (design 0..1080 x 0..400) with a long content.
    auto pane = std::make_shared<engine::ui::List>();
    pane->SetSize(1080, 400);
    for (int i = 0; i < 10; ++i) {
        auto row = std::make_shared<engine::ui::Graph>();
        row->SetSize(1080, 200);
        pane->AddChild(row);
    }
    pane->scrollPane()->SetContentSize(1080, 2000);
    pad->AddChild(pane);

    // Over the pane: it scrolls, nothing reaches the world.
    window->PostMouse(MouseAction::Move, {270, 100});
    window->PostWheel({0, -2});
    eng().StepFrame();
    EXPECT_GT(pane->scrollPane()->posY(), 0) << "turned towards the user: further down the content";
    EXPECT_EQ(engine::Input::mouseScrollDelta(), (engine::Vector2{0, 0}));

    // Over the button (no pane there) and over nothing: the world's scroll, for the frame it came in.
    const float before = pane->scrollPane()->posY();
    window->PostMouse(MouseAction::Move, {270, 480});
    window->PostWheel({0, 1});
    eng().StepFrame();
    EXPECT_EQ(engine::Input::mouseScrollDelta(), (engine::Vector2{0, 1}));
    float previous = 0, now = 0;
    EXPECT_TRUE(engine::Input::GetPinch(previous, now)) << "the desktop pinch";
    EXPECT_GT(now, previous) << "away from the user spreads the fingers";
    EXPECT_EQ(pane->scrollPane()->posY(), before);
    eng().StepFrame();
    EXPECT_EQ(engine::Input::mouseScrollDelta(), (engine::Vector2{0, 0}));
    window->PostMouse(MouseAction::Move, {270, 900});
    window->PostWheel({0, -1});
    eng().StepFrame();
    EXPECT_EQ(engine::Input::mouseScrollDelta(), (engine::Vector2{0, -1}));
}

TEST_F(SdlWindowTest, TheCloseButtonAsksTheEngineToQuit) {
    ASSERT_TRUE(Open(540, 960));
    eng().StepFrame();
    EXPECT_FALSE(eng().quitRequested());
    window->PostClose();
    eng().StepFrame();
    EXPECT_TRUE(eng().quitRequested());
    EXPECT_EQ(eng().exitCode(), 0);
}

TEST_F(SdlWindowTest, AScreenshotIsTakenOnceAtItsGameTime) {
    ASSERT_TRUE(Open(540, 960));
    const auto file = persistentDir() / "shots" / "pad.png";
    window->ScreenshotAt(file, 0.5);
    eng().StepFrames(20);
    EXPECT_TRUE(window->screenshotPending());
    EXPECT_FALSE(std::filesystem::exists(file));
    eng().StepFrames(15);
    EXPECT_FALSE(window->screenshotPending());
    std::string error;
    auto shot = engine::window::LoadPng(file, &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 540);
    EXPECT_EQ(shot->height, 960);
    EXPECT_TRUE(Near(shot->At(270, 480), {255, 0, 0, 255}));
    EXPECT_EQ(window->stats().frames, 35);
    EXPECT_GT(window->stats().objectsDrawn, 0);
}

TEST_F(SdlWindowTest, ClosingTheWindowLeavesTheEngineRunning) {
    ASSERT_TRUE(Open(540, 960));
    eng().StepFrame();
    window.reset();
    eng().StepFrames(3);  // no hook of the closed window is left to run
    EXPECT_FALSE(eng().quitRequested());
    ASSERT_TRUE(Open(540, 960)) << "a second window opens after the first";
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
