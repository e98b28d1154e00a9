// What a hit does: the damage formulas in single precision, the targets of the chain, row, column
// and area types on small boards, shots and visuals that leave later on real time and die with the
// battle, the ball and bonus types, and what a broken row does.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleEffectManager.h"
#include "battle/BuffManager.h"
#include "battle/BulletBase.h"
#include "battle/Effect.h"
#include "battle/EffectManager.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/table_rows.h"
#include "tables/ActorSkillData.h"
#include "tables/BounsData.h"
#include "tables/BuffData.h"
#include "tables/BulletData.h"
#include "tables/Columns.h"
#include "tables/DungeonsConfigData.h"
#include "tables/EffectData.h"
#include "tables/EquipmentData.h"
#include "tables/MonsterData.h"
#include "tables/MonsterSkill.h"
#include "tables/TalentsBigData.h"

namespace battle_test {
namespace {

// A row of EffectData for a test; the rest of the columns as the loader leaves them.
nlohmann::json EffectRow(int32_t id, int32_t type, const std::string& parm) {
    // nlohmann turns this into an object because each inner list is a pair that starts with a
    // string. Parm stays one comma-separated text, so a test can pass a list that is too short or
    // not numeric and leave the parsing to the code under test.
    return {{"id", id}, {"Type", type}, {"Parm", parm}, {"IsBullet", true}};
}

// Each test starts inside a running battle with an empty board and a neutral hero of attack 10, so
// a rate of 10000 deals 10 and expected losses can be worked out by hand. Enemies are placed by
// the tests themselves, then an effect is run on one of them and its HP, buffs or shots are read
// back.
class EffectsTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // battle that did not start.
        ASSERT_TRUE(EnterBattle(1, 101));
        // The chapter may have placed blocks of its own. Row, column, area and chain types pick
        // their targets from the board, so a leftover enemy would change who is hit.
        Board()->CleanerAll();
        auto& hero = Stats();
        hero = NeutralHero(10, 300);
    }
    // This is a reference to the battle's live attributes, not a copy: what a test writes here
    // counts from the next hit on.
    RoleInfo& Stats() { return PlayerBattleManager::Instance()->curPlayerAttr.CurInfo; }
    // The sample effects and these.
    static void AddEffects(const std::vector<nlohmann::json>& rows) {
        AddRows<DB::EffectData>("EffectData", rows);
    }
    // The default of 100000 HP is far above the hits dealt in these tests, so an enemy survives
    // and its loss can be read as 100000 minus HpCur. The result is null when the block was not
    // created as an enemy, which is why several callers assert it.
    std::shared_ptr<EnemyBase> Enemy(Vector2Int cell, int32_t hp = 100000) {
        auto e = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, cell));
        // Both values are set, so the enemy starts at a full share of its HP. A test that needs a
        // weakened one changes HpMax afterwards: 50 HP with HpMax 100 is a share of one half.
        if (e) e->EnemyAttr.HpCur = e->EnemyAttr.HpMax = hp;
        return e;
    }
    // The effect gets raw pointers, so the caller's shared_ptr has to outlive the call.
    static void Run(int32_t effectId, const std::shared_ptr<EnemyBase>& enemy, BulletBase* ball = nullptr) {
        EffectManager::Instance()->CreateEnemyEffect(effectId, enemy.get(), ball, true);
    }
    // Adds one for each listed visual with this name, so two copies of the same effect count as 2.
    static size_t Shown(const std::string& name) {
        size_t n = 0;
        for (const auto& e : BattleEffectManager::Instance()->AllEffects) n += e->EffectName() == name;
        return n;
    }
};

