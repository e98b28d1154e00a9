// The board on its own: placing blocks, the enemy turn's step, the push of blocks that a 2 x 2
// block lands on, and a pooled block that moves again in a later battle.
#include <vector>

#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

// Checks the block grid without the battle scene or its turn machine, so blocks move only when a
// test says so. A test lays out a list of Puts with Place, calls one board operation, and compares
// the blocks' cells in the order they were put. ExpectMapsAgree then checks that the grid's two
// lookups, by block and by object id, still tell the same story. Cells are (column, row) on a
// board of 6 by 7 with row 0 at the top, and a 2 x 2 block is named by its upper left cell.
struct Put {
    int32_t id;
    Vector2Int cell;
    bool frozen = false;
};

class BoardTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        // The battle scene isn't loaded here, so bare objects take the names and nesting of its
        // paths, such as Main/BlockRoot; a renamed one would no longer be found by its path.
        auto main = engine::GameObject::Create("Main");
        engine::GameObject::Create("BlockRoot", main.get());
        engine::GameObject::Create("PlayerPos", main.get());
        engine::GameObject::Create("EffecttRoot", main.get());
    }

    // Returns the blocks in the order of the puts, so that results can be compared index by index.
    // A block that fails is reported and left out; ASSERT can't be used in a function that returns
    // a value.
    std::vector<std::shared_ptr<BlockBase>> Place(const std::vector<Put>& puts) {
        Board()->CleanerAll();
        std::vector<std::shared_ptr<BlockBase>> blocks;
        for (const auto& p : puts) {
            auto b = Board()->CreateBlock(p.id, 1, p.cell);
            EXPECT_TRUE(b) << p.id << " at " << p.cell.ToString();
            if (!b) continue;
            // Written for false as well, so a block that comes back from the pool doesn't keep the
            // flag of an earlier row.
            b->IsFrozen = p.frozen;
            blocks.push_back(b);
        }
        return blocks;
    }

    static std::vector<Vector2Int> Anchors(const std::vector<std::shared_ptr<BlockBase>>& blocks) {
        std::vector<Vector2Int> cells;
        for (const auto& b : blocks) cells.push_back(b->GridPos());
        return cells;
    }

    // Every cell a block covers maps to it and holds its id; every other cell is free.
    void ExpectMapsAgree() {
        for (int32_t x = 0; x < 6; ++x)
            for (int32_t y = 0; y < 7; ++y) {
                auto b = Board()->GetBlockByGridPos({x, y});
                EXPECT_EQ(Board()->MatrixAt({x, y}), b ? b->GetObjInstanceId() : 0) << x << "," << y;
                if (b) {
                    const auto& cells = b->AllGridPos;
                    // Catches a cell that still points to a block which has moved on.
                    EXPECT_NE(std::find(cells.begin(), cells.end(), Vector2Int{x, y}), cells.end());
                }
            }
    }
};

