/*
 * Checks that isometric cells convert to world positions and back, and that a tilemap stores,
 * reports and draws what its tiles supply. The fixture puts the Grid on a parent object and the
 * Tilemap with its renderer on a child: cell shape comes from the parent, while the child's own
 * transform shifts the layer. Painting a cell asks the tile for its data, which the map's queries
 * and its drawn tiles then reflect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/render/grid.h"
#include "engine/render/tilemap.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace engine {
// gtest finds this by argument-dependent lookup, so it has to sit in the engine namespace, outside
// the anonymous one below. It makes failed cell comparisons readable.
void PrintTo(const Vector3Int& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ", " << c.z << ")";
}
}  // namespace engine

namespace {

class GridTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gridObject = GameObject::Create("Grid");
        grid = gridObject->AddComponent<Grid>();
        grid->cellLayout = GridLayout::Isometric;
        grid->cellSize = {2, 1, 0};
        layerObject = GameObject::Create("Layer", gridObject.get());
        map = layerObject->AddComponent<Tilemap>();
        layerObject->AddComponent<TilemapRenderer>();
    }
    std::shared_ptr<GameObject> gridObject, layerObject;
    // Borrowed from the two objects above, which own their components.
    Grid* grid = nullptr;
    Tilemap* map = nullptr;
};

struct Painted : TileBase {
    Color tint;
    bool lock = false;
    // Counts the calls to GetTileData. It is mutable because that method is const.
    mutable int asked = 0;
    void GetTileData(Vector3Int, const Tilemap&, TileData& data) const override {
        ++asked;
        data.color = tint;
        data.sprite = Sprite::Create("tile", {0, 0, 8, 8});
        if (lock) data.flags = TileFlags::LockColor;
    }
};

}  // namespace

TEST_F(GridTest, IsometricCellsAreDiamondsPlacedByTheLayersTransform) {
    layerObject->transform().position = {10, -4, 0};
    // Origin points step by (w/2, h/2) along x and (-w/2, h/2) along y.
    EXPECT_EQ(map->CellToWorld({0, 0}), Vector3(10, -4, 0));
    EXPECT_EQ(map->CellToWorld({1, 0}), Vector3(11, -3.5f, 0));
    EXPECT_EQ(map->CellToWorld({0, 1}), Vector3(9, -3.5f, 0));
    // Cell (2, -1) has its origin 3 right and 0.5 up from the layer's; the centre is half a cell
    // height higher, giving (10 + 3, -4 + 0.5 + 0.5).
    EXPECT_EQ(map->GetCellCenterWorld({2, -1}), Vector3(13, -3.0f, 0));
    // Just inside each corner of cell (3, -2)'s diamond, and just outside.
    const Vector3 c = map->GetCellCenterWorld({3, -2});
    // The diamond reaches 1 unit sideways and 0.5 up or down from its centre. Leaving by the right
    // corner changes the cell by (+1, -1), where the vertical steps cancel, and leaving by the top
    // corner by (+1, +1), where the horizontal ones do.
    struct Probe {
        Vector3 offset;
        Vector3Int cell;
    } probes[] = {
        {{0, 0, 0}, {3, -2}},      {{0.98f, 0, 0}, {3, -2}},  {{-0.98f, 0, 0}, {3, -2}},
        {{0, 0.49f, 0}, {3, -2}},  {{0, -0.49f, 0}, {3, -2}}, {{1.02f, 0, 0}, {4, -3}},
        {{-1.02f, 0, 0}, {2, -1}}, {{0, 0.51f, 0}, {4, -1}},  {{0, -0.51f, 0}, {2, -3}},
        {{0, 0, 7}, {3, -2}},  // z has no say with a flat cell size
    };
    for (const auto& p : probes) {
        const Vector3Int got = map->WorldToCell(c + p.offset);
        EXPECT_EQ(got, p.cell) << p.offset.x << "," << p.offset.y << " -> " << got.x << "," << got.y;
    }
    EXPECT_EQ(grid->GetBoundsLocal({0, 0}).size(), Vector3(2, 1, 0));
}

TEST_F(GridTest, TilesFillTheirCellsDataAndTheLayerStaysSparse) {
    auto red = std::make_shared<Painted>();
    red->tint = {1, 0, 0, 1};
    auto locked = std::make_shared<Painted>();
    locked->tint = {0, 1, 0, 1};
    locked->lock = true;
    map->color = {0.5f, 0.5f, 0.5f, 1};

    // Together with (-3, 2) this spans about two billion cells each way, which still fits a 32-bit
    // int but rules out storing or walking the whole box.
    const Vector3Int far{2000000000, -2000000000, 0};
    map->SetTile({1, 2}, red);
    map->SetTile(far, locked);
    map->SetTile({-3, 2}, red);
    // Painting asks the tile once per cell, and red has been painted on two.
    EXPECT_EQ(red->asked, 2);
    EXPECT_TRUE(map->HasTile(far));
    EXPECT_EQ(map->GetTile<Painted>({1, 2}), red.get());
    // GetColor gives the tile's own colour, without the layer's grey tint.
    EXPECT_EQ(map->GetColor(far), Color(0, 1, 0, 1));
    EXPECT_TRUE(HasFlag(map->GetTileFlags(far), TileFlags::LockColor));
    // Walked like a box of cells: by y, then x.
    EXPECT_EQ(map->PaintedCells(), (std::vector<Vector3Int>{far, {-3, 2}, {1, 2}}));
    const BoundsInt b = map->cellBounds();
    EXPECT_EQ(b.position, Vector3Int(-3, -2000000000, 0));
    EXPECT_EQ(b.size.z, 1);

    // The layer's tint reaches unlocked tiles only.
    const auto drawn = map->DrawnTiles();
    // Drawn tiles come in the order of PaintedCells, so index 0 is the far locked tile and stays
    // pure green. Index 1 is red times the tint: (1 x 0.5, 0, 0, 1).
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color, Color(0, 1, 0, 1));
    EXPECT_EQ(drawn[1].color, Color(0.5f, 0, 0, 1));
    EXPECT_EQ(drawn[2].corners[2], map->CellToWorld({1, 2}) + Vector3(0, 1, 0));  // the top corner

    // Painting null erases the cell.
    map->SetTile({1, 2}, nullptr);
    EXPECT_FALSE(map->HasTile({1, 2}));
    EXPECT_EQ(map->GetTile({1, 2}), nullptr);
    map->ClearAllTiles();
    EXPECT_TRUE(map->cellBounds().empty());
    EXPECT_TRUE(map->DrawnTiles().empty());
}