// Calls the static formulas directly with made-up heroes and balls, so neither the board nor a
// critical roll can influence the numbers.
TEST_F(EffectsTest, DamageFollowsTheFormulasInSinglePrecision) {
    using Ball = Effect::BallFacts;
    // One call of HeroDamage. A count of -1 means the hero's attack is the base; a count of 0 or
    // more in this table makes the base count x attack. Rates and factors are in ten-thousandths,
    // so 15000 is 1.5.
    struct Case {
        const char* name;
        RoleInfo hero;
        int32_t attr, rate, count;
        Ball ball;
        bool burning;
        int32_t expected;
    };
    // Each case gets its own neutral hero by value, so a factor changed for one case cannot leak
    // into the next.
    auto hero = [](int32_t atk, auto change) {
        RoleInfo h = BattleTest::NeutralHero(atk, 300);
        change(h);
        return h;
    };
    auto same = [](RoleInfo&) {};
    // In the first case attack 100 at rate 15000 gives 150, the normal-ball factor 1.2 makes it
    // 180 and the fire factor 1.1 makes it 198. The special ball takes 100 x 1.5 x 2 = 300. In the
    // attribute 7 case EdFire and EdDark are 0, so applying either by mistake would give 0 instead
    // of 100.
    const Case cases[] = {
        {"150 -> 150 -> 180 -> 180 -> 198",
         hero(100, [](RoleInfo& h) { h.EdNoMalBall = 12000, h.EdFire = 11000; }),
         2,
         15000,
         -1,
         {true, 310000, true, false},
         false,
         198},
        // 0.35f x 180 rounds to 63 in single precision; in double it is 62.99999... and floors to 62.
        {"a rate of 3500 on an attack of 180", hero(180, same), 1, 3500, -1, {}, false, 63},
        {"the ball-count base: 0.5 x 7 x 100", hero(100, same), 1, 5000, 7, {}, false, 350},
        {"the ball-count base is truncated: 0.3333 x 3 x 10", hero(10, same), 1, 3333, 3, {}, false, 9},
        {"a special ball, last of its volley",
         hero(100, [](RoleInfo& h) { h.EdSpBall = 15000, h.EdLastBall = 20000; }),
         1,
         10000,
         -1,
         {true, 310001, false, true},
         false,
         300},
        {"a burning enemy", hero(100, [](RoleInfo& h) { h.EdBurn = 12500; }), 1, 10000, -1, {}, true, 125},
        {"attributes 1 and 7 have no factor",
         hero(100, [](RoleInfo& h) { h.EdFire = h.EdDark = 0; }),
         7,
         10000,
         -1,
         {},
         false,
         100},
        {"dark", hero(100, [](RoleInfo& h) { h.EdDark = 5000; }), 6, 10000, -1, {}, false, 50},
        {"all damage scaled to nothing",
         hero(100, [](RoleInfo& h) { h.EdAll = 0; }),
         1,
         10000,
         -1,
         {},
         false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Floats near 63 lie about 0.000004 apart, so 0.35f x 180 = 62.999999 has 63 as its
        // nearest float. Moving any step of the formula to double would change this result by a
        // whole point.
        EXPECT_EQ(Effect::HeroDamage(c.hero, c.attr, c.rate, c.count, c.ball, c.burning), c.expected);
    }
    EXPECT_EQ(static_cast<int32_t>(std::floor(3500 / 10000.0 * 180)), 62)
        << "the case that tells the two apart";
    // 198 x 1.5 is exactly 297, so this case shows the factor alone; the next one, 1.5 raised to
    // 2, shows the rounding.
    EXPECT_EQ(Effect::CriticalDamage(198, 15000), 297);
    EXPECT_EQ(Effect::CriticalDamage(1, 15000), 2) << "rounded up";
    // 2000000000 x 2 does not fit in int32_t. The result has to be clamped before the conversion,
    // since converting an out-of-range float to an integer is undefined.
    EXPECT_EQ(Effect::CriticalDamage(2000000000, 20000), 2147483647) << "held at the top of the range";

    // The hero's side of an enemy's attack.
    RoleInfo target = NeutralHero(1, 300);
    target.Def = 30, target.MDef = 10, target.DefMob = 5, target.SdAll = 9000;
    target.LrDef = 20, target.DefBoss = 50;
    // A melee hit from an ordinary monster: 200 - 30 (Def) - 10 (MDef) - 5 (DefMob) = 155, and 155
    // x 0.9 = 139.5 is cut to 139.
    EXPECT_EQ(Effect::DamageToHero(target, 200, true, false, 10000), 139);
    // The defences add up to 45, more than the attack of 10, so the result is held at the minimum
    // of 1 rather than going negative.
    EXPECT_EQ(Effect::DamageToHero(target, 10, true, false, 10000), 1);
    // Ranged and boss: 200 - 30 (Def) - 20 (LrDef) - 50 (DefBoss) = 100, and 100 x 0.9 = 90. MDef
    // and DefMob take no part.
    EXPECT_EQ(Effect::DamageToHero(target, 200, false, true, 10000), 90)
        << "ranged and a boss: LrDef, DefBoss";
    target.Def = target.MDef = target.DefMob = 0, target.SdAll = 10000;
    // The same rate of 3500 on 180 as in the hero's table, with the defences at zero: this side
    // has to compute in single precision too, or it would give 62.
    EXPECT_EQ(Effect::DamageToHero(target, 180, true, false, 3500), 63);
}

// Runs whole effects on a placed enemy, so the critical roll, the floor of 1 and the battle's hit
// records are checked together with the formulas.
TEST_F(EffectsTest, EveryTargetRollsItsOwnCriticalHitAndTakesAtLeastOne) {
    AddEffects({EffectRow(990001, 101, "2,15000"), EffectRow(990002, 110, "1,10000")});
    auto a = Enemy({1, 1});
    ASSERT_TRUE(a);
    auto& hero = Stats();
    // EdNoMalBall is raised although Run passes no ball: the expected 165 is 150 x 1.1, so the
    // ball factor must stay out of a hit without a ball. With it the hit would be 198.
    hero.Atk = 100, hero.EdFire = 11000, hero.EdNoMalBall = 12000;
    // A critical chance of 10000 out of 10000 makes the roll certain; setting it to 0 further down
    // rules it out. Neither result depends on the random numbers.
    hero.Cri = 10000;
    Run(990001, a);
    EXPECT_EQ(a->EnemyAttr.HpCur, 100000 - 248) << "150 -> 165 with fire, critical: ceil(165 x 1.5)";
    // Two separate records take the same hit, the level's as a float and the effect manager's as
    // an integer. Both hold the damage after the critical factor, 248, not the 165 before it.
    EXPECT_EQ(LevelManager::Instance()->MaxHurt(), 248.0f);
    EXPECT_EQ(EffectManager::Instance()->MaxHitThisBattle(), 248);
    hero.Cri = 0;
    a->EnemyAttr.HpCur = 1000;
    Run(990001, a);
    EXPECT_EQ(a->EnemyAttr.HpCur, 1000 - 165);
    // The formula itself returns 0 here, as the table test above shows. The minimum of 1 is
    // applied when the hit lands on the enemy.
    hero.EdAll = 0;
    Run(990001, a);
    EXPECT_EQ(a->EnemyAttr.HpCur, 1000 - 165 - 1) << "a hit scaled to nothing still deals 1";
    // Alone in its column, the enemy takes the column's hit and its own.
    hero.EdAll = 10000, hero.Atk = 10;
    // With attack 10 at rate 10000 each of the two hits deals 10. EdFire is still 11000, but
    // attribute 1 has no factor, so it does not count.
    a->EnemyAttr.HpCur = 1000;
    Run(990002, a);
    EXPECT_EQ(a->EnemyAttr.HpCur, 1000 - 2 * 10);
}

// Seven enemies stand so that each shape reaches a different group of them, and the same board
// serves all cases.
TEST_F(EffectsTest, ChainsRowsColumnsAndAreasPickTheirTargetsOnTheBoard) {
    // The chain's link hits with the attack (10); the types' own hits with 100 (rate 100000).
    AddEffects({EffectRow(990010, 101, "1,10000"), EffectRow(990011, 103, "1,100000,3,990010"),
                EffectRow(990012, 115, "1,100000,3,990010"), EffectRow(990013, 107, "1,100000,1"),
                EffectRow(990014, 109, "1,100000"), EffectRow(990015, 110, "1,100000"),
                EffectRow(990016, 113, "1,100000"), EffectRow(990017, 111, "1,10000,1000"),
                EffectRow(990018, 112, "1,10000,1000")});
    // Two balls are held for the types with the ball-count base: rate 100000 gives 10 x 2 x 10 =
    // 200, against 10 x 10 = 100 for the attack base.
    PlayerBattleManager::Instance()->curPlayerAttr.Bullets = {310000, 310000};
    std::map<std::string, std::shared_ptr<EnemyBase>> at;
    // Cells are {column, row}. Range 1 around {3, 2} spans columns 2 to 4 and rows 1 to 3, which
    // takes in the two diagonal neighbours but not left, right, top or bottom. Those four share a
    // row or a column with the centre, and the diagonal ones share neither.
    const std::map<std::string, Vector2Int> cells = {
        {"centre", {3, 2}}, {"left", {0, 2}},   {"right", {5, 2}},    {"top", {3, 0}},
        {"bottom", {3, 5}}, {"upLeft", {2, 1}}, {"downRight", {4, 3}}};
    for (const auto& [name, cell] : cells) at[name] = Enemy(cell);
    auto lost = [&](const std::string& name) { return 100000 - at[name]->EnemyAttr.HpCur; };
    // The cases hit the same enemies one after another, so HP has to be restored first or losses
    // would add up.
    auto reset = [&] {
        for (auto& [name, e] : at) e->EnemyAttr.HpCur = 100000;
    };
    struct Case {
        const char* name;
        int32_t effect;
        std::map<std::string, int32_t> lost;  // the rest lose nothing
    };
    // The last two cases scale with the enemy's row: 10000 + 1000 x 2 = 12000 on attack 10 deals
    // 12, and 10000 + 1000 x 4 = 14000 deals 14. A mix-up of row and column would show, as the
    // centre is in column 3.
    const Case cases[] = {
        {"around, range 1, itself included", 990013, {{"centre", 100}, {"upLeft", 100}, {"downRight", 100}}},
        {"the row", 990014, {{"centre", 100}, {"left", 100}, {"right", 100}}},
        {"the column, and itself once more", 990015, {{"centre", 200}, {"top", 100}, {"bottom", 100}}},
        {"the row with the ball-count base", 990016, {{"centre", 200}, {"left", 200}, {"right", 200}}},
        {"rate 10000 + 1000 x row 2", 990017, {{"centre", 12}}},
        {"rate 10000 + 1000 x (6 - row 2)", 990018, {{"centre", 14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        Run(c.effect, at["centre"]);
        for (const auto& [name, e] : at) {
            // An enemy missing from the case's map must have lost exactly 0, so a shape that
            // reaches too far fails as well as one that misses a target.
            auto it = c.lost.find(name);
            EXPECT_EQ(lost(name), it == c.lost.end() ? 0 : it->second) << name;
        }
    }
    // The chains: every link takes the link's effect (the thunder type leaves its own enemy out,
    // the other does not), then the enemy takes the type's hit.
    for (int32_t effect : {990011, 990012}) {
        SCOPED_TRACE(effect);
        reset();
        // The expected targets come from the board's own chain search, asked before the effect
        // runs. This relies on the search giving the same chain again while the board is
        // unchanged.
        const auto chain = Board()->SelectConnectedTarget(3, at["centre"]->GridPos());
        // With fewer than two links no enemy other than the centre would have to be hit, and the
        // check would prove little about the chain.
        ASSERT_GE(chain.size(), 2u);
        Run(effect, at["centre"]);
        for (const auto& [name, e] : at) {
            int32_t expected = 0;
            // Each appearance in the chain counts, so an enemy listed twice would be expected to
            // lose 20. Links lose 10 each, from the link effect's rate of 10000.
            for (const auto& link : chain)
                if (link == e && !(effect == 990011 && e == at["centre"])) expected += 10;
            // Type 103 adds its own hit of 100 on the attack base; type 115 uses the ball count
            // and adds 10 x 2 x 10 = 200.
            if (name == "centre") expected += effect == 990011 ? 100 : 200;
            EXPECT_EQ(lost(name), expected) << name;
        }
    }
}

// Stops game time and steps real time, then reads how many shots have left at chosen moments. A
// second run followed by a reset shows that launches still waiting are dropped.
TEST_F(EffectsTest, DelayedShotsAndVisualsLeaveOnRealTimeAndDieWithTheBattle) {
    // Three aimed shots at the weakest enemy; a visual 2 s late.
    AddEffects({EffectRow(990020, 116, "1,10000,3,330000"),
                {{"id", 990021},
                 {"Type", 999},
                 {"Parm", ""},
                 {"DelayTime", 2},
                 {"StartEffect", "FX_Burn"},
                 {"MainEffect", "FX_Holy"}}});
    auto shooter = Enemy({0, 0});
    // 50 HP of 100 is a share of one half. The other two enemies are at full HP, so this one is
    // the clear target.
    auto weak = Enemy({4, 1}, 50);
    weak->EnemyAttr.HpMax = 100;
    auto strong = Enemy({2, 2});
    ASSERT_TRUE(shooter && weak && strong);
    auto* balls = BulletManager::Instance();
    Eng().clock().SetTimeScale(0);  // game time stands still; the shots keep real time
    Run(990020, shooter);
    EXPECT_TRUE(balls->AllEnemyBullets.empty()) << "the first leaves 0.05 s later";
    // The shots leave about 0.3 s apart: the first before 0.1 s, the second between 0.3 and 0.4 s,
    // the third between 0.6 and 0.7 s. Each pair is checked away from the moment of launch, so the
    // length of a frame does not matter.
    const std::pair<double, size_t> times[] = {{0.1, 1}, {0.3, 1}, {0.4, 2}, {0.6, 2}, {0.7, 3}};
    double at = 0;
    for (const auto& [t, n] : times) {
        // The table holds times since the effect ran, so the step is the difference to the
        // previous one.
        StepSeconds(t - at);
        at = t;
        EXPECT_EQ(balls->AllEnemyBullets.size(), n) << "at " << t << " s";
    }
    ASSERT_FALSE(balls->AllEnemyBullets.empty());
    EXPECT_EQ(balls->AllEnemyBullets[0]->TargetEnemy(), weak.get());
    EXPECT_EQ(weak->GetObj()->tag, "EnemyBulletTarget") << "the projectile locks its target";
    // Each of the three shots adds one to the target's count while it is in flight; with game time
    // stopped none has landed to take it back.
    EXPECT_EQ(weak->CurTargetCount, 3);

    // The visual: the main one at once, the start one 2 s later at the place of the moment.
    Run(990021, strong);
    EXPECT_EQ(Shown("FX_Holy"), 1u);
    EXPECT_EQ(Shown("FX_Burn"), 0u);
    // Slightly more than the DelayTime of 2, so the start visual has had its moment.
    StepSeconds(2.1);
    EXPECT_EQ(Shown("FX_Burn"), 1u);

    // A reset drops what is still to come.
    Run(990020, shooter);
    Run(990021, strong);
    StepSeconds(0.1);
    // Counted before the reset, because the reset empties the list.
    const size_t shots = balls->AllEnemyBullets.size();
    LevelManager::Instance()->ReSetGame();
    // Game time runs again, so a launch or visual tied to either clock would show up. Three
    // seconds cover both the last shot and the 2 s delay.
    Eng().clock().SetTimeScale(1);
    StepSeconds(3);
    EXPECT_EQ(shots, 4u) << "the first three, and the first of the second run";
    EXPECT_TRUE(balls->AllEnemyBullets.empty()) << "the two shots still to come never left";
    EXPECT_EQ(Shown("FX_Burn"), 0u) << "the late visual never came";
}

// Follows the hero's ball list through effects that add and exchange balls, then checks how many
// shots a random-target type fires with and without another enemy on the board.
TEST_F(EffectsTest, BallsBonusesAndShotsBetweenEnemies) {
    auto* hero = PlayerBattleManager::Instance();
    AddEffects({EffectRow(990030, 302, "2,310001,5"), EffectRow(990031, 117, "0,330000"),
                EffectRow(990032, 101, "1,10000")});
    // A bonus runs its effect with no enemy and no ball: a hit does nothing, balls are added.
    hero->curPlayerAttr.Bullets = {310000};
    EffectManager::Instance()->CreateEnemyEffect(990032, nullptr, nullptr, true);
    EffectManager::Instance()->CreateEnemyEffect(500202, nullptr, nullptr, true);  // one fire ball
    EXPECT_EQ(hero->curPlayerAttr.Bullets, (std::vector<int32_t>{310000, 310001}));
    EXPECT_TRUE(engine::Log::Contains("效果 ==>>>>> 增加子弹 ==>     310001    1"));
    // Two of the fire ball become five; with one held nothing changes.
    EffectManager::Instance()->CreatePlayerEffect(990030);
    // Type 302 with "2,310001,5" asks for two of ball 310001. One is held, so the exchange must
    // not take it either.
    EXPECT_EQ(hero->curPlayerAttr.Bullets, (std::vector<int32_t>{310000, 310001}));
    // Now three are held. The exchange removes two and adds five: 3 - 2 + 5 = 6 of ball 310001
    // behind the untouched 310000.
    hero->AddBullet(310001, 2);
    EffectManager::Instance()->CreatePlayerEffect(990030);
    EXPECT_EQ(hero->curPlayerAttr.Bullets,
              (std::vector<int32_t>{310000, 310001, 310001, 310001, 310001, 310001, 310001}));
    // A shot at one random other enemy: none alone, exactly one among several.
    auto* balls = BulletManager::Instance();
    Eng().clock().SetTimeScale(0);  // the shots stay where they leave
    auto alone = Enemy({0, 0});
    Run(990031, alone);
    // Aimed shots leave a little after the effect runs, so an empty list means something only
    // after this wait.
    StepSeconds(0.5);
    EXPECT_TRUE(balls->AllEnemyBullets.empty());
    Enemy({3, 0});
    Enemy({5, 1});
    Run(990031, alone);
    StepSeconds(0.5);
    EXPECT_EQ(balls->AllEnemyBullets.size(), 1u);
}

// Runs each type on a freshly built scene of three enemies and lets the case's own function check
// the outcome. What the cases share is the scene: a target, a weak enemy, a bystander, two buffs
// on each side and, where asked for, a ball.
TEST_F(EffectsTest, BuffBallShotAndSummonTypesChangeTheirTargetsAsTheirFormulasSay) {
    // Atk 10, rate 10000: a plain hit deals 10; the ball-count base with four balls and rate
    // 5000 deals 0.5 x 4 x 10 = 20.
    constexpr int32_t kPlain = 392001, kEnding = 392002, kEndBall = 310003;
    // Both buffs have LastTime -1, so they do not run out during a case, and with Coexistence 1
    // two copies are held side by side. The second one names effect 990059 as its end effect,
    // which would add ball 310003: that ball in the hero's list is the trace that an end effect
    // ran.
    AddRows<DB::BuffData>("BuffData",
                          {{{"id", kPlain}, {"Coexistence", 1}, {"StateOrEffect", 1}, {"LastTime", -1}},
                           {{"id", kEnding},
                            {"Coexistence", 1},
                            {"StateOrEffect", 1},
                            {"EffectIdEnd", 990059},
                            {"LastTime", -1}}});
    // Where a type takes a chance it is in ten-thousandths: 10000 is certain, and -1 never passes,
    // so no case depends on luck. In type 102 the chance and the buff come after attribute and
    // rate; type 105 deals no damage and starts with the chance.
    AddEffects({EffectRow(990050, 102, "1,10000,10000,392001"), EffectRow(990051, 102, "1,10000,-1,392001"),
                EffectRow(990052, 105, "10000,392001"), EffectRow(990053, 105, "-1,392001"),
                EffectRow(990054, 108, "1,10000,3,310001"), EffectRow(990055, 114, "1,5000,10000,392001"),
                EffectRow(990056, 118, "0,330000"), EffectRow(990057, 119, "1,5000"),
                EffectRow(990058, 120, "392002"), EffectRow(990059, 301, "1,310003"),
                EffectRow(990060, 401, "2,310002"), EffectRow(990061, 402, "3"),
                EffectRow(990062, 602, "5,330000"), EffectRow(990063, 701, "2,1001,0,392001,2"),
                EffectRow(990064, 701, "1,1001,0,392001,1")});
    auto* hero = PlayerBattleManager::Instance();
    auto* balls = BulletManager::Instance();
    Eng().clock().SetTimeScale(0);  // what is fired stays where it leaves
    // Holds the enemies and the ball by shared_ptr, so the checks can still read them if the
    // effect takes one off the board.
    struct World {
        std::shared_ptr<EnemyBase> target, weak, other;
        std::shared_ptr<BulletBase> ball;  // the effect's ball, when it has one
    };
    // Returns -1 when there is no buff manager, so a check for 0 copies fails instead of passing
    // on a missing one.
    auto heldBy = [](const std::shared_ptr<BuffManager>& mgr, int32_t id) {
        return mgr ? static_cast<int>(std::count_if(mgr->AllBuffs.begin(), mgr->AllBuffs.end(),
                                                    [id](const auto& b) { return b->BuffId == id; }))
                   : -1;
    };
    // The hero balls made after the effect's own: their ids, and each leaves from the hit
    // point moved by (-0.15, -0.15), turned left for even i and right for odd i.
    auto spread = [&](const World& w, size_t before, int32_t id, size_t n) {
        // The exact count also guards the indexing below. A failed ASSERT leaves just this lambda,
        // so the case's remaining checks still run.
        ASSERT_EQ(balls->AllPlayerBullets.size(), before + n);
        for (size_t i = 0; i < n; ++i) {
            const auto& b = balls->AllPlayerBullets[before + i];
            EXPECT_EQ(b->BulletId(), id);
            const auto dir = b->FireDir();
            // The upward part is fixed at 0.4 and the sideways part is checked as a range, 0.2 to
            // 0.8 on either side, because its size may differ from shot to shot.
            EXPECT_NEAR(dir.y, 0.4f, 1e-6);
            EXPECT_GE(std::fabs(dir.x), 0.2f);
            EXPECT_LE(std::fabs(dir.x), 0.8f);
            EXPECT_EQ(dir.x < 0, i % 2 == 0) << "shot " << i;
            const auto from = w.ball->CollectPos + engine::Vector3{-0.15f, -0.15f, 0};
            EXPECT_NEAR(b->GetObjPos().x, from.x, 1e-4);
            EXPECT_NEAR(b->GetObjPos().y, from.y, 1e-4);
        }
    };
    // heroSide picks the entry point the effect is started from, and withBall decides whether it
    // gets a ball. The function receives the number of hero balls before the effect, so it can
    // tell new ones from the effect's own.
    struct Case {
        const char* name;
        int32_t effect;
        bool heroSide, withBall;
        std::function<void(const World&, size_t ballsBefore)> expect;
    };
    // The functions capture by reference and are called while this test's locals are alive.
    // Expected HP is written as 1000 minus the hit, since the target starts each case at 1000.
    const Case cases[] = {
        {"102: a certain chance adds the buff, then the hit", 990050, false, false,
         [&](const World& w, size_t) {
             EXPECT_EQ(heldBy(w.target->BuffMgr, kPlain), 1);
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000 - 10);
         }},
        {"102: a chance of -1 never passes; the hit still lands", 990051, false, false,
         [&](const World& w, size_t) {
             EXPECT_EQ(heldBy(w.target->BuffMgr, kPlain), 0);
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000 - 10);
         }},
        {"105 on the enemies' side: the enemy's buff, no damage", 990052, false, false,
         [&](const World& w, size_t) {
             EXPECT_EQ(heldBy(w.target->BuffMgr, kPlain), 1);
             // The same row is used for both sides, so the receiver must follow from how the
             // effect was started and not from its parameters.
             EXPECT_EQ(heldBy(hero->BuffMgr, kPlain), 0);
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000);
         }},
        {"105 on the hero's side: the hero's buff", 990052, true, false,
         [&](const World& w, size_t) {
             EXPECT_EQ(heldBy(hero->BuffMgr, kPlain), 1);
             EXPECT_EQ(heldBy(w.target->BuffMgr, kPlain), 0);
         }},
        {"105: a failed chance adds nothing", 990053, false, false,
         [&](const World& w, size_t) { EXPECT_EQ(heldBy(w.target->BuffMgr, kPlain), 0); }},
        {"108: three spread shots of ball 310001 from the hit point, then the hit", 990054, false, true,
         [&](const World& w, size_t before) {
             spread(w, before, 310001, 3);
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000 - 10);
         }},
        {"108 without a ball: no shot, the hit", 990054, false, false,
         [&](const World& w, size_t before) {
             EXPECT_EQ(balls->AllPlayerBullets.size(), before);
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000 - 10);
         }},
        {"114: the ball-count hit, then the buff", 990055, false, false,
         [&](const World& w, size_t) {
             // Four balls are held in each case, so rate 5000 gives 0.5 x 4 x 10 = 20.
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000 - 20);
             EXPECT_EQ(heldBy(w.target->BuffMgr, kPlain), 1);
         }},
        {"118: one shot at the enemy with the lowest share of its HP", 990056, false, false,
         [&](const World& w, size_t) {
             StepSeconds(0.1);  // it leaves 0.05 s later
             ASSERT_EQ(balls->AllEnemyBullets.size(), 1u);
             // The weak enemy is at 100 of 1000, a tenth, while the target and the bystander are
             // full. The shot must go there although the effect was run on the target.
             EXPECT_EQ(balls->AllEnemyBullets[0]->TargetEnemy(), w.weak.get());
             EXPECT_EQ(balls->AllEnemyBullets[0]->SenderEnemy(), w.target.get());
             // The type itself deals no damage; that would come from the projectile landing, which
             // cannot happen while game time stands still.
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000);
         }},
        {"119: as 104, the ball-count hit", 990057, false, false,
         [&](const World& w, size_t) { EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000 - 20); }},
        {"120: the enemy's first buff of the id goes, without its end effect", 990058, false, false,
         [&](const World& w, size_t) {
             // The set-up gave two copies to the enemy and two to the hero. Removing both, or
             // taking one from the wrong side, would show in these two counts.
             EXPECT_EQ(heldBy(w.target->BuffMgr, kEnding), 1) << "one of the two";
             EXPECT_EQ(heldBy(hero->BuffMgr, kEnding), 2);
             // Ball 310003 would be here if removing the buff had triggered its end effect.
             EXPECT_EQ(
                 std::count(hero->curPlayerAttr.Bullets.begin(), hero->curPlayerAttr.Bullets.end(), kEndBall),
                 0);
         }},
        {"120 on the hero's side: the hero's", 990058, true, false,
         [&](const World& w, size_t) {
             EXPECT_EQ(heldBy(hero->BuffMgr, kEnding), 1);
             EXPECT_EQ(heldBy(w.target->BuffMgr, kEnding), 2);
             EXPECT_EQ(
                 std::count(hero->curPlayerAttr.Bullets.begin(), hero->curPlayerAttr.Bullets.end(), kEndBall),
                 0);
         }},
        {"401: two spread shots of ball 310002", 990060, false, true,
         [&](const World& w, size_t before) {
             spread(w, before, 310002, 2);
             EXPECT_EQ(w.target->EnemyAttr.HpCur, 1000);
         }},
        {"401 without a ball: nothing", 990060, false, false,
         [&](const World&, size_t before) { EXPECT_EQ(balls->AllPlayerBullets.size(), before); }},
        {"402: three spread shots of the ball's own id", 990061, false, true,
         [&](const World& w, size_t before) { spread(w, before, 310000, 3); }},
        {"602: a melee enemy fires nothing", 990062, false, false,
         [&](const World&, size_t) { EXPECT_TRUE(balls->AllEnemyBullets.empty()); }},
        {"701, pushed aside: two monsters with the buff, on free cells", 990063, false, false,
         [&](const World& w, size_t) {
             EXPECT_TRUE(engine::Log::Contains("效果 ==>>>>> 召唤N个怪物 ==>  1001    2"));
             std::vector<std::shared_ptr<EnemyBase>> made;
             // The summoned monsters are found by exclusion: whatever is on the board and not one
             // of the three enemies placed by the set-up.
             for (const auto& e : Enemies())
                 if (e != w.target && e != w.weak && e != w.other) made.push_back(e);
             ASSERT_EQ(made.size(), 2u);
             for (const auto& e : made) {
                 EXPECT_EQ(e->BlockId(), 1001);
                 EXPECT_EQ(heldBy(e->BuffMgr, kPlain), 1);
                 // Looking the cell up must give back this very monster. If two had been placed on
                 // one cell, the lookup would fail for at least one of them.
                 EXPECT_EQ(Board()->GetBlockByGridPos(e->GridPos()), e) << "on a cell of its own";
             }
             // The summoner must still be the block registered at its own position, so neither new
             // monster has taken its place in the grid.
             EXPECT_EQ(Board()->GetBlockByGridPos(w.target->GridPos()), w.target);
         }},
        {"701 in place: the first free cell below in the enemy's column", 990064, false, false,
         [&](const World& w, size_t) {
             // The target stands at {2, 2} and rows grow downward, so the first free cell below it
             // is {2, 3}.
             auto below = std::dynamic_pointer_cast<EnemyBase>(Board()->GetBlockByGridPos({2, 3}));
             ASSERT_TRUE(below);
             EXPECT_NE(below, w.target);
             EXPECT_EQ(heldBy(below->BuffMgr, kPlain), 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything an earlier case may have changed is put back first. The hero's buffs are
        // cleared before his balls and stats are set, so nothing that clearing them changes can
        // carry over.
        Board()->CleanerAll();
        balls->ClearAllPlayerBullets();
        balls->ClearAllEnemyBullets();
        hero->BuffMgr->CleanerAll();
        hero->curPlayerAttr.Bullets = {310000, 310000, 310000, 310000};
        Stats() = NeutralHero(10, 300);
        // Some cases look for a message in the log, so entries from the case before must be gone.
        engine::Log::Clear();
        World w;
        w.target = Enemy({2, 2}, 1000);
        w.weak = Enemy({5, 0}, 100);
        w.weak->EnemyAttr.HpMax = 1000;
        w.other = Enemy({0, 5}, 1000);
        ASSERT_TRUE(w.target && w.weak && w.other);
        // Two copies on each side let the removal cases tell "one removed" from "all removed", and
        // the enemy's from the hero's.
        for (int i = 0; i < 2; ++i) {
            w.target->AddBuff(kEnding);
            hero->BuffMgr->AddBuff(kEnding);
        }
        if (c.withBall) {
            balls->AddFirePlayerBullet(310000, {0, -3, 0}, {0, 1, 0}, nullptr);
            ASSERT_EQ(balls->AllPlayerBullets.size(), 1u);
            w.ball = balls->AllPlayerBullets[0];
            // Game time is stopped, so this ball never reaches an enemy. The hit point a collision
            // would leave is written by hand, 0.6 below the target, and the spread shots are
            // measured from it.
            w.ball->CollectPos = w.target->GetObjPosition() + engine::Vector3{0, -0.6f, 0};
        }
        // Taken after the effect's own ball was added, so it is 1 in the cases with a ball and new
        // shots start at that index.
        const size_t before = balls->AllPlayerBullets.size();
        if (c.heroSide)
            EffectManager::Instance()->CreatePlayerEffect(c.effect);
        else
            EffectManager::Instance()->CreateEnemyEffect(c.effect, w.target.get(), w.ball.get(), true);
        c.expect(w, before);
    }
    // 602 from a ranged enemy: one projectile toward the hero, whatever the count says.
    Board()->CleanerAll();
    balls->ClearAllEnemyBullets();
    // Monster 1002 attacks from range, unlike 1001 in the cases above, where the same effect fired
    // nothing. The row's first parameter is 5, yet one projectile is expected.
    auto archer = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1002, 1, {1, 1}));
    ASSERT_TRUE(archer);
    Run(990062, archer);
    ASSERT_EQ(balls->AllEnemyBullets.size(), 1u);
    const auto& shot = balls->AllEnemyBullets[0];
    EXPECT_EQ(shot->BulletId(), 330000);
    EXPECT_EQ(shot->SenderEnemy(), archer.get());
    const auto toHero = hero->GetPlayerCurPos() - archer->GetObjPosition();
    // The fire direction is compared as a unit vector, so the offset to the hero is divided by its
    // length.
    const float len = std::sqrt(toHero.x * toHero.x + toHero.y * toHero.y + toHero.z * toHero.z);
    EXPECT_NEAR(shot->FireDir().x, toHero.x / len, 1e-4);
    EXPECT_NEAR(shot->FireDir().y, toHero.y / len, 1e-4);
}

