/*
 * Traces the outline of sprites and meshes into the object's polygon collider. Template fields
 * give the paths, which are resolved to components whose geometry is combined into one mesh. Its
 * triangle sides are counted over welded points, and the sides used once are chained into
 * outlines, stripped of points on straight lines, simplified and set on the collider. When there
 * is no geometry, an empty optional travels through these steps and the collider keeps its paths.
 */
#include "home/PolygonCollider2DMakerEx.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/geometry/geometry.h"
#include "engine/json/record_io.h"
#include "foundation/LogUtility.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Points are welded on a grid of the tolerance's size: two points within the tolerance lie in
// the same or in neighbouring grid cells, so probing the 3 × 3 cells around a point always finds
// an earlier point it equals. (Hashing the exact bits, as a plain point hash would, lets equal
// points that differ in their last bits miss each other.)
class PointWelder {
  public:
    // The expected count only reserves room; more points still fit.
    explicit PointWelder(size_t expected) { grid_.reserve(expected); }

    // The index of the first point seen that equals `p`; `p` itself becomes one when none does.
    int Weld(Vector2 p) {
        // For example, x = 0.000025 falls in cell 2, so cells 1 to 3 are probed along x.
        const int64_t cx = Cell(p.x), cy = Cell(p.y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                auto it = grid_.find(Key(cx + dx, cy + dy));
                if (it == grid_.end()) continue;
                // Two cells whose keys collide share a list, which costs extra comparisons but
                // welds nothing wrongly, since SamePoint decides.
                for (int id : it->second)
                    if (PolygonCollider2DMakerEx::SamePoint(points_[size_t(id)], p)) return id;
            }
        const int id = int(points_.size());
        points_.push_back(p);
        grid_[Key(cx, cy)].push_back(id);
        return id;
    }
    Vector2 point(int id) const { return points_[size_t(id)]; }

  private:
    static int64_t Cell(float v) {
        const double c = std::floor(double(v) / 1e-5);
        // Converting NaN or an infinity to an integer is undefined, so these go to cell 0. The
        // clamp below keeps huge values within int64_t, with room for the neighbour offsets of -1
        // and +1.
        if (!std::isfinite(c)) return 0;
        return int64_t(std::clamp(c, -4e18, 4e18));
    }
    static uint64_t Key(int64_t x, int64_t y) {
        // Unsigned arithmetic wraps around, so negative cells hash without overflow trouble.
        return (uint64_t(x) * 0x9E3779B97F4A7C15ull) ^
               (uint64_t(y) + 0x632BE59BD9B4E019ull + (uint64_t(x) << 6));
    }
    std::vector<Vector2> points_;
    std::unordered_map<uint64_t, std::vector<int>> grid_;
};

// Divides component by component; a zero divisor gives 0 instead of an infinity that would spoil
// the matrix.
Vector3 Divide(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

}  // namespace

// Compares squared lengths, which spares the root. The relation is not transitive: p may equal q
// and q equal r while p and r differ.
bool PolygonCollider2DMakerEx::SamePoint(Vector2 p, Vector2 q) { return (p - q).SqrLength() < kSamePointSqr; }

// Direction does not matter: a side equals its own reverse.
bool PolygonCollider2DMakerEx::Edge2D::operator==(const Edge2D& o) const {
    return (SamePoint(a, o.a) && SamePoint(b, o.b)) || (SamePoint(a, o.b) && SamePoint(b, o.a));
}

std::string PolygonCollider2DMakerEx::Edge2D::ToString() const {
    return fmt::format("[{},{}->{},{}]", a.x, a.y, b.x, b.y);
}

// Looks the collider up again whenever the cached reference is empty; the result is null when the
// object has none.
engine::PolygonCollider2D* PolygonCollider2DMakerEx::PolyCollider() {
    if (auto* live = polyCollider_.get()) return live;
    polyCollider_ = engine::ComponentRef<engine::PolygonCollider2D>(
        gameObject().GetComponent<engine::PolygonCollider2D>());
    return polyCollider_.get();
}

void PolygonCollider2DMakerEx::CreatePolygon2DColliderPoints() {
    // Paths come first, because BuildEdgesFromMesh reads only the resolved component lists.
    ResolvePaths();
    ApplyPathsToPolygonCollider(BuildColliderPaths(BuildEdgesFromMesh()));
}

void PolygonCollider2DMakerEx::ResolvePaths() {
    const auto find = [this](const std::string& path) -> engine::GameObject* {
        // An empty path means this object itself.
        return path.empty() ? &gameObject() : gameObject().FindInChildren(path);
    };
    for (const std::string& path : spriteRendererPaths) {
        engine::GameObject* obj = find(path);
        auto* sr = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sr) {
            LogUtility::Warning("PolygonCollider2DMakerEx: no sprite renderer at " + path, &gameObject());
            continue;
        }
        // Listing a renderer twice would count each of its sides twice, so its border would no
        // longer pass as outer and the outline would vanish. The check also makes repeated calls
        // harmless.
        bool listed = false;
        for (const auto& ref : spriteRenderers) listed = listed || ref.get() == sr;
        if (!listed) spriteRenderers.emplace_back(sr);
    }
    for (const std::string& path : meshFilterPaths) {
        engine::GameObject* obj = find(path);
        auto* filter = obj ? obj->GetComponent<engine::MeshFilter>() : nullptr;
        if (!filter) {
            LogUtility::Warning("PolygonCollider2DMakerEx: no mesh filter at " + path, &gameObject());
            continue;
        }
        bool listed = false;
        for (const auto& ref : meshFilters) listed = listed || ref.get() == filter;
        if (!listed) meshFilters.emplace_back(filter);
    }
}

