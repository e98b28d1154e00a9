// Skills: the hero's tests in their order (battle state, moment, chance, cool-down, condition)
// against a random source whose next draws the test reads in advance; the targets they choose;
// what is held; one handler per event across re-logins; enemy skills on attack.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleEffectManager.h"
#include "battle/BuffManager.h"
#include "battle/BulletBase.h"
#include "battle/EffectManager.h"
#include "battle/EnemySkillManager.h"
#include "battle/PlayerSkillManager.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/table_rows.h"
#include "tables/ActorSkillData.h"
#include "tables/EffectData.h"
#include "tables/MonsterSkill.h"

namespace battle_test {
namespace {

// The effects skills apply here: the first two count balls, the others hit.
constexpr int32_t kPass = 992001, kUnActive = 992002, kHit = 992003, kBySide = 992004, kLearn = 992005;
// The two ball ids tell the outcomes apart: a skill that applied its effect leaves a 310001 in the
// hero's list, one whose condition failed a 310002, and one stopped earlier leaves neither.
constexpr int32_t kPassBall = 310001, kUnActiveBall = 310002;

// A complete row for ActorSkillData with CD 0 and no JieDuan, meaning no cool-down and any battle
// state. Tests that need another value overwrite the key in the returned JSON. Random targets need
// a TargetParm, which is empty here.
nlohmann::json SkillRow(int32_t id, int32_t shiji, int32_t weight, int32_t condition, const std::string& parm,
                        int32_t target = 0, int32_t effect = kPass) {
    return {{"id", id},
            {"SkillType", 0},
            {"shiji", shiji},
            {"Weight", weight},
            {"Condition", condition},
            {"Parm", parm},
            {"Target", target},
            {"TargetParm", ""},
            {"EffectId", effect},
            {"EffectId_UnActive", kUnActive},
            {"CD", 0}};
}

// Gives each test an empty board, a hero with round numbers and effects whose result can be
// counted, so that a skill's outcome is read from the ball list or from lost health.
class SkillsTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        // Registers the event handlers; without them the dispatched events would reach no skill.
        PlayerSkillManager::Instance()->Initialize();  // the start-up's registration
        ASSERT_TRUE(EnterBattle(1, 101));
        // Removes the first wave, so the targets a skill can find are just those a test places.
        Board()->CleanerAll();
        AddRows<DB::EffectData>("EffectData",
                                {{{"id", kPass}, {"Type", 301}, {"Parm", "1,310001"}},
                                 {{"id", kUnActive}, {"Type", 301}, {"Parm", "1,310002"}},
                                 {{"id", kHit}, {"Type", 101}, {"Parm", "1,10000"}},
                                 {{"id", kBySide}, {"Type", 106}, {"Parm", "1,10000,20000,30000"}},
                                 {{"id", kLearn}, {"Type", 501}, {"Parm", "490099"}}});
        // With an attack of 10, the rate 10000 takes 10 points, 20000 takes 20 and 30000 takes 30.
        // Written after entering the battle, so that the entry cannot replace it.
        Hero()->curPlayerAttr.CurInfo = NeutralHero(10, 1000);
        Hero()->curPlayerAttr.Bullets.clear();
    }
    static PlayerBattleManager* Hero() { return PlayerBattleManager::Instance(); }
    static PlayerSkillManager* Skills() { return PlayerSkillManager::Instance(); }
    static int Balls(int32_t id) {
        const auto& b = Hero()->curPlayerAttr.Bullets;
        return static_cast<int>(std::count(b.begin(), b.end(), id));
    }
    // 100000 points keep an enemy alive through the small hits of these tests. The result is null
    // when the block is not an enemy.
    std::shared_ptr<EnemyBase> Enemy(Vector2Int cell, int32_t monster = 1001) {
        auto e = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(monster, 1, cell));
        if (e) e->EnemyAttr.HpCur = e->EnemyAttr.HpMax = 100000;
        return e;
    }
    // The chance draw the next skill test will make.
    int32_t NextDraw() {
        // A copy of the engine's generator: drawing from it shows the next value without using it
        // up. It holds as long as nothing else draws before the skill is tested.
        engine::Random preview = Eng().random();
        return preview.Range(0, 10000);
    }
    // Sends just the event and does no damage itself, so any health lost comes from a skill. -1
    // stands for an enemy that is gone.
    static void Hit(const std::shared_ptr<EnemyBase>& e) {
        EventDispatcher::Dispatch(EventDefine::Evt_EnemyHit,
                                  static_cast<int64_t>(e ? e->GetObjInstanceId() : -1));
    }
};

