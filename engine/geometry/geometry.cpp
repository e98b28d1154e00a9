#include "engine/geometry/geometry.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <cmath>

namespace engine::geometry {
namespace {

namespace bg = boost::geometry;
// Double precision inside, so the reduction's distances are not rounded twice.
using Point = bg::model::d2::point_xy<double>;
using Line = bg::model::linestring<Point>;
// Open rings of either winding: our paths never repeat their first point.
using CwRing = bg::model::ring<Point, true, false>;
using CcwRing = bg::model::ring<Point, false, false>;

template <class Out>
Out Convert(std::span<const Vector2> pts) {
    Out out;
    out.reserve(pts.size());
    for (const Vector2& p : pts) out.emplace_back(p.x, p.y);
    return out;
}

double SignedArea(std::span<const Vector2> ring) {
    // Counter-clockwise rings come out negative under a clockwise model.
    return bg::area(Convert<CwRing>(ring));
}

}  // namespace

std::vector<Vector2> Simplify(std::span<const Vector2> path, double tolerance) {
    if (path.size() < 3 || !std::isfinite(tolerance) || tolerance < 0) return {path.begin(), path.end()};
    const Line line = Convert<Line>(path);
    Line kept;
    bg::simplify(line, kept, tolerance);
    std::vector<Vector2> out;
    out.reserve(kept.size());
    for (const Point& p : kept) out.emplace_back(static_cast<float>(p.x()), static_cast<float>(p.y()));
    return out;
}

bool PointInPolygon(Vector2 point, std::span<const Vector2> ring) {
    if (ring.size() < 3) return false;
    const Point p(point.x, point.y);
    // covered_by needs the ring's winding to match its model.
    if (SignedArea(ring) >= 0) return bg::covered_by(p, Convert<CwRing>(ring));
    return bg::covered_by(p, Convert<CcwRing>(ring));
}

bool PointInPaths(Vector2 point, const std::vector<std::vector<Vector2>>& rings) {
    bool inside = false;
    for (const auto& ring : rings)
        if (PointInPolygon(point, ring)) inside = !inside;
    return inside;
}

double Area(std::span<const Vector2> ring) {
    if (ring.size() < 3) return 0;
    return std::abs(SignedArea(ring));
}

}  // namespace engine::geometry