// Covers four ways a row can be unusable: too few parameters, a Parm that is not numeric, an id
// without a row, and a chain effect that leads back to itself.
TEST_F(EffectsTest, ABrokenRowIsLoggedAndDoesNothing) {
    AddEffects({EffectRow(990040, 103, "1,10000,3"),
                EffectRow(990041, 103, "1,10000,3,990041"),
                {{"id", 990042}, {"Type", 101}, {"Parm", "1,x"}, {"MainEffect", "FX_Holy"}}});
    // With a million HP both neighbours outlast the repeated hits of the self-naming chain, so the
    // test ends at the nesting limit and not because a target died.
    auto a = Enemy({0, 0}, 1000000);
    auto b = Enemy({1, 0}, 1000000);
    Run(990040, a);
    EXPECT_EQ(a->EnemyAttr.HpCur, 1000000) << "a Parm too short for its type";
    // The error must name the row's id, so whoever edits the table can find it.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "990040"));
    Run(990042, a);
    EXPECT_EQ(a->EnemyAttr.HpCur, 1000000) << "a Parm that is no list";
    // The row names a visual, but parameters are checked before it is shown: a broken row leaves
    // no trace on the board.
    EXPECT_EQ(Shown("FX_Holy"), 0u);
    Run(987654, a);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "987654")) << "an id without a row";
    // A chain that names itself stops at the nesting limit.
    Run(990041, a);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "嵌套"));
    // The levels above the limit still do their work. The limit cuts off the deepest call and does
    // not undo the hits already dealt.
    EXPECT_LT(a->EnemyAttr.HpCur, 1000000);
    EXPECT_LT(b->EnemyAttr.HpCur, 1000000);
    // The depth has to return to 0 even after the limit was reached. If an early exit skipped its
    // decrement, later effects would start nearer the limit until none could run.
    EXPECT_EQ(EffectManager::Instance()->Depth(), 0);
    EXPECT_TRUE(EffectManager::Instance()->allEffects.empty()) << "every effect went back to the pool";
}

