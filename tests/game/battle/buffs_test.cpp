// Buffs: the stacking rules, rounds and expiry, the hero's stat changes (from the server value,
// never compounding), visuals on bosses, a round that kills its enemy, and buffs that went back to
// the pool doing nothing more.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleEffectManager.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/table_rows.h"
#include "tables/BuffData.h"
#include "tables/EffectData.h"

namespace battle_test {
namespace {

// Effects that count: each adds one ball of its own id to the hero.
constexpr int32_t kGet = 991001, kLast = 991002, kEnd = 991003, kKill = 991004;
// An effect leaves no other trace in these tests, so the number of balls of an id tells how often
// its effect ran. kKill adds no ball; it shows in the enemy's hit points.
constexpr int32_t kGetBall = 310001, kLastBall = 310002, kEndBall = 310003;

// The first five numbers go by position: BuffRow(391002, 0, 1, -1, 3, kGet, kLast, kEnd) has
// coexistence 0, overlay 1, limit -1, three rounds and all three effects. A row given a state text
// gets StateOrEffect 0, any other row gets 1.
nlohmann::json BuffRow(int32_t id, int32_t coexistence, int32_t overlay, int32_t limit, int32_t lastTime,
                       int32_t get = 0, int32_t last = 0, int32_t end = 0, const std::string& state = "",
                       const std::string& visual = "") {
    return {{"id", id},
            {"EftPrefab", visual},
            {"Coexistence", coexistence},
            {"Overlay", overlay},
            {"OverlayLimit", limit},
            {"StateOrEffect", state.empty() ? 1 : 0},
            {"EffectIdGet", get},
            {"EffectIdLast", last},
            {"EffectIdEnd", end},
            {"LastTime", lastTime},
            {"State", state}};
}

class BuffsTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_TRUE(EnterBattle(1, 101));
        // Takes the level's own blocks off the board, so the tests choose the cells and no other
        // enemy is there to be hit.
        Board()->CleanerAll();
        AddRows<DB::EffectData>("EffectData", {{{"id", kGet}, {"Type", 301}, {"Parm", "1,310001"}},
                                               {{"id", kLast}, {"Type", 301}, {"Parm", "1,310002"}},
                                               {{"id", kEnd}, {"Type", 301}, {"Parm", "1,310003"}},
                                               {{"id", kKill}, {"Type", 101}, {"Parm", "1,100000000"}}});
        AddRows<DB::BuffData>(
            "BuffData",
            {BuffRow(391001, 0, 3, -1, 3, kGet), BuffRow(391002, 0, 1, -1, 3, kGet, kLast, kEnd),
             BuffRow(391003, 0, 2, 2, -1, kGet), BuffRow(391004, 1, 3, -1, -1, kGet),
             BuffRow(391005, 0, 0, -1, 2, 0, kLast, kEnd), BuffRow(391006, 0, 0, -1, 2, 0, 0, 0, "1,0,15000"),
             BuffRow(391007, 0, 0, -1, 2, 0, 0, 0, "1,50,0"),
             BuffRow(391008, 0, 0, -1, 2, 0, 0, 0, "4,20,15000"),
             BuffRow(391009, 0, 0, -1, -1, 0, 0, 0, "", "FX_Buff_Burn"),
             BuffRow(391010, 0, 0, -1, 1, 0, kKill, kEnd), BuffRow(391011, 0, 0, -1, 1, 0, kLast, kEnd)});
        // The order matters: ReSetLevelData brings the server's attack of 101 into the current
        // values, so the role must be set first. The bullets are cleared last, so that Balls
        // starts from 0.
        PlayerMessageManager::Instance()->SetRoleInfo(NeutralHero(101, 300));
        Hero()->ReSetLevelData();
        Hero()->curPlayerAttr.Bullets.clear();
    }
    static PlayerBattleManager* Hero() { return PlayerBattleManager::Instance(); }
    static int Balls(int32_t id) {
        const auto& b = Hero()->curPlayerAttr.Bullets;
        return static_cast<int>(std::count(b.begin(), b.end(), id));
    }
    // Counts the separate buffs of one id in the manager; a buff that was merged into another
    // counts once.
    static int Held(const BuffManager& mgr, int32_t buffId) {
        int n = 0;
        for (const auto& b : mgr.AllBuffs) n += b->BuffId == buffId;
        return n;
    }
    // Gives the enemy a million hit points so that ordinary effects do not kill it; tests that
    // want a death lower HpCur afterwards. The result is null when no enemy was made in the cell.
    std::shared_ptr<EnemyBase> Enemy(int32_t monster, Vector2Int cell) {
        auto e = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(monster, 1, cell));
        if (e) e->EnemyAttr.HpCur = e->EnemyAttr.HpMax = 1000000;
        return e;
    }
};

