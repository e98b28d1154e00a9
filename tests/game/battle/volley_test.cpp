// The hero's volley: when each ball leaves, the attack's timer with its speed-up and recall
// button, and the one end of the attack however the balls go.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/Bullet.h"
#include "battle/BulletBase.h"
#include "battle/FightUI_Panel.h"
#include "engine/physics/rigidbody2d.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

constexpr int32_t kNormal = 310000;

class VolleyTest : public BattleTest {
  public:
    // A battle at the hero's turn with one enemy far from the balls' way, so that its end does
    // not recall them.
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_TRUE(EnterBattle(1, 101));
        Board()->CleanerAll();
        enemy = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, {0, 0}));
        ASSERT_TRUE(enemy);
        enemy->EnemyAttr.HpCur = 1000000;
    }
    BulletManager* Balls() { return BulletManager::Instance(); }
    FightUI_Panel* Hud() { return UIManager::Instance()->GetUI<FightUI_Panel>(); }
    engine::Vector3 Muzzle() {
        return PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 1, 0};
    }
    // Holds every listed ball where it is, so that none lands while the timer runs.
    void Freeze() {
        for (const auto& b : Balls()->AllPlayerBullets) b->GetBullet()->SetRigidbody2DEnable(false);
    }
    // Steps until the volley's last ball has left.
    void FireAll() {
        ASSERT_TRUE(eng().StepUntil([&] { return Balls()->IsAttackTimerRunning(); }, 60 * 5));
    }
    // Steps `frames` frames, calling `probe` after each, and counts the turn machine's entries
    // into PlayerAtkEnd (one already made counts).
    int AttackEnds(int frames, const std::function<void()>& probe = nullptr) {
        int ends = Level()->CurState() == LevelState::PlayerAtkEnd ? 1 : 0;
        LevelState seen = Level()->CurState();
        for (int i = 0; i < frames; ++i) {
            eng().StepFrame();
            if (probe) probe();
            if (Level()->CurState() != seen && Level()->CurState() == LevelState::PlayerAtkEnd) ++ends;
            seen = Level()->CurState();
        }
        return ends;
    }
    std::shared_ptr<EnemyBase> enemy;
};

TEST_F(VolleyTest, TenBallsLeaveAtTheirTimesAndTheCountRunsDown) {
    std::vector<int32_t> ids(10, kNormal);
    std::vector<std::string> counts;  // every ball count the HUD showed since, in order
    std::string last = Hud()->PlayerBulletNum->text();
    Balls()->CreateAllBullets(Muzzle(), {0, 1, 0}, ids);
    ASSERT_EQ(Balls()->AllPlayerBullets.size(), 10u) << "made at once, fired later";
    EXPECT_FLOAT_EQ(Balls()->FireRate(), 0.12f);
    EXPECT_TRUE(Balls()->AllPlayerBullets.front()->IsFirstBullet);
    EXPECT_TRUE(Balls()->AllPlayerBullets.back()->IsLastBullet);
    const auto balls = Balls()->AllPlayerBullets;
    std::vector<int64_t> firedAt(balls.size(), -1);
    bool timerBeforeLast = false;
    for (int frame = 0; frame < 90; ++frame) {
        eng().StepFrame();
        if (Hud()->PlayerBulletNum->text() != last) counts.push_back(last = Hud()->PlayerBulletNum->text());
        for (size_t i = 0; i < balls.size(); ++i)
            if (firedAt[i] < 0 && balls[i]->GetObj()->activeSelf()) firedAt[i] = eng().clock().FrameCount();
        if (firedAt.back() < 0 && Balls()->IsAttackTimerRunning()) timerBeforeLast = true;
    }
    // Each ball leaves in the first frame at least 0.12 s x its slot after the volley was
    // scheduled, the first in the frame after: at 0, 0.12, 0.24 ... 1.08 s.
    std::vector<int64_t> fromFirst;
    for (int64_t f : firedAt) fromFirst.push_back(f - firedAt.front());
    EXPECT_EQ(fromFirst, (std::vector<int64_t>{0, 7, 14, 21, 28, 35, 43, 50, 57, 64}));
    EXPECT_EQ(counts, (std::vector<std::string>{"X9", "X8", "X7", "X6", "X5", "X4", "X3", "X2", "X1", ""}))
        << "0 shows nothing";
    EXPECT_FALSE(timerBeforeLast) << "the attack's timer starts with the last ball";
    EXPECT_FALSE(Balls()->IsCurFiring());
}

TEST_F(VolleyTest, TheSpeedUpReachesOnlyTheBallsListedThenAndTheRecallButtonComesFirst) {
    Balls()->CreateAllBullets(Muzzle(), {0, 1, 0}, {kNormal, kNormal, kNormal});
    FireAll();
    Freeze();
    const auto early = Balls()->AllPlayerBullets;
    // The sample constants: the button after 4 s, the speed-up (x2) after 8 s.
    ASSERT_FLOAT_EQ(Balls()->MaxBulletAttackCanResaveTime(), 4);
    ASSERT_FLOAT_EQ(Balls()->MaxBulletAttackUpSpeedTime(), 8);
    StepSeconds(3.9);
    EXPECT_FALSE(Hud()->ReCycle_Btn->visible());
    StepSeconds(0.2);
    EXPECT_TRUE(Hud()->ReCycle_Btn->visible());
    EXPECT_FALSE(Balls()->IsBulletUpSpeed());
    StepSeconds(4);
    ASSERT_TRUE(Balls()->IsBulletUpSpeed());
    for (const auto& b : early) EXPECT_FLOAT_EQ(b->GetBullet()->FlySpeed(), 24);
    // A ball an effect adds afterwards flies at its own speed.
    Balls()->AddFirePlayerBullet(kNormal, Muzzle(), {0, 1, 0}, nullptr);
    const auto extra = Balls()->AllPlayerBullets.back();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(extra->GetBullet()->FlySpeed(), 12);
    EXPECT_NEAR(extra->GetBullet()->Body()->velocity().Length(), 12, 1e-3);
    EXPECT_EQ(Balls()->AllPlayerBullets.size(), 4u) << "the extra ball belongs to the attack";
}

