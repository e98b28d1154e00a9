// Chapter 1 played by the scripted finger of tests/scripts/chapter1.script, as the headless game
// plays it: a new player whom the test server starts at chapter 1, the script's press on Start,
// then its shots at fixed points whenever the hero may fire, to the battle's one report.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "battle/BattleTrace.h"
#include "battle/EffectManager.h"
#include "battle/LevelManager.h"
#include "engine/ui/package.h"
#include "integration/startup_fixture.h"
#include "player/PlayerMessageManager.h"

namespace integration {
namespace {

using test_server::Json;

class BattleScriptTest : public StartUpTest {};

TEST_F(BattleScriptTest, TheChapterScriptPlaysChapterOneToItsReport) {
    UsePlayerState(PlayerKind::New, 1);
    StartTheGame();
    ASSERT_TRUE(
        engine::ui::RunScriptFile(testing_support::SourceDir() / "tests" / "scripts" / "chapter1.script"));

    auto* level = LevelManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return eng().world().ActiveSceneName() == "GameMain"; }, 30 * 60));
    EXPECT_EQ(level->CurSectionId, 1) << "the server started the player at chapter 1";
    // The battle needs no network until its report: its frames run without waiting.
    for (int i = 0; i < 300 * 60 && !level->IsGameOver; ++i) eng().StepFrame();
    ASSERT_TRUE(level->IsGameOver) << "the chapter did not end";
    ASSERT_TRUE(StepUntil([&] { return !server->FramesNamed("CSBattleOverReq").empty(); }, 10 * 60));
    StepFrames(60);
    const auto reports = server->FramesNamed("CSBattleOverReq");
    ASSERT_EQ(reports.size(), 1u);
    const Json& r = reports[0].body;
    EXPECT_EQ(r["IsWin"], level->IsWin ? 1 : 0);
    EXPECT_EQ(r["Tier"], level->CurLevelIdx - 1);
    // The report's largest hit is the largest the effects dealt; a plain hit deals the hero's
    // attack, a critical one more.
    const auto* effects = EffectManager::Instance();
    EXPECT_GT(effects->HitsThisBattle(), 10);
    EXPECT_EQ(r["MaxAtk"], effects->MaxHitThisBattle());
    EXPECT_GE(r["MaxAtk"].get<int32_t>(), PlayerMessageManager::Instance()->BattleInfo().Atk);
    // Every turn the hero fired: a volley followed each chance to fire.
    const auto* trace = BattleTrace::Instance();
    int turns = 0, volleys = 0;
    for (const auto& line : trace->Lines()) {
        turns += line.rfind("turn ", 0) == 0;
        volleys += line.rfind("volley ", 0) == 0;
    }
    EXPECT_GT(turns, 10);
    EXPECT_GE(volleys, turns - 1) << "a winning volley ends the battle before its end is noted";
    EXPECT_EQ(trace->Reports(), 1);
    ExpectOnlyOfferedItems(r, 1);
}

}  // namespace
}  // namespace integration
