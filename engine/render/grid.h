#pragma once
// A grid of cells on a scene object, and the cell coordinates that tilemaps on its child objects
// share. Two layouts:
//   Rectangle  cell (x, y) spans [x·w, (x+1)·w) × [y·h, (y+1)·h) of the grid's plane;
//   Isometric  diamonds: cell (x, y) has its bottom corner (its origin point) at
//              ((x − y)·w/2, (x + y)·h/2), so a step along x goes up and to the right by
//              (w/2, h/2) and a step along y up and to the left by (−w/2, h/2); its centre lies
//              h/2 above the origin point.
// Cell z is cell.z · cellSize.z along the plane's z (0 when the size's z is 0). A point on the
// border between two cells belongs to the cell whose coordinates are larger (floor rounding).
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"

namespace engine {

struct Vector3Int {
    int32_t x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    // Orders by z, then y, then x: the order a box of cells is walked in.
    constexpr bool operator<(const Vector3Int& o) const {
        if (z != o.z) return z < o.z;
        if (y != o.y) return y < o.y;
        return x < o.x;
    }
    Vector3 ToVector3() const { return {float(x), float(y), float(z)}; }
};

struct Vector3IntHash {
    size_t operator()(const Vector3Int& v) const {
        uint64_t h = uint32_t(v.x);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(v.y);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(v.z);
        return size_t(h ^ (h >> 29));
    }
};

// A box of cells: position is the smallest corner, size the count along each axis (cells
// position.x .. position.x + size.x − 1, and so on).
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;
    Vector3Int min() const { return position; }
    Vector3Int max() const { return position + size; }  // one past the last cell
    bool Contains(Vector3Int c) const {
        return c.x >= position.x && c.y >= position.y && c.z >= position.z && c.x < position.x + size.x &&
               c.y < position.y + size.y && c.z < position.z + size.z;
    }
    bool empty() const { return size.x <= 0 || size.y <= 0 || size.z <= 0; }
    bool operator==(const BoundsInt&) const = default;
};

enum class GridLayout { Rectangle, Isometric };

class Grid : public Component {
  public:
    Vector3 cellSize{1, 1, 0};
    GridLayout cellLayout = GridLayout::Rectangle;

    // In the grid's own plane (the object's local space).
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3Int LocalToCell(Vector3 local) const;
    Vector3 GetCellCenterLocal(Vector3Int cell) const;
    // The box around one cell's area (the diamond's box for the isometric layout).
    Bounds GetBoundsLocal(Vector3Int cell) const;

    // In the world, through this object's transform.
    Vector3 CellToWorld(Vector3Int cell) const { return gameObject().TransformPoint(CellToLocal(cell)); }
    Vector3Int WorldToCell(Vector3 world) const {
        return LocalToCell(gameObject().InverseTransformPoint(world));
    }
    Vector3 GetCellCenterWorld(Vector3Int cell) const {
        return gameObject().TransformPoint(GetCellCenterLocal(cell));
    }

    // The four corners of a cell's area in the plane, counter-clockwise from its origin point:
    // bottom, right, top, left (isometric) or bottom left, bottom right, top right, top left.
    void CellCornersLocal(Vector3Int cell, Vector3 out[4]) const;

    // The same conversions for a given layout and cell size (a tilemap uses them with its own
    // transform).
    static Vector3 CellToLocal(GridLayout layout, Vector3 cellSize, Vector3Int cell);
    static Vector3Int LocalToCell(GridLayout layout, Vector3 cellSize, Vector3 local);
    static Vector3 CellCenterOffset(GridLayout layout, Vector3 cellSize);
};

}  // namespace engine
