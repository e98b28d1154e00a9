// The battle scene as the templates build it: the paths the battle looks up, a field that fits
// the board, and a battle that runs through its first turns without a complaint in the log.
#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/Bullet.h"
#include "battle/PlayerBattleManager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

class BattleSceneTest : public BattleTest {};

TEST_F(BattleSceneTest, TheTemplatesBuildTheSceneAndABattleRunsQuietly) {
    ASSERT_TRUE(EnterBattle(1, 101, {{1, 100}}, {{2102, 1}}, LevelState::PlayerAtk));
    for (const char* path : {"Main/BlockRoot", "Main/PlayerPos", "Main/EffecttRoot", "Main/DropItemRoot",
                             "Main/BulletRoot", "Main/LeftLimit", "Main/RightLimit", "Main/WallLeft",
                             "Main/WallRight", "Main/WallTop", "Main/Destroy", "BG", "Main Camera"})
        EXPECT_TRUE(FindScenePath(path)) << path;
    // Three turns, the volley ended at once each time.
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(eng().StepUntil([&] { return PlayerBattleManager::Instance()->IsCanFire; }, 60 * 10));
        Level()->PlayerAttackOver();
        ASSERT_TRUE(eng().StepUntil([&] { return Level()->CurState() == LevelState::PlayerReady; }, 60 * 10));
    }
    for (const auto& e : engine::Log::Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.text;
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

namespace battle_test {
namespace {

TEST_F(BattleSceneTest, ABallFiredUpwardBouncesInsideTheField) {
    ASSERT_TRUE(EnterBattle(1, 101));
    engine::Physics2D::SetBounceThreshold(0);
    const auto left = FindScenePath("Main/WallLeft")->WorldPosition().x + 0.25f;
    const auto right = FindScenePath("Main/WallRight")->WorldPosition().x - 0.25f;
    const auto top = FindScenePath("Main/WallTop")->WorldPosition().y - 0.25f;
    const auto bottom = FindScenePath("Main/Destroy")->WorldPosition().y - 0.15f;
    std::vector<engine::ObjectRef> balls;
    const float angles[] = {-60, -20, 5, 35, 70};  // degrees from straight up
    for (float a : angles) {
        auto ball =
            ObjectPoolManager::Instance()->RequestObj("Bullet_Normal", FindScenePath("Main/BulletRoot"));
        ASSERT_TRUE(ball);
        ball->SetWorldPosition(PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 1, 0});
        ball->SetActive(true);
        auto* body = ball->GetComponent<engine::Rigidbody2D>();
        ASSERT_TRUE(body);
        body->SetSimulated(true);
        const float r = a * engine::kDeg2Rad;
        body->SetVelocity({12 * std::sin(r), 12 * std::cos(r)});
        ball->GetComponent<Bullet>()->SetBulletSpeed(12);  // a bare object: no ball of the manager
        balls.push_back(ball);
    }
    for (int frame = 0; frame < 600; ++frame) {
        eng().StepFrame();
        for (auto& ball : balls) {
            const auto p = ball->WorldPosition();
            ASSERT_TRUE(p.x > left && p.x < right && p.y < top && p.y > bottom)
                << "a ball left the field at (" << p.x << ", " << p.y << ") in frame " << frame;
        }
    }
    for (auto& ball : balls)
        EXPECT_GT(ball->GetComponent<engine::Rigidbody2D>()->velocity().Length(), 1.0f) << "still bouncing";
}

}  // namespace
}  // namespace battle_test
