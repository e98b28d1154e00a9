// Blocks on a small board: what each enemy kind does in the enemy turn, what each prop gives and
// when, the sounds of blocks and enemies, and a boss that dies while waves remain.
#include <functional>
#include <string>
#include <vector>

#include "battle/AnimBase.h"
#include "battle/Bullet.h"
#include "battle/BulletBase.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_backend.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/audio/AudioManager.h"
#include "game/battle/battle_fixture.h"
#include "support/audio_clips.h"

namespace battle_test {
namespace {

// Puts one block at a time into a running battle and calls its turn, hit or hurt methods directly,
// instead of waiting for the turn machine or for a real collision. SetUp enters the battle and
// stops in the player's turn; Only then clears the board for the block under test, and StepSeconds
// lets the effects play out. Results are read from the hero's attributes, the recorded sounds, the
// bullet lists and the fallen items. All rows of a table share one battle, so each row resets or
// takes a baseline of what it measures.
class BlocksTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        testing_support::ProvideAudioClips(
            {"AddBall", "BoxDrop", "BossShow", "Boss_Drop", "Monster_Attack", "Boss_Attack"}, 80);
        AudioManager::Instance()->Initialize();
        ASSERT_TRUE(EnterBattle(1, 101));
        // Set after the battle is entered, so that these values replace the ones it started with
        // (attack 40). The neutral rates and zero defence let an enemy's damage reach HP
        // unchanged, which the exact losses of 12 and 50 rely on.
        PlayerBattleManager::Instance()->curPlayerAttr.CurInfo = NeutralHero(10, 300);
    }
    // The recorder's count keeps growing through a test, so callers take it before the action and
    // compare the difference.
    static size_t Sounds(const std::string& clip) { return engine::Audio::Recorder()->Count(clip); }
    static PlayerBattleManager* Hero() { return PlayerBattleManager::Instance(); }
    // Compares by identity. The caller's own pointer keeps the block alive, so this may also be
    // asked after the board has let it go.
    bool OnBoard(const std::shared_ptr<BlockBase>& b) {
        const auto& all = Board()->AllBlocks;
        return std::find(all.begin(), all.end(), b) != all.end();
    }
    // Fresh board: this block, in the player's turn (the machine waits for a volley), and an
    // obstacle in a corner, so that the board never empties and the volley goes on.
    std::shared_ptr<BlockBase> Only(int32_t monster, Vector2Int cell) {
        // Enemy bullets and fallen items outlive the block they came from; left over from the
        // previous row, they would break the checks for empty lists. The hero's balls are not
        // cleared here.
        Board()->CleanerAll();
        BulletManager::Instance()->ClearAllEnemyBullets();
        DropItemManager::Instance()->CleanDropItems();
        EXPECT_TRUE(Board()->CreateBlock(101, 1, {0, 0}));
        // The obstacle holds (0, 0), so a test asks for another cell: a block put on a taken one
        // would land further down the column. The result may be null, and the callers assert on
        // it.
        return Board()->CreateBlock(monster, 1, cell);
    }
    // A ball of the hero's, held still where it was made.
    std::shared_ptr<BulletBase> Ball() {
        auto* balls = BulletManager::Instance();
        balls->AddFirePlayerBullet(310000, {0, -3, 0}, {0, 1, 0}, nullptr);
        // The ball just fired is the last in the list.
        auto ball = balls->AllPlayerBullets.back();
        // With its body off, the ball doesn't fly into a block while time is stepped, so the only
        // hits are the OnHit calls a test makes itself.
        ball->GetBullet()->SetRigidbody2DEnable(false);
        return ball;
    }
    std::vector<int32_t> DropIds() {
        std::vector<int32_t> ids;
        for (const auto& d : DropItemManager::Instance()->AllDropItems) ids.push_back(d->ItemId());
        return ids;
    }
};