TEST_F(BuffsTest, StackingRulesDecideWhatAnotherAdditionDoes) {
    auto enemy = Enemy(1001, {2, 2});
    ASSERT_TRUE(enemy);
    auto& mgr = *enemy->BuffMgr;
    struct Case {
        const char* name;
        int32_t buff;
        int additions;
        int held;  // buffs of the id afterwards
        int gets;  // get effects applied
    };
    // With limit 2 the first buff is not counted: additions one to three are held, and the fourth
    // adds no buff and applies no get effect, which gives 3 and 3.
    const Case cases[] = {
        {"overlay 3: one buff, one get effect", 391001, 2, 1, 1},
        {"overlay 1: the second replaces the first", 391002, 2, 1, 2},
        {"overlay 2, limit 2: at most two more on top of the first", 391003, 4, 3, 3},
        {"coexistence 1: every addition is another buff", 391004, 4, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one enemy and one hero, so buffs and balls left from the case before
        // would spoil the counts.
        mgr.CleanerAll();
        Hero()->curPlayerAttr.Bullets.clear();
        std::vector<std::shared_ptr<Buff>> returned;
        for (int i = 0; i < c.additions; ++i) returned.push_back(mgr.AddBuff(c.buff));
        EXPECT_EQ(Held(mgr, c.buff), c.held);
        EXPECT_EQ(Balls(kGetBall), c.gets);
        // Only 391002 of these rows has an end effect, so it is the case with the replacement that
        // this check is really about.
        EXPECT_EQ(Balls(kEndBall), 0) << "no end effect when a buff is replaced";
        if (c.buff == 391003) {
            EXPECT_EQ(returned.back(), returned.front()) << "the full stack returns its first";
        }
    }
    // The replacement starts counting its rounds anew.
    mgr.CleanerAll();
    // Kept in a variable so that the replaced buff can still be looked at after it has left the
    // manager.
    auto first = mgr.AddBuff(391002);
    mgr.CalculateBuffByRound();
    mgr.CalculateBuffByRound();
    EXPECT_EQ(first->LastRoundNum, 2);
    auto second = mgr.AddBuff(391002);
    EXPECT_TRUE(first->IsRemove);
    EXPECT_EQ(second->LastRoundNum, 0);
    // The first buff had used two of its three rounds. Had its count passed to the second, this
    // round would be the third and the buff would be gone.
    mgr.CalculateBuffByRound();
    EXPECT_EQ(Held(mgr, 391002), 1) << "three rounds from the new one, not from the first";
}

TEST_F(BuffsTest, ABuffActsInItsRoundsAndEndsInTheLast) {
    auto enemy = Enemy(1001, {2, 2});
    auto& mgr = *enemy->BuffMgr;
    mgr.AddBuff(391005);
    mgr.CalculateBuffByRound();
    EXPECT_EQ(Balls(kLastBall), 1);
    EXPECT_EQ(Balls(kEndBall), 0);
    // Round two is the last. The effect of the round runs before the end effect, which gives two
    // balls of the one and one of the other.
    mgr.CalculateBuffByRound();
    EXPECT_EQ(Balls(kLastBall), 2);
    EXPECT_EQ(Balls(kEndBall), 1) << "the end effect in the second round";
    EXPECT_TRUE(mgr.AllBuffs.empty());
    mgr.CalculateBuffByRound();
    EXPECT_EQ(Balls(kLastBall), 2) << "gone afterwards";
    // Buffs cleared or recycled end without their end effect and do nothing more.
    auto held = mgr.AddBuff(391002);
    mgr.CleanerAll();
    EXPECT_TRUE(held->Recycled);
    // A buff back in the pool may be handed out again, so calls through an old pointer must do
    // nothing. 391002 has both effects, so a call that still worked would show as a third or a
    // second ball.
    held->CalculateBuffByRound();
    held->RemoveBuff();
    EXPECT_EQ(Balls(kLastBall), 2);
    EXPECT_EQ(Balls(kEndBall), 1);
}

TEST_F(BuffsTest, TheHerosStatChangesComeFromTheServerValueEachRound) {
    struct Case {
        int32_t server, b, c, expected;
    };
    // The result is (server + b) * c / 10000, rounded, and c = 0 leaves the sum as it is: (101 +
    // 50) * 1.5 = 226.5 becomes 227. A server value of 0 gives 0 without adding b, otherwise the
    // fourth case would be 75.
    const Case cases[] = {{101, 0, 15000, 152}, {101, 50, 0, 151},     {101, 50, 15000, 227},
                          {0, 50, 15000, 0},    {100, -100, 15000, 0}, {-10, 0, 15000, -15}};
    for (const auto& c : cases) EXPECT_EQ(Buff::ChangedStat(c.server, c.b, c.c), c.expected) << c.server;

    // A reference, so each check below reads the current values and not a copy from the start.
    auto& hero = Hero()->curPlayerAttr.CurInfo;
    auto& mgr = *Hero()->BuffMgr;
    mgr.AddBuff(391006);
    mgr.AddBuff(391008);  // on Def, which the server leaves at 0
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from the server's 101 again. Working on from the last result would
        // give 152 * 1.5 = 228 in the second round.
        Hero()->ReSetLevelData();
        EXPECT_EQ(hero.Atk, 101);
        mgr.CalculateBuffByRound();
        EXPECT_EQ(hero.Atk, 152) << "not compounded";
        // The buff on Def adds 20 and multiplies by 1.5, which would make 30 if a stat at 0 were
        // changed.
        EXPECT_EQ(hero.Def, 0) << "a stat at 0 stays 0";
    }
    // Both buffs lasted two rounds, so the third leaves the attack at the value just reset.
    Hero()->ReSetLevelData();
    mgr.CalculateBuffByRound();
    EXPECT_EQ(hero.Atk, 101) << "run out after two rounds";
    mgr.AddBuff(391007);
    mgr.CalculateBuffByRound();
    EXPECT_EQ(hero.Atk, 151);
    // An enemy's buff reads its numbers and changes nothing.
    auto enemy = Enemy(1001, {1, 1});
    // A copy taken before the buff is added, to compare with after its round.
    const auto attr = enemy->EnemyAttr;
    enemy->BuffMgr->AddBuff(391006);
    enemy->BuffMgr->CalculateBuffByRound();
    EXPECT_EQ(enemy->EnemyAttr.Atk, attr.Atk);
}

