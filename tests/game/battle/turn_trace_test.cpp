// When each state of the turn machine is entered, for one turn with an enemy on the board and one
// with only an obstacle.
#include <vector>

#include "battle/PlayerBattleManager.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

struct Entry {
    LevelState state;
    int64_t frame;
    bool operator==(const Entry&) const = default;
};

class TurnTraceTest : public BattleTest {
  public:
    // Steps frames, noting each state entered, until `last` is entered.
    std::vector<Entry> TraceUntil(LevelState last, int maxFrames = 60 * 20) {
        std::vector<Entry> trace;
        LevelState seen = Level()->CurState();
        for (int i = 0; i < maxFrames; ++i) {
            eng().StepFrame();
            // The hero's volley is over as soon as the hero may fire.
            if (Level()->CurState() == LevelState::PlayerAtk && PlayerBattleManager::Instance()->IsCanFire)
                Level()->PlayerAttackOver();
            if (Level()->CurState() != seen) {
                seen = Level()->CurState();
                trace.push_back({seen, eng().clock().FrameCount()});
                if (seen == last) break;
            }
        }
        return trace;
    }
};

std::vector<int64_t> Gaps(const std::vector<Entry>& trace, int64_t from) {
    std::vector<int64_t> gaps;
    for (const auto& e : trace) {
        gaps.push_back(e.frame - from);
        from = e.frame;
    }
    return gaps;
}

TEST_F(TurnTraceTest, BattleStartWaitsHalfASecondOfStepsAndTheOpeningBonusCheck) {
    ASSERT_TRUE(EnterBattle(1, 101, {}, {}, LevelState::BattleInit));
    const int64_t start = eng().clock().FrameCount();
    auto trace = TraceUntil(LevelState::PlayerReady);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].frame - start, 30 + 78);  // 0.5 s of steps, then 1.3 s
}

TEST_F(TurnTraceTest, OneTurnWithAndWithoutEnemies) {
    struct Case {
        const char* name;
        int32_t block;        // the one block on the board, at (0, 0)
        int64_t enemyAttack;  // frames in the enemy attack
    };
    // With an enemy: a pause, 0.05 s from the first enemy on, 0.5 s and a pause. Without: the
    // obstacle's attack waits 0 (one frame) between the two pauses.
    const Case cases[] = {{"a melee enemy", 1001, 6 + 3 + 30 + 6}, {"an obstacle", 101, 6 + 1 + 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EnterBattle(1, 101, {}, {}, LevelState::PlayerReady));
        Board()->CleanerAll();
        ASSERT_TRUE(Board()->CreateBlock(c.block, 1, {0, 0}));
        const int64_t start = eng().clock().FrameCount();
        auto trace = TraceUntil(LevelState::PlayerReady);
        const std::vector<LevelState> order = {LevelState::PlayerAtk,      LevelState::PlayerAtkEnd,
                                               LevelState::EnemyAtk,       LevelState::EnemyAtkEnd,
                                               LevelState::EnemyMoveReady, LevelState::EnemyMoveEnd,
                                               LevelState::PlayerReady};
        ASSERT_EQ(trace.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(trace[i].state, order[i]) << i;
        // Player ready 0.5 s; the hero may fire 0.1 s into the attack, and the test ends the
        // volley at once; attack end 0.2 s; enemy attack; attack end 0.1 s; move ready 0.1 s;
        // move end one frame and 1.5 s.
        EXPECT_EQ(Gaps(trace, start), (std::vector<int64_t>{30, 6, 12, c.enemyAttack, 6, 6, 1 + 72 + 18}));
        EXPECT_EQ(Level()->CurLevelIdx, 2);
    }
}

}  // namespace
}  // namespace battle_test