// A skill that fails on battle state, moment, chance or cool-down does nothing. Only a skill that
// gets as far as its condition and fails it applies EffectId_UnActive. A condition whose
// parameters cannot be used does nothing and logs an error.
TEST_F(SkillsTest, TheTestsRunInTheirOrderAndTheFirstThatFailsDecides) {
    auto burning = Enemy({1, 1});
    auto plain = Enemy({4, 1});
    burning->BuffMgr->AddBuff(310100);
    auto* fsm = Level()->FsmLevelStep.get();
    enum Outcome { Effect, UnActive, Nothing };
    struct Case {
        const char* name;
        nlohmann::json row;
        std::function<void()> event;
        Outcome outcome;
    };
    // Takes the row by value, so the shared hitRow stays as it is for the other cases.
    auto set = [](nlohmann::json row, const char* key, nlohmann::json value) {
        row[key] = std::move(value);
        return row;
    };
    const auto hitRow = SkillRow(490001, 3, 10000, 0, "");
    const auto enterGame = [] { EventDispatcher::Dispatch(EventDefine::Evt_EnterGame); };
    const auto hitBurning = [&] { Hit(burning); };
    const auto hitPlain = [&] { Hit(plain); };
    const auto hitGone = [] { Hit(nullptr); };
    const auto ready = [] { EventDispatcher::Dispatch(EventDefine::Evt_EnterReadyState); };
    // The chance passes when the draw is not above the weight: with a draw of 4000, weight 4000
    // passes and 3999 fails. Condition 3 compares shares of 10000: 600 of 1000 is 6000 and reaches
    // 5000, while 499 of 1000 is 4990 and does not.
    const Case cases[] = {
        {"the moment of the battle state it names", set(SkillRow(490001, 5, 10000, 0, ""), "JieDuan", {1}),
         enterGame, Effect},
        {"another battle state", set(SkillRow(490001, 5, 10000, 0, ""), "JieDuan", {2}), enterGame, Nothing},
        {"no battle state named: any", SkillRow(490001, 5, 10000, 0, ""), enterGame, Effect},
        {"another moment", SkillRow(490001, 4, 10000, 0, ""), hitPlain, Nothing},
        // Weights -2 and -3 stand for the draw the test will make, and one below it.
        {"the draw at the weight passes", set(hitRow, "Weight", -2), hitPlain, Effect},
        {"a weight below the draw fails", set(hitRow, "Weight", -3), hitPlain, Nothing},
        {"a cool-down not yet run", set(hitRow, "CD", 1), hitPlain, Nothing},
        {"condition 1: the enemy burns", SkillRow(490001, 3, 10000, 1, "310100"), hitBurning, Effect},
        {"condition 1: it does not", SkillRow(490001, 3, 10000, 1, "310100"), hitPlain, UnActive},
        {"condition 1: no enemy", SkillRow(490001, 3, 10000, 1, "310100"), hitGone, UnActive},
        {"condition 2: the fifth hit", SkillRow(490001, 3, 10000, 2, "5"), hitPlain, Effect},
        {"condition 2: the sixth", SkillRow(490001, 3, 10000, 2, "5"), hitPlain, UnActive},
        {"condition 2: a divisor of 0", SkillRow(490001, 3, 10000, 2, "0"), hitPlain, Nothing},
        {"condition 3: 600 of 1000 is at least half", SkillRow(490001, 4, 10000, 3, "5000,1"), ready, Effect},
        {"condition 3: 499 of 1000 is not", SkillRow(490001, 4, 10000, 3, "5000"), ready, UnActive},
        {"condition 3: no maximum is a share of 0", SkillRow(490001, 4, 10000, 3, "1"), ready, UnActive},
        {"condition 3 without its P0", SkillRow(490001, 4, 10000, 3, ""), ready, Nothing},
        {"another condition passes", SkillRow(490001, 4, 10000, 9, ""), ready, Effect},
    };
    auto& hero = Hero()->curPlayerAttr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json row = c.row;
        // The marker is replaced in the copy just before the skill is tested, because the draw is
        // different in each case.
        if (row["Weight"] == -2) row["Weight"] = NextDraw();
        if (row["Weight"] == -3) row["Weight"] = NextDraw() - 1;
        AddRows<DB::ActorSkillData>("ActorSkillData", {row});
        // The same id is used in each case, so the skill held from the case before must go;
        // otherwise AddSkill would return it with its old state.
        Skills()->CleanerAll();
        ASSERT_TRUE(Skills()->AddSkill(490001));
        // Words in the case's name choose its set-up and checks: "battle state", "fifth", "600",
        // "no maximum", "divisor" and "without". Renaming a case can therefore change what it
        // tests.
        const std::string name = c.name;
        fsm->currentStateType =
            name.find("battle state") != std::string::npos ? LevelState::BattleInit : LevelState::PlayerAtk;
        // The hit under test counts on top of this number: 4 makes it the fifth, which 5 divides,
        // and 5 makes it the sixth, which it does not.
        hero.CurLastHitNum = name.find("fifth") != std::string::npos ? 4 : 5;
        hero.CurInfo.Hp = name.find("600") != std::string::npos ? 600 : 499;
        hero.CurInfo.Mhp = name.find("no maximum") != std::string::npos ? 0 : 1000;
        hero.Bullets.clear();
        // Cleared before the event, so an error found below belongs to this case.
        engine::Log::Clear();
        c.event();
        EXPECT_EQ(Balls(kPassBall), c.outcome == Effect ? 1 : 0);
        EXPECT_EQ(Balls(kUnActiveBall), c.outcome == UnActive ? 1 : 0);
        if (name.find("divisor") != std::string::npos || name.find("without") != std::string::npos) {
            EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "490001")) << "logged";
        }
    }
    // The state was written directly, without a transition, so the value of a normal turn is put
    // back before the test ends.
    fsm->currentStateType = LevelState::PlayerAtk;
}