TEST_F(BuffsTest, VisualsOnBossesAndTheHerosLastManager) {
    auto boss = Enemy(1201, {0, 0});
    auto slime = Enemy(1001, {4, 0});
    ASSERT_TRUE(boss && slime);
    auto onBoss = boss->BuffMgr->AddBuff(391009);
    auto onSlime = slime->BuffMgr->AddBuff(391009);
    ASSERT_TRUE(onBoss->BuffEffect() && onSlime->BuffEffect());
    // The boss gets the prefab name with "_Boss" added, while the slime gets the name as the table
    // has it.
    EXPECT_EQ(onBoss->BuffEffect()->EffectName(), "FX_Buff_Burn_Boss");
    EXPECT_EQ(onSlime->BuffEffect()->EffectName(), "FX_Buff_Burn");
    EXPECT_EQ(onBoss->BuffEffect()->Obj()->parent(), boss->GetObjEffectObj()) << "it follows the boss";
    // Held separately, because the buff is removed next and the search below still needs the
    // visual's pointer.
    auto shown = onSlime->BuffEffect();
    slime->BuffMgr->RemoveBuff(onSlime);
    auto& all = BattleEffectManager::Instance()->AllEffects;
    EXPECT_EQ(std::find(all.begin(), all.end(), shown), all.end()) << "the visual goes with the buff";

    // A new battle's hero takes a new manager; the last one goes back to the pool with its buffs.
    auto last = Hero()->BuffMgr;
    auto kept = last->AddBuff(391009);
    Hero()->InitPlayer();
    EXPECT_NE(Hero()->BuffMgr, last);
    EXPECT_TRUE(last->Recycled);
    EXPECT_TRUE(last->AllBuffs.empty());
    EXPECT_TRUE(kept->Recycled);
}

