#pragma once
// 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above it, and is
// static without one. Its shape follows the object's world placement: position, z turn and scale.
// An inactive object or a disabled collider takes no part in the world.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

namespace json {
using Json = nlohmann::json;
}

namespace detail {
struct ColliderBinding;
class PhysicsWorld;
// One convex piece of a collider in its object's local space (offset included).
struct LocalShape {
    bool circle = false;
    Vector2 center;
    float radius = 0;
    std::vector<Vector2> points;  // a convex polygon of 3 to 8 corners
};
}  // namespace detail

class Rigidbody2D;

// Contact response of a collider. Two colliders that touch bounce with the larger bounciness and
// rub with the geometric mean of their frictions.
struct PhysicsMaterial2D {
    float bounciness = 0;
    float friction = 0.4f;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 min, max;
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    Vector2 extents() const { return (max - min) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    // A trigger lets others pass through and raises trigger callbacks instead of collisions.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shift of the shape in the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);
    float bounciness() const { return material_.bounciness; }
    float friction() const { return material_.friction; }

    // The body this collider moves with (nullptr: static).
    Rigidbody2D* attachedRigidbody() const;
    // Takes part in the world now: enabled, active in the hierarchy, its body simulated.
    bool IsTouchable() const;

    // World bounds of the shape; empty (all zero) while the collider takes no part.
    Bounds2D bounds() const;
    // The point of the shape nearest to `position`; `position` itself when it lies inside or the
    // collider takes no part.
    Vector2 ClosestPoint(Vector2 position) const;
    bool OverlapPoint(Vector2 point) const;

    void Awake() override;
    void OnDestroy() override;

  protected:
    // Reads isTrigger, offset, bounciness and friction; false when one has the wrong kind.
    bool ApplyColliderFields(const json::Json& fields);
    // The shape changed: rebuild it before the next step or query.
    void ShapeChanged();
    // The convex pieces of the shape in local space, offset included.
    virtual void BuildShapes(std::vector<detail::LocalShape>& out) const = 0;

  private:
    friend class detail::PhysicsWorld;
    void Release();
    bool InWorld() const;  // has fixtures in the world now

    detail::ColliderBinding* binding_ = nullptr;
    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    bool ApplyTemplateFields(const json::Json& fields);

  protected:
    void BuildShapes(std::vector<detail::LocalShape>& out) const override;

  private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  public:
    // Scaled by the larger of the object's x and y scale.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    bool ApplyTemplateFields(const json::Json& fields);

  protected:
    void BuildShapes(std::vector<detail::LocalShape>& out) const override;

  private:
    float radius_ = 0.5f;
};

// One or more closed paths, each a simple polygon of any winding, concave or not. Paths combine by
// the even-odd rule: a path inside another cuts a hole. The area is split into convex pieces.
class PolygonCollider2D : public Collider2D {
  public:
    int pathCount() const { return int(paths_.size()); }
    // Adds empty paths or drops the last ones.
    void SetPathCount(int count);
    // The points of path i (empty for a path that does not exist).
    const std::vector<Vector2>& GetPath(int index) const;
    // Sets path i, growing the path count when i is past the end. False for a negative index.
    bool SetPath(int index, std::vector<Vector2> points);
    // Path 0.
    const std::vector<Vector2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }
    // Number of convex pieces the paths were split into (built on first use).
    int shapeCount() const;
    bool ApplyTemplateFields(const json::Json& fields);

  protected:
    void BuildShapes(std::vector<detail::LocalShape>& out) const override;

  private:
    std::vector<std::vector<Vector2>> paths_;
    mutable std::vector<detail::LocalShape> pieces_;
    mutable bool piecesValid_ = false;
};

}  // namespace engine
