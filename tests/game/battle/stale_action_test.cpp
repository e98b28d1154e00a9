// Delayed work of a battle that has ended does nothing, even when its pooled block already serves
// again.
#include "battle/Enemies.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

class StaleActionTest : public BattleTest {};

TEST_F(StaleActionTest, ARangedAttackDueAfterAGiveUpLeavesTheReusedBlockAlone) {
    ASSERT_TRUE(EnterBattle(1, 101));
    Board()->CleanerAll();
    auto archer = Board()->CreateBlock(1002, 1, {0, 6});  // a ranged enemy on the bottom row
    ASSERT_TRUE(std::dynamic_pointer_cast<EnemyRemote>(archer));
    // Its attack ends 0.5 s of real time later, by leaving the board from row 6.
    archer->OnAttack();
    // The player gives up at once; at double speed the give-up's 0.5 s pass first.
    eng().clock().SetTimeScale(2);
    Level()->GiveUp();
    ASSERT_TRUE(eng().StepUntil([&] { return eng().world().ActiveSceneName() == "MainMenu_UI"; }, 25));
    EXPECT_TRUE(archer->Recycled);
    auto reused = Board()->CreateBlock(1002, 1, {0, 6});
    ASSERT_EQ(reused, archer) << "the pool hands the same ranged enemy out again";
    eng().StepFrames(40);  // past the old attack's end
    EXPECT_FALSE(reused->Recycled);
    ASSERT_EQ(Board()->AllBlocks.size(), 1u);
    EXPECT_EQ(Board()->AllBlocks[0], reused);
}

}  // namespace
}  // namespace battle_test
