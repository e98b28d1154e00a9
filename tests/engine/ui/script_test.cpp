/*
 * Feeds small input scripts to the UI root and steps the engine frame by frame, comparing click
 * counts, log lines and the script's own state after each stretch. The fixture builds one layer,
 * one panel and one button, and each click on that button raises a shared counter. RunScript only
 * parses and installs a script; its steps run inside the StepFrame calls that follow. So the frame
 * counts in the tests carry meaning: they rest on 60 frames a second, which makes 0.5 s in a
 * script 30 frames.
 */
#include <gtest/gtest.h>

#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "support/engine_fixture.h"
#include "ui_test_util.h"

using namespace engine::ui;
using testing_support::EngineTest;

namespace {

// The button covers x 400 to 600 and y 1000 to 1100, so the raw points in the scripts, such as 450
// 1020 and 410 1010, fall inside it. Moving or resizing it means changing those scripts too.
class ScriptTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& root = Root::Get();
        layer = std::make_shared<Component>();
        layer->SetName("PopUp_3");
        layer->SetSize(1080, 1920);
        root.root()->AddChild(layer);
        panel = std::make_shared<Component>();
        panel->SetName("Panel");
        panel->SetSize(1080, 1920);
        layer->AddChild(panel);
        button = std::make_shared<Button>();
        button->SetName("Go_Btn");
        button->SetXY(400, 1000);
        button->SetSize(200, 100);
        panel->AddChild(button);
        button->onClick.Add([this] { ++clicks; });
    }
    ComponentPtr layer, panel;
    std::shared_ptr<Button> button;
    int clicks = 0;
};

// Frame by frame: the first tap runs in frame 1, the @10 tap in frame 10, and the press 30 frames
// later in frame 40. The release has no time of its own and follows in frame 41, which completes
// the third click. After the one second wait the fourth click must fall in one of the two frames
// after frame 100.
TEST_F(ScriptTest, StepsRunAtTheirFramesAndTimes) {
    ASSERT_TRUE(Root::Get().RunScript(R"(# press the button three ways
tap Panel/Go_Btn
@10 tap 450 1020
+0.5 press 410 1010
release 410 1010
wait 1
tap PopUp_3/Panel/Go_Btn
quit 3
)",
                                      "test"));
    eng().StepFrame();
    EXPECT_EQ(clicks, 1);
    eng().StepFrames(8);  // frame 9
    EXPECT_EQ(clicks, 1);
    eng().StepFrame();  // frame 10
    EXPECT_EQ(clicks, 2);
    eng().StepFrames(29);
    EXPECT_EQ(clicks, 2);
    eng().StepFrame();  // 0.5 s after frame 10: the press, then the release a frame later
    eng().StepFrame();
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(eng().quitRequested());
    // One frame short of the 60 that the wait lasts, so a wait that ends early shows up as a
    // fourth click here.
    eng().StepFrames(59);
    EXPECT_EQ(clicks, 3);
    eng().StepFrames(2);
    EXPECT_EQ(clicks, 4);
    EXPECT_TRUE(eng().StepUntil([&] { return eng().quitRequested(); }, 5));
    EXPECT_EQ(eng().exitCode(), 3);
    EXPECT_TRUE(ScriptFinished());
    // Both spellings of the path, with and without the layer's name in front, have to find the
    // button; a tap that failed to reach it would be counted here.
    EXPECT_EQ(Root::Get().script()->missedTaps(), 0);
}

// A tap by name aims at the named object but goes through ordinary hit testing, so whatever lies
// in front receives it. The mask's layer has sorting order 7, which puts it before the button's
// layer.
TEST_F(ScriptTest, ATapUnderACoveringObjectLandsOnTheCoverAndIsReported) {
    auto blockerLayer = std::make_shared<Component>();
    blockerLayer->SetName("NoClick_6");
    blockerLayer->SetSortingOrder(7);
    Root::Get().root()->AddChild(blockerLayer);
    auto mask = std::make_shared<Button>();
    mask->SetName("Click_Mask");
    mask->SetSize(1080, 1920);
    blockerLayer->AddChild(mask);
    int maskClicks = 0;
    mask->onClick.Add([&] { ++maskClicks; });

    ASSERT_TRUE(Root::Get().RunScript("tap Panel/Go_Btn\n", "blocked"));
    eng().StepFrame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(maskClicks, 1) << "the touch lands on what covers the button";
    EXPECT_EQ(Root::Get().script()->missedTaps(), 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      "did not reach it; it lands on 'NoClick_6/Click_Mask'"));

    // Hidden objects and missing ones are not tapped at all.
    mask->SetVisible(false);
    button->SetVisible(false);
    ASSERT_TRUE(Root::Get().RunScript("tap Panel/Go_Btn\ntap Panel/Nope\n", "hidden"));
    eng().StepFrames(2);
    EXPECT_EQ(clicks, 0);
    // A new script starts its own count: the hidden button and the unknown path make 2, and the
    // miss of the script before is not carried over.
    EXPECT_EQ(Root::Get().script()->missedTaps(), 2);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no UI object 'Panel/Nope'"));
}

