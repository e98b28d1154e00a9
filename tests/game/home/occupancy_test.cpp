#include <gtest/gtest.h>

#include <vector>

#include "home/GridInfamation.h"
#include "home_fixture.h"

using engine::Vector3Int;

namespace {

struct View : IOccupyEntityView {
    int32_t uid = 0;
    Vector3Int cell;
    CellList shape;
    int32_t UID() const override { return uid; }
    Vector3Int PosInt() const override { return cell; }
    const CellList& OriginShapes() const override { return shape; }
};

class OccupancyTest : public home_test::HomeTest {
  protected:
    GridInfamation& Occ() { return *GridInfamation::Instance(); }
    bool Marked(Vector3Int c) { return Grid()->GetOccupy(c); }
    std::vector<int32_t> Uids(Vector3Int c) {
        auto it = Occ().EntityItemsOccupyDic.find(c);
        return it == Occ().EntityItemsOccupyDic.end() ? std::vector<int32_t>{} : it->second;
    }
};

TEST_F(OccupancyTest, CellsFollowAddMoveAndRemove) {
    View ore;
    ore.uid = 3;
    ore.cell = {5, 5, 0};
    SharedCells shape, ring;
    Grid()->GetRectangleRangeList(2, 2, shape, ring);
    ore.shape = *shape;

    Occ().AddEntityOccupys(ore);
    for (const Vector3Int& s : ore.shape) {
        EXPECT_TRUE(Marked(ore.cell + s));
        EXPECT_EQ(Uids(ore.cell + s), std::vector<int32_t>{3});
    }
    EXPECT_FALSE(Grid()->GetOverritePutable({5, 5, 0}));

    // A move: out of the old cells, into the new ones; (6, 6) is in both.
    Occ().RemoveEntityOccupys(ore);
    ore.cell = {6, 6, 0};
    Occ().AddEntityOccupys(ore);
    EXPECT_FALSE(Marked({5, 5, 0}));
    EXPECT_FALSE(Occ().CantainOccypyValue({5, 6, 0}));
    EXPECT_TRUE(Marked({6, 6, 0}));
    EXPECT_TRUE(Marked({7, 7, 0}));

    // Another building on the same cells (the map refuses nothing): a cell stays marked until
    // both have gone.
    View market = ore;
    market.uid = 4;
    Occ().AddEntityOccupys(market);
    EXPECT_EQ(Uids({7, 7, 0}), (std::vector<int32_t>{3, 4}));
    Occ().RemoveEntityOccupys(ore);
    EXPECT_TRUE(Marked({7, 7, 0}));
    Occ().RemoveEntityOccupys(market);
    EXPECT_FALSE(Marked({7, 7, 0}));
    EXPECT_FALSE(Occ().CantainOccypyValue({7, 7, 0}));
    EXPECT_TRUE(Occ().EntityItemsOccupyDic.count({7, 7, 0}));  // empty lists stay

    // Cells anywhere, far off the map included.
    View far;
    far.uid = 9;
    far.cell = {2000000000, -2000000000, 0};
    far.shape = {{0, 0, 0}};
    Occ().AddEntityOccupys(far);
    EXPECT_TRUE(Marked(far.cell));

    // ClearAll forgets the records, not the marks; a later removal finds nothing to clear.
    Occ().ClearAll();
    EXPECT_TRUE(Marked(far.cell));
    Occ().RemoveEntityOccupys(far);
    EXPECT_TRUE(Marked(far.cell));
}

TEST_F(OccupancyTest, RemovalWithoutAGridUpdatesTheRecordOnly) {
    View v;
    v.uid = 3;
    v.cell = {1, 1, 0};
    v.shape = {{0, 0, 0}};
    Occ().AddEntityOccupys(v);
    Occ().AddEntityOccupys(v);  // twice: two removals before the cell is free
    Grid()->gameObject().Destroy();
    eng().StepFrame();
    ASSERT_EQ(GridRoot::Instance(), nullptr);
    Occ().RemoveEntityOccupys(v);
    EXPECT_TRUE(Occ().CantainOccypyValue({1, 1, 0}));
    Occ().RemoveEntityOccupys(v);
    EXPECT_FALSE(Occ().CantainOccypyValue({1, 1, 0}));
}

}  // namespace
