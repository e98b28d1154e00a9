/*
 * Stores painted tiles sparsely, each cell with its tile and the data that tile gave, and turns
 * them into world corners for drawing. SetTile and the refresh methods ask a tile for its data;
 * the getters and DrawnTiles read the stored copy, so a tile that would now answer differently
 * needs a refresh. The grid is looked up on each call, so a changed grid moves the cells without
 * repainting. DrawnTiles and the renderer's bounds share CornersLocal, though the box also counts
 * cells without a sprite.
 */
#include "engine/render/tilemap.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Without a grid a cell is a 1 × 1 square.
void CornersLocal(const Grid* grid, Vector3Int cell, Vector3 out[4]) {
    if (grid) {
        grid->CellCornersLocal(cell, out);
        return;
    }
    const Vector3 o = cell.ToVector3();
    out[0] = o;
    out[1] = o + Vector3{1, 0, 0};
    out[2] = o + Vector3{1, 1, 0};
    out[3] = o + Vector3{0, 1, 0};
}

}  // namespace

// The object's own Grid wins over its parent's, and the search goes no higher.
Grid* Tilemap::layoutGrid() const {
    if (auto* g = gameObject().GetComponent<Grid>()) return g;
    if (auto* p = gameObject().parent()) return p->GetComponent<Grid>();
    return nullptr;
}

GridLayout Tilemap::layout() const {
    const Grid* g = layoutGrid();
    return g ? g->cellLayout : GridLayout::Rectangle;
}

Vector3 Tilemap::cellSize() const {
    const Grid* g = layoutGrid();
    return g ? g->cellSize : Vector3{1, 1, 0};
}

void Tilemap::SetTile(Vector3Int cell, TilePtr tile) {
    if (!tile) {
        tiles_.erase(cell);
        return;
    }
    Cell& c = tiles_[cell];
    c.tile = std::move(tile);
    // Reset first because a tile may fill only some members, and the rest would keep the previous
    // tile's values. Neighbours are not asked again, so a tile that depends on them needs
    // RefreshTile there.
    c.data = TileData{};
    c.tile->GetTileData(cell, *this, c.data);
}

void Tilemap::ClearAllTiles() { tiles_.clear(); }

void Tilemap::RefreshTile(Vector3Int cell) {
    auto it = tiles_.find(cell);
    if (it == tiles_.end()) return;
    it->second.data = TileData{};
    it->second.tile->GetTileData(cell, *this, it->second.data);
}

void Tilemap::RefreshAllTiles() {
    // Runs in hash order, so a tile cannot count on its neighbours having been refreshed before
    // it.
    for (auto& [cell, c] : tiles_) {
        c.data = TileData{};
        c.tile->GetTileData(cell, *this, c.data);
    }
}

const TileBase* Tilemap::GetTile(Vector3Int cell) const {
    auto it = tiles_.find(cell);
    return it == tiles_.end() ? nullptr : it->second.tile.get();
}

Tilemap::TilePtr Tilemap::GetTileShared(Vector3Int cell) const {
    auto it = tiles_.find(cell);
    return it == tiles_.end() ? nullptr : it->second.tile;
}

// Points into the map: painting other cells leaves it valid, erasing this cell does not.
const TileData* Tilemap::GetTileData(Vector3Int cell) const {
    auto it = tiles_.find(cell);
    return it == tiles_.end() ? nullptr : &it->second.data;
}

std::optional<Sprite> Tilemap::GetSprite(Vector3Int cell) const {
    const TileData* d = GetTileData(cell);
    return d ? d->sprite : std::nullopt;
}

Color Tilemap::GetColor(Vector3Int cell) const {
    const TileData* d = GetTileData(cell);
    return d ? d->color : Color::white();
}

TileFlags Tilemap::GetTileFlags(Vector3Int cell) const {
    const TileData* d = GetTileData(cell);
    return d ? d->flags : TileFlags::None;
}

BoundsInt Tilemap::cellBounds() const {
    if (tiles_.empty()) return {};
    // The limits start reversed so that the first cell sets both ends. This is why an empty layer
    // has to return earlier.
    Vector3Int lo{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                  std::numeric_limits<int32_t>::max()};
    Vector3Int hi{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                  std::numeric_limits<int32_t>::min()};
    for (const auto& entry : tiles_) {
        const Vector3Int c = entry.first;
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    // Sizes of a box spanning the whole 32-bit range do not fit; they saturate.
    auto span = [](int32_t a, int32_t b) {
        // Both ends count, so cells -2 to 3 span 6. The full range gives 4294967296, which needs
        // 64 bits and is cut to 2147483647.
        const int64_t n = int64_t(b) - int64_t(a) + 1;
        return int32_t(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
    };
    return {lo, {span(lo.x, hi.x), span(lo.y, hi.y), span(lo.z, hi.z)}};
}

std::vector<Vector3Int> Tilemap::PaintedCells() const {
    std::vector<Vector3Int> cells;
    cells.reserve(tiles_.size());
    for (const auto& entry : tiles_) cells.push_back(entry.first);
    // The hash map has no dependable order; sorting makes the drawing order repeatable.
    std::sort(cells.begin(), cells.end());
    return cells;
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return LocalToWorld().Point(Grid::CellToLocal(layout(), cellSize(), cell));
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    return Grid::LocalToCell(layout(), cellSize(), gameObject().InverseTransformPoint(world));
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    const GridLayout l = layout();
    const Vector3 size = cellSize();
    // The centre offset is added in local space, so the layer's rotation and scale act on it too.
    return LocalToWorld().Point(Grid::CellToLocal(l, size, cell) + Grid::CellCenterOffset(l, size));
}

std::vector<Tilemap::DrawnTile> Tilemap::DrawnTiles() const {
    std::vector<DrawnTile> out;
    const Grid* grid = layoutGrid();
    const Affine m = LocalToWorld();
    for (const Vector3Int& cell : PaintedCells()) {
        const TileData& d = tiles_.at(cell).data;
        if (!d.sprite) continue;
        DrawnTile t;
        t.cell = cell;
        t.sprite = d.sprite;
        t.color = d.color;
        // The tint multiplies each channel, alpha included: a tile of (1, 0.5, 0, 1) under a layer
        // of (0.5, 0.5, 1, 0.5) gives (0.5, 0.25, 0, 0.5).
        if (!HasFlag(d.flags, TileFlags::LockColor))
            t.color = {d.color.r * color.r, d.color.g * color.g, d.color.b * color.b, d.color.a * color.a};
        Vector3 local[4];
        CornersLocal(grid, cell, local);
        for (int i = 0; i < 4; ++i) t.corners[i] = m.Point(local[i]);
        out.push_back(std::move(t));
    }
    return out;
}

Bounds TilemapRenderer::bounds() const {
    const Tilemap* map = tilemap();
    const Affine m = gameObject().LocalToWorld();
    // With nothing painted, the result is a box of no size at the object's origin.
    if (!map || map->tileCount() == 0) return {m.Point({}), {}};
    const Grid* grid = map->layoutGrid();
    bool first = true;
    Bounds b;
    for (const Vector3Int& cell : map->PaintedCells()) {
        Vector3 local[4];
        CornersLocal(grid, cell, local);
        for (const Vector3& p : local) {
            // The first corner starts the box, so the default box's own position never enters the
            // result. Corners are transformed before they are added, which fits the box to a
            // turned layer.
            if (first) {
                b = {m.Point(p), {}};
                first = false;
            } else {
                b.Encapsulate(m.Point(p));
            }
        }
    }
    return b;
}

}  // namespace engine
