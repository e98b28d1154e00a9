/*
 * Maps between cell coordinates and local positions for rectangular and isometric grids. The
 * static methods hold the arithmetic, and the member versions pass in the grid's own layout and
 * cell size. Centres, bounds and corners all build on CellToLocal.
 */
#include "engine/render/grid.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Floors in double precision and keeps the result in the 32-bit range, so a point far away
// still names a cell instead of overflowing.
int32_t FloorCell(double v) {
    // Infinity and NaN have no cell, and casting them to an integer would be undefined.
    if (!std::isfinite(v)) return 0;
    const double f = std::floor(v);
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(f < lo ? lo : (f > hi ? hi : f));
}

int32_t ZCell(double z, double size) {
    if (size == 0) return 0;
    // Adding a half rounds to the nearest layer, so layers are centred on their z: with size 1,
    // 0.4 is layer 0 and 0.6 is layer 1.
    return FloorCell(z / size + 0.5);
}

}  // namespace

Vector3 Grid::CellToLocal(GridLayout layout, Vector3 size, Vector3Int c) {
    const double x = c.x, y = c.y, z = double(c.z) * size.z;
    if (layout == GridLayout::Isometric)
        return {float((x - y) * size.x * 0.5), float((x + y) * size.y * 0.5), float(z)};
    return {float(x * size.x), float(y * size.y), float(z)};
}

Vector3Int Grid::LocalToCell(GridLayout layout, Vector3 size, Vector3 p) {
    // A cell without width or height would divide by zero, so x and y fall back to cell 0.
    if (size.x == 0 || size.y == 0) return {0, 0, ZCell(p.z, size.z)};
    if (layout == GridLayout::Isometric) {
        // In units of half a cell: u = x − y and v = x + y of the cell coordinates.
        const double u = double(p.x) / (double(size.x) * 0.5);
        const double v = double(p.y) / (double(size.y) * 0.5);
        // Inverts CellToLocal: with size (2, 1), cell (2, 1) lies at (1, 1.5), which gives u = 1
        // and v = 3, and so (2, 1) again.
        return {FloorCell((v + u) * 0.5), FloorCell((v - u) * 0.5), ZCell(p.z, size.z)};
    }
    return {FloorCell(double(p.x) / size.x), FloorCell(double(p.y) / size.y), ZCell(p.z, size.z)};
}

Vector3 Grid::CellCenterOffset(GridLayout layout, Vector3 size) {
    // An isometric cell's origin is the bottom tip of its diamond, so the centre is straight above
    // it.
    if (layout == GridLayout::Isometric) return {0, size.y * 0.5f, 0};
    return {size.x * 0.5f, size.y * 0.5f, 0};
}

Vector3 Grid::CellToLocal(Vector3Int cell) const { return CellToLocal(cellLayout, cellSize, cell); }

Vector3Int Grid::LocalToCell(Vector3 local) const { return LocalToCell(cellLayout, cellSize, local); }

Vector3 Grid::GetCellCenterLocal(Vector3Int cell) const {
    return CellToLocal(cell) + CellCenterOffset(cellLayout, cellSize);
}

Bounds Grid::GetBoundsLocal(Vector3Int cell) const {
    // The absolute values keep the extents positive for negative cell sizes.
    return {GetCellCenterLocal(cell), {std::fabs(cellSize.x) * 0.5f, std::fabs(cellSize.y) * 0.5f, 0}};
}

// With positive sizes the corners run counter-clockwise, from the bottom tip or the bottom left.
void Grid::CellCornersLocal(Vector3Int cell, Vector3 out[4]) const {
    const Vector3 o = CellToLocal(cell);
    const float w = cellSize.x, h = cellSize.y;
    if (cellLayout == GridLayout::Isometric) {
        out[0] = o;
        out[1] = o + Vector3{w * 0.5f, h * 0.5f, 0};
        out[2] = o + Vector3{0, h, 0};
        out[3] = o + Vector3{-w * 0.5f, h * 0.5f, 0};
        return;
    }
    out[0] = o;
    out[1] = o + Vector3{w, 0, 0};
    out[2] = o + Vector3{w, h, 0};
    out[3] = o + Vector3{0, h, 0};
}

}  // namespace engine
