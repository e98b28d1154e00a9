/*
 * Splits closed paths into convex pieces with a limited number of corners. Paths are cleaned into
 * polygons, combined by the even-odd rule, and cut open where they have holes; each resulting ring
 * is triangulated and its triangles merged again. If the paths cannot be combined, each is split
 * on its own. The work is done in double and converted to float at the end. Rings here are open,
 * while Boost's polygons repeat their first point.
 */
#include "engine/physics/detail/convex_decompose.h"

#include <algorithm>
#include <array>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>

#include "engine/core/log.h"

namespace engine::detail {

namespace {

namespace bg = boost::geometry;
using Pt = bg::model::d2::point_xy<double>;
using Poly = bg::model::polygon<Pt>;
using Multi = bg::model::multi_polygon<Poly>;
using Box = bg::model::box<Pt>;
using Ring = std::vector<Pt>;  // open: the first point is not repeated

// Twice the signed area of triangle o, a, b: positive for a left turn. (0,0), (1,0), (0,1) gives
// 1.
double Cross(const Pt& o, const Pt& a, const Pt& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

bool Same(const Pt& a, const Pt& b) {
    return std::fabs(a.x() - b.x()) < 1e-9 && std::fabs(a.y() - b.y()) < 1e-9;
}

// Drops repeated neighbouring points and a repeated closing point. One non-finite coordinate
// empties the ring, and DecomposePaths then skips the path.
Ring Clean(const std::vector<Vector2>& path) {
    Ring r;
    for (const Vector2& p : path) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        Pt q(p.x, p.y);
        if (r.empty() || !Same(r.back(), q)) r.push_back(q);
    }
    while (r.size() > 1 && Same(r.front(), r.back())) r.pop_back();
    return r;
}

Ring Open(const bg::model::ring<Pt>& ring) {
    Ring r(ring.begin(), ring.end());
    while (r.size() > 1 && Same(r.front(), r.back())) r.pop_back();
    return r;
}

// Cuts a polygon with holes into pieces without: a vertical line through a hole opens it into
// the outer border of both halves.
void RemoveHoles(const Poly& poly, int depth, std::vector<Ring>& out) {
    // The depth limit bounds the recursion; beyond it the outer border is used alone.
    if (poly.inners().empty() || depth > 24) {
        out.push_back(Open(poly.outer()));
        return;
    }
    Box hole, all;
    bg::envelope(poly.inners().front(), hole);
    bg::envelope(poly, all);
    // Cuts through the middle of the first hole; the recursion deals with the others. For a square
    // from 0 to 10 with a hole from 4 to 6, x is 5, and each half is a C shape without a hole.
    const double x = 0.5 * (hole.min_corner().x() + hole.max_corner().x());
    // The margin of 1 keeps the outer sides of the cutting boxes off the polygon's own border.
    const double lo = all.min_corner().y() - 1, hi = all.max_corner().y() + 1;
    const Box left(Pt(all.min_corner().x() - 1, lo), Pt(x, hi));
    const Box right(Pt(x, lo), Pt(all.max_corner().x() + 1, hi));
    for (const Box& side : {left, right}) {
        Multi part;
        bg::intersection(poly, side, part);
        for (const Poly& p : part) RemoveHoles(p, depth + 1, out);
    }
}

// Ear clipping of a simple polygon; triangles as indices, counter-clockwise.
std::vector<std::array<int, 3>> Triangulate(const Ring& v) {
    std::vector<std::array<int, 3>> tris;
    const int n = int(v.size());
    if (n < 3) return tris;
    double area = 0, extent = 0;
    for (int i = 0; i < n; ++i) {
        const Pt& a = v[size_t(i)];
        const Pt& b = v[size_t((i + 1) % n)];
        area += a.x() * b.y() - b.x() * a.y();
        extent = std::max({extent, std::fabs(a.x() - v[0].x()), std::fabs(a.y() - v[0].y())});
    }
    // Cross products are areas, so the tolerance grows with the square of the extent: an extent of
    // 10 gives 1e-10.
    const double eps = 1e-12 * std::max(1.0, extent * extent);
    std::vector<int> idx(static_cast<size_t>(n));
    // A clockwise ring is walked backwards, so a positive cross product means a convex corner from
    // here on. The indices still refer to v.
    for (int i = 0; i < n; ++i) idx[size_t(i)] = area >= 0 ? i : n - 1 - i;
    auto cross = [&](int a, int b, int c) { return Cross(v[size_t(a)], v[size_t(b)], v[size_t(c)]); };
    // Each round removes exactly one index, so the loop ends with three left.
    while (idx.size() > 3) {
        const size_t m = idx.size();
        bool done = false;
        for (size_t i = 0; i < m && !done; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            const double cr = cross(a, b, c);
            if (std::fabs(cr) <= eps) {  // no area at b: drop it
                idx.erase(idx.begin() + long(i));
                done = true;
                break;
            }
            if (cr < 0) continue;  // reflex
            bool ear = true;
            for (int j : idx) {
                if (j == a || j == b || j == c) continue;
                const Pt& p = v[size_t(j)];
                // A ring may touch itself, and a point that coincides with a corner of the ear
                // must not block it.
                if (Same(p, v[size_t(a)]) || Same(p, v[size_t(b)]) || Same(p, v[size_t(c)])) continue;
                // Points on the ear's border count as inside and block it too.
                if (Cross(v[size_t(a)], v[size_t(b)], p) >= -eps &&
                    Cross(v[size_t(b)], v[size_t(c)], p) >= -eps &&
                    Cross(v[size_t(c)], v[size_t(a)], p) >= -eps) {
                    ear = false;
                    break;
                }
            }
            if (ear) {
                tris.push_back({a, b, c});
                idx.erase(idx.begin() + long(i));
                done = true;
            }
        }
        if (!done) {
            // Only rounding leaves no ear: clip the most convex corner and go on.
            size_t bestI = 0;
            double best = -1e300;
            for (size_t i = 0; i < m; ++i) {
                const double cr = cross(idx[(i + m - 1) % m], idx[i], idx[(i + 1) % m]);
                if (cr > best) best = cr, bestI = i;
            }
            // A corner without area is removed without giving a triangle; the removal itself must
            // happen or the loop would not advance.
            if (best > eps) tris.push_back({idx[(bestI + m - 1) % m], idx[bestI], idx[(bestI + 1) % m]});
            idx.erase(idx.begin() + long(bestI));
        }
    }
    if (idx.size() == 3 && cross(idx[0], idx[1], idx[2]) > eps) tris.push_back({idx[0], idx[1], idx[2]});
    return tris;
}

// Corners that are not on a straight line between their neighbours.
std::vector<int> Corners(const Ring& v, const std::vector<int>& poly, double eps) {
    std::vector<int> out;
    const size_t m = poly.size();
    for (size_t i = 0; i < m; ++i)
        if (std::fabs(Cross(v[size_t(poly[(i + m - 1) % m])], v[size_t(poly[i])],
                            v[size_t(poly[(i + 1) % m])])) > eps)
            out.push_back(poly[i]);
    return out;
}

// Expects counter-clockwise order. Straight corners pass, so a merge may leave points along an
// edge.
bool Convex(const Ring& v, const std::vector<int>& poly, double eps) {
    const size_t m = poly.size();
    for (size_t i = 0; i < m; ++i)
        if (Cross(v[size_t(poly[(i + m - 1) % m])], v[size_t(poly[i])], v[size_t(poly[(i + 1) % m])]) < -eps)
            return false;
    return true;
}

// Hertel-Mehlhorn: merge neighbouring triangles across their shared edge while the union stays
// convex and small enough.
std::vector<std::vector<int>> Merge(const Ring& v, const std::vector<std::array<int, 3>>& tris,
                                    int maxCorners) {
    std::vector<std::vector<int>> polys;
    for (const auto& t : tris) polys.push_back({t[0], t[1], t[2]});
    const double eps = 1e-12;
    bool merged = true;
    while (merged) {
        merged = false;
        // A merge changes the list, so `merged` ends the loops and the search starts over.
        for (size_t i = 0; i < polys.size() && !merged; ++i) {
            for (size_t j = i + 1; j < polys.size() && !merged; ++j) {
                const auto& pi = polys[i];
                const auto& pj = polys[j];
                for (size_t ei = 0; ei < pi.size() && !merged; ++ei) {
                    const int u = pi[ei], w = pi[(ei + 1) % pi.size()];
                    for (size_t ej = 0; ej < pj.size(); ++ej) {
                        // Both pieces run counter-clockwise, so they pass a shared edge in
                        // opposite directions: u to w in one, w to u in the other.
                        if (pj[ej] != w || pj[(ej + 1) % pj.size()] != u) continue;
                        // Joins the two outlines without the shared edge. {0,1,2} and {0,2,3}
                        // share 2-0, so u is 2 and w is 0: the first loop gives 0, 1, 2 and the
                        // second adds 3.
                        std::vector<int> m;
                        for (size_t k = 0; k < pi.size(); ++k)
                            m.push_back(pi[(ei + 1 + k) % pi.size()]);  // w .. u
                        for (size_t k = 2; k < pj.size(); ++k)
                            m.push_back(pj[(ej + k) % pj.size()]);  // after u .. before w
                        // Points on a straight line do not count towards the limit, since
                        // SplitRing removes them.
                        if (Convex(v, m, eps) && int(Corners(v, m, eps).size()) <= maxCorners) {
                            polys[i] = std::move(m);
                            polys.erase(polys.begin() + long(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
    return polys;
}

void SplitRing(const Ring& ring, int maxCorners, std::vector<std::vector<Vector2>>& out) {
    if (ring.size() < 3) return;
    for (const auto& poly : Merge(ring, Triangulate(ring), maxCorners)) {
        std::vector<Vector2> piece;
        // Straight points are dropped only after merging, because Merge finds shared edges by
        // their exact end indices.
        for (int k : Corners(ring, poly, 1e-12))
            piece.push_back({float(ring[size_t(k)].x()), float(ring[size_t(k)].y())});
        if (piece.size() >= 3) out.push_back(std::move(piece));
    }
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposePaths(const std::vector<std::vector<Vector2>>& paths,
                                                 int maxCorners) {
    // A triangle is the smallest piece, so a lower limit is raised to 3.
    maxCorners = std::max(3, maxCorners);
    std::vector<Poly> polys;
    bool valid = true;
    for (const auto& path : paths) {
        Ring r = Clean(path);
        if (r.size() < 3) continue;
        Poly p;
        p.outer().assign(r.begin(), r.end());
        p.outer().push_back(r.front());
        // Gives the ring the orientation Boost expects, whichever way the path was wound.
        bg::correct(p);
        // Written as a negation so that a NaN area is skipped as well.
        if (!(std::fabs(bg::area(p)) > 1e-12)) continue;
        // One invalid path stops the combining for all of them, but it is still split.
        if (!bg::is_valid(p)) valid = false;
        polys.push_back(std::move(p));
    }
    std::vector<Ring> rings;
    bool composed = false;
    if (valid && polys.size() > 1) {
        try {
            Multi acc;
            acc.push_back(polys.front());
            for (size_t i = 1; i < polys.size(); ++i) {
                Multi next;
                // Area covered by both operands drops out, which is the even-odd rule: a small
                // square inside a large one leaves a hole, and a third inside that is solid again.
                bg::sym_difference(acc, polys[i], next);
                acc = std::move(next);
            }
            for (const Poly& p : acc) RemoveHoles(p, 0, rings);
            composed = true;
        } catch (const std::exception& e) {
            Log::Warning(std::string("polygon collider: paths could not be combined (") + e.what() +
                         "); each path kept whole");
            // RemoveHoles may have added rings before the exception; kept, they would overlap the
            // whole paths added below.
            rings.clear();
        }
    }
    // Also the normal route for a single path, which has nothing to combine with and no holes.
    if (!composed) {
        if (!valid) Log::Warning("polygon collider: a path crosses itself; its pieces may be wrong");
        for (const Poly& p : polys) rings.push_back(Open(p.outer()));
    }
    std::vector<std::vector<Vector2>> out;
    for (const Ring& r : rings) SplitRing(r, maxCorners, out);
    return out;
}

}  // namespace engine::detail