// With CD 2 the counter goes 0, 1, 2 over two turn beginnings, the skill fires at the next hit,
// and the counter returns to 0.
TEST_F(SkillsTest, TheCoolDownGrowsAsEachTurnBeginsAndRestartsWhenTheSkillFires) {
    AddRows<DB::ActorSkillData>("ActorSkillData", {[] {
                                    auto row = SkillRow(490002, 3, 10000, 0, "");
                                    row["CD"] = 2;
                                    return row;
                                }()});
    auto e = Enemy({2, 2});
    auto skill = Skills()->AddSkill(490002);
    ASSERT_TRUE(skill);
    const auto ready = [] { EventDispatcher::Dispatch(EventDefine::Evt_EnterReadyState); };
    std::vector<int> fired;
    for (int turn = 0; turn < 6; ++turn) {
        ready();
        // Two hits in each turn: the second one shows that a skill which has just fired must wait
        // again.
        Hit(e);
        Hit(e);
        fired.push_back(Balls(kPassBall));
    }
    // Turns 2 and 4 and 6 (after two beginnings each), and once in each of them.
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(skill->cdTime, 0);
}

// One hit on the same enemy for each row, and the health lost by all five enemies shows whom the
// row's Target chose.
TEST_F(SkillsTest, TargetsAreChosenByTheRowsKind) {
    // n1 touches the centre at a corner, n2 and n3 at a side, so diagonal neighbours are covered
    // too; far lies outside the ring.
    auto centre = Enemy({2, 2});
    auto n1 = Enemy({1, 1});
    auto n2 = Enemy({3, 2});
    auto n3 = Enemy({2, 3});
    auto far = Enemy({5, 6});
    far->EnemyAttr.HpCur = 40000;  // the weakest share
    auto lost = [](const std::shared_ptr<EnemyBase>& e) { return e->EnemyAttr.HpMax - e->EnemyAttr.HpCur; };
    // Undoes the hits of the case before. The far enemy goes back to 40000 and not to full health,
    // because it must remain the one with the lowest share.
    auto heal = [&] {
        for (auto* e : {&centre, &n1, &n2, &n3}) (*e)->EnemyAttr.HpCur = 100000;
        far->EnemyAttr.HpCur = 40000;
    };
    auto random = SkillRow(490010, 3, 10000, 0, "", -1, kHit);
    // More targets than there are enemies: the choice must stop at five and hit none of them
    // twice.
    random["TargetParm"] = "9";
    AddRows<DB::ActorSkillData>(
        "ActorSkillData",
        {SkillRow(490011, 3, 10000, 0, "", 4, kHit), random, SkillRow(490012, 3, 10000, 0, "", 0, kPass),
         SkillRow(490013, 3, 10000, 0, "", 3, kHit), SkillRow(490014, 3, 10000, 0, "", 2, kBySide),
         SkillRow(490015, 3, 10000, 0, "", -1, kHit)});
    struct Case {
        int32_t skill;
        std::vector<int32_t> lost;  // centre, n1, n2, n3, far
    };
    // The expected 10 is the attack of 10 at rate 10000. The row for skill 490012 has no loss
    // because its effect gives the hero a ball, which is checked separately.
    const Case cases[] = {
        {490011, {0, 10, 10, 10, 0}},    // the three around it, not itself
        {490010, {10, 10, 10, 10, 10}},  // nine asked, five there: all
        {490012, {0, 0, 0, 0, 0}},       // the hero's effect, although an enemy was hit
        {490013, {0, 0, 0, 0, 10}},      // the lowest share on the board
        {490014, {10, 0, 0, 0, 0}},      // the block concerned; no ball hit it: the rate from below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        heal();
        Skills()->CleanerAll();
        Hero()->curPlayerAttr.Bullets.clear();
        Skills()->AddSkill(c.skill);
        Hit(centre);
        std::vector<int32_t> got;
        for (const auto* e : {&centre, &n1, &n2, &n3}) got.push_back(lost(*e));
        // Measured from its own starting value, since HpMax less HpCur would already be 60000
        // before any hit.
        got.push_back(40000 - far->EnemyAttr.HpCur);
        EXPECT_EQ(got, c.lost);
        EXPECT_EQ(Balls(kPassBall), c.skill == 490012 ? 1 : 0);
    }
    // Random targets without their count: logged, nothing hit.
    heal();
    Skills()->CleanerAll();
    Skills()->AddSkill(490015);
    Hit(centre);
    EXPECT_EQ(lost(centre) + lost(n1) + lost(n2) + lost(n3), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "490015"));
    Skills()->CleanerAll();
    Skills()->AddSkill(490014);
    // With the ball that last hit the block, its side counts: from the top, the top's rate.
    heal();
    auto ball = BulletManager::Instance()->CreateEnemyBullet(310000, centre->GetObjPosition(), {0, 1, 0},
                                                             nullptr, nullptr);
    ASSERT_TRUE(ball);
    // The side is read from the ball stored in HitBullet. Side 1 takes the third rate, 30000,
    // hence 30 points instead of the 10 taken without a ball.
    ball->CollectDir = 1;
    centre->HitBullet = ball;
    Hit(centre);
    EXPECT_EQ(lost(centre), 30);
}

