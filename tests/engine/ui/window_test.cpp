// Toolkit windows on the root, and the modal-wait indicator.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

using namespace engine::ui;
using testing_support::EngineTest;

namespace {

constexpr const char* kWaitPackage = R"({"format":1,"name":"Wait","id":"wait0001","items":[
  {"id":"w0","name":"Spinner","type":"component","size":[200,200],"children":[{"name":"Icon","type":"image"}]}]})";

// Counts how often the window's animation hooks run, which tells a real show or hide from a call
// that changes nothing. The hide hook must pass on to the base after counting, as the hiding
// itself is left to it; the show hook has nothing to pass on here.
class Counting : public Window {
  public:
    int shows = 0, hides = 0;

  protected:
    void DoShowAnimation() override { ++shows; }
    void DoHideAnimation() override {
        ++hides;
        Window::DoHideAnimation();
    }
};

using ToolkitWindowTest = EngineTest;

TEST_F(ToolkitWindowTest, ShowPutsTheWindowInFrontAndHideTakesItOff) {
    auto& root = Root::Get();
    auto below = std::make_shared<Component>();
    root.root()->AddChild(below);
    auto w = std::make_shared<Counting>();
    EXPECT_FALSE(w->isShowing());
    w->Hide();  // not shown: no animation
    EXPECT_EQ(w->hides, 0);

    w->Show();
    EXPECT_TRUE(w->isShowing());
    EXPECT_EQ(root.root()->children().back(), w);
    EXPECT_EQ(w->shows, 1);
    // Takes the last place among the children, so the second Show() has something to move in front
    // of.
    root.root()->AddChild(std::make_shared<Component>());
    w->Show();  // again: only to the front
    EXPECT_EQ(root.root()->children().back(), w);
    EXPECT_EQ(w->shows, 1);

    w->Hide();
    EXPECT_FALSE(w->isShowing());
    EXPECT_EQ(w->hides, 1);
    w->Show();
    EXPECT_EQ(w->shows, 2);
    // Goes round the animation hook, so the count stays at 1 while the window still leaves.
    w->HideImmediately();
    EXPECT_FALSE(w->isShowing());
    EXPECT_EQ(w->hides, 1);
}

TEST_F(ToolkitWindowTest, ModalWaitShowsTheConfiguredComponentOverEverythingAndTakesTheTouches) {
    auto& root = Root::Get();
    root.ShowModalWait();  // nothing configured
    EXPECT_FALSE(root.modalWaiting());

    ASSERT_NE(root.packages().AddFromText(kWaitPackage, "FGUI/Wait"), nullptr);
    root.config().globalModalWaiting = "ui://Wait/Spinner";
    auto button = std::make_shared<Button>();
    button->SetSize(300, 300);
    // A raised sorting order makes the test stricter: the indicator has to come before sorted
    // children, not just before plain ones added earlier.
    auto top = std::make_shared<Component>();
    top->SetSortingOrder(100);
    top->AddChild(button);
    root.root()->AddChild(top);
    ASSERT_EQ(root.HitTest({10, 10}), button);

    root.ShowModalWait();
    ASSERT_TRUE(root.modalWaiting());
    auto pane = root.root()->children().back();
    EXPECT_EQ(pane->name(), "ModalWait");
    EXPECT_FLOAT_EQ(pane->width(), root.width());
    EXPECT_FLOAT_EQ(pane->height(), root.height());
    EXPECT_EQ(root.HitTest({10, 10}), pane);
    // Even a higher order added after the indicator stays behind it; the last child is the
    // frontmost.
    auto later = std::make_shared<Component>();
    later->SetSortingOrder(1000);
    root.root()->AddChild(later);
    EXPECT_EQ(root.root()->children().back(), pane);

    root.ShowModalWait();  // the same indicator, once
    // The three are top, the indicator and later. A second indicator would make four.
    EXPECT_EQ(root.root()->numChildren(), 3);
    root.CloseModalWait();
    EXPECT_FALSE(root.modalWaiting());
    EXPECT_EQ(root.HitTest({10, 10}), button);
    // The pane found earlier comes back, so closing keeps the object for the next wait instead of
    // making a new one.
    root.ShowModalWait();
    EXPECT_EQ(root.root()->children().back(), pane);
}

// No package called Missing is loaded, so the component cannot be created. The address is logged
// and the root stays empty, with no half-made pane to block touches.
TEST_F(ToolkitWindowTest, AModalWaitThatCannotBeMadeIsLoggedAndShowsNothing) {
    auto& root = Root::Get();
    root.config().globalModalWaiting = "ui://Missing/Spinner";
    root.ShowModalWait();
    EXPECT_FALSE(root.modalWaiting());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Missing"));
    EXPECT_EQ(root.root()->numChildren(), 0);
}

}  // namespace
