// What a ball does when it touches something: counted enemy hits up to its limit, the push off a
// wall it reached almost horizontally, the landing, and an enemy projectile's hit on the hero.
#include <vector>

#include "battle/Bullet.h"
#include "battle/BulletBase.h"
#include "engine/physics/rigidbody2d.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

class BallContactTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_TRUE(EnterBattle(1, 101));
        Board()->CleanerAll();
    }
    BulletManager* Balls() { return BulletManager::Instance(); }
    // One fired hero ball of that row, held still so that only the contacts below reach it.
    std::shared_ptr<BulletBase> HeldBall(int32_t id) {
        const auto from = PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 1, 0};
        Balls()->CreateAllBullets(from, {0, 1, 0}, {id});
        eng().StepUntil([&] { return Balls()->IsAttackTimerRunning(); }, 60);
        if (Balls()->AllPlayerBullets.empty()) return nullptr;
        auto ball = Balls()->AllPlayerBullets.front();
        ball->GetBullet()->SetRigidbody2DEnable(false);
        return ball;
    }
    static void Touch(BulletBase& ball, engine::GameObject& other) {
        engine::Collision2D c;
        c.gameObject = &other;
        ball.GetBullet()->OnCollisionEnter2D(c);
    }
    std::shared_ptr<EnemyBase> Enemy(Vector2Int cell, bool invincible) {
        auto e = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, cell));
        e->EnemyAttr.HpCur = 1000000;
        e->EnemyAttr.Invincible = invincible ? 1 : 0;
        return e;
    }
};

TEST_F(BallContactTest, InvincibleEnemiesDoNotCountTowardsTheBallsHitLimit) {
    auto ball = HeldBall(310006);  // a bomb: removed at its third counted enemy hit
    ASSERT_TRUE(ball);
    ASSERT_EQ(ball->GetBullet()->MaxCollisionTime, 3);
    auto shield = Enemy({0, 0}, true);
    auto target = Enemy({2, 0}, false);
    auto stone = Board()->CreateBlock(101, 1, {4, 0});
    eng().StepFrame();  // contacts come after a step, which has put the blocks in the world
    for (int i = 0; i < 5; ++i) Touch(*ball, *shield->GetObj());
    Touch(*ball, *stone->GetObj());  // obstacles never count either
    EXPECT_EQ(ball->GetBullet()->CurCollisionTime(), 0);
    EXPECT_EQ(shield->EnemyAttr.HpCur, 1000000) << "an invincible enemy ignores the ball";
    EXPECT_TRUE(ball->IsSendCollect()) << "the first block contact is the collect step";
    // From below the enemy, so that the last hit is on its bottom side.
    ball->GetObj()->SetWorldPosition(target->GetObjPosition() - engine::Vector3{0, 1.5f, 0});
    Touch(*ball, *target->GetObj());
    Touch(*ball, *target->GetObj());
    EXPECT_FALSE(ball->Recycled);
    Touch(*ball, *target->GetObj());
    EXPECT_TRUE(ball->Recycled) << "gone at once, without flying home";
    EXPECT_EQ(target->EnemyAttr.HpCur, 1000000 - 3 * 32)
        << "three of the bomb's hits, 80% of the attack each";
    EXPECT_EQ(Balls()->FirstBulletPos(), (engine::Vector3{}));
    EXPECT_EQ(ball->CollectDir, 3);
    EXPECT_NEAR(ball->CollectPos.x, target->GetObjPosition().x, 1e-4);
    EXPECT_NEAR(ball->CollectPos.y, target->Collider()->bounds().min.y, 1e-4);
}