// The number after the object is a limit in seconds. Thirty frames are half a second, well inside
// the limit of 2, so the script must still be waiting; in the second half 70 frames pass the limit
// of 1 s, which is 60 frames, and the script fails.
TEST_F(ScriptTest, WaitForHoldsTheScriptUntilTheObjectShows) {
    button->SetVisible(false);
    ASSERT_TRUE(Root::Get().RunScript("waitfor Go_Btn 2\ntap Go_Btn\n", "wait"));
    eng().StepFrames(30);
    EXPECT_FALSE(ScriptFinished());
    button->SetVisible(true);
    eng().StepFrame();
    EXPECT_EQ(clicks, 1) << "the tap follows in the frame the wait ends";
    EXPECT_TRUE(ScriptFinished());

    button->SetVisible(false);
    ASSERT_TRUE(Root::Get().RunScript("waitfor Go_Btn 1\ntap Go_Btn\n", "timeout"));
    eng().StepFrames(70);
    EXPECT_TRUE(Root::Get().script()->failed());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "'Go_Btn' was not shown within"));
}

// Nested repeats multiply, 3 x 2 = 6 clicks. The quit at the end gives StepUntil something to wait
// for, with 60 frames as the upper limit.
TEST_F(ScriptTest, ARepeatRunsItsStepsUpToItsCountOrUntilItsObjectShows) {
    auto done = std::make_shared<Button>();
    done->SetName("Done_Btn");
    done->SetSize(100, 100);
    done->SetVisible(false);
    panel->AddChild(done);
    ASSERT_TRUE(Root::Get().RunScript("repeat 3\nrepeat 2\ntap Go_Btn\nend\nend\nquit 0\n", "nested"));
    ASSERT_TRUE(eng().StepUntil([&] { return eng().quitRequested(); }, 60));
    EXPECT_EQ(clicks, 6);

    clicks = 0;
    ASSERT_TRUE(
        Root::Get().RunScript("repeat 100 until Done_Btn\n+0.1 tap Go_Btn\nend\ntap Go_Btn\n", "until"));
    eng().StepFrames(31);  // half a second: a tap every six frames
    // The exact number depends on which frame the first pass starts in, so a range is accepted and
    // the next check is made relative to this value.
    const int before = clicks;
    EXPECT_GE(before, 4);
    EXPECT_LE(before, 6);
    done->SetVisible(true);
    // Two frames are fewer than the six a pass takes, so the one extra click can be told apart
    // from another round of the repeat.
    eng().StepFrames(2);
    EXPECT_EQ(clicks, before + 1) << "the repeat is left, the step after it runs";
    EXPECT_TRUE(ScriptFinished());
}

// A key goes down in the frame of its step; typing goes to the input that holds the focus, and
// with none focused nothing is typed (a warning says so).
TEST_F(ScriptTest, AKeyReachesTheKeyboardAndTypingTheFocusedInput) {
    auto field = std::make_shared<TextInput>();
    field->SetName("Name_Input");
    field->SetXY(100, 200);
    field->SetSize(300, 80);
    panel->AddChild(field);
    ASSERT_TRUE(Root::Get().RunScript("type Early\nkey P\ntap Panel/Name_Input\ntype Veteran2\n", "keys"));
    eng().StepFrame();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no text input holds the focus"));
    // GetKeyDown is asked after each single frame because it reports the press only in the frame
    // it happens; stepping several frames at once could run past it. The script says P while the
    // keyboard is asked for 'p'.
    bool down = false;
    for (int i = 0; i < 3 && !down; ++i) {
        eng().StepFrame();
        down = engine::Keyboard::GetKeyDown('p');
    }
    EXPECT_TRUE(down);
    eng().StepFrames(3);
    EXPECT_EQ(field->text(), "Veteran2");
    EXPECT_TRUE(ScriptFinished());
}

TEST_F(ScriptTest, AScriptWithABadLineIsRefusedWhole) {
    for (const char* bad : {"tap\n",
                            "press 1 x\n",
                            "@x tap A\n",
                            "@5\n",
                            "+-1 tap A\n",
                            "wait\n",
                            "wait -2\n",
                            "jump 1 2\n",
                            "quit 300\n",
                            "waitfor\n",
                            "tap 1 2 3\n",
                            "repeat 0\nend\n",
                            "repeat 2 while A\nend\n",
                            "end\n",
                            "repeat 2\ntap A\n",
                            "+1 repeat 2\nend\n",
                            "key\n",
                            "key ab\n",
                            "key ?\n",
                            "type\n",
                            "type a b\n"}) {
        // Without this, the message of an earlier round would satisfy the check for the current
        // one.
        engine::Log::Clear();
        EXPECT_FALSE(Root::Get().RunScript(std::string("tap Go_Btn\n") + bad, "bad")) << bad;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "input script bad line 2")) << bad;
    }
    // The good first line must not have been installed or run either: a refused text leaves no
    // script behind.
    EXPECT_EQ(Root::Get().script(), nullptr);
    EXPECT_FALSE(RunScriptFile(resourcesDir() / "none.txt"));
    // Carriage returns, blank lines and comments are accepted in a file. WriteResource writes in
    // binary mode, so the line ends reach the parser as given.
    WriteResource(resourcesDir(), "ok.txt", "tap Go_Btn\r\n\r\n# done\r\n");
    EXPECT_TRUE(RunScriptFile(resourcesDir() / "ok.txt"));
    eng().StepFrame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
