/*
 * Checks the home grid's geometry and its placement rules against the sample map that the fixture
 * builds anew for each test. Cell and world positions are converted both ways, then the footprint
 * and ring lists are compared in exact order. The last test feeds such a footprint to the
 * nearest-anchor search, after marking a cell on the occupy layer to put an obstacle in its way.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "home/GridRoot.h"
#include "home_fixture.h"

using engine::Vector3;
using engine::Vector3Int;

namespace engine {
// Sits in the vector's own namespace because GoogleTest finds PrintTo by argument-dependent
// lookup; failed comparisons then show coordinates.
void PrintTo(const Vector3Int& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ", " << c.z << ")";
}
}  // namespace engine

namespace {

using GridTest = home_test::HomeTest;

TEST_F(GridTest, EveryCellsCentreLiesInThatCell) {
    // Negative cells catch rounding towards zero, which would land in the neighbouring cell. {5,
    // 5, 9} must come back as (5, 5, 0), since the conversion drops depth.
    const Vector3Int cells[] = {{0, 0, 0},     {1, 0, 0},    {0, 1, 0},         {-1, -1, 0},
                                {7, -3, 0},    {-12, 12, 0}, {12, -12, 0},      {250, 250, 0},
                                {-999, 31, 0}, {5, 5, 9},    {40000, -40000, 0}};
    for (const Vector3Int& c : cells) {
        const Vector3 centre = Grid()->CellCenter(c);
        EXPECT_EQ(Grid()->CellPosInt(centre), Vector3Int(c.x, c.y, 0)) << c.x << "," << c.y;
        EXPECT_EQ(Grid()->CellPosInt(centre + Vector3{0, 0, 42}), Vector3Int(c.x, c.y, 0));
    }
    // Half a cell up from the origin point, whatever the cell.
    EXPECT_EQ(Grid()->CellCenter({3, 1, 0}) - Grid()->putableTilemap.get()->CellToWorld({3, 1, 0}),
              Vector3(0, home_map::kCellHeight / 2, 0));
}

TEST_F(GridTest, FootprintsAndRingsAreSortedClockwiseAndShared) {
    struct Case {
        int w, h;
        std::vector<Vector3Int> footprint, ring;
    };
    // A ring starts above the footprint's left column and runs clockwise, corners included: 2 × 2
    // starts at (0, 2), turns at (2, 2), (2, -1) and (-1, -1), and ends at (-1, 2), 12 cells in
    // all. A zero side gives two empty lists.
    const Case cases[] = {
        {1, 1, {{0, 0}}, {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}},
        {2,
         2,
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         {{0, 2},
          {1, 2},
          {2, 2},
          {2, 1},
          {2, 0},
          {2, -1},
          {1, -1},
          {0, -1},
          {-1, -1},
          {-1, 0},
          {-1, 1},
          {-1, 2}}},
        {3,
         3,
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {2, 2}, {2, 1}, {1, 0}, {2, 0}},
         {{0, 3},
          {1, 3},
          {2, 3},
          {3, 3},
          {3, 2},
          {3, 1},
          {3, 0},
          {3, -1},
          {2, -1},
          {1, -1},
          {0, -1},
          {-1, -1},
          {-1, 0},
          {-1, 1},
          {-1, 2},
          {-1, 3}}},
        {0, 3, {}, {}},
    };
    for (const Case& c : cases) {
        SharedCells shapes, around, again, aroundAgain;
        Grid()->GetRectangleRangeList(c.w, c.h, shapes, around);
        EXPECT_EQ(*shapes, c.footprint) << c.w << "x" << c.h;
        EXPECT_EQ(*around, c.ring) << c.w << "x" << c.h;
        Grid()->GetRectangleRangeList(c.w, c.h, again, aroundAgain);
        // Equal pointers, not just equal contents: a repeated size hands out the same list object.
        EXPECT_EQ(shapes.get(), again.get());
        EXPECT_EQ(around.get(), aroundAgain.get());
    }
    // Moved copies are fresh lists.
    CellList moved, movedRing;
    Grid()->GetRectangleRangeList(2, 2, {10, 20, 1}, moved, movedRing);
    EXPECT_EQ(moved.front(), Vector3Int(10, 20, 1));
    // Emptying the moved copy must leave the shared 2 × 2 list with its four cells, which the next
    // lookup confirms.
    moved.clear();
    SharedCells shapes, around;
    Grid()->GetRectangleRangeList(2, 2, shapes, around);
    EXPECT_EQ(shapes->size(), 4u);
}

TEST_F(GridTest, PlacementTestsAndNearestSearchesOnTheSampleMap) {
    GridRoot& grid = *Grid();
    const Vector3Int hall = home_map::FixedBuildings().front().cell;
    // Under a fixed building: walkable ground, not buildable.
    EXPECT_TRUE(grid.GetPassable(hall));
    EXPECT_FALSE(grid.GetOverritePutable(hall));
    EXPECT_TRUE(grid.GetOverritePutable({10, 10, 0}));
    // One mark on the occupy layer blocks both building and walking, unlike the hall's cell above,
    // which stays walkable.
    grid.SetTile(TilemapLayer::Occupy, grid.OccupyTile(), {10, 10, 0});
    EXPECT_FALSE(grid.GetOverritePutable({10, 10, 0}));
    EXPECT_FALSE(grid.GetPassable({10, 10, 0}));

    Vector3Int found;
    // The search tests its starting cell too, so a free start is returned unchanged.
    EXPECT_TRUE(grid.NearestOverritePutable({8, 8, 0}, 0, found));
    EXPECT_EQ(found, Vector3Int(8, 8, 0));
    // The nearest anchor for a 2 × 2 building next to the occupied cell steps around it.
    SharedCells shape, ring;
    grid.GetRectangleRangeList(2, 2, shape, ring);
    // From (9, 9) the footprint would cover the occupied (10, 10), so another anchor has to be
    // chosen.
    EXPECT_TRUE(grid.NearestOverritePutable({9, 9, 0}, *shape, 0, found));
    EXPECT_NE(found, Vector3Int(9, 9, 0));
    for (const Vector3Int& s : *shape) EXPECT_TRUE(grid.GetOverritePutable(found + s));
    // Off the map nothing is buildable within the search.
    grid.findGridMaxStep = 5;
    EXPECT_FALSE(grid.NearestOverritePutable({100, 100, 0}, 0, found));
    // A failed search resets the result to zero, which is also a real cell, so only the return
    // value tells the two apart.
    EXPECT_EQ(found, Vector3Int(0, 0, 0));

    // A layer value outside the known ones throws instead of yielding an empty result.
    EXPECT_THROW(grid.GetTilemap(static_cast<TilemapLayer>(3)), InvalidProgramException);
    EXPECT_THROW(grid.HasTile(static_cast<TilemapLayer>(3), {}), InvalidProgramException);
    grid.RemoveAllTile(TilemapLayer::BaseColor);  // an empty layer
    grid.RemoveAllTile(TilemapLayer::Occupy);
    EXPECT_FALSE(grid.GetOccupy({10, 10, 0}));
}

}  // namespace