namespace {
// Optional members tell an absent field from a given one, so a template overrides only what it
// names.
struct MakerFields {
    std::optional<double> tolerance;
    std::optional<std::vector<std::string>> spriteRenderers;
    std::optional<std::vector<std::string>> meshFilters;
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("tolerance", &MakerFields::tolerance),
                              engine::json::Member("spriteRenderers", &MakerFields::spriteRenderers),
                              engine::json::Member("meshFilters", &MakerFields::meshFilters));
};
}  // namespace

bool PolygonCollider2DMakerEx::ApplyTemplateFields(const engine::json::Json& fields) {
    if (fields.is_null() || fields.empty()) return true;
    // Reading into a local first leaves the component's fields untouched when the read fails.
    MakerFields f;
    engine::json::Error err;
    if (!engine::json::Read(fields, f, &err)) {
        LogUtility::Error("PolygonCollider2DMakerEx fields: " + err.ToString());
        return false;
    }
    if (f.tolerance) tolerance = *f.tolerance;
    if (f.spriteRenderers) spriteRendererPaths = *f.spriteRenderers;
    if (f.meshFilters) meshFilterPaths = *f.meshFilters;
    return true;
}

// Collects the geometry of the live filters and renderers and counts its sides; the optional is
// empty when nothing contributes.
std::optional<PolygonCollider2DMakerEx::EdgeMap> PolygonCollider2DMakerEx::BuildEdgesFromMesh() {
    std::vector<engine::CombineInstance> entries;
    for (const auto& ref : meshFilters) {
        engine::MeshFilter* filter = ref.get();
        if (!filter || !filter->sharedMesh) continue;
        entries.push_back({filter->sharedMesh, 0, filter->gameObject().LocalToWorld()});
    }
    const engine::GameObject& self = gameObject();
    for (const auto& ref : spriteRenderers) {
        engine::SpriteRenderer* sr = ref.get();
        if (!sr || !sr->sprite) continue;
        const engine::SpriteGeometry geometry = engine::SpriteGeometry::Of(*sr->sprite);
        if (geometry.empty()) {
            LogUtility::Warning("PolygonCollider2DMakerEx: the sprite of " + sr->gameObject().name() +
                                    " has no size and gives no outline",
                                &self);
            continue;
        }
        const engine::GameObject& o = sr->gameObject();
        // Sprites are placed by their offset from this object: one at (5, 3) with scale 2, under
        // an object at (4, 3) with scale 4, gets offset (1, 0) and scale 0.5. A zero scale on this
        // object gives 0 through Divide.
        const engine::Affine m =
            engine::Affine::TRS(o.WorldPosition() - self.WorldPosition(), o.WorldRotation(),
                                Divide(o.transform().scale, self.transform().scale));
        entries.push_back({geometry.ToMesh(), 0, m});
    }
    // Not the same as an empty map, which would go on to clear the collider's paths.
    if (entries.empty()) return std::nullopt;
    mesh = std::make_shared<engine::Mesh>();
    mesh->CombineMeshes(entries);
    return CountEdges(mesh->vertices, mesh->triangles());
}

// Works on x and y alone; z is dropped. A square cut into triangles 0-1-2 and 0-2-3 gives five
// entries: the diagonal 0-2 with count 2 and the four sides with count 1.
PolygonCollider2DMakerEx::EdgeMap PolygonCollider2DMakerEx::CountEdges(
    const std::vector<Vector3>& vertices, const std::vector<int32_t>& triangles) {
    PointWelder welder(vertices.size());
    std::vector<int> weld(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) weld[i] = welder.Weld({vertices[i].x, vertices[i].y});

    EdgeMap edges;
    std::unordered_map<uint64_t, size_t> index;  // undirected pair of welded points -> entry
    index.reserve(triangles.size());
    const auto side = [&](int32_t i, int32_t j) {
        const int a = weld[size_t(i)], b = weld[size_t(j)];
        // The smaller index goes into the high half, so 3 to 7 and 7 to 3 share one key.
        const uint64_t key = (uint64_t(uint32_t(std::min(a, b))) << 32) | uint32_t(std::max(a, b));
        // The size before the push is the position the new entry will take.
        auto [it, fresh] = index.emplace(key, edges.size());
        // An equal side keeps the key first stored, with its orientation.
        if (fresh)
            edges.push_back({{welder.point(a), welder.point(b)}, 1});
        else
            ++edges[it->second].count;
    };
    const size_t n = vertices.size();
    // Leftover indices that make no full triangle are ignored, and a triangle with any index out
    // of range is skipped whole.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int32_t i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || size_t(i0) >= n || size_t(i1) >= n || size_t(i2) >= n) continue;
        side(i0, i1);
        side(i1, i2);
        side(i2, i0);
    }
    return edges;
}