TEST_F(BallContactTest, ABallThatCrossedTheFieldAlmostHorizontallyGetsAVerticalPushAtTheWall) {
    auto ball = HeldBall(310000);
    ASSERT_TRUE(ball);
    auto* wall = FindScenePath("Main/WallRight");
    ASSERT_TRUE(wall);
    struct Case {
        const char* name;
        engine::Vector2 path;      // from the last contact to the wall
        engine::Vector2 velocity;  // as the bounce left it
        engine::Vector2 after;
    };
    const Case cases[] = {
        {"1 degree, going down", {7, -0.12f}, {-12, -0.2f}, {-12, -3}},
        {"1 degree, going up", {7, 0.12f}, {-12, 0.2f}, {-12, 3}},
        {"level, no vertical motion", {7, 0}, {-12, 0}, {-12, 3}},
        {"2.9 degrees", {7, 0.35f}, {-12, 0.5f}, {-12, 3}},
        {"3.1 degrees is steep enough", {7, 0.38f}, {-12, 0.5f}, {-12, 0.5f}},
        {"a steep path", {3, 2}, {-10, 6}, {-10, 6}},
    };
    auto* body = ball->GetBullet()->Body();
    const engine::Vector3 start{-3, -2, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A contact at the start of the path, then the wall at its end.
        auto stone = Board()->CreateBlock(101, 1, {0, 3});
        ball->GetObj()->SetWorldPosition(start);
        Touch(*ball, *stone->GetObj());
        Board()->CleanerAll();
        ball->GetObj()->SetWorldPosition(start + engine::Vector3{c.path.x, c.path.y, 0});
        body->SetVelocity(c.velocity);
        Touch(*ball, *wall);
        EXPECT_NEAR(body->velocity().x, c.after.x, 1e-4);
        EXPECT_NEAR(body->velocity().y, c.after.y, 1e-4);
    }
}

TEST_F(BallContactTest, OnlyTheHerosBallsLandAndAProjectileHurtsTheHeroItReaches) {
    auto* hero = PlayerBattleManager::Instance();
    auto archer = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1002, 1, {2, 3}));
    ASSERT_TRUE(archer);
    auto* line = FindScenePath("Main/Destroy");
    ASSERT_TRUE(line);
    const float heroX = hero->GetPlayerCurPos().x;
    // A projectile (even a solid one) that reaches the line below the hero just goes.
    auto shot =
        Balls()->CreateEnemyBullet(320000, archer->GetObjPosition(), {0.6f, -0.8f, 0}, archer.get(), nullptr);
    ASSERT_TRUE(shot);
    shot->Fire();
    shot->GetObj()->SetWorldPosition({heroX + 2, line->WorldPosition().y, 0});
    Touch(*shot, *line);
    EXPECT_TRUE(shot->Recycled);
    EXPECT_TRUE(Balls()->AllEnemyBullets.empty());
    EXPECT_EQ(Balls()->FirstBulletPos(), (engine::Vector3{}));
    StepSeconds(0.6);
    EXPECT_EQ(hero->GetPlayerCurPos().x, heroX);
    // One fired at the hero hurts it by its sender's attack when it gets there.
    const int32_t hp = hero->curPlayerAttr.CurInfo.Hp;
    const engine::Vector3 to =
        hero->GetPlayerCurPos() + engine::Vector3{0, 0.3f, 0} - archer->GetObjPosition();
    auto aimed =
        Balls()->CreateEnemyBullet(320000, archer->GetObjPosition(), to / to.Length(), archer.get(), nullptr);
    ASSERT_TRUE(aimed);
    aimed->Fire();
    ASSERT_TRUE(eng().StepUntil([&] { return aimed->Recycled; }, 60 * 5));
    EXPECT_EQ(hero->curPlayerAttr.CurInfo.Hp, hp - archer->EnemyAttr.Atk);
    // A hero's ball that lands is remembered and flies home.
    auto ball = HeldBall(310000);
    ASSERT_TRUE(ball);
    ball->GetObj()->SetWorldPosition({heroX + 1, line->WorldPosition().y, 0});
    Touch(*ball, *line);
    EXPECT_NEAR(Balls()->FirstBulletPos().x, heroX + 1, 1e-4);
    StepSeconds(0.2);
    EXPECT_TRUE(ball->Recycled);
}

}  // namespace
}  // namespace battle_test