// Reloads one row with a series of texts and hits twice after each load. The first hit meets a
// fresh row and the second whatever was remembered from the first, so stale parameters would show
// up in either.
TEST_F(EffectsTest, AReloadedRowIsReadAgainAndABrokenOneIsLoggedAtEveryHit) {
    auto a = Enemy({0, 0}, 1000);
    auto& hero = Stats();
    hero.Atk = 10, hero.Cri = 0;
    // errors is the number expected per hit, not per step, because the log is cleared before each
    // one.
    struct Step {
        const char* parm;
        int32_t hurt;
        size_t errors;
    };
    // The same text is loaded twice, then changed, broken, kept broken and mended. Attack 10 gives
    // 10, 30 and 20 for the good rates; the mended row must work again, so a failure may not be
    // remembered past a reload.
    const Step steps[] = {{"1,10000", 10, 0}, {"1,10000", 10, 0}, {"1,30000", 30, 0},
                          {"1,x", 0, 1},      {"1,x", 0, 1},      {"1,20000", 20, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.parm);
        // The table is loaded anew in each step, even where the text is the same, so rows held
        // from the previous load must not be used.
        AddEffects({EffectRow(990060, 101, s.parm)});
        for (int hit = 0; hit < 2; ++hit) {
            engine::Log::Clear();
            a->EnemyAttr.HpCur = 1000;
            Run(990060, a);
            EXPECT_EQ(a->EnemyAttr.HpCur, 1000 - s.hurt);
            EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), s.errors);
        }
    }
}