TEST_F(BoardTest, EveryBlockStepsDownOrRightOrStays) {
    struct Case {
        const char* name;
        std::vector<Put> puts;
        std::vector<Vector2Int> after;
    };
    // The lower block goes first. In the row with 1201 at (4, 2), the slime at (5, 4) steps to (5,
    // 5), which frees (4, 4) and (5, 4), so the big block can follow to (4, 3). Stepping right is
    // the way out on row 5 over a taken cell, but column 5 has nothing to its right.
    const Case cases[] = {
        {"on row 5 above a block, it steps right", {{1001, {2, 5}}, {1001, {2, 6}}}, {{3, 5}, {2, 6}}},
        {"in column 5 it stays", {{1001, {5, 5}}, {1001, {5, 6}}}, {{5, 5}, {5, 6}}},
        {"above a frozen block it stays, the right free",
         {{1001, {2, 4}}, {1001, {2, 5}, true}},
         {{2, 4}, {2, 5}}},
        {"a 2x2 block moves down when both cells below are free", {{1201, {4, 2}}}, {{4, 3}}},
        {"a 2x2 block in columns 4-5 blocked below stays",
         {{1201, {4, 2}}, {1001, {5, 4}}, {1001, {5, 5}}, {1001, {5, 6}}},
         {{4, 2}, {5, 4}, {5, 5}, {5, 6}}},
        {"two blocks in one column both move down", {{1001, {1, 3}}, {1001, {1, 4}}}, {{1, 4}, {1, 5}}},
        {"a cell a lower block just left counts as free", {{1201, {4, 2}}, {1001, {5, 4}}}, {{4, 3}, {5, 5}}},
        {"obstacles and props step like enemies",
         {{101, {0, 0}}, {102, {3, 1}}, {103, {4, 6}}},
         {{0, 1}, {3, 2}, {4, 6}}},
        {"a 2x2 block stops once its lower cells reach row 6", {{1201, {0, 5}}}, {{0, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto blocks = Place(c.puts);
        Board()->MoveAllBlock();
        // Compared before any frame runs: the cells change within the call, and only the figures
        // glide there afterwards.
        EXPECT_EQ(Anchors(blocks), c.after);
        ExpectMapsAgree();
        StepSeconds(1.2);  // the step's tween ends and every block may step again
        for (const auto& b : blocks) {
            EXPECT_FALSE(b->IsMoving());
            // The figure must come to rest where the cell formula puts a block of its size.
            EXPECT_EQ(b->GetObjPosition(),
                      BlockManager::GetBlockDisPosByGridPos(b->GridPos(), b->SizeType()));
        }
    }
}

TEST_F(BoardTest, ABigBlockPushesTheBlocksItLandsOnToTheNearestFreeCells) {
    struct Case {
        const char* name;
        std::vector<Put> before;  // already on the board
        Vector2Int big;           // where the 2 x 2 block lands
        std::vector<Vector2Int> pushedTo;
    };
    std::vector<Put> crowd;  // everything around (1, 1) but what the big block covers
    // Of the 16 cells, the four under the big block are left out and (1, 1) is put back, which
    // makes 13 slimes with only one of them in the way.
    for (int32_t x = 0; x <= 3; ++x)
        for (int32_t y = 0; y <= 3; ++y)
            if (!(x <= 1 && y <= 1) || (x == 1 && y == 1)) crowd.push_back({1001, {x, y}});
    std::vector<Vector2Int> crowdAfter;
    for (const auto& p : crowd) crowdAfter.push_back(p.cell);
    // The distance from begin() is the index of the slime on (1, 1), here 2, after (0, 2) and (0,
    // 3). It is the only one expected to move.
    crowdAfter[std::find_if(crowd.begin(), crowd.end(),
                            [](const Put& p) {
                                return p.cell == Vector2Int{1, 1};
                            }) -
               crowd.begin()] = {0, 4};  // range 1 is full: column 0 of range 2, top to bottom
    // Each pushed block searches from its own cell. In the second row the slime on (1, 0) ends on
    // (2, 0) and the one on (0, 1) on (0, 2), although the other's target was free as well.
    const Case cases[] = {
        {"one block, the first free cell column by column", {{1001, {1, 1}}}, {0, 0}, {{0, 2}}},
        {"two blocks, in the order of the big block's cells",
         {{1001, {1, 0}}, {1001, {0, 1}}},
         {0, 0},
         {{2, 0}, {0, 2}}},
        {"a full square looks one ring further", crowd, {0, 0}, crowdAfter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto blocks = Place(c.before);
        // The anchor (0, 0) is free in each row, so creation succeeds even though other cells of
        // the square are taken. The overlap lasts until MoveOtherBlocks clears it.
        auto big = Board()->CreateBlock(1201, 1, c.big);
        ASSERT_TRUE(big);
        ASSERT_EQ(big->GridPos(), c.big);
        big->MoveOtherBlocks();
        EXPECT_EQ(Anchors(blocks), c.pushedTo);
        for (const auto& cell : big->AllGridPos) EXPECT_EQ(Board()->GetBlockByGridPos(cell), big);
        ExpectMapsAgree();
    }
}

TEST_F(BoardTest, ATakenCellSendsANewBlockDownItsColumnAndABigBlockMustFit) {
    struct Case {
        const char* name;
        std::vector<Put> before;
        Put put;
        bool created;
        // Read only when a block was created.
        Vector2Int at;
    };
    std::vector<Put> column0to5;
    for (int32_t y = 0; y <= 5; ++y) column0to5.push_back({1001, {3, y}});
    // The search down the column ends at row 5: with rows 0 to 5 taken, row 6 is free and still
    // not used. A big block at (5, 0) would need column 6, and one at (2, 6) would need row 7.
    const Case cases[] = {
        {"a free cell", {}, {1001, {3, 0}}, true, {3, 0}},
        {"a taken cell in row 0: the first free cell below",
         {{1001, {3, 0}}, {1001, {3, 1}}},
         {1001, {3, 0}},
         true,
         {3, 2}},
        {"rows 0 to 5 taken: none", column0to5, {1001, {3, 0}}, false, {}},
        {"a taken cell in row 5: none", {{1001, {3, 5}}}, {1001, {3, 5}}, false, {}},
        {"a 2x2 block in column 5 leaves the board: none", {}, {1201, {5, 0}}, false, {}},
        {"a 2x2 block on row 6 leaves the board: none", {}, {1201, {2, 6}}, false, {}},
        {"an id without a row: none", {}, {999999, {0, 0}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.before);
        const size_t before = Board()->AllBlocks.size();
        auto b = Board()->CreateBlock(c.put.id, 1, c.put.cell);
        EXPECT_EQ(static_cast<bool>(b), c.created);
        EXPECT_EQ(Board()->AllBlocks.size(), before + (c.created ? 1 : 0));
        if (b) {
            EXPECT_EQ(b->GridPos(), c.at);
        }
        // Also after a refusal, which must not leave an id behind in the grid.
        ExpectMapsAgree();
    }
}

// Cells are 1.35 apart across and 1.285 down: from (0, 0) to (5, 6) that is -3.34 + 5 x 1.35 =
// 3.41 and 2.77 - 6 x 1.285 = -4.94. Size -1 is placed like size 1.
TEST_F(BoardTest, CellsMapToTheWorldByTheCellFormula) {
    EXPECT_EQ(BlockManager::GetBlockDisPosByGridPos({0, 0}, 1), (engine::Vector3{-3.34f, 2.77f, 0}));
    const auto last = BlockManager::GetBlockDisPosByGridPos({5, 6}, -1);
    EXPECT_NEAR(last.x, 3.41f, 1e-5);
    EXPECT_NEAR(last.y, -4.94f, 1e-5);
    const auto big = BlockManager::GetBlockDisPosByGridPos({0, 0}, 2);
    // A 2 x 2 block is centred on its square, half a cell right (0.675) and half a cell down
    // (0.6425) from its anchor's centre.
    EXPECT_NEAR(big.x, -3.34f + 0.675f, 1e-5);
    EXPECT_NEAR(big.y, 2.77f - 0.6425f, 1e-5);
    // Size 0 yields the origin, whatever the cell.
    EXPECT_EQ(BlockManager::GetBlockDisPosByGridPos({3, 3}, 0), (engine::Vector3{0, 0, 0}));
}

TEST_F(BoardTest, APooledBlockRecycledMidStepMovesInItsNextBattle) {
    auto first = Place({{1001, {2, 0}}});
    ASSERT_EQ(first.size(), 1u);
    Board()->MoveAllBlock();
    // Without a step under way the rest of the test would prove nothing.
    ASSERT_TRUE(first[0]->IsMoving());
    // The battle ends while the step's tween runs.
    Level()->ReSetGame();
    eng().StepFrame();  // the pool takes it back
    auto again = Place({{1001, {2, 0}}});
    ASSERT_EQ(again.size(), 1u);
    // A fresh block would move in any case, so the test needs the very one whose step was cut off.
    EXPECT_EQ(again[0], first[0]) << "the pool hands the same block out again";
    Board()->MoveAllBlock();
    // Nothing left from the interrupted step may hold the block back: it goes from (2, 0) to (2,
    // 1).
    EXPECT_EQ(again[0]->GridPos(), (Vector2Int{2, 1}));
}

}  // namespace
}  // namespace battle_test
