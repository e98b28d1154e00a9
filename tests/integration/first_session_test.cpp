// A new player's first session played by tests/scripts/chapter0.script, as scripts/play plays
// it headless: the press on Start, the login, chapter 0 with the bonus choices taken and the
// tutorial's steps answered, to the battle's one report, whose items are the battle's tally.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/DropItemManager.h"
#include "battle/GuideManager.h"
#include "battle/LevelManager.h"
#include "engine/ui/package.h"
#include "integration/startup_fixture.h"

namespace integration {
namespace {

using test_server::Json;

class FirstSessionTest : public StartUpTest {};

TEST_F(FirstSessionTest, TheScriptPlaysTheTutorialChapterToItsReport) {
    UsePlayerState(PlayerKind::New);
    StartTheGame();
    ASSERT_TRUE(
        engine::ui::RunScriptFile(testing_support::SourceDir() / "tests" / "scripts" / "chapter0.script"));

    auto* level = LevelManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return eng().world().ActiveSceneName() == "GameMain"; }, 30 * 60));
    EXPECT_EQ(level->CurSectionId, 0) << "a new player starts in the tutorial chapter";
    EXPECT_TRUE(GuideManager::Instance()->IsGuide());
    // The battle needs no network until its report: its frames run without waiting.
    for (int i = 0; i < 300 * 60 && !level->IsGameOver; ++i) eng().StepFrame();
    ASSERT_TRUE(level->IsGameOver) << "the chapter did not end";
    ASSERT_TRUE(StepUntil([&] { return !server->FramesNamed("CSBattleOverReq").empty(); }, 10 * 60));
    StepFrames(60);

    // The script answered the tutorial: every step before the third shot by a tap that reached
    // the overlay, and wave 5's step by a touch; it never waited in vain.
    auto* script = engine::ui::Root::Get().script();
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(script->failed());
    int closes = 0;
    for (const auto& e : engine::Log::Entries()) {
        closes += e.text.find(": tap Guide_Panel/Close_Btn") != std::string::npos;
        EXPECT_EQ(e.text.find("'Guide_Panel/Close_Btn' did not reach it"), std::string::npos) << e.text;
    }
    EXPECT_EQ(closes, 6) << "steps 1 to 6";
    EXPECT_EQ(GuideManager::Instance()->CurGuideStep, 7) << "wave 5 showed its step";
    EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("Guide_Panel"));

    // One report; its items are the tally of the battle's drops, in the order they first dropped.
    const auto reports = server->FramesNamed("CSBattleOverReq");
    ASSERT_EQ(reports.size(), 1u);
    const Json& r = reports[0].body;
    EXPECT_EQ(r["IsWin"], level->IsWin ? 1 : 0);
    EXPECT_EQ(r["Tier"], level->CurLevelIdx - 1);
    const auto& tally = DropItemManager::Instance()->CurAllDropItems;
    ASSERT_EQ(r["ItemInfoList"].size(), tally.size());
    size_t i = 0;
    for (const auto& [id, num] : tally) {
        EXPECT_EQ(r["ItemInfoList"][i]["Id"], id);
        EXPECT_EQ(r["ItemInfoList"][i]["Num"], num);
        ++i;
    }
    ExpectOnlyOfferedItems(r, 0);
}

}  // namespace
}  // namespace integration
