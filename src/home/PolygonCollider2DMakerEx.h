#pragma once
// Gives a building's polygon collider the outline of what it draws: the listed meshes and sprites
// are combined into one triangle mesh, the sides used by exactly one triangle (the border, holes
// included) are chained into closed paths, collinear points dropped, and each path reduced with
// Douglas-Peucker at `tolerance`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/json/record.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"

class PolygonCollider2DMakerEx : public engine::Component {
  public:
    // One triangle side.
    struct Edge2D {
        engine::Vector2 a, b;
        // Undirected, with points equal when they lie within 1e-5 of each other.
        bool operator==(const Edge2D& other) const;
        std::string ToString() const;
    };
    // Two points are one point when their squared distance is below this ((1e-5)² in floats).
    static constexpr float kSamePointSqr = 9.9999994e-11f;
    static bool SamePoint(engine::Vector2 p, engine::Vector2 q);

    // The outline's sides with the number of triangles using each, in first-seen order.
    struct EdgeCount {
        Edge2D edge;
        int count = 0;
    };
    using EdgeMap = std::vector<EdgeCount>;
    using Path = std::vector<engine::Vector2>;

    std::vector<engine::ComponentRef<engine::MeshFilter>> meshFilters;
    std::vector<engine::ComponentRef<engine::SpriteRenderer>> spriteRenderers;
    double tolerance = 0;
    // Renderers and meshes named by their paths below this object ("" is the object itself), as
    // a template gives them: its children do not exist yet when its components are made, so they
    // are found when the outline is built and added to the lists above.
    std::vector<std::string> spriteRendererPaths, meshFilterPaths;
    // The combined mesh of the last build that had something to combine.
    std::shared_ptr<engine::Mesh> mesh;

    // The polygon collider on this object (looked up again once the cached one is gone).
    engine::PolygonCollider2D* PolyCollider();

    // Builds the outline and sets it as the collider's paths.
    void CreatePolygon2DColliderPoints();
    // Template fields: tolerance, spriteRenderers and meshFilters (lists of paths).
    bool ApplyTemplateFields(const engine::json::Json& fields);

    // The steps, open for tests and the benchmark.
    std::optional<EdgeMap> BuildEdgesFromMesh();
    static std::vector<Edge2D> GetOuterEdges(const EdgeMap& allEdges);
    static std::optional<std::vector<Path>> BuildColliderPaths(const std::optional<EdgeMap>& allEdges);
    static bool CoordinatesFormLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    static Path CoordinatesCleaned(const Path& coordinates);
    void ApplyPathsToPolygonCollider(const std::optional<std::vector<Path>>& paths);

    // Counts the sides of a triangle mesh's (x, y) vertices.
    static EdgeMap CountEdges(const std::vector<engine::Vector3>& vertices,
                              const std::vector<int32_t>& triangles);

  private:
    void ResolvePaths();
    engine::ComponentRef<engine::PolygonCollider2D> polyCollider_;
};
