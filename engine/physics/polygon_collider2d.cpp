/*
 * Stores a polygon collider's outlines and turns them into shapes for the physics code. Edits to
 * the paths clear piecesValid_ and report the change through ShapeChanged; the next BuildShapes
 * then decomposes the paths again and caches the pieces.
 */
#include <utility>

#include "engine/physics/collider2d.h"
#include "engine/physics/detail/convex_decompose.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) count = 0;
    if (size_t(count) == paths_.size()) return;
    paths_.resize(size_t(count));
    piecesValid_ = false;
    ShapeChanged();
}

// An index out of range gives a shared empty path. Don't hold the reference across SetPath or
// SetPathCount, which can reallocate the paths.
const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vector2> kNone;
    return index >= 0 && size_t(index) < paths_.size() ? paths_[size_t(index)] : kNone;
}

bool PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return false;
    // Grows to fit: setting index 3 on two paths leaves path 2 empty.
    if (size_t(index) >= paths_.size()) paths_.resize(size_t(index) + 1);
    paths_[size_t(index)] = std::move(points);
    piecesValid_ = false;
    ShapeChanged();
    return true;
}

// Counts decomposed pieces, not paths.
int PolygonCollider2D::shapeCount() const {
    std::vector<detail::LocalShape> shapes;
    BuildShapes(shapes);
    return int(shapes.size());
}

void PolygonCollider2D::BuildShapes(std::vector<detail::LocalShape>& out) const {
    if (!piecesValid_) {
        pieces_.clear();
        for (auto& piece : detail::DecomposePaths(paths_, 8)) {
            detail::LocalShape s;
            s.points = std::move(piece);
            pieces_.push_back(std::move(s));
        }
        piecesValid_ = true;
    }
    // The cache holds pieces without the offset, which is added to copies appended to out.
    const Vector2 o = offset();
    for (const auto& piece : pieces_) {
        detail::LocalShape s = piece;
        for (auto& p : s.points) p += o;
        out.push_back(std::move(s));
    }
}

}  // namespace engine
