// The hero's hit points: healing props, damage and death, and the share of the maximum kept when
// a turn's reset brings back the server's stats.
#include <algorithm>
#include <string>

#include "battle/BattleEffectManager.h"
#include "battle/FightUI_Panel.h"
#include "engine/anim/animator.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

// Every test starts inside a running battle, writes the hero's live stats directly through a
// reference, calls one hero action and reads the result back from the stats, the HUD or the scene.
// Visuals and damage numbers are counted from what is up at that moment, so the counts depend on
// how much time a test has stepped. Because stats and pools carry over between calls, the order of
// steps inside a test matters, and the damage cases enter the battle anew each time.
class HeroTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_TRUE(EnterBattle(1, 101));
    }
    PlayerBattleManager* Hero() { return PlayerBattleManager::Instance(); }
    RoleInfo& Stats() { return Hero()->curPlayerAttr.CurInfo; }
    size_t Shown(const std::string& visual) {
        const auto& all = BattleEffectManager::Instance()->AllEffects;
        return static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [&](const auto& e) { return e->EffectName() == visual; }));
    }
    FightUI_Panel* Hud() { return UIManager::Instance()->GetUI<FightUI_Panel>(); }
    // Damage numbers floating now: those made less those back in the pool.
    size_t NumbersUp() { return static_cast<size_t>(Hud()->HurtTextMade) - Hud()->HurtTextQuene.size(); }
};

TEST_F(HeroTest, HealingPropsHealEveryTimeButShowTheirVisualOncePerThreeSeconds) {
    // GlobalData 5 is 3000: a prop heals Rec plus 30 % of the maximum.
    Stats().Mhp = 1000;
    // One prop gives 20 + 30 % of 1000 = 320, so 400 becomes 720 and the bar stands at 72 percent.
    // From 900 the sum would be 1220, which is held at 1000.
    Stats().Hp = 400;
    Stats().Rec = 20;
    Hero()->UseBloodReturningProps();
    EXPECT_EQ(Stats().Hp, 720);
    EXPECT_EQ(Hud()->PlayerXuetiao->Text->text(), "720");
    EXPECT_DOUBLE_EQ(Hud()->PlayerXuetiao->Bar->value(), 72);
    Stats().Hp = 900;
    Hero()->UseBloodReturningProps();
    EXPECT_EQ(Stats().Hp, 1000) << "never above the maximum";
    EXPECT_EQ(Shown("Effect_HuiFu"), 1u);
    StepSeconds(3.1);
    // The hero is already full here, so the visual appears even when there is nothing left to
    // heal. Both visuals are counted because the first is only about 3.1 s old.
    Hero()->UseBloodReturningProps();
    EXPECT_EQ(Shown("Effect_HuiFu"), 2u) << "the latch is over after 3 s (the first visual lives 5 s)";
    // Box drops show theirs the same way and change no counter.
    const int32_t boxes = Hero()->CurCanOpenBoxNum;
    Hero()->GetBoxProps();
    Hero()->GetBoxProps();
    EXPECT_EQ(Shown("Effect_WenHao"), 1u);
    EXPECT_EQ(Hero()->CurCanOpenBoxNum, boxes);
}

