/*
 * Drives the loading panel, the confirmation dialog and the click blocker through the real UI
 * manager, event dispatcher and input path. The fixture counts finish events and login requests
 * and records progress values, so tests compare what a tap or dispatched event caused with the
 * panels' visible state. Time moves only when a test steps frames, which makes the bar's speed
 * countable in frames. Dialog tests also cover the queue that lets one panel of a sorting group
 * show at a time, and the order of closing and running an action.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/Loading_Panel.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/NoClick_Panel.h"
#include "ui_game_fixture.h"

namespace {

// Another panel of the dialog's layer (as the level-up and reward popups are).
class Popup_Panel : public UIBase {
  public:
    // The window and package names reported here match the component and package that the fixture
    // writes in SetUp.
    std::string WinName() const override { return "Popup_Panel"; }
    std::string PanelName() const override { return "Popup_Package"; }
    // The dialog shares this group, so while this popup is showing, an opened dialog waits in
    // _toOpenList for Top_5.
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Top_5; }
};

// Adds the popup's package, two event listeners and a counting login to the UI fixture. The
// handlers are keyed by this fixture and a name, separately from the panel's own, so they stay
// registered when a panel is destroyed.
class ShellTest : public UiGameTest {
  protected:
    void SetUp() override {
        UiGameTest::SetUp();
        WritePackage("Popup_Package", R"({"format":1,"name":"Popup_Package","id":"pop00001","items":[
            {"id":"p","name":"Popup_Panel","type":"component","size":[1080,1920]}]})");
        EventDispatcher::RegisterEvent(
            EventDefine::Evt_LoadAllFinish,
            KeyedHandler<>(this, "finish", std::function<void()>([this] { ++finishes; })), true);
        EventDispatcher::RegisterEvent(
            EventDefine::Evt_LoadProcess,
            KeyedHandler<float>(this, "progress",
                                std::function<void(float)>([this](float v) { progress.push_back(v); })),
            true);
        // The session's login, as the boot installs it.
        Loading_Panel::SetLogIn([this] { ++logIns; });
    }
    UIManager& ui() { return *UIManager::Instance(); }
    // Fetching the dialog does not show it: tests bind to its members and read its state before
    // any opening.
    MakeSure_Panel& dialog() { return *ui().GetUI<MakeSure_Panel>(); }
    size_t LoginRequests() const { return logIns; }

    int finishes = 0;
    size_t logIns = 0;
    std::vector<float> progress;
};

TEST_F(ShellTest, TheShellPackagesHoldWhatThePanelsBind) {
    auto* loading = ui().GetUI<Loading_Panel>();
    EXPECT_TRUE(loading->LoadingControl && loading->LoadingBar && loading->Init_Text &&
                loading->StartGame_Btn && loading->StartGame);
    ASSERT_TRUE(loading->Start && loading->Start->Root && loading->Start->Text && loading->Start->Open);
    EXPECT_EQ(loading->Start->Text->text(), "[StartGame]");
    EXPECT_EQ(loading->LoadingBar->max(), 100);
    EXPECT_EQ(loading->_gObject->resourceURL(), Loading_Panel::URL);
    EXPECT_EQ(loading->Start->Root->resourceURL(), Loading_Package::StartGame::URL);

    auto& d = dialog();
    EXPECT_TRUE(d.OneBtnControl && d.Close_Btn_Full && d.Text && d.Title && d.Close_Btn && d.Cancel_Btn &&
                d.MakeSure_Btn);
    EXPECT_EQ(d.OneBtnControl->pageCount(), 2);
    EXPECT_EQ(d._gObject->resourceURL(), MakeSure_Panel::URL);
    auto* blocker = ui().GetUI<NoClick_Panel>();
    ASSERT_TRUE(blocker->Click_Mask);
    EXPECT_EQ(blocker->Click_Mask->size(), (engine::Vector2{1080, 1920}));
    EXPECT_EQ(blocker->_gObject->resourceURL(), NoClick_Panel::URL);

    // Binding fails loudly when the root is of the wrong type, here a text field, but a null root
    // is allowed and leaves the members unset.
    EXPECT_THROW(Loading_Package::StartGame(std::make_shared<engine::ui::TextField>()),
                 engine::ui::BindError);
    Loading_Package::StartGame empty(nullptr);
    EXPECT_FALSE(empty.Root || empty.Text || empty.Open);

    // The game's font, laid out as the build installs it.
    const std::filesystem::path font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    ASSERT_TRUE(std::filesystem::exists(font)) << "fonts-wqy-microhei is part of the set-up";
    std::filesystem::create_directories(resourcesDir() / "Fonts");
    // The file is copied under the name the game asks for. RegisterFont then gets the path without
    // its extension, and the .ttc file is still found.
    std::filesystem::copy_file(font, resourcesDir() / "Fonts/JCYT600WNoCn.ttc");
    EXPECT_TRUE(UIPackageManager::Instance()->RegisterFont("Fonts/JCYT600WNoCn", "JCYT600WNoCn"));
    UIPackageManager::Instance()->SetDefaultFont("JCYT600WNoCn");
    EXPECT_EQ(loading->Init_Text->EffectiveFont(), "JCYT600WNoCn");
    EXPECT_TRUE(engine::ui::Fonts::Current().Resolve("JCYT600WNoCn"));
}

TEST_F(ShellTest, TheBarEasesToEachTargetNeverBackAndFinishesOnce) {
    auto* p = ui().Open<Loading_Panel>();
    ASSERT_TRUE(p->IsShowing());
    EXPECT_EQ(p->_gObject->parent(), ui().SortingOrder[EWinSortingGroup::PopUp_3].get());
    EXPECT_EQ(p->LoadingControl->selectedIndex(), 1);
    // Opening already sets a target of 1, so the bar has somewhere to go before the first progress
    // event arrives.
    EXPECT_FLOAT_EQ(p->targetVal, 1);

    double last = 0;
    int finishFrame = -1;
    for (float v : {0.1f, 0.3f, 0.6f, 0.7f, 0.8f, 1.0f}) {
        EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, v);
        EXPECT_EQ(p->LoadingControl->selectedIndex(), 0);
        // The bar gains 50/60, about 0.83, per frame. The widest gap in the list, from 30 to 60,
        // needs 36 frames, so 60 are enough to reach each target and show that the bar rests
        // there.
        for (int frame = 0; frame < 60; ++frame) {
            eng().StepFrame();
            const double value = p->LoadingBar->value();
            EXPECT_GE(value, last) << "at progress " << v;
            EXPECT_LE(value, 100);
            // Records only the first frame on which the finish event has been seen; the -1 start
            // value marks that it has not happened yet.
            if (finishes == 1 && finishFrame < 0) {
                finishFrame = frame;
                EXPECT_EQ(value, 100) << "raised on the frame the bar reaches the end";
            }
            last = value;
        }
        EXPECT_GE(last, v * 100 - 1e-3) << "reached " << v;
        // The last step may pass the target by less than one frame's movement, so the upper bound
        // allows 50/60 on top, plus a small rounding margin.
        EXPECT_LT(last, v * 100 + 50.0 / 60 + 1e-3) << "and stopped there";
    }
    EXPECT_EQ(finishes, 1);
    // Frames are counted from 0, so the twenty-fourth frame has index 23.
    EXPECT_EQ(finishFrame, 23) << "80 to 100 at 50 a second is 24 frames";

    // A lower target later leaves the bar where it is; a reset sets it to 0 at once.
    EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, 0.3f);
    eng().StepFrames(30);
    EXPECT_EQ(p->LoadingBar->value(), 100);
    // Progress 0 is treated as a reset and takes effect inside the dispatch, with no frame needed.
    // The target returns to 1, as it was on opening.
    EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, 0.0f);
    EXPECT_EQ(p->LoadingBar->value(), 0);
    EXPECT_FLOAT_EQ(p->targetVal, 1);

    // Beyond the end: the target stops at the bar's end, so the filling finishes exactly once.
    EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, 1.5f);
    // 1.5 would mean a target of 150, which the bar could never reach, so it is held to 100. From
    // 0 that takes 120 frames; the remaining 60 of the 180 would reveal a repeated finish event.
    // The count is 2 because the first filling already raised one.
    EXPECT_FLOAT_EQ(p->targetVal, 100);
    eng().StepFrames(180);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(p->LoadingBar->value(), 100);
}

TEST_F(ShellTest, TheStartButtonLogsInWithANetworkAndExplainsWithoutOne) {
    auto* p = ui().Open<Loading_Panel>();
    TapOn(p->StartGame_Btn);
    EXPECT_TRUE(p->startLoading);
    EXPECT_EQ(p->LoadingControl->selectedIndex(), 0);
    // Pressing the button also dispatches progress 0, which resets the bar before the login
    // starts.
    EXPECT_EQ(progress, (std::vector<float>{0}));
    EXPECT_EQ(LoginRequests(), 1u);
    // This goes straight to the button without a hit test. startLoading is still set from the
    // first press, so no second login is requested.
    engine::ui::Input::DispatchClick(p->StartGame_Btn, {});  // a second click while logging in
    EXPECT_EQ(LoginRequests(), 1u);
    // The event that brings the button back also clears startLoading; without that, the next press
    // would be ignored.
    EventDispatcher::Dispatch(EventDefine::Evt_ShowLoginBtn);
    EXPECT_FALSE(p->startLoading);
    EXPECT_EQ(p->LoadingControl->selectedIndex(), 1);

    // The replaced check makes the same press take the offline path: no login request, the start
    // page stays, and the one-button dialog explains why.
    Loading_Panel::SetNetworkReachability([] { return false; });
    TapOn(p->StartGame_Btn);
    EXPECT_EQ(LoginRequests(), 1u);
    EXPECT_FALSE(p->startLoading) << "the button can be pressed again";
    EXPECT_EQ(p->LoadingControl->selectedIndex(), 1);
    ASSERT_TRUE(ui().IsOpenWindow("MakeSure_Panel"));
    EXPECT_EQ(dialog().Title->text(), "[Tip]");
    EXPECT_EQ(dialog().Text->text(), "[NoInter]");
    EXPECT_EQ(dialog().OneBtnControl->selectedIndex(), 0);

    TapOn(p->StartGame_Btn);  // the dialog's full-screen close button covers it
    EXPECT_FALSE(ui().IsOpenWindow("MakeSure_Panel"));
    TapOn(p->StartGame_Btn);
    EXPECT_TRUE(ui().IsOpenWindow("MakeSure_Panel"));
}

// One dialog button and what pressing it should cause. onlyYes is handed to the opening call, and
// action is the entry the matching callback appends to the list.
struct DialogCase {
    const char* button;
    bool onlyYes;
    const char* sound;
    const char* action;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// otherwise it would show the struct's raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.button << (c.onlyYes ? " one-button" : " two-button");
}

// Combines the shell fixture with a test parameter, so TEST_P bodies can use both dialog() and
// GetParam().
class DialogButtonTest : public ShellTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogButtonTest, EachButtonPlaysItsSoundClosesAndRunsItsAction) {
    ProvideSounds({"Button_Click_Small", "Cancel"});
    auto& d = dialog();
    std::vector<std::string> ran;
    d.OpenMakeSure_Panel(
        "T", "D", [&] { ran.push_back("confirm"); }, [&] { ran.push_back("cancel"); }, GetParam().onlyYes);
    ASSERT_TRUE(d.IsShowing());
    // Page 0 is the one-button layout and page 1 the two-button layout, where Cancel_Btn becomes
    // visible.
    EXPECT_EQ(d.OneBtnControl->selectedIndex(), GetParam().onlyYes ? 0 : 1);
    EXPECT_EQ(d.Cancel_Btn->IsVisibleInHierarchy(), !GetParam().onlyYes);
    EXPECT_TRUE(d.MakeSure_Btn->IsVisibleInHierarchy());

    auto button = d._gCom->GetChild(GetParam().button);
    TapOn(button, {20, 20});  // the full-screen close button shows only around the dialog
    EXPECT_FALSE(d.IsShowing());
    EXPECT_EQ(ran, (std::vector<std::string>{GetParam().action}));
    EXPECT_EQ(Sounds(GetParam().sound), 1u);
    // The sum over both sounds proves that the other one stayed silent, which the line above alone
    // would not show.
    EXPECT_EQ(Sounds("Button_Click_Small") + Sounds("Cancel"), 1u);
    ASSERT_TRUE(d.MakeSureCallBack && d.CancelCallBack) << "the actions stay until the next opening";
}

// Both close buttons count as cancelling, even in the one-button layout where Cancel_Btn is
// hidden. Cancel_Btn itself is therefore tested only with two buttons.
INSTANTIATE_TEST_SUITE_P(Buttons, DialogButtonTest,
                         ::testing::Values(DialogCase{"MakeSure_Btn", true, "Button_Click_Small", "confirm"},
                                           DialogCase{"MakeSure_Btn", false, "Button_Click_Small", "confirm"},
                                           DialogCase{"Cancel_Btn", false, "Cancel", "cancel"},
                                           DialogCase{"Close_Btn", true, "Cancel", "cancel"},
                                           DialogCase{"Close_Btn_Full", true, "Cancel", "cancel"}),
                         [](const auto& info) {
                             // The suffix keeps the generated test names unique, since
                             // MakeSure_Btn appears in two cases.
                             return std::string(info.param.button) + (info.param.onlyYes ? "_one" : "_two");
                         });

TEST_F(ShellTest, TheDialogWaitsBehindAnotherTopPanelAndTakesTheLastFilling) {
    auto& d = dialog();
    ui().Open<Popup_Panel>();
    std::vector<std::string> ran;
    d.OpenMakeSure_Panel(
        "first", "1", [&] { ran.push_back("first"); }, nullptr, true);
    d.OpenMakeSure_Panel(
        "second", "2", [&] { ran.push_back("second"); }, nullptr, false);
    EXPECT_EQ(d.Title->text(), "second") << "filled at once";
    EXPECT_FALSE(d.IsShowing());
    // Two openings while waiting leave a single queue entry. The second call has already replaced
    // the texts, the layout and the callbacks, so "first" never runs.
    EXPECT_EQ(ui()._toOpenList[EWinSortingGroup::Top_5].size(), 1u);
    ui().Close<Popup_Panel>();
    ASSERT_TRUE(d.IsShowing());
    EXPECT_EQ(d.OneBtnControl->selectedIndex(), 1);
    TapOn(d.MakeSure_Btn);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(d.IsShowing());
}

TEST_F(ShellTest, ReopeningTheShownDialogQueuesItAgain) {
    auto& d = dialog();
    std::vector<std::string> ran;
    d.OpenMakeSure_Panel(
        "a", "A", [&] { ran.push_back("a"); }, nullptr, true);
    // The dialog is already showing, so this call refills it at once and also queues another
    // showing. The queue keeps no copy of the contents, which is why the second showing runs "b"
    // again and not "a".
    d.OpenMakeSure_Panel(
        "b", "B", [&] { ran.push_back("b"); }, nullptr, false);
    EXPECT_EQ(d.Title->text(), "b");
    EXPECT_EQ(d.OneBtnControl->selectedIndex(), 1);
    TapOn(d.MakeSure_Btn);
    EXPECT_TRUE(d.IsShowing()) << "closed, and shown again at once from the queue";
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
    TapOn(d.MakeSure_Btn);
    EXPECT_FALSE(d.IsShowing());
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "b"}));

    // An action that opens the dialog runs after the close, so its dialog shows normally.
    ran.clear();
    d.OpenMakeSure_Panel(
        "ask", "?",
        [&] {
            // By the time this runs the dialog has closed, so the nested opening shows it
            // directly. One tap therefore gives one "asked" and leaves "next" on screen.
            ran.push_back("asked");
            d.OpenMakeSure_Panel("next", "!", nullptr, nullptr, true);
        },
        nullptr, false);
    TapOn(d.MakeSure_Btn);
    EXPECT_EQ(ran, (std::vector<std::string>{"asked"}));
    EXPECT_TRUE(d.IsShowing());
    EXPECT_EQ(d.Title->text(), "next");
}

TEST_F(ShellTest, AScriptPressesTheStartButtonByPathUnlessTheBlockerCoversIt) {
    auto* p = ui().Open<Loading_Panel>();
    auto* blocker = ui().Open<NoClick_Panel>();
    ASSERT_TRUE(blocker->IsShowing());
    auto& root = engine::ui::Root::Get();
    ASSERT_TRUE(root.RunScript("tap Loading_Panel/StartGame_Btn\n", "blocked"));
    eng().StepFrame();
    // The script finds the button by its path, but the tap still goes through hit testing and
    // lands on the blocker's mask. It counts as missed and no login starts.
    EXPECT_EQ(LoginRequests(), 0u);
    EXPECT_FALSE(p->startLoading);
    EXPECT_EQ(root.script()->missedTaps(), 1);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Warning, "lands on 'NoClick_6/NoClick_Panel/Click_Mask'"));

    ui().Close<NoClick_Panel>();
    ASSERT_TRUE(root.RunScript(
        "waitfor PopUp_3/Loading_Panel/StartGame_Btn 1\ntap Loading_Panel/StartGame_Btn\n", "start"));
    eng().StepFrames(2);
    // The miss count belongs to the running script, so the new script starts again from 0.
    EXPECT_EQ(root.script()->missedTaps(), 0);
    EXPECT_TRUE(engine::ui::ScriptFinished());
    EXPECT_EQ(LoginRequests(), 1u);
    EXPECT_TRUE(p->startLoading);
    EXPECT_EQ(p->LoadingControl->selectedIndex(), 0);
}

TEST_F(ShellTest, ShowingAgainKeepsOneRegistrationAndDestroyingRemovesIt) {
    auto* p = ui().Open<Loading_Panel>();
    // The base count includes the fixture's own progress handler as well as the panel's. That is
    // why destroying the panel leaves base - 1 handlers and not 0, while Evt_ShowLoginBtn, which
    // the fixture does not listen to, drops to 0.
    const size_t base = EventDispatcher::HandlerCount(EventDefine::Evt_LoadProcess);
    ui().CloseAll();
    ui().Open<Loading_Panel>();
    EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Evt_LoadProcess), base);
    EXPECT_EQ(p->LoadingControl->selectedIndex(), 1) << "the show resets the page";
    ui().Destroy<Loading_Panel>();
    EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Evt_LoadProcess), base - 1);
    EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Evt_ShowLoginBtn), 0u);
    EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, 0.5f);  // reaches no destroyed panel
    eng().StepFrames(2);
    // GetUI after a Destroy yields a panel again, so destroying one does not prevent its later
    // use.
    EXPECT_NE(ui().GetUI<Loading_Panel>(), nullptr);
}

}  // namespace
