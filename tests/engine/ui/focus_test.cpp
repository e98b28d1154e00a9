// The input focus of the text inputs: taken by a request or a press on an input, lost to a press
// elsewhere, and the order of the focus events when it moves between two inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

using namespace engine::ui;
using testing_support::EngineTest;

namespace {

// Fixture with two inputs and a button on one panel. The tests press by coordinates: the inputs
// span x 100 to 700, with Name at y 100 to 200 and Mail at y 400 to 500, and the button spans y
// 800 to 900. Moving any of them means changing the taps too.
class FocusTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& root = Root::Get();
        panel = std::make_shared<Component>();
        panel->SetSize(1080, 1920);
        root.root()->AddChild(panel);
        name = AddInput("Name", 100);
        mail = AddInput("Mail", 400);
        button = std::make_shared<Button>();
        button->SetName("Ok");
        button->SetXY(100, 800);
        button->SetSize(300, 100);
        panel->AddChild(button);
    }
    void TearDown() override {
        // The focus is reached through a static call, not through the fixture, so it is given up
        // here while the members the focus-out handlers use are still alive.
        TextInput::ClearFocus();
        EngineTest::TearDown();
    }

    std::shared_ptr<TextInput> AddInput(const std::string& label, float y) {
        auto input = std::make_shared<TextInput>();
        input->SetName(label);
        input->SetXY(100, y);
        input->SetSize(600, 100);
        panel->AddChild(input);
        input->onFocusIn.Add([this, label] { events.push_back(label + " in"); });
        // The handler looks the input up when the event comes. Capturing the shared pointer
        // instead would let the input own itself through its own handler.
        input->onFocusOut.Add([this, label] { events.push_back(label + " out:" + Find(label)->text()); });
        return input;
    }
    // Any label other than "Name" yields mail, so a third input would need a branch here.
    std::shared_ptr<TextInput> Find(const std::string& label) { return label == "Name" ? name : mail; }
    void Tap(float x, float y) { Root::Get().input().Tap({x, y}); }

    ComponentPtr panel;
    std::shared_ptr<TextInput> name, mail;
    std::shared_ptr<Button> button;
    std::vector<std::string> events;
};

TEST_F(FocusTest, ARequestTakesTheFocusAndAPressElsewhereTakesItAwayWithTheTypedText) {
    EXPECT_EQ(TextInput::Focused(), nullptr);
    EXPECT_TRUE(name->RequestFocus());
    EXPECT_TRUE(name->focused());
    EXPECT_TRUE(name->RequestFocus()) << "asking again while holding it raises nothing";
    name->TypeText("Hero");
    Tap(200, 850);  // the button
    EXPECT_FALSE(name->focused());
    EXPECT_EQ(TextInput::Focused(), nullptr);
    Tap(900, 1500);  // nothing: no holder, no event
    EXPECT_EQ(events, (std::vector<std::string>{"Name in", "Name out:Hero"}));
}

TEST_F(FocusTest, MovingBetweenInputsRaisesTheOldOnesFocusOutBeforeTheNewOnesFocusIn) {
    Tap(200, 150);
    Tap(200, 450);
    mail->RequestFocus();  // already there
    name->RequestFocus();
    TextInput::ClearFocus();
    // Name goes out with empty text because nothing was typed. The repeated request on Mail adds
    // no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"Name in", "Name out:", "Mail in", "Mail out:", "Name in",
                                                "Name out:"}));
}

TEST_F(FocusTest, AnInputThatCannotBeEditedOrIsGoneDoesNotHoldTheFocus) {
    mail->editable = false;
    Tap(200, 450);
    EXPECT_EQ(TextInput::Focused(), nullptr) << "a press on a read-only input is a press elsewhere";

    name->RequestFocus();
    name->Dispose();
    EXPECT_EQ(TextInput::Focused(), nullptr);
    EXPECT_FALSE(name->RequestFocus());
    TextInput::ClearFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"Name in"})) << "a disposed input hears no focus-out";
}

TEST_F(FocusTest, AFocusOutHandlerMayMoveTheFocusItself) {
    // This handler is added after the fixture's logging one, so "Name out:" is recorded before
    // mail takes the focus and logs "Mail in".
    name->onFocusOut.Add([this] { mail->RequestFocus(); });
    name->RequestFocus();
    Tap(200, 850);
    EXPECT_TRUE(mail->focused()) << "the handler's choice stands";
    EXPECT_EQ(events, (std::vector<std::string>{"Name in", "Name out:", "Mail in"}));
}

}  // namespace
