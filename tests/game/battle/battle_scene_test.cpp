// The battle scene as the templates build it: the paths the battle looks up, a field that fits
// the board, and a battle that runs through its first turns without a complaint in the log.
#include <algorithm>

#include "battle/PlayerBattleManager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

class BattleSceneTest : public BattleTest {};

TEST_F(BattleSceneTest, TheTemplatesBuildTheSceneAndABattleRunsQuietly) {
    ASSERT_TRUE(EnterBattle(1, 101, {{1, 100}}, {{2102, 1}}, LevelState::PlayerAtk));
    for (const char* path : {"Main/BlockRoot", "Main/PlayerPos", "Main/EffecttRoot", "Main/DropItemRoot", "Main/BulletRoot",
                             "Main/LeftLimit", "Main/RightLimit", "Main/WallLeft", "Main/WallRight", "Main/WallTop",
                             "Main/Destroy", "BG", "Main Camera"})
        EXPECT_TRUE(FindScenePath(path)) << path;
    // Three turns, the volley ended at once each time.
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(eng().StepUntil([&] { return PlayerBattleManager::Instance()->IsCanFire; }, 60 * 10));
        Level()->PlayerAttackOver();
        ASSERT_TRUE(eng().StepUntil([&] { return Level()->CurState() == LevelState::PlayerReady; }, 60 * 10));
    }
    for (const auto& e : engine::Log::Entries())
        EXPECT_EQ(e.level, engine::LogLevel::Info) << e.text;
    // Every block stands on its cell with its model's clips, under the block root.
    auto* root = FindScenePath("Main/BlockRoot");
    for (const auto& b : Board()->AllBlocks) {
        ASSERT_TRUE(b->GetObj());
        EXPECT_EQ(b->GetObj()->parent(), root);
        EXPECT_EQ(b->GetObj()->tag, "Block");
        EXPECT_TRUE(b->GetObj()->GetComponentInChildren<engine::SkeletonAnimation>());
        EXPECT_TRUE(b->GetObjEffectObj());
    }
    // The hero stands below the board, between the walls.
    auto* hero = PlayerBattleManager::Instance()->PlayerObj();
    ASSERT_TRUE(hero);
    const auto at = hero->WorldPosition();
    EXPECT_LT(at.y, BlockManager::GetBlockDisPosByGridPos({0, 6}, 1).y - 0.6f);
    EXPECT_GT(at.x, FindScenePath("Main/WallLeft")->WorldPosition().x);
    EXPECT_LT(at.x, FindScenePath("Main/WallRight")->WorldPosition().x);
}

}  // namespace
}  // namespace battle_test
