/*
 * Builds and combines triangle meshes, and turns sprites into triangles. FromAlpha cuts an alpha
 * mask into runs per row, stacks equal rows into bands and has ShapeBuilder triangulate them.
 * Shapes registered by texture wait in a shared table until SpriteGeometry::Of looks them up,
 * scales them to local units and adds texture coordinates; ToMesh copies the result into a Mesh.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/engine.h"

namespace engine {

// ---- Mesh

void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(size_t(std::max(count, 0))); }

// The indices are stored unchecked. Setting sub-mesh 2 on a new mesh also creates sub-mesh 1,
// empty; a negative number is ignored.
void Mesh::SetTriangles(std::vector<int32_t> triangles, int subMesh) {
    if (subMesh < 0) return;
    if (size_t(subMesh) >= subMeshes_.size()) subMeshes_.resize(size_t(subMesh) + 1);
    subMeshes_[size_t(subMesh)] = std::move(triangles);
}

const std::vector<int32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int32_t> kNone;
    if (subMesh < 0 || size_t(subMesh) >= subMeshes_.size()) return kNone;
    return subMeshes_[size_t(subMesh)];
}

std::vector<int32_t> Mesh::triangles() const {
    std::vector<int32_t> all;
    all.reserve(indexCount());
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

size_t Mesh::indexCount() const {
    size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size();
    return n;
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starts at the first vertex rather than the origin, which would otherwise be pulled into the
    // box.
    Bounds b{vertices.front(), {}};
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    // One empty sub-mesh stays, as in a new mesh; the name is kept.
    subMeshes_.assign(1, {});
}

void Mesh::CombineMeshes(std::span<const CombineInstance> entries, bool mergeSubMeshes, bool useMatrices) {
    // The result is built in locals and moved in at the end, so an entry may refer to this very
    // mesh.
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<std::vector<int32_t>> subs;
    bool allUV = true;
    for (const CombineInstance& e : entries) {
        // A skipped entry adds no sub-mesh either, so without merging the later entries take lower
        // numbers than their place in the list.
        if (!e.mesh || e.subMeshIndex < 0 || e.subMeshIndex >= e.mesh->subMeshCount()) continue;
        const Mesh& m = *e.mesh;
        // Indices count from the entry's own first vertex, so they shift by what is already there:
        // after a mesh of 4 vertices, triangle 0, 1, 2 becomes 4, 5, 6. All vertices of the mesh
        // are copied, also when two entries use different sub-meshes of it.
        const auto base = int32_t(verts.size());
        for (const Vector3& v : m.vertices) verts.push_back(useMatrices ? e.transform.Point(v) : v);
        // One entry without matching coordinates drops them for the whole result, since a partial
        // list would no longer line up with the vertices.
        allUV = allUV && m.uv.size() == m.vertices.size();
        if (allUV) uvs.insert(uvs.end(), m.uv.begin(), m.uv.end());
        if (subs.empty() || !mergeSubMeshes) subs.emplace_back();
        auto& out = subs.back();
        const auto& tris = m.GetTriangles(e.subMeshIndex);
        const auto valid = [&m](int32_t i) { return i >= 0 && size_t(i) < m.vertices.size(); };
        // Indices left over after the last full triangle are dropped: 7 indices give two
        // triangles.
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            // An index outside its own mesh would reach into another entry's vertices.
            if (!valid(tris[t]) || !valid(tris[t + 1]) || !valid(tris[t + 2])) continue;
            out.insert(out.end(), {base + tris[t], base + tris[t + 1], base + tris[t + 2]});
        }
    }
    vertices = std::move(verts);
    uv = allUV ? std::move(uvs) : std::vector<Vector2>{};
    if (subs.empty()) subs.emplace_back();
    subMeshes_ = std::move(subs);
}

// ---- Sprite shapes

namespace {

struct Run {
    int x0, x1;  // [x0, x1) in pixels
    bool operator==(const Run&) const = default;
};

struct Band {
    int y0, y1;  // bottom and top edge, pixels from the bottom
    std::vector<Run> runs;
};

// Collects the stretches above the threshold, left to right, with at least one pixel between them.
// With threshold 0 the row 0, 9, 9, 0, 9 gives [1, 3) and [4, 5).
std::vector<Run> RowRuns(std::span<const uint8_t> row, uint8_t threshold) {
    std::vector<Run> runs;
    const int w = int(row.size());
    for (int x = 0; x < w;) {
        if (row[size_t(x)] <= threshold) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < w && row[size_t(x)] > threshold) ++x;
        runs.push_back({start, x});
    }
    return runs;
}

// The x positions of `other`'s run ends that fall strictly inside [run.x0, run.x1).
void AddBreaks(const Run& run, const Band* other, std::vector<int>& xs) {
    if (!other) return;
    for (const Run& o : other->runs) {
        // Ends equal to the run's own corners are left out because Strip already has those. For
        // run [0, 4) a neighbour [2, 6) adds only 2.
        if (o.x0 > run.x0 && o.x0 < run.x1) xs.push_back(o.x0);
        if (o.x1 > run.x0 && o.x1 < run.x1) xs.push_back(o.x1);
    }
}

// Turns strips into indexed triangles, sharing a vertex wherever two corners have the same pixel
// position. Once the vertices run out, failed_ stays set and no more triangles are added.
class ShapeBuilder {
  public:
    explicit ShapeBuilder(SpriteShape& shape) : shape_(shape) {}
    bool failed() const { return failed_; }

    // Splits each edge where a run of the touching band begins or ends, so that both bands have
    // the same points along their common border. Bottom 0, 4 and top 0, 2, 4 give three triangles:
    // one on the bottom edge and two on the top.
    void Strip(const Run& run, int y0, int y1, const Band* below, const Band* above) {
        std::vector<int> bottom{run.x0, run.x1}, top{run.x0, run.x1};
        AddBreaks(run, below, bottom);
        AddBreaks(run, above, top);
        Sort(bottom);
        Sort(top);
        // Zip the two edges into counter-clockwise triangles.
        size_t i = 0, j = 0;
        while (i + 1 < bottom.size() || j + 1 < top.size()) {
            // Advances the edge whose next point lies further left, the bottom one on a tie, until
            // both reach the run's right end. Each step uses up one edge segment and makes one
            // triangle.
            if (j + 1 >= top.size() || (i + 1 < bottom.size() && bottom[i + 1] <= top[j + 1])) {
                Triangle({bottom[i], y0}, {bottom[i + 1], y0}, {top[j], y1});
                ++i;
            } else {
                Triangle({bottom[i], y0}, {top[j + 1], y1}, {top[j], y1});
                ++j;
            }
        }
    }

  private:
    // Strip needs strictly rising positions; a repeated one would make a triangle without area.
    static void Sort(std::vector<int>& xs) {
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    }
    void Triangle(std::pair<int, int> a, std::pair<int, int> b, std::pair<int, int> c) {
        const int ia = Vertex(a), ib = Vertex(b), ic = Vertex(c);
        // Checked after the three lookups because any of them can set the flag; a triangle is
        // added whole or not at all.
        if (failed_) return;
        shape_.triangles.push_back(uint16_t(ia));
        shape_.triangles.push_back(uint16_t(ib));
        shape_.triangles.push_back(uint16_t(ic));
    }
    int Vertex(std::pair<int, int> p) {
        // Packs x into the high and y into the low 32 bits, so distinct corners never share a key.
        const uint64_t key = (uint64_t(uint32_t(p.first)) << 32) | uint32_t(p.second);
        auto it = index_.find(key);
        if (it != index_.end()) return it->second;
        // Known corners are still found at the limit; only a new one fails. The highest index
        // handed out is 65534, which fits the 16-bit list.
        if (shape_.vertices.size() >= 0xFFFF) {
            failed_ = true;
            return 0;
        }
        const int i = int(shape_.vertices.size());
        shape_.vertices.emplace_back(float(p.first), float(p.second));
        index_.emplace(key, i);
        return i;
    }

    SpriteShape& shape_;
    std::unordered_map<uint64_t, int> index_;
    bool failed_ = false;
};

std::unordered_map<std::string, SpriteShape>& Shapes() {
    static std::unordered_map<std::string, SpriteShape> shapes;
    static bool armed = false;
    // Shapes set before an engine exists are kept, and the first call made while one does
    // registers the clean-up. The reset clears armed so that the next engine registers its own.
    if (!armed && Engine::Exists()) {
        armed = true;
        Engine::AtReset([] {
            shapes.clear();
            armed = false;
        });
    }
    return shapes;
}

}  // namespace

SpriteShape SpriteShape::FromAlpha(int width, int height, std::span<const uint8_t> alpha, uint8_t threshold) {
    SpriteShape shape;
    // Set before the early return, so even an empty shape records its rectangle.
    shape.size = {float(std::max(width, 0)), float(std::max(height, 0))};
    if (width <= 0 || height <= 0 || alpha.size() < size_t(width) * size_t(height)) return shape;
    // Bands from the bottom row up; rows with the same runs stack into one band.
    std::vector<Band> bands;
    for (int r = height - 1; r >= 0; --r) {
        // The mask starts at the top row while y counts from the bottom: with height 3, row 2 is y
        // = 0.
        const int y = height - 1 - r;
        auto runs = RowRuns(alpha.subspan(size_t(r) * size_t(width), size_t(width)), threshold);
        if (runs.empty()) continue;
        // Equal runs are not enough: after a blank row, y1 is below y and a new band starts, or
        // the gap would be filled.
        if (!bands.empty() && bands.back().y1 == y && bands.back().runs == runs)
            bands.back().y1 = y + 1;
        else
            bands.push_back({y, y + 1, std::move(runs)});
    }
    ShapeBuilder builder(shape);
    for (size_t b = 0; b < bands.size() && !builder.failed(); ++b) {
        // Bands next to each other in the list may have blank rows between them; only a band
        // sharing this edge may add points to it.
        const Band* below = b > 0 && bands[b - 1].y1 == bands[b].y0 ? &bands[b - 1] : nullptr;
        const Band* above = b + 1 < bands.size() && bands[b + 1].y0 == bands[b].y1 ? &bands[b + 1] : nullptr;
        for (const Run& run : bands[b].runs) builder.Strip(run, bands[b].y0, bands[b].y1, below, above);
    }
    if (builder.failed()) {
        shape.vertices.clear();
        shape.triangles.clear();
    }
    return shape;
}

void SetSpriteShape(const std::string& texture, SpriteShape shape) { Shapes()[texture] = std::move(shape); }

// The pointer leads into the shared table: setting the same texture again changes the shape behind
// it, and the engine reset ends its life.
const SpriteShape* FindSpriteShape(const std::string& texture) {
    auto& shapes = Shapes();
    auto it = shapes.find(texture);
    return it == shapes.end() ? nullptr : &it->second;
}

// ---- Sprite geometry

SpriteGeometry SpriteGeometry::Of(const Sprite& sprite) {
    SpriteGeometry g;
    const Vector2 size = sprite.rect.size();
    // Written as a negated comparison so that a NaN size is turned away too.
    if (!(size.x > 0) || !(size.y > 0)) return g;
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : Sprite::kDefaultPixelsPerUnit;
    const Vector2 pivot{sprite.pivot.x * size.x, sprite.pivot.y * size.y};
    const SpriteShape* shape = FindSpriteShape(sprite.texture);
    std::vector<Vector2> pixels;
    // A shape made for another size would be misplaced, so the plain rectangle is used instead. A
    // matching shape without triangles is taken as it is and gives empty geometry.
    if (shape && shape->size == size) {
        pixels = shape->vertices;
        g.triangles = shape->triangles;
    } else {
        pixels = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
        g.triangles = {0, 1, 2, 0, 2, 3};
    }
    g.vertices.reserve(pixels.size());
    g.uv.reserve(pixels.size());
    for (const Vector2& p : pixels) {
        // At 100 pixels per unit, a 200 × 100 sprite with its pivot in the middle puts corner
        // (200, 100) at (1, 0.5), with texture coordinate (1, 1).
        g.vertices.push_back((p - pivot) / ppu);
        g.uv.emplace_back(p.x / size.x, p.y / size.y);
    }
    return g;
}

std::shared_ptr<Mesh> SpriteGeometry::ToMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(vertices.size());
    for (const Vector2& v : vertices) mesh->vertices.emplace_back(v.x, v.y, 0.0f);
    mesh->uv = uv;
    mesh->SetTriangles(std::vector<int32_t>(triangles.begin(), triangles.end()));
    return mesh;
}

}  // namespace engine