// Each row is sampled three times after OnAttack: at 0.4 s for damage and sound, at 0.6 s for a
// projectile, and at 2.1 s for whether the enemy stayed and in which pose.
TEST_F(BlocksTest, EachEnemyKindsTurn) {
    // Slime 1001 hits for 1.2 x its attack of 10; the slime king 1201 for 2.0 x 25. The archer
    // 1002 and the lich 1202 shoot through their attack skills.
    struct Case {
        const char* name;
        int32_t monster;
        Vector2Int cell;
        bool frozen;
        // Zero for the shooters too: HP is read at 0.4 s, before their projectile has left.
        int32_t heroLoses;     // once the attack has landed
        const char* sound;     // its DeadSound, when the attack lands
        bool shoots;           // a projectile leaves 0.5 s after the attack
        bool leaves;           // gone from the board afterwards
        // Read only for an enemy that stays and isn't frozen; in the other rows Idle just fills
        // the field.
        EnemyAnimState after;  // the pose it ends in, when it stays
    };
    // The boss 1201 covers 2 x 2 cells and is placed by its upper left one: at (2, 5) its lower
    // half is on row 6 and it strikes, at (2, 3) it reaches only row 4 and waits.
    const Case cases[] = {
        {"a melee monster above row 6 waits",
         1001,
         {2, 5},
         false,
         0,
         nullptr,
         false,
         false,
         EnemyAnimState::Idle},
        {"a melee monster on row 6 runs into the hero and goes",
         1001,
         {2, 6},
         false,
         12,
         "Monster_Attack",
         false,
         true,
         EnemyAnimState::Idle},
        {"a frozen melee monster on row 6 does nothing",
         1001,
         {2, 6},
         true,
         0,
         nullptr,
         false,
         false,
         EnemyAnimState::Idle},
        {"a ranged monster shoots from afar and stays",
         1002,
         {2, 3},
         false,
         0,
         nullptr,
         true,
         false,
         EnemyAnimState::Charge},
        {"a ranged monster on row 6 shoots and goes",
         1002,
         {2, 6},
         false,
         0,
         nullptr,
         true,
         true,
         EnemyAnimState::Idle},
        {"a frozen ranged monster does nothing",
         1002,
         {2, 3},
         true,
         0,
         nullptr,
         false,
         false,
         EnemyAnimState::Idle},
        {"a melee boss on row 6 strikes and walks back",
         1201,
         {2, 5},
         false,
         50,
         "Boss_Attack",
         false,
         false,
         EnemyAnimState::Idle},
        {"a melee boss above row 6 waits",
         1201,
         {2, 3},
         false,
         0,
         nullptr,
         false,
         false,
         EnemyAnimState::Idle},
        {"a ranged boss shoots every turn",
         1202,
         {2, 1},
         false,
         0,
         nullptr,
         true,
         false,
         EnemyAnimState::Charge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = std::dynamic_pointer_cast<EnemyBase>(Only(c.monster, c.cell));
        ASSERT_TRUE(enemy);
        enemy->IsFrozen = c.frozen;
        // An earlier row may have cost the hero 12 or 50, and the check below counts from 300.
        Hero()->curPlayerAttr.CurInfo.Hp = 300;
        const size_t sound = c.sound ? Sounds(c.sound) : 0;
        int deaths = 0;
        const auto death = KeyedHandler<int64_t>(
            &deaths, "deaths", std::function<void(int64_t)>([&deaths](int64_t) { ++deaths; }));
        // The last argument registers with true and removes with false. The handler refers to this
        // iteration's counter, so it has to be removed before the iteration ends; an ASSERT
        // between the two calls would return early and leave it behind.
        EventDispatcher::RegisterEvent(EventDefine::Evt_EnemyDeath, death, true);
        const auto home = enemy->GridPos();
        enemy->OnAttack();
        StepSeconds(0.4);  // the run to the hero takes 0.3 s
        EXPECT_EQ(Hero()->curPlayerAttr.CurInfo.Hp, 300 - c.heroLoses);
        // A row without a sound skips this check; it doesn't demand silence.
        if (c.sound) {
            EXPECT_EQ(Sounds(c.sound), sound + 1);
        }
        EXPECT_TRUE(BulletManager::Instance()->AllEnemyBullets.empty()) << "nothing leaves before 0.5 s";
        StepSeconds(0.2);
        EXPECT_EQ(!BulletManager::Instance()->AllEnemyBullets.empty(), c.shoots);
        // Long enough for a boss to walk back and for a leaving enemy to be taken off the board.
        StepSeconds(1.5);
        EXPECT_EQ(OnBoard(enemy), !c.leaves);
        EventDispatcher::RegisterEvent(EventDefine::Evt_EnemyDeath, death, false);
        EXPECT_EQ(deaths, 0) << "an attack is no death";
        EXPECT_TRUE(DropIds().empty()) << "and drops nothing";
        if (c.leaves) continue;
        // The strike moves only the figure: the boss that ran to the hero still owns the cell it
        // started from.
        EXPECT_EQ(enemy->GridPos(), home);
        if (c.frozen) continue;
        auto entry = enemy->AnimCtr->Skeleton()->state().GetCurrent(0);
        ASSERT_TRUE(entry);
        // The clip name is asked of the enemy's own AnimCtr, so the table can speak of states and
        // needs no clip names.
        EXPECT_EQ(entry->Name(), enemy->AnimCtr->GetAnimNameByState(c.after));
    }
}

TEST_F(BlocksTest, EachPropGivesOnceByAHitOrOnTheBottomRow) {
    struct Case {
        const char* name;
        int32_t monster;
        int row;
        // A hit means two OnHit calls in a row; thenAttack adds the enemy turn's OnAttack after
        // them. With both set, the reward must still come once.
        bool hit, thenAttack;
        int balls, boxes;           // the reward
        const char* sound;          // of the hit
        // Item ids are not block ids: the ball prop 102 leaves item 103, and the box prop 103
        // leaves item 102.
        std::vector<int32_t> drop;  // what falls at its cell
    };
    const Case cases[] = {
        {"a ball prop hit", 102, 2, true, false, 1, 0, "AddBall", {103}},
        {"a ball prop hit, later on row 6", 102, 6, true, true, 1, 0, "AddBall", {103}},
        {"a ball prop reaching row 6", 102, 6, false, true, 1, 0, nullptr, {}},
        {"a ball prop on row 5", 102, 5, false, true, 0, 0, nullptr, {}},
        {"a box prop hit", 103, 2, true, false, 0, 1, "BoxDrop", {102}},
        {"a box prop hit, later on row 6", 103, 6, true, true, 0, 1, "BoxDrop", {102}},
        {"a box prop reaching row 6", 103, 6, false, true, 0, 1, nullptr, {}},
        {"an obstacle hit and on row 6", 101, 6, true, true, 0, 0, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto block = Only(c.monster, {3, c.row});
        ASSERT_TRUE(block);
        // Emptied so that the size afterwards is exactly what this row's block gave.
        Hero()->curPlayerAttr.Bullets = {};
        Hero()->CurCanOpenBoxNum = 0;
        const size_t addBall = Sounds("AddBall"), boxDrop = Sounds("BoxDrop");
        auto ball = Ball();
        if (c.hit) {
            block->OnHit(ball.get());
            block->OnHit(ball.get());  // a second ball in the same frame
            EXPECT_EQ(block->HitBullet.lock(), ball);
        }
        // No frame passes since the hits, so a prop already hit has to refuse the second reward at
        // once, not only when it has left the board.
        if (c.thenAttack) block->OnAttack();
        StepSeconds(1);
        EXPECT_EQ(static_cast<int>(Hero()->curPlayerAttr.Bullets.size()), c.balls);
        EXPECT_EQ(Hero()->CurCanOpenBoxNum, c.boxes);
        // Both clips are counted in every row, so here a row without a sound does demand silence
        // from both.
        EXPECT_EQ(Sounds("AddBall") - addBall, std::string(c.sound ? c.sound : "") == "AddBall" ? 1u : 0u);
        EXPECT_EQ(Sounds("BoxDrop") - boxDrop, std::string(c.sound ? c.sound : "") == "BoxDrop" ? 1u : 0u);
        EXPECT_EQ(DropIds(), c.drop);
        // The obstacle 101 stays whatever happens. A prop stays only if it was neither hit nor
        // gave anything: on row 5 without a hit it remains, on row 6 its reward of one ball means
        // it is gone.
        EXPECT_EQ(OnBoard(block), c.monster == 101 || (!c.hit && !c.balls && !c.boxes));
        // Only leaves the hero's balls alone, so the held ball is removed here before the next row
        // makes its own.
        BulletManager::Instance()->ClearAllPlayerBullets();
    }
}

TEST_F(BlocksTest, BossesShowAndFallWithTheirSoundsAndDeathsWhileWavesRemainWinNothing) {
    const size_t shows = Sounds("BossShow"), drops = Sounds("Boss_Drop");
    Board()->CleanerAll();
    auto slime = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, {0, 0}));
    ASSERT_TRUE(slime);
    EXPECT_EQ(Sounds("BossShow"), shows) << "only a boss shows itself";
    auto boss = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1201, 1, {2, 2}));
    ASSERT_TRUE(boss);
    EXPECT_EQ(Sounds("BossShow"), shows + 1);
    // Far more damage than a slime's HP; its death must not play the boss's sound.
    slime->DoHurt(1000000, 1, true, false);
    EXPECT_EQ(Sounds("Boss_Drop"), drops);
    // A boss dies while waves remain: the battle goes on.
    Level()->CurLevelIdx = Level()->MaxLevel() - 1;
    // The first slime is dead and the boss is next, so this one keeps an enemy on the board.
    auto other = Board()->CreateBlock(1001, 1, {5, 0});
    ASSERT_TRUE(other);
    boss->DoHurt(1000000, 1, true, false);
    EXPECT_EQ(Sounds("Boss_Drop"), drops + 1);
    EXPECT_FALSE(OnBoard(boss));
    // Gives a delayed end of battle time to show itself before the checks that none came.
    StepSeconds(3);
    EXPECT_FALSE(Level()->IsGameOver);
    EXPECT_TRUE(Reports().empty());
    // The deaths fell in the player's turn and no volley has ended, so the turn machine must still
    // be waiting there.
    EXPECT_EQ(Level()->CurState(), LevelState::PlayerAtk);
}

}  // namespace
}  // namespace battle_test
