// The window moves the text input focus on a click and types into the focused input, on SDL's
// offscreen video driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/root.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"
#include "support/engine_fixture.h"
#include "window_test_util.h"

namespace {

using namespace window_test;
using engine::window::EditKey;
using engine::window::MouseAction;
using engine::window::Window;

// A name field and a button below it; the window is half the design size.
const char* kFocusPackage = R"({"format":1,"name":"Form","id":"frm00001","items":[
  {"id":"i0","name":"Form","type":"component","size":[1080,1920],
   "children":[{"name":"Name","type":"input","xy":[200,400],"size":[680,120]},
               {"name":"Ok","type":"button","xy":[200,1200],"size":[680,200]}]}]})";

// Loads the form from disk, opens a hidden window of 540 x 960 over the 1080 x 1920 design and
// records the field's events in order. Points given to Click are window pixels, so they are half
// the design coordinates.
class FocusWindowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // SDL picks its video driver when video is initialised, so the choice has to be made
        // before Window::Open.
        UseOffscreenVideo();
        EngineTest::SetUp();
        WriteText(resourcesDir() / "FGUI" / "Form.json", kFocusPackage);
        auto& root = engine::ui::Root::Get();
        root.SetContentScaleFactor(1080, 1920);
        ASSERT_TRUE(root.packages().Add("FGUI/Form"));
        auto form = root.packages().CreateObject("Form", "Form")->asCom();
        ASSERT_TRUE(form);
        root.root()->AddChild(form);
        name = form->GetChildAs<engine::ui::TextInput>("Name");
        ASSERT_TRUE(name);
        name->onFocusIn.Add([this] { events.push_back("in"); });
        // Storing the text along with the event shows what the field held at the moment it lost
        // the focus, not what it holds at the end of the test.
        name->onFocusOut.Add([this] { events.push_back("out:" + name->text()); });
        name->onSubmit.Add([this] { events.push_back("submit"); });
        engine::window::WindowOptions o;
        o.width = 540;
        o.height = 960;
        o.hidden = true;
        o.softwareRenderer = true;
        o.audio = false;
        std::string error;
        window = Window::Open(o, &error);
        ASSERT_TRUE(window) << error;
    }
    // The focus is reached through a static call and is not owned by this fixture, so it is given
    // up first, while the events vector that the focus-out handler writes to still exists. The
    // window goes before the engine is torn down.
    void TearDown() override {
        engine::ui::TextInput::ClearFocus();
        window.reset();
        EngineTest::TearDown();
    }
    // Press and release are queued together and handled by one frame, so a click needs no frame
    // between them.
    void Click(engine::Vector2 at) {
        window->PostMouse(MouseAction::Press, at);
        window->PostMouse(MouseAction::Release, at);
        eng().StepFrame();
    }

    std::unique_ptr<Window> window;
    std::shared_ptr<engine::ui::TextInput> name;
    std::vector<std::string> events;
};

// The window point (270, 230) is design (540, 460), inside the field at y 400 to 520; (270, 650)
// is design (540, 1300), inside the button. The long text has 18 characters of three bytes, 54
// bytes in all, so it has to be split between characters and joined again in order.
TEST_F(FocusWindowTest, AClickOnTheFieldFocusesItTypingFillsItAndAClickElsewhereEndsTheEditing) {
    Click({270, 230});
    EXPECT_TRUE(name->focused());
    window->PostText("Hero ");
    window->PostText("了不起的英雄名字比三十一个字节还要长");  // more than one SDL event holds
    // Must remove the whole last character, three bytes, and not a single byte of it.
    window->PostEditKey(EditKey::Backspace);
    eng().StepFrame();
    EXPECT_EQ(name->text(), "Hero 了不起的英雄名字比三十一个字节还要");
    Click({270, 650});
    EXPECT_FALSE(name->focused());
    window->PostText("lost");
    eng().StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"in", "out:Hero 了不起的英雄名字比三十一个字节还要"}))
        << "text typed without a focused field goes nowhere";
}

TEST_F(FocusWindowTest, ReturnSubmitsAndEndsTheEditingEscapeOnlyEndsIt) {
    name->RequestFocus();
    window->PostText("A");
    window->PostEditKey(EditKey::Return);
    eng().StepFrame();
    EXPECT_FALSE(name->focused());
    name->RequestFocus();
    window->PostEditKey(EditKey::Escape);
    eng().StepFrame();
    // Submit comes before the focus is lost. Escape gives no submit and does not undo the text, so
    // the second round ends with the same "A".
    EXPECT_EQ(events, (std::vector<std::string>{"in", "submit", "out:A", "in", "out:A"}));
}

}  // namespace
