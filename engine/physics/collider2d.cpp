/*
 * Keeps a collider's settings and answers shape queries through its binding in the physics world.
 * Awake registers the collider and Release removes it; in between, setters mark the binding for
 * rebuilding instead of touching fixtures. World queries first bring the world up to date, then
 * read the fixtures. The box and circle supply only their local outline, through BuildShapes.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/physics_world.h"

namespace engine {

using detail::PhysicsWorld;

Collider2D::~Collider2D() { Release(); }

void Collider2D::Awake() { PhysicsWorld::Get().AddCollider(*this); }

void Collider2D::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor; the second call finds no binding and returns.
void Collider2D::Release() {
    if (!binding_) return;
    // The world may already be gone, so it is looked up with Find and tested.
    if (auto* w = PhysicsWorld::Find()) w->RemoveCollider(binding_);
    binding_ = nullptr;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // New fixtures, so that the contacts end as what they were and begin as what they are.
    if (binding_) binding_->built = false;
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    material_ = material;
    // Material changes are applied directly, without marking the shape for a rebuild.
    if (binding_) PhysicsWorld::Find()->ApplyMaterial(*binding_);
}

void Collider2D::ShapeChanged() {
    // Only a flag, so several changes in a row cost one rebuild.
    if (binding_) binding_->shapesDirty = true;
}

// Uses the attachment stored in the binding while that is current. Otherwise it walks up from the
// collider's own object, and the nearest body wins.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (binding_ && PhysicsWorld::Find()->AttachmentCurrent(*binding_))
        return binding_->attached ? binding_->attached->rb : nullptr;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::IsTouchable() const {
    if (!enabled || IsDestroyed() || detail::Gone(gameObject()) || !gameObject().activeInHierarchy())
        return false;
    const Rigidbody2D* rb = attachedRigidbody();
    return !rb || rb->simulated();
}

bool Collider2D::InWorld() const {
    return binding_ && binding_->body && binding_->body->IsEnabled() && !binding_->fixtures.empty();
}

Bounds2D Collider2D::bounds() const {
    if (!binding_) return {};
    // Must come before InWorld, which looks at the body and fixtures that pending changes may
    // affect.
    PhysicsWorld::Find()->SyncIfAuto();
    if (!InWorld()) return {};
    // Starts inside out, so the first point sets all four sides. A circle at (2, 3) with radius 1
    // then gives (1, 2) to (3, 4).
    Bounds2D b{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
    auto grow = [&b](b2Vec2 p, float r) {
        b.min.x = std::min(b.min.x, p.x - r);
        b.min.y = std::min(b.min.y, p.y - r);
        b.max.x = std::max(b.max.x, p.x + r);
        b.max.y = std::max(b.max.y, p.y + r);
    };
    for (const b2Fixture* f : binding_->fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* s = f->GetShape();
        if (s->GetType() == b2Shape::e_circle) {
            const auto* c = static_cast<const b2CircleShape*>(s);
            grow(b2Mul(xf, c->m_p), c->m_radius);
        } else if (s->GetType() == b2Shape::e_polygon) {
            // The corners themselves, without Box2D's skin.
            const auto* p = static_cast<const b2PolygonShape*>(s);
            for (int32 i = 0; i < p->m_count; ++i) grow(b2Mul(xf, p->m_vertices[i]), 0);
        }
    }
    return b;
}

// Takes the nearest point over all fixtures. A non-finite position is handed back unchanged.
Vector2 Collider2D::ClosestPoint(Vector2 position) const {
    if (!binding_ || !std::isfinite(position.x) || !std::isfinite(position.y)) return position;
    PhysicsWorld::Find()->SyncIfAuto();
    if (!InWorld()) return position;
    const b2Vec2 p(position.x, position.y);
    float best = b2_maxFloat;
    b2Vec2 bestPoint = p;
    for (const b2Fixture* f : binding_->fixtures) {
        const detail::Closest c = detail::ClosestOnFixture(*f, p);
        if (c.inside) return position;
        // Squared distances order the candidates the same way and need no root.
        const float d = b2DistanceSquared(c.point, p);
        if (d < best) {
            best = d;
            bestPoint = c.point;
        }
    }
    return {bestPoint.x, bestPoint.y};
}

// One fixture containing the point is enough. Non-finite input and a collider outside the world
// give false.
bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!binding_ || !std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    PhysicsWorld::Find()->SyncIfAuto();
    if (!InWorld()) return false;
    for (const b2Fixture* f : binding_->fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

// ---- box and circle ------------------------------------------------------------------------

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<detail::LocalShape>& out) const {
    // A negative size gives the same box as a positive one, with the corners still
    // counter-clockwise. Size (2, 1) without offset runs from (-1, -0.5) to (1, 0.5).
    const float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    const Vector2 o = offset();
    detail::LocalShape s;
    s.points = {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
    out.push_back(std::move(s));
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<detail::LocalShape>& out) const {
    detail::LocalShape s;
    s.circle = true;
    s.center = offset();
    // The sign of the radius is ignored, as with the box size.
    s.radius = std::fabs(radius_);
    out.push_back(std::move(s));
}

}  // namespace engine