TEST_F(VolleyTest, RecallsAndTheLastRemovalEndTheAttackOnce) {
    struct Case {
        const char* name;
        void (*end)(VolleyTest&);
    };
    const Case cases[] = {
        // The board empties: 0.5 s later every ball is recalled, and the recalled balls are then
        // removed one by one.
        {"the board empties", [](VolleyTest& t) { t.enemy->DoHurt(2000000, 1, true, false); }},
        {"the recall button",
         [](VolleyTest& t) {
             t.StepSeconds(4.2);
             ASSERT_TRUE(t.Hud()->ReCycle_Btn->visible());
             t.Hud()->ReCycle_Ball();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EnterBattle(1, 101));
        Board()->CleanerAll();
        enemy = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, {0, 0}));
        enemy->EnemyAttr.HpCur = 1000000;
        Balls()->CreateAllBullets(Muzzle(), {0, 1, 0}, {kNormal, kNormal, kNormal});
        FireAll();
        Freeze();
        c.end(*this);
        EXPECT_EQ(AttackEnds(60 * 2), 1);
        EXPECT_TRUE(Balls()->AllPlayerBullets.empty());
        EXPECT_TRUE(Balls()->BulletObjDic.empty());
        EXPECT_FALSE(Balls()->IsAttackTimerRunning());
    }
}

TEST_F(VolleyTest, AVolleyEndsWithItsLastBallHoweverTheBallsGo) {
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        engine::Vector3 dir;
        bool heroMoves;
    };
    const Case cases[] = {
        // No balls: nothing flies and the attack ends at once.
        {"an empty list", {}, {0, 1, 0}, false},
        // No direction: straight up, back down on the line, home; the hero walks to it.
        {"a zero direction flies straight up", {kNormal}, {0, 0, 0}, true},
        // Downward: it lands at once and flies home.
        {"fired downward", {kNormal}, {0.3f, -1, 0}, true},
        // A ball that cannot be made keeps its slot; the volley still ends with the other.
        {"an id without a row", {999999, kNormal}, {0, 1, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EnterBattle(1, 101));
        Board()->CleanerAll();
        enemy = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, {0, 0}));
        const float heroX = PlayerBattleManager::Instance()->GetPlayerCurPos().x;
        Balls()->CreateAllBullets(Muzzle(), c.dir, c.ids);
        bool wentUp = false;
        EXPECT_EQ(
            AttackEnds(60 * 4,
                       [&] {
                           for (const auto& b : Balls()->AllPlayerBullets)
                               if (auto* body = b->GetBullet()->Body();
                                   body && body->velocity().y > 11.9f && std::abs(body->velocity().x) < 1e-3f)
                                   wentUp = true;
                       }),
            1);
        if (c.dir.Length() == 0) {
            EXPECT_TRUE(wentUp);
        }
        EXPECT_TRUE(Balls()->AllPlayerBullets.empty());
        const float movedBy = PlayerBattleManager::Instance()->GetPlayerCurPos().x - heroX;
        if (!c.heroMoves) {
            EXPECT_EQ(movedBy, 0);
        }
    }
}

TEST_F(VolleyTest, ABallBeyondTheFieldIsGoneWithoutFlyingHome) {
    Balls()->CreateAllBullets(Muzzle(), {0, 1, 0}, {kNormal});
    FireAll();
    Freeze();
    auto ball = Balls()->AllPlayerBullets.front();
    const auto hero = PlayerBattleManager::Instance()->GetPlayerCurPos();
    ball->GetObj()->SetWorldPosition({17.5f, 0, 0});
    EXPECT_EQ(AttackEnds(30), 1);
    EXPECT_TRUE(ball->Recycled);
    EXPECT_EQ(Balls()->FirstBulletPos(), (engine::Vector3{}));
    EXPECT_EQ(PlayerBattleManager::Instance()->GetPlayerCurPos().x, hero.x);
}

TEST_F(VolleyTest, TheFirstBallBackWhileTheVolleyFiresMovesTheHeroWhenTheLastLeaves) {
    std::vector<int32_t> ids(10, kNormal);
    // Straight down: each ball lands at once, the first one during the volley.
    Balls()->CreateAllBullets(Muzzle() + engine::Vector3{1.5f, 0, 0}, {0, -1, 0}, ids);
    const float heroX = PlayerBattleManager::Instance()->GetPlayerCurPos().x;
    ASSERT_TRUE(eng().StepUntil([&] { return Balls()->FirstBulletPos().SqrLength() > 0; }, 60));
    EXPECT_TRUE(Balls()->IsCurFiring());
    StepSeconds(0.3);
    EXPECT_EQ(PlayerBattleManager::Instance()->GetPlayerCurPos().x, heroX)
        << "not before the last ball leaves";
    const float landedX = Balls()->FirstBulletPos().x;
    FireAll();
    StepSeconds(0.6);
    EXPECT_NEAR(PlayerBattleManager::Instance()->GetPlayerCurPos().x, landedX, 1e-3);
}

}  // namespace
}  // namespace battle_test
