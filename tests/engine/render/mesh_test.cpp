#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using MeshTest = EngineTest;

// A mask from rows of text, top row first: '#' opaque.
std::vector<uint8_t> Mask(const std::vector<std::string>& rows) {
    std::vector<uint8_t> a;
    for (const auto& r : rows)
        for (char c : r) a.push_back(c == '#' ? 255 : 0);
    return a;
}

}  // namespace

TEST_F(MeshTest, CombiningAppliesEachEntrysMatrixAndSkipsWhatIsMissing) {
    auto tri = std::make_shared<Mesh>();
    tri->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    tri->SetTriangles({0, 1, 2});
    auto bad = std::make_shared<Mesh>();
    bad->vertices = {{5, 5, 0}};
    bad->SetTriangles({0, 0, 7});  // an index past its own vertices

    const CombineInstance entries[] = {
        {tri, 0, Affine::TRS({10, 0, 0}, Quaternion::Identity(), {2, 2, 1})},
        {nullptr, 0, {}},
        {tri, 1, {}},  // no such sub-mesh
        {bad, 0, {}},
        {tri, 0, Affine::TRS({0, 0, 0}, Quaternion::Euler(0, 0, 90), {1, 1, 1})},
    };
    Mesh combined;
    combined.CombineMeshes(entries);
    ASSERT_EQ(combined.vertices.size(), 7u);
    EXPECT_EQ(combined.vertices[1], Vector3(12, 0, 0));
    EXPECT_EQ(combined.vertices[3], Vector3(5, 5, 0));
    EXPECT_NEAR(combined.vertices[5].y, 1, 1e-6);  // (1, 0) turned a quarter
    EXPECT_EQ(combined.subMeshCount(), 1);
    EXPECT_EQ(combined.triangles(), (std::vector<int32_t>{0, 1, 2, 4, 5, 6}));

    Mesh apart;
    apart.CombineMeshes(entries, /*mergeSubMeshes=*/false, /*useMatrices=*/false);
    EXPECT_EQ(apart.subMeshCount(), 3);
    EXPECT_EQ(apart.vertices[1], Vector3(1, 0, 0));
}

// Every side inside the shape is shared by exactly two triangles with the same two corners, so
// what is left once is the shape's border; the triangles cover the opaque pixels exactly.
TEST_F(MeshTest, ShapesFromAlphaAreConformingAndCoverTheOpaquePixels) {
    const std::vector<std::string> rows = {
        "..####..", "..####..", "########", "##....##", "##....##", "########", "...##...",
    };
    const auto shape = SpriteShape::FromAlpha(8, 7, Mask(rows));
    ASSERT_FALSE(shape.empty());
    std::map<std::pair<int, int>, int> sides;  // undirected
    double area = 0;
    for (size_t t = 0; t < shape.triangles.size(); t += 3) {
        const int i[3] = {shape.triangles[t], shape.triangles[t + 1], shape.triangles[t + 2]};
        const Vector2 a = shape.vertices[i[0]], b = shape.vertices[i[1]], c = shape.vertices[i[2]];
        const double twice = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
        EXPECT_GT(twice, 0) << "counter-clockwise, not degenerate";
        area += twice / 2;
        for (int k = 0; k < 3; ++k) ++sides[std::minmax(i[k], i[(k + 1) % 3])];
    }
    EXPECT_DOUBLE_EQ(area, 2 * 4 + 8 + 2 * 4 + 8 + 2);
    double border = 0;
    for (const auto& [side, uses] : sides) {
        EXPECT_LE(uses, 2);
        if (uses == 1) border += Vector2::Distance(shape.vertices[side.first], shape.vertices[side.second]);
    }
    // Outer border 4+2+2+2+2+... measured by hand: 30 around the outside, 12 around the hole.
    EXPECT_DOUBLE_EQ(border, 30 + 12);

    EXPECT_TRUE(SpriteShape::FromAlpha(4, 2, Mask({"....", "...."})).empty());
    EXPECT_TRUE(SpriteShape::FromAlpha(4, 2, Mask({"####"})).empty());  // short mask
}

TEST_F(MeshTest, SpriteGeometryUsesTheRegisteredShapeOfItsSizeOrItsRectangle) {
    Sprite s = Sprite::Create("house", {0, 0, 8, 4}, {0.5f, 0}, 4);
    auto quad = SpriteGeometry::Of(s);
    EXPECT_EQ(quad.vertices, (std::vector<Vector2>{{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}));
    EXPECT_EQ(quad.triangles.size(), 6u);

    SetSpriteShape("house",
                   SpriteShape::FromAlpha(8, 4, Mask({"...##...", "..####..", ".######.", "########"})));
    auto shaped = SpriteGeometry::Of(s);
    EXPECT_GT(shaped.triangles.size(), 6u);
    for (const Vector2& v : shaped.vertices) EXPECT_TRUE(v.x >= -1 && v.x <= 1 && v.y >= 0 && v.y <= 1);
    auto mesh = shaped.ToMesh();
    EXPECT_EQ(mesh->vertices.size(), shaped.vertices.size());
    EXPECT_EQ(mesh->indexCount(), shaped.triangles.size());

    // A shape made for another size does not fit this sprite; a zero-sized sprite has nothing.
    s.rect = {0, 0, 16, 8};
    EXPECT_EQ(SpriteGeometry::Of(s).triangles.size(), 6u);
    s.rect = {0, 0, 0, 8};
    EXPECT_TRUE(SpriteGeometry::Of(s).empty());
}
