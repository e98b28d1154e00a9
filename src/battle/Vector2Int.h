#pragma once
// A board cell: x the column (0..5, left to right), y the row (0..6, top to bottom).
#include <cstdint>
#include <string>

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    bool operator==(const Vector2Int&) const = default;
    bool operator<(const Vector2Int& o) const { return x != o.x ? x < o.x : y < o.y; }
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};
