#pragma once
// Triangle meshes as data: a mesh, combining several meshes into one with a matrix per entry,
// the component that holds an object's mesh, and the geometry of a sprite (the triangles that
// cover its opaque pixels, or its rectangle).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"
#include "engine/render/sprite.h"

namespace engine {

class Mesh;

// One entry of a combine: the triangles of one sub-mesh of `mesh`, its vertices moved by
// `transform`.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Affine transform;
};

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;  // empty, or one per vertex

    // Triangle lists (three vertex indices a triangle), one per sub-mesh; a new mesh has one.
    int subMeshCount() const { return int(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Sets the triangles of a sub-mesh, growing the count when `subMesh` is past the end.
    void SetTriangles(std::vector<int32_t> triangles, int subMesh = 0);
    const std::vector<int32_t>& GetTriangles(int subMesh) const;
    // Every sub-mesh's triangles, one after another.
    std::vector<int32_t> triangles() const;
    size_t indexCount() const;

    // The box of the vertices (a zero box at the origin for no vertices).
    Bounds bounds() const;
    void Clear();

    // Replaces this mesh with the entries combined: every entry's vertices (transformed by its
    // matrix unless `useMatrices` is false) and the triangles of its sub-mesh, into one sub-mesh
    // (`mergeSubMeshes`) or one sub-mesh per entry. Entries without a mesh or with a sub-mesh
    // the mesh lacks are skipped. Texture coordinates are kept when every entry has them.
    void CombineMeshes(std::span<const CombineInstance> entries, bool mergeSubMeshes = true,
                       bool useMatrices = true);

  private:
    std::vector<std::vector<int32_t>> subMeshes_{1};
};

// The mesh an object shows (its MeshRenderer draws it).
class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> sharedMesh;
};

// A sprite's shape in pixels of its rectangle (origin at the rectangle's bottom left, y up):
// triangles that cover exactly its opaque pixels, conforming (neighbouring triangles share
// their corners, so a shared side is the same two points in both).
struct SpriteShape {
    Vector2 size;  // the rectangle it was made for, in pixels
    std::vector<Vector2> vertices;
    std::vector<uint16_t> triangles;
    bool empty() const { return triangles.empty(); }

    // From an alpha mask of `width` × `height` values, the top row first (as pictures store
    // them): pixels whose alpha is above `threshold` are opaque. Rows with the same opaque runs
    // are merged into one band, each run of a band into one quadrilateral strip. Empty when
    // nothing is opaque, the mask is shorter than width × height, or the shape would need more
    // than 65535 vertices.
    static SpriteShape FromAlpha(int width, int height, std::span<const uint8_t> alpha,
                                 uint8_t threshold = 0);
};

// What the outline tracer and the window read of a sprite: 2D vertices in the sprite's local
// units (relative to its pivot, pixels over pixelsPerUnit), 16-bit triangle indices and texture
// coordinates over the sprite's rectangle.
struct SpriteGeometry {
    std::vector<Vector2> vertices;
    std::vector<uint16_t> triangles;
    std::vector<Vector2> uv;
    bool empty() const { return triangles.empty(); }

    // The registered shape of the sprite's texture when it was made for a rectangle of the
    // sprite's size, otherwise the rectangle as two triangles; empty for a sprite of zero width
    // or height.
    static SpriteGeometry Of(const Sprite& sprite);
    // A new mesh of these vertices (z 0), texture coordinates and triangles (widened to 32 bits).
    std::shared_ptr<Mesh> ToMesh() const;
};

// Registered shapes, by texture key (an asset name or a "ui://" URL), per engine: the asset
// loader or the pack tool's side entry gives them; a content builder may too.
void SetSpriteShape(const std::string& texture, SpriteShape shape);
const SpriteShape* FindSpriteShape(const std::string& texture);

}  // namespace engine
