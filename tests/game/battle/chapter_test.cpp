// Chapter 1 played by the finger from its first turn to its end: a win and a loss each report
// once, a give-up reports nothing, and the same seed and shots make the same battle.
#include <string>
#include <vector>

#include "battle/BattleTrace.h"
#include "battle/FightUI_Panel.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

// Shots from straight up to either side, in turn.
const std::vector<float> kAngles = {-30, 20, -10, 40, 5};

class ChapterTest : public BattleTest {
  public:
    void Hero(int32_t atk, int32_t hp) {
        PlayerMessageManager::Instance()->SetRoleInfo(NeutralHero(atk, hp));
    }
    // Plays chapter 1 to its end and lets the ending run; the report or none.
    std::vector<CSBattleOverReq> Play() {
        EXPECT_TRUE(EnterBattle(1, 101, {{1, 200}}, {{2102, 1}}));
        EXPECT_TRUE(PlayToTheEnd(kAngles)) << "a turn never came";
        StepSeconds(5);
        return Reports();
    }
};

TEST_F(ChapterTest, AStrongHeroWinsAndAWeakOneLosesEachWithOneReport) {
    struct Case {
        const char* name;
        int32_t atk, hp;
        int32_t isWin;
    };
    const Case cases[] = {{"a hero whose every hit kills", 100000, 300, 1},
                          {"a hero the first attack kills", 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent->clear();
        Hero(c.atk, c.hp);
        const auto reports = Play();
        ASSERT_EQ(reports.size(), 1u);
        const auto& r = reports[0];
        EXPECT_EQ(r.IsWin, c.isWin);
        EXPECT_EQ(r.BattleId, 77);
        EXPECT_EQ(r.Tier, Level()->CurLevelIdx - 1);
        if (c.isWin) {
            EXPECT_EQ(r.Tier, Level()->MaxLevel()) << "every wave entered";
            EXPECT_EQ(r.MaxAtk, c.atk);
        } else {
            // Hits while the loss waits still count.
            EXPECT_LE(PlayerBattleManager::Instance()->curPlayerAttr.CurInfo.Hp, 0);
        }
    }
}

TEST_F(ChapterTest, AGiveUpReportsNothingAndGoesBackToTheMainMenu) {
    ASSERT_TRUE(EnterBattle(1, 101));
    ShootAt(10);
    StepSeconds(1);
    UIManager::Instance()->GetUI<FightUI_Panel>()->GiveUpCallBack();
    ASSERT_TRUE(eng().StepUntil([&] { return eng().world().ActiveSceneName() == "MainMenu_UI"; }, 60 * 5));
    StepSeconds(5);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(BulletManager::Instance()->AllPlayerBullets.empty());
    EXPECT_EQ(BattleTrace::Instance()->Reports(), 0);
}

TEST_F(ChapterTest, TwoRunsOfOneSeedMakeOneTrace) {
    Hero(45, 300);
    const auto first = Play();
    ASSERT_EQ(first.size(), 1u);
    const auto trace = BattleTrace::Instance()->Lines();
    const uint64_t hash = BattleTrace::Instance()->Hash();
    ASSERT_GT(trace.size(), 10u);
    // The same game on a fresh engine, joined a few frames later.
    RestartEngine();
    SetUpGame();
    sent->clear();
    Hero(45, 300);
    eng().StepFrames(7);
    const auto second = Play();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(BattleTrace::Instance()->Lines(), trace);
    EXPECT_EQ(BattleTrace::Instance()->Hash(), hash);
}

}  // namespace
}  // namespace battle_test