// Adding a skill twice gives back the one already held, and a refused skill gives null. A skill
// can also add another while the held ones are being run, so the list grows during the pass.
TEST_F(SkillsTest, WhatIsHeldAndASkillLearntInThePassIsTestedInIt) {
    auto noMove = SkillRow(490020, 3, 10000, 0, "");
    noMove["SkillType"] = 1;
    AddRows<DB::ActorSkillData>("ActorSkillData", {SkillRow(490021, 3, 10000, 0, "", 0, kLearn), noMove,
                                                   SkillRow(490099, 3, 10000, 0, "", 0, kPass)});
    EXPECT_EQ(Skills()->AddSkill(490021), Skills()->AddSkill(490021));
    EXPECT_EQ(Skills()->AllSkills.size(), 1u);
    EXPECT_FALSE(Skills()->AddSkill(490020)) << "a SkillType other than 0 is never added";
    EXPECT_FALSE(Skills()->AddSkill(490404));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "490404")) << "a missing row, logged";
    auto e = Enemy({0, 0});
    // One hit does both: 490021 teaches 490099, which stands behind it in the list and is tested
    // for the same event.
    Hit(e);
    ASSERT_EQ(Skills()->AllSkills.size(), 2u);
    EXPECT_EQ(Balls(kPassBall), 1) << "the skill the first one taught ran in the same pass";
}