// A side used by one triangle lies on the border; a shared one is inside and drops out.
std::vector<PolygonCollider2DMakerEx::Edge2D> PolygonCollider2DMakerEx::GetOuterEdges(
    const EdgeMap& allEdges) {
    std::vector<Edge2D> outer;
    for (const EdgeCount& e : allEdges)
        if (e.count == 1) outer.push_back(e.edge);
    return outer;
}

// Joins sides end to start in their stored direction and never turns one round, so neighbouring
// triangles must be wound alike to give one closed outline. For the square's sides 0-1, 1-2, 2-3,
// 3-0, the first starts the outline, the next two go to its end and 3-0 goes to the front, which
// gives the path 3, 0, 1, 2.
std::optional<std::vector<PolygonCollider2DMakerEx::Path>> PolygonCollider2DMakerEx::BuildColliderPaths(
    const std::optional<EdgeMap>& allEdges) {
    if (!allEdges) return std::nullopt;
    std::vector<Edge2D> edges = GetOuterEdges(*allEdges);
    std::vector<std::vector<Edge2D>> outlines;
    // Each pass scans what is left from the start, taking every side that continues the current
    // outline at either end; an outline is finished when a pass takes nothing.
    bool current = false;
    while (!edges.empty()) {
        if (!current) {
            outlines.push_back({edges.front()});
            edges.erase(edges.begin());
            current = true;
        }
        auto& outline = outlines.back();
        std::vector<Edge2D> front;  // inserted at the front, latest first
        bool added = false;
        size_t keep = 0;
        for (size_t i = 0; i < edges.size(); ++i) {
            const Edge2D& e = edges[i];
            // Fetched anew at each step, since the push onto the outline below may move its
            // storage.
            const Edge2D& first = front.empty() ? outline.front() : front.back();
            if (SamePoint(e.b, first.a)) {
                front.push_back(e);
                added = true;
            } else if (SamePoint(e.a, outline.back().b)) {
                outline.push_back(e);
                added = true;
            } else {
                // Packs the sides not taken to the front; keep never passes i, so no unread side
                // is overwritten.
                edges[keep++] = e;
            }
        }
        edges.resize(keep);
        // Reversed, because each side taken later precedes the one before it: z-a then y-z must
        // read y-z, z-a.
        if (!front.empty()) outline.insert(outline.begin(), front.rbegin(), front.rend());
        // The next pass then starts a new outline, taking at least one side, so the loop ends.
        if (!added) current = false;
    }
    std::vector<Path> paths;
    paths.reserve(outlines.size());
    for (const auto& outline : outlines) {
        Path points;
        points.reserve(outline.size());
        // Start points are enough: in a closed outline each end is the next side's start.
        for (const Edge2D& e : outline) points.push_back(e.a);
        paths.push_back(CoordinatesCleaned(points));
    }
    return paths;
}

bool PolygonCollider2DMakerEx::CoordinatesFormLine(Vector2 a, Vector2 b, Vector2 c) {
    // Twice the triangle's signed area, with the usual near-zero test; in effect only an exactly
    // zero area counts.
    const float s = b.x * (c.y - a.y) + a.x * (b.y - c.y) + c.x * (a.y - b.y);
    // This tiny floor lets zero pass: with s = 0 the relative part is 0 as well, and the strict
    // comparison would fail.
    const float eps = std::numeric_limits<float>::denorm_min();
    return std::fabs(s) < std::max(1e-6f * std::fabs(s), eps * 8);
}

// Tests each point against the last kept one and the following one, wrapping to the first at the
// end. From (0,0), (1,0), (2,0), (2,2), (0,2) only (1,0) is dropped. The first point stays even if
// it lies on a straight line.
PolygonCollider2DMakerEx::Path PolygonCollider2DMakerEx::CoordinatesCleaned(const Path& coordinates) {
    Path kept;
    if (coordinates.empty()) return kept;
    kept.push_back(coordinates.front());
    for (size_t i = 1; i < coordinates.size(); ++i) {
        const Vector2 next = i + 1 < coordinates.size() ? coordinates[i + 1] : coordinates.front();
        if (!CoordinatesFormLine(kept.back(), coordinates[i], next)) kept.push_back(coordinates[i]);
    }
    return kept;
}

void PolygonCollider2DMakerEx::ApplyPathsToPolygonCollider(const std::optional<std::vector<Path>>& paths) {
    // No geometry leaves the old paths in place, whereas an empty list sets the path count to 0.
    if (!paths) return;
    engine::PolygonCollider2D* collider = PolyCollider();
    if (!collider) {
        LogUtility::Error("PolygonCollider2DMakerEx: " + gameObject().name() + " has no polygon collider",
                          &gameObject());
        return;
    }
    // The count is set first so that the indices used below exist.
    collider->SetPathCount(int(paths->size()));
    for (size_t i = 0; i < paths->size(); ++i)
        collider->SetPath(int(i), engine::geometry::Simplify((*paths)[i], tolerance));
}