TEST_F(HeroTest, DamageAndDeath) {
    struct Case {
        const char* name;
        int32_t invincible, hp, hurt;
        int32_t hpAfter;
        bool numberShown, dies;
    };
    const Case cases[] = {
        {"a hit", 0, 300, 40, 260, true, false},
        {"invincible: nothing at all", 1, 300, 40, 300, false, false},
        {"only exactly 1 protects", 2, 300, 40, 260, true, false},
        {"a killing hit", 0, 10, 15, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh battle per case clears the game-over flag and the hit points of the case before.
        ASSERT_TRUE(EnterBattle(1, 101));
        // Reports are counted from the sent messages, so older ones must not remain.
        sent->clear();
        Hero()->curPlayerAttr.Invincible = c.invincible;
        Stats().Hp = c.hp;
        // Only the difference counts, as numbers from earlier hits may still be floating.
        const size_t numbersUp = NumbersUp();
        Hero()->DoHurt(c.hurt, 1);
        EXPECT_EQ(Stats().Hp, c.hpAfter);
        EXPECT_EQ(NumbersUp() - numbersUp, c.numberShown ? 1u : 0u);
        EXPECT_EQ(Level()->IsGameOver, c.dies);
        if (!c.dies) continue;
        auto* body = Hero()->PlayerObj()->FindInChildren("Player/Root/Body");
        EXPECT_TRUE(body->GetComponent<engine::Animator>()->GetBool("IsDie"));
        // A second hit while the loss waits counts but starts nothing.
        Hero()->DoHurt(15, 1);
        // The killing hit took 10 - 15 up to 0, but a hit after death is subtracted plainly: 0 -
        // 15 = -15.
        EXPECT_EQ(Stats().Hp, -15);
        // The loss is reported between 2.4 s and 2.6 s after the killing hit, and once only,
        // although two hits landed.
        StepSeconds(2.4);
        EXPECT_TRUE(Reports().empty());
        StepSeconds(0.2);
        ASSERT_EQ(Reports().size(), 1u);
        EXPECT_EQ(Reports()[0].IsWin, 0);
    }
}

TEST_F(HeroTest, ATurnsResetKeepsTheShareOfTheMaximum) {
    struct Case {
        const char* name;
        int32_t mhpBefore, hpBefore, serverMhp;
        int32_t hpAfter;
    };
    // The result is the new maximum divided by the old one, times the hit points, rounded up: 1000
    // / 1500 * 1001 = 667.3 gives 668. The order of the operations shows in single precision: 1000
    // / 900 is stored slightly too large, so 900 times it lands just above 1000 and becomes 1001,
    // whereas dividing the hit points by the old maximum first would give exactly 1000. An old
    // maximum of 0 skips the division and fills the hero.
    const Case cases[] = {
        {"a buff raised the maximum", 1500, 1001, 1000, 668},
        {"the share is rounded up", 1000, 1, 300, 1},
        {"a full hero stays full", 1500, 1500, 1000, 1000},
        {"no maximum to keep a share of", 0, 0, 1000, 1000},
        {"large values do not overflow", 2000000000, 2000000000, 2147483647, 2147483647},
        // The ratio and the product in single precision, then rounded up.
        {"900 to 1000, 27", 900, 27, 1000, 31},
        {"900 to 1000, 45", 900, 45, 1000, 51},
        {"900 to 1000, 9", 900, 9, 1000, 10},
        {"900 to 1000, full", 900, 900, 1000, 1001},
        {"300 to 1300, 27", 300, 27, 1300, 118},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoleInfo server;
        server.Atk = 55;
        server.Mhp = c.serverMhp;
        server.Hp = 12345;  // never read back during a battle
        server.Def = 7;
        // The server's stats must be stored before the reset, which takes the maximum, attack and
        // defence from them.
        PlayerMessageManager::Instance()->SetRoleInfo(server);
        Stats().Mhp = c.mhpBefore;
        Stats().Hp = c.hpBefore;
        // A value unlike the server's 55 proves that the reset replaces the attack.
        Stats().Atk = 999;
        Hero()->curPlayerAttr.Invincible = 1;
        Hero()->ReSetLevelData();
        EXPECT_EQ(Stats().Hp, c.hpAfter);
        EXPECT_EQ(Stats().Mhp, c.serverMhp);
        EXPECT_EQ(Stats().Atk, 55);
        EXPECT_EQ(Stats().Def, 7);
        EXPECT_EQ(Hero()->curPlayerAttr.Invincible, 1) << "kept";
    }
}

TEST_F(HeroTest, BallsStaySortedAndAnExchangeNeedsEnoughOfTheBall) {
    Hero()->curPlayerAttr.Bullets = {310000, 310001, 310001, 310001};
    // The hero holds no 310002, so the exchange is refused and the list stays as it was.
    EXPECT_FALSE(Hero()->ChangeBullet(310002, 1, 310000, 1));
    // Two of the three 310001 are paid for one 310002, which leaves one of each kind.
    EXPECT_TRUE(Hero()->ChangeBullet(310001, 2, 310002, 1));
    EXPECT_EQ(Hero()->curPlayerAttr.Bullets, (std::vector<int32_t>{310000, 310001, 310002}));
    // Both new balls go in before 310001 instead of at the end, which keeps the list in ascending
    // order.
    Hero()->AddBullet(310000, 2);
    EXPECT_EQ(Hero()->curPlayerAttr.Bullets, (std::vector<int32_t>{310000, 310000, 310000, 310001, 310002}));
}

TEST_F(HeroTest, AWalkKeepsHalfAUnitInsideTheLimitsAndANewOneReplacesIt) {
    auto* left = FindScenePath("Main/LeftLimit");
    auto* right = FindScenePath("Main/RightLimit");
    const float y = Hero()->GetPlayerCurPos().y;
    // The target lies 3 units beyond the limit and at another height; the walk stops 0.5 inside
    // the limit and ignores the height.
    Hero()->MovePlayerToPos({left->WorldPosition().x - 3, 5, 0}, nullptr);
    StepSeconds(0.6);
    EXPECT_NEAR(Hero()->GetPlayerCurPos().x, left->WorldPosition().x + 0.5f, 1e-4);
    EXPECT_EQ(Hero()->GetPlayerCurPos().y, y) << "along x only";
    bool first = false, second = false;
    Hero()->MovePlayerToPos({right->WorldPosition().x + 3, 0, 0}, [&] { first = true; });
    StepSeconds(0.2);
    // This starts 0.2 s into the walk to the right. The replaced walk drops its finish call for
    // good, so code that waits for such a call must expect that it may never come.
    Hero()->MovePlayerToPos({1, 0, 0}, [&] { second = true; });
    StepSeconds(0.6);
    EXPECT_NEAR(Hero()->GetPlayerCurPos().x, 1, 1e-4);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

}  // namespace
}  // namespace battle_test