// Initialize runs again at each re-login. If it added handlers without removing the old ones, five
// more calls would leave six for each event, and a skill would be tested six times for one hit.
TEST_F(SkillsTest, FiveReLoginsLeaveOneHandlerPerEvent) {
    const char* events[] = {EventDefine::Evt_EnemyDeath,       EventDefine::Evt_EnemyHit,
                            EventDefine::Evt_KillByBullet,     EventDefine::Evt_EnterReadyState,
                            EventDefine::Evt_EnterGame,        EventDefine::Evt_ChooseBounds,
                            EventDefine::Evt_SelectRecoverItem};
    std::vector<size_t> before;
    for (const char* e : events) before.push_back(EventDispatcher::HandlerCount(e));
    for (int i = 0; i < 5; ++i) Skills()->Initialize();
    for (size_t i = 0; i < std::size(events); ++i) {
        EXPECT_EQ(EventDispatcher::HandlerCount(events[i]), before[i]) << events[i];
        // The count must also be exactly one at the start; an unchanged zero would satisfy the
        // comparison above.
        EXPECT_EQ(before[i], 1u) << events[i];
    }
    AddRows<DB::ActorSkillData>("ActorSkillData", {SkillRow(490030, 3, 10000, 0, "")});
    Skills()->AddSkill(490030);
    // The behaviour as well as the count: a second handler would put a second ball in the list.
    Hit(Enemy({0, 0}));
    EXPECT_EQ(Balls(kPassBall), 1) << "one event, one test";
}

