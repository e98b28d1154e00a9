#pragma once
// Splits polygon paths into convex pieces that the physics engine can hold (it takes convex
// polygons of at most 8 corners).
#include <vector>

#include "engine/core/math.h"

namespace engine::detail {

// The paths combine by the even-odd rule: a path inside another cuts a hole, paths apart stay
// apart. Each path is a simple polygon of any winding, concave or not; paths of fewer than three
// distinct points are ignored. Each piece is convex, counter-clockwise, of 3 to maxCorners corners.
std::vector<std::vector<Vector2>> DecomposePaths(const std::vector<std::vector<Vector2>>& paths,
                                                 int maxCorners = 8);

}  // namespace engine::detail