// Compares an unknown type with one that is known but takes no parameters. Both have an empty
// Parm, and just the second may change the enemy.
TEST_F(EffectsTest, ATypeWithoutACalculationShowsItsVisualAndDoesNothingElse) {
    AddEffects({{{"id", 990050}, {"Type", 999}, {"Parm", ""}, {"MainEffect", "FX_Holy"}},
                {{"id", 990051}, {"Type", 201}, {"Parm", ""}}});
    // A minimum of 0 is what lets the empty Parm pass the length check, so the visual is shown and
    // no error is logged.
    EXPECT_EQ(Effect::ParmCount(999), 0u);
    auto a = Enemy({0, 0}, 1000);
    engine::Log::Clear();
    Run(990050, a);
    EXPECT_EQ(Shown("FX_Holy"), 1u);
    EXPECT_EQ(a->EnemyAttr.HpCur, 1000);
    // Checked before the second effect runs, so the freeze seen afterwards can come from type 201
    // alone.
    EXPECT_FALSE(a->IsFrozen);
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 0u);
    // A type that reads no parameters still runs.
    Run(990051, a);
    EXPECT_TRUE(a->IsFrozen);
    EXPECT_TRUE(EffectManager::Instance()->allEffects.empty());
}

// What the sample content can reach from its three chapters (their monsters and balls, the
// bonuses, the equipment's and talents' skills, and everything those name) covers every kind.
class SampleContentTest : public testing_support::EngineTest {};