// Three skills differ only in their moment, JieDuan 0, 1 and 2. The attack runs the first alone,
// for a boss and for an ordinary enemy.
TEST_F(SkillsTest, EnemySkillsFireOnAttackOnlyAtTheirMoment) {
    AddRows<DB::MonsterSkill>("MonsterSkill",
                              {{{"id", 7901},
                                {"JieDuan", 0},
                                {"Weight", 10000},
                                {"EffectPrefab", "FX_Skill_Shoot"},
                                {"Effect", kPass}},
                               {{"id", 7902}, {"JieDuan", 1}, {"Weight", 10000}, {"Effect", kPass}},
                               {{"id", 7903}, {"JieDuan", 2}, {"Weight", 10000}, {"Effect", kPass}}});
    auto boss = Enemy({0, 0}, 1201);
    auto archer = Enemy({4, 0}, 1002);
    ASSERT_TRUE(boss && archer);
    for (const auto& e : {boss, archer}) {
        auto& skills = *e->EnemySkillMgr;
        // Drops the skills the monster's own row gave it, so the counts below come from the three
        // test rows.
        skills.CleanerAll();
        // 7901 is given twice and held once, hence three skills from four calls.
        for (int32_t id : {7901, 7902, 7903, 7901}) skills.AddSkill(id);
        EXPECT_EQ(skills.AllSkills.size(), 3u);
    }
    boss->EnemySkillMgr->UpdateAllSkill(EnemySkillSJType::EnemyAtk);
    archer->EnemySkillMgr->UpdateAllSkill(EnemySkillSJType::EnemyAtk);
    EXPECT_EQ(Balls(kPassBall), 2) << "one each: the skills of moments 1 and 2 never fire";
    auto shown = [] {
        std::vector<std::shared_ptr<BattleEffect>> out;
        // Compares the start of the name, so the boss's variant with its suffix is found as well.
        for (const auto& v : BattleEffectManager::Instance()->AllEffects)
            if (v->EffectName().rfind("FX_Skill_Shoot", 0) == 0) out.push_back(v);
        return out;
    };
    auto visuals = shown();
    ASSERT_EQ(visuals.size(), 2u);
    // The boss attacked first, so its visual comes first; the name differs although both enemies
    // used the same row.
    EXPECT_EQ(visuals[0]->EffectName(), "FX_Skill_Shoot_Boss");
    EXPECT_EQ(visuals[1]->EffectName(), "FX_Skill_Shoot");
    // Attached to the boss's own effect object, so the visual follows the boss when it moves.
    EXPECT_EQ(visuals[0]->Obj()->parent(), boss->GetObjEffectObj());
    StepSeconds(6);
    EXPECT_EQ(shown().size(), 2u) << "no timed removal";
    // An enemy that went back to the pool keeps no skills.
    Board()->ReleaseBlock(archer.get());
    StepSeconds(1);
    EXPECT_TRUE(archer->Recycled);
    EXPECT_TRUE(archer->EnemySkillMgr->AllSkills.empty());
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// Built on BattleTest and not on SkillsTest, whose set-up would enter a battle, empty the board
// and add test rows.
class ChapterWithSkillsTest : public BattleTest {};

// Every chapter of the sample content, played by the finger with every skill held (the sample's
// effects, buffs and skills all in play), ends with one report and logs no error.
TEST_F(ChapterWithSkillsTest, EveryChapterEndsWithOneReportWithEverySkillHeld) {
    // The base fixture does not register the skill handlers, so it is done here once, before the
    // first battle.
    PlayerSkillManager::Instance()->Initialize();
    // Indexed by chapter: chapter 0 has map 100, chapter 2 has map 102.
    const int32_t maps[] = {100, 101, 102};
    for (int32_t chapter = 0; chapter < 3; ++chapter) {
        SCOPED_TRACE(chapter);
        sent->clear();
        // Handed over before the battle is entered, so the hero starts with these values.
        PlayerMessageManager::Instance()->SetRoleInfo(NeutralHero(60, 600));
        ASSERT_TRUE(EnterBattle(chapter, maps[chapter]));
        // Added after the battle has begun. Rows with a SkillType other than 0 are refused, so the
        // hero holds every skill that can be held.
        for (const auto& row : DB::ActorSkillData::GetAll())
            PlayerSkillManager::Instance()->AddSkill(row->id);
        // Cleared after the set-up, so that only errors from the play itself count.
        engine::Log::Clear();
        ASSERT_TRUE(PlayToTheEnd({-30, 20, -10, 40, 5})) << "a turn never came";
        // Covers the delay between the ending and its report.
        StepSeconds(5);
        EXPECT_EQ(Reports().size(), 1u);
        EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 0u);
        // Adds the text of each error to the failure, because the count alone would not tell what
        // went wrong.
        for (const auto& e : engine::Log::Entries())
            if (e.level == engine::LogLevel::Error) ADD_FAILURE() << e.text;
        // Back at 0, so each effect that was entered during the battle was also left.
        EXPECT_EQ(EffectManager::Instance()->Depth(), 0);
    }
}

}  // namespace
}  // namespace battle_test
