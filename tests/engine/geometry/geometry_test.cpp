#include "engine/geometry/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using engine::Vector2;

namespace engine {
void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine
namespace geo = engine::geometry;

namespace {

std::vector<Vector2> Reversed(std::vector<Vector2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

// An L: the square (0,0)-(2,2) without its top right quarter.
const std::vector<Vector2> kL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

}  // namespace

TEST(Simplify, DropsWhatLiesWithinTheToleranceAndKeepsTheEnds) {
    const std::vector<Vector2> path = {{0, 0},     {1, 0.05f}, {2, -0.05f}, {3, 0},
                                       {2.95f, 1}, {3.02f, 2}, {3, 3}};
    const auto loose = geo::Simplify(path, 0.1);
    EXPECT_EQ(loose, (std::vector<Vector2>{{0, 0}, {3, 0}, {3, 3}}));
    // Under a tolerance below every deviation nothing goes.
    EXPECT_EQ(geo::Simplify(path, 0.01), path);
    // Points exactly on a line go even at tolerance 0; order is kept.
    EXPECT_EQ(geo::Simplify(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}, {2, 0}}, 0),
              (std::vector<Vector2>{{0, 0}, {2, 2}, {2, 0}}));
    // Short paths and unusable tolerances keep every point.
    const std::vector<Vector2> two = {{0, 0}, {5, 5}};
    EXPECT_EQ(geo::Simplify(two, 100), two);
    EXPECT_EQ(geo::Simplify(path, -1), path);
}

TEST(PointInPolygon, ConcaveRingsOfEitherWinding) {
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, true},
        {{0.5f, 1.5f}, true}, {{1.5f, 1.5f}, false},  // the cut-out corner
        {{2, 0.5f}, true},                            // on the border
        {{-0.1f, 1}, false},  {{3, 3}, false},
    };
    for (const auto& ring : {kL, Reversed(kL)})
        for (const auto& c : cases)
            EXPECT_EQ(geo::PointInPolygon(c.p, ring), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(geo::PointInPolygon({0, 0}, std::vector<Vector2>{{0, 0}, {1, 1}}));
    EXPECT_DOUBLE_EQ(geo::Area(kL), 3.0);
    EXPECT_DOUBLE_EQ(geo::Area(Reversed(kL)), 3.0);
}

TEST(PointInPaths, AnInnerRingCutsAHole) {
    const std::vector<std::vector<Vector2>> ringWithHole = {
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
        {{1, 1}, {1, 3}, {3, 3}, {3, 1}},
    };
    EXPECT_TRUE(geo::PointInPaths({0.5f, 2}, ringWithHole));
    EXPECT_FALSE(geo::PointInPaths({2, 2}, ringWithHole));
    EXPECT_FALSE(geo::PointInPaths({5, 2}, ringWithHole));
    EXPECT_FALSE(geo::PointInPaths({2, 2}, {}));
}