// A sample row shorter than its type reads would be skipped with an error in battle.
TEST_F(SampleContentTest, EverySampleEffectHoldsTheParametersItsTypeReads) {
    const auto content = testing_support::SourceDir() / "content" / "tables";
    // The path is captured by value, because the loader keeps this function and may call it after
    // the local is gone.
    DB::DBLoader::SetTextSource(
        [content](const std::string& name) { return engine::ReadFile(content / (name + ".json")); });
    ASSERT_TRUE(DB::DBLoader::Load());
    // With an empty table the loop below would check nothing and the test would pass.
    ASSERT_FALSE(DB::EffectData::GetAll().empty());
    for (const auto& e : DB::EffectData::GetAll()) {
        const auto p = DB::ParseIntList(e->Parm);
        // ParseIntList gives an empty optional for text that is no list of integers. The test must
        // stop there, since the next line dereferences it.
        ASSERT_TRUE(p) << "effect " << e->id << " Parm \"" << e->Parm << "\"";
        // Extra parameters are allowed; what counts is that the type never reads past the end of
        // its list.
        EXPECT_GE(p->size(), Effect::ParmCount(e->Type)) << "effect " << e->id << " type " << e->Type;
    }
}

// Starts from what a player can meet first, follows the ids from table to table until no new ones
// turn up, and then checks that each kind of effect, buff and skill is among them. A row that
// exists but is named by nothing reachable does not count.
TEST_F(SampleContentTest, TheThreeChaptersReachEveryEffectBuffAndSkillKind) {
    const auto content = testing_support::SourceDir() / "content" / "tables";
    DB::DBLoader::SetTextSource(
        [content](const std::string& name) { return engine::ReadFile(content / (name + ".json")); });
    ASSERT_TRUE(DB::DBLoader::Load());
    std::set<int32_t> monsters, balls, effects, buffs, skills, monsterSkills;
    for (const auto& c : DB::DungeonsConfigData::GetAll()) {
        // Pointers to the three columns, so ordinary, special and boss monsters go through one
        // loop without copying the columns.
        for (const auto* list : {&c->MonsterId, &c->SpecialMonsterId, &c->BossId})
            for (int32_t id : DB::Items(*list)) monsters.insert(id);
        for (int32_t id : DB::Items(c->DefaultBall)) balls.insert(id);
    }
    for (const auto& b : DB::BounsData::GetAll()) effects.insert(b->Effect);
    for (const auto& e : DB::EquipmentData::GetAll())
        for (int32_t id : DB::Items(e->EquipmentSkill)) skills.insert(id);
    for (const auto& t : DB::TalentsBigData::GetAll()) skills.insert(t->TalentsSkill);
    // Until nothing new is reached.
    std::set<int32_t> types;
    // The unequal starting values force the first pass. The sets only grow, so an equal total
    // means that no set gained an id. monsterSkills is left out of the total: it is filled and
    // read within the same pass, and what it adds shows in effects.
    for (size_t before = 0, after = 1; before != after;) {
        before = monsters.size() + balls.size() + effects.size() + buffs.size() + skills.size();
        for (int32_t id : std::set<int32_t>(monsters))
            if (auto m = DB::MonsterData::Get(id)) {
                for (int32_t s : DB::Items(m->Skill)) monsterSkills.insert(s);
                for (int32_t e : DB::Items(m->EndEffect)) effects.insert(e);
            }
        for (int32_t id : monsterSkills)
            if (auto s = DB::MonsterSkill::Get(id)) effects.insert(s->Effect);
        for (int32_t id : std::set<int32_t>(balls))
            if (auto b = DB::BulletData::Get(id)) effects.insert(b->Effect);
        for (int32_t id : std::set<int32_t>(skills))
            if (auto s = DB::ActorSkillData::Get(id))
                for (int32_t e : {s->EffectId, s->EffectId_UnActive})
                    if (e > 0) effects.insert(e);
        for (int32_t id : std::set<int32_t>(buffs))
            if (auto b = DB::BuffData::Get(id))
                for (int32_t e : {b->EffectIdGet, b->EffectIdLast, b->EffectIdEnd})
                    if (e > 0) effects.insert(e);
        // Walks a copy because the chain types insert into effects inside the loop. The new ids
        // raise the total, so the next pass picks them up.
        for (int32_t id : std::set<int32_t>(effects)) {
            auto e = DB::EffectData::Get(id);
            if (!e) continue;
            types.insert(e->Type);
            // An unreadable Parm becomes an empty list and at() gives 0 past the end, so a faulty
            // row cannot make this search read out of bounds; the test above reports such rows.
            const auto p = DB::ParseIntList(e->Parm).value_or(std::vector<int32_t>{});
            auto at = [&p](size_t i) { return i < p.size() ? p[i] : 0; };
            // The index is the place of the id in that type's Parm. For "1,10000,10000,392001" of
            // type 102, at(3) is the buff 392001. The same position holds an effect for 103 and a
            // ball for 108, so the type decides which set it goes into.
            switch (e->Type) {
                case 102:
                case 114:
                    buffs.insert(at(3));
                    break;
                case 105:
                    buffs.insert(at(1));
                    break;
                case 120:
                    buffs.insert(at(0));
                    break;
                case 103:
                case 115:
                    effects.insert(at(3));
                    break;
                case 108:
                case 116:
                    balls.insert(at(3));
                    break;
                case 117:
                case 118:
                case 301:
                case 302:
                case 401:
                case 602:
                    balls.insert(at(1));
                    break;
                case 501:
                    skills.insert(at(0));
                    break;
                // The one type here that names two kinds of rows: in "2,1001,0,392001,2" the
                // monster is 1001 and the buff 392001.
                case 701:
                    monsters.insert(at(1)), buffs.insert(at(3));
                    break;
                // Types that end up here add no ids. Type 402, for one, fires the ball that caused
                // it and has no id in its row.
                default:
                    break;
            }
        }
        after = monsters.size() + balls.size() + effects.size() + buffs.size() + skills.size();
    }
    const std::set<int32_t> allTypes = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                        111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
                                        201, 202, 301, 302, 401, 402, 501, 601, 602, 701};
    // Checks that each listed type is reached; a type outside the list would not fail the test, so
    // a new one has to be added to the list by hand.
    for (int32_t t : allTypes) EXPECT_TRUE(types.count(t)) << "effect type " << t;
    // Buffs: each stacking rule, both kinds of round, one that lasts until removed.
    std::set<std::string> buffKinds;
    // Each buff is turned into a few text labels, so one row can cover several kinds at once, for
    // example "effect" and "lasting".
    for (int32_t id : buffs)
        if (auto b = DB::BuffData::Get(id)) {
            buffKinds.insert(b->Coexistence == 1 ? "coexistence" : "overlay " + std::to_string(b->Overlay));
            if (b->Overlay == 2) buffKinds.insert(b->OverlayLimit == -1 ? "no limit" : "limit");
            buffKinds.insert(b->StateOrEffect == 1 ? "effect" : "stat");
            if (b->LastTime == -1) buffKinds.insert("lasting");
        }
    for (const char* k : {"coexistence", "overlay 1", "overlay 2", "overlay 3", "no limit", "limit", "effect",
                          "stat", "lasting"})
        EXPECT_TRUE(buffKinds.count(k)) << "buff kind " << k;
    // Skills: every moment, condition and target, the inactive effect and a cool-down.
    std::set<std::string> skillKinds;
    // An id without a row is skipped here, so it covers nothing; if it was the sole source of a
    // kind, the checks below fail.
    for (int32_t id : skills)
        if (auto s = DB::ActorSkillData::Get(id)) {
            skillKinds.insert("moment " + std::to_string(s->shiji));
            skillKinds.insert("condition " + std::to_string(s->Condition));
            skillKinds.insert("target " + std::to_string(s->Target));
            if (s->EffectId_UnActive > 0) skillKinds.insert("inactive");
            if (s->CD > 0) skillKinds.insert("cool-down");
            if (s->JieDuan) skillKinds.insert("battle state");
        }
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(skillKinds.count("moment " + std::to_string(i))) << i;
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(skillKinds.count("condition " + std::to_string(i))) << i;
    // The values are listed one by one because target 1 is not among those required.
    for (int i : {-1, 0, 2, 3, 4, 5, 6}) EXPECT_TRUE(skillKinds.count("target " + std::to_string(i))) << i;
    for (const char* k : {"inactive", "cool-down", "battle state"}) EXPECT_TRUE(skillKinds.count(k)) << k;
    // The kinds of monster skills are not compared, so this makes sure that the chapters' monsters
    // bring at least one.
    EXPECT_FALSE(monsterSkills.empty());
}

}  // namespace
}  // namespace battle_test
