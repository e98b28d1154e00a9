#pragma once
// Plane geometry over Boost.Geometry (kept out of this header): polyline simplification and
// point-in-polygon tests on the engine's own point type.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::geometry {

// Douglas-Peucker reduction of a polyline: the points kept, in their order. The first and the
// last point always stay; paths of fewer than three points come back as they are. A negative or
// non-finite tolerance keeps every point.
std::vector<Vector2> Simplify(std::span<const Vector2> path, double tolerance);

// Whether `point` lies inside the closed polygon `ring` (either winding, closing edge implied).
// Points on the border count as inside. A ring of fewer than three points holds nothing.
bool PointInPolygon(Vector2 point, std::span<const Vector2> ring);

// Several rings combined by the even-odd rule (a ring inside another cuts a hole): whether the
// point is inside an odd number of them. Border points count as inside their ring.
bool PointInPaths(Vector2 point, const std::vector<std::vector<Vector2>>& rings);

// The area a ring encloses, positive for either winding (self-intersections are not resolved).
double Area(std::span<const Vector2> ring);

}  // namespace engine::geometry