TEST_F(BuffsTest, ARoundThatKillsItsEnemyEndsNoRoundOfItsBuffs) {
    auto enemy = Enemy(1001, {3, 3});
    ASSERT_TRUE(enemy);
    enemy->EnemyAttr.HpCur = 10;
    // The killing buff is added first, so its round comes first and the second buff has its round
    // on an enemy that is already dying.
    enemy->BuffMgr->AddBuff(391010);  // kills in its round
    enemy->BuffMgr->AddBuff(391011);  // counts a ball in its round and at its end
    enemy->BuffMgr->CalculateBuffByRound();
    EXPECT_TRUE(enemy->IsDying());
    EXPECT_FALSE(enemy->Recycled) << "recycled only later";
    // Both buffs last one round, so both end in this one. The first has kKill as its round effect
    // and adds no ball there, which is why only one kLast ball is counted.
    EXPECT_EQ(Balls(kEndBall), 2) << "the killing buff and the later one both end with their end effect";
    EXPECT_EQ(Balls(kLastBall), 1) << "the later buff had its round";
    EXPECT_TRUE(enemy->BuffMgr->AllBuffs.empty());
    // Gives the dying enemy time to leave the board and be recycled.
    StepSeconds(1);
    EXPECT_TRUE(enemy->Recycled);
    // A holder already recycled had its buffs cleared with no end effect.
    auto again = Enemy(1001, {3, 3});
    ASSERT_TRUE(again);
    // The pointer outlives the enemy, so the buff can be called once its holder has been recycled.
    // The counts must then stay at the 1 and 2 of the first half.
    auto held = again->BuffMgr->AddBuff(391011);
    Board()->ReleaseBlock(again.get());
    StepSeconds(1);
    EXPECT_TRUE(again->Recycled);
    held->CalculateBuffByRound();
    EXPECT_EQ(Balls(kLastBall), 1);
    EXPECT_EQ(Balls(kEndBall), 2);
}

TEST_F(BuffsTest, TheSampleFreezeThawsAfterOneRoundAndABurnJumpsWhenItEnds) {
    auto frozen = Enemy(1001, {1, 1});
    auto other = Enemy(1001, {4, 4});
    frozen->AddBuff(310101);
    EXPECT_TRUE(frozen->IsFrozen);
    EXPECT_EQ(frozen->CheckCanMove(), 0);
    frozen->BuffMgr->CalculateBuffByRound();
    EXPECT_FALSE(frozen->IsFrozen) << "thawed at the end of its one round";
    EXPECT_TRUE(frozen->BuffMgr->AllBuffs.empty());
    // Three rounds of burning, then the embers fly at another enemy (a second later).
    Eng().clock().SetTimeScale(0);
    frozen->AddBuff(310100);
    for (int round = 0; round < 3; ++round) frozen->BuffMgr->CalculateBuffByRound();
    // 101 * 0.2 = 20.2 counts as 20 a round, so three rounds take 60 and leave 999940. The freeze
    // before it took nothing.
    EXPECT_EQ(frozen->EnemyAttr.HpCur, 1000000 - 3 * 20) << "20% of the attack each round, 101 x 0.2";
    EXPECT_TRUE(frozen->BuffMgr->AllBuffs.empty());
    StepSeconds(0.2);
    ASSERT_EQ(BulletManager::Instance()->AllEnemyBullets.size(), 1u);
    // The frozen enemy burned itself out, so the embers aim at the only other enemy on the board.
    EXPECT_EQ(other->CurTargetCount, 1);
    // A burn whose third round kills its holder still sends its embers on.
    BulletManager::Instance()->ClearAllEnemyBullets();
    auto dying = Enemy(1001, {2, 5});
    ASSERT_TRUE(dying);
    // At 20 a round, 50 goes to 30, 10 and then -10, so the third round is both the one that kills
    // and the last of the burn.
    dying->EnemyAttr.HpCur = 50;
    dying->AddBuff(310100);
    for (int round = 0; round < 3; ++round) dying->BuffMgr->CalculateBuffByRound();
    EXPECT_TRUE(dying->IsDying());
    StepSeconds(0.2);
    EXPECT_EQ(BulletManager::Instance()->AllEnemyBullets.size(), 1u) << "the end effect of the killing round";
}

}  // namespace
}  // namespace battle_test
