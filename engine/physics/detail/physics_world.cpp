/*
 * Keeps a Box2D world in step with the engine's objects and turns its results back into
 * transforms, callbacks and query hits. Components register bindings that pair them with a body or
 * with fixtures; adding a collider creates nothing in Box2D until the next Sync. StepOnce runs the
 * cycle in a fixed order: Sync copies transforms and settings in, Box2D steps, WriteBack copies
 * poses out, and Deliver calls the receivers. Contact callbacks from Box2D merely queue events,
 * because the world is locked while it steps. Queries read the fixtures left by the last Sync and
 * filter them by layer and trigger setting.
 */
#include "engine/physics/detail/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::detail {

namespace {

// Made by the first call to Get and dropped by the engine's reset, so a pointer from Find must not
// be kept across a reset.
std::unique_ptr<PhysicsWorld> gWorld;

// Box2D asserts on degenerate input (its Debian build keeps asserts on), so nothing reaches it
// unchecked: places beyond this reach, NaN, tiny circles and slivers are left out.
constexpr float kMaxCoordinate = 1e6f;
// BuildFixtures skips circles at or below this radius, and CircleCast treats a thinner circle as a
// plain ray.
constexpr float kMinRadius = 1e-4f;
// Compared with the hull's area after the transform to body space, so a healthy shape under a
// scale near zero is dropped as well.
constexpr float kMinArea = 1e-5f;
// Half the linear slop, squared: the distance under which b2PolygonShape::Set merges points
// itself. Welding a little wider beforehand means Set finds nothing left to merge and cannot fall
// below three corners.
constexpr float kWeldDistanceSq = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);

bool Finite(float v) { return std::isfinite(v); }

// Relative above 1 and absolute below it, since float spacing grows with the value: 2000 allows
// 0.02, while 0.5 allows 0.00001.
float Tolerance(float v) { return 1e-5f * std::max(1.f, std::fabs(v)); }

// The remainder folds whole turns away, so 359 and -1 differ by 0, and a body that has turned to
// 730 degrees matches a transform holding 10.
float AngleDifference(float a, float b) { return std::fabs(std::remainder(a - b, 360.f)); }

// The slack absorbs the rounding of a pose that went out through WriteBack and came back through
// WorldPose; with an exact test such bodies would be teleported and woken at each sync.
bool Moved(const Pose& p, const Pose& q) {
    return std::fabs(p.x - q.x) > Tolerance(q.x) || std::fabs(p.y - q.y) > Tolerance(q.y) ||
           AngleDifference(p.angle, q.angle) > 1e-3f;
}

// (a, b) is where the x axis lands and (c, d) where the y axis lands, scale applied before
// rotation. With z = 90 and scale (2, 1) the x axis becomes (0, 2) and the y axis (-1, 0), give or
// take rounding.
Affine2 Local2(const Transform& t) {
    const float z = t.eulerAngles.z;
    if (z == 0) return {t.scale.x, 0, 0, t.scale.y, t.position.x, t.position.y};
    const float r = z * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {c * t.scale.x, s * t.scale.x, -s * t.scale.y, c * t.scale.y, t.position.x, t.position.y};
}

// A body has no scale, so this is rotation and translation alone; the scale of an object has to
// end up in its fixtures.
Affine2 FromBody(const b2Transform& xf) { return {xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x, xf.p.y}; }

// Layers are used as shift counts and as indices into 32 rows, so a value outside 0 to 31 falls
// back to layer 0.
int ClampLayer(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

// Welds near points and takes the convex hull (counter-clockwise); false when what is left is
// not a polygon Box2D accepts.
bool MakePolygon(const std::vector<b2Vec2>& in, b2PolygonShape& out) {
    std::vector<b2Vec2> pts;
    for (const auto& p : in) {
        // One bad point rejects the whole polygon, because dropping just that point would give a
        // different shape.
        if (!Finite(p.x) || !Finite(p.y)) return false;
        bool unique = true;
        for (const auto& q : pts)
            if (b2DistanceSquared(p, q) < kWeldDistanceSq * 1.01f) unique = false;
        if (unique) pts.push_back(p);
    }
    if (pts.size() < 3) return false;
    // The hull is built as a monotone chain, which needs the points ordered by x and then by y.
    std::sort(pts.begin(), pts.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> hull(2 * pts.size());
    size_t k = 0;
    auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return b2Cross(a - o, b - o); };
    // Lower chain, left to right. A corner that turns clockwise or lies on a straight line is
    // popped, so no collinear corners remain. For the unit square the chain ends as (0,0), (1,0),
    // (1,1).
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Upper chain, right to left. The bound t stops the pops from eating into the finished lower
    // chain; the unit square gains (0,1) and then (0,0) again.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point, so the last entry is a repeat and is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    // A hull with too many corners is refused, not simplified; callers have to cut shapes into
    // pieces within Box2D's limit beforehand.
    if (hull.size() < 3 || hull.size() > size_t(b2_maxPolygonVertices)) return false;
    float area = 0;
    for (size_t i = 1; i + 1 < hull.size(); ++i) area += 0.5f * cross(hull[0], hull[i], hull[i + 1]);
    // Written as a negated comparison so that a NaN area is refused too.
    if (!(area > kMinArea)) return false;
    out.Set(hull.data(), int32(hull.size()));
    return true;
}

}  // namespace

// ---- geometry ------------------------------------------------------------------------------

Affine2 Affine2::operator*(const Affine2& o) const {
    // The right operand acts first: (A * B) applied to a point gives A applied to B's result.
    // WorldPose relies on this order when it puts each parent on the left.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Inverts the 2x2 part and then sends the translation back through it: scale 2 with tx = 6 gives
// scale 0.5 with tx = -3. A matrix that flattens the plane, such as one with a zero scale, has no
// inverse and yields a default Affine2, so no division by zero takes place.
Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    if (!(std::fabs(det) > 1e-12f)) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The four matrix entries share one tolerance taken from the largest of them, so a tiny entry
// beside a large one does not count as changed through rounding. SyncCollider uses this to decide
// whether fixtures must be rebuilt.
bool Affine2::Near(const Affine2& o) const {
    const float scale = std::max({1.f, std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
    const float e = 1e-5f * scale;
    return std::fabs(a - o.a) <= e && std::fabs(b - o.b) <= e && std::fabs(c - o.c) <= e &&
           std::fabs(d - o.d) <= e && std::fabs(tx - o.tx) <= Tolerance(o.tx) &&
           std::fabs(ty - o.ty) <= Tolerance(o.ty);
}

// Composes the local transforms from the object up to the root while everything turns about z
// alone. The angle is the plain sum of the z angles, 30 on the parent and 20 on the child giving
// 50; scale and mirroring show in the matrix and not in the angle.
Pose2D WorldPose(const GameObject& object) {
    Pose2D r;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Vector3& e = o->transform().eulerAngles;
        if (e.x != 0 || e.y != 0) {
            r.flat = false;
            break;
        }
    }
    if (r.flat) {
        r.toWorld = Local2(object.transform());
        r.angle = object.transform().eulerAngles.z;
        for (const GameObject* o = object.parent(); o; o = o->parent()) {
            r.toWorld = Local2(o->transform()) * r.toWorld;
            r.angle += o->transform().eulerAngles.z;
        }
    } else {
        // Turned about x or y somewhere above: the full 3D placement, seen from the front.
        const Affine m = object.LocalToWorld();
        // The x and y columns without their z parts, which is the outline as it appears when
        // looking along z.
        r.toWorld = {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.t.x, m.t.y};
        r.angle = object.WorldRotationZ();
    }
    const Affine2& t = r.toWorld;
    // A NaN translation fails the < tests by itself. Callers must check valid before giving the
    // pose to Box2D; an invalid one switches the body off or removes the fixtures.
    r.valid = Finite(t.a) && Finite(t.b) && Finite(t.c) && Finite(t.d) && Finite(r.angle) &&
              std::fabs(t.tx) < kMaxCoordinate && std::fabs(t.ty) < kMaxCoordinate;
    return r;
}

// Returns the nearest surface point for an outside p, or p itself with the inside flag set. The
// points are in world space.
Closest ClosestOnFixture(const b2Fixture& fixture, b2Vec2 p) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape* shape = fixture.GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* c = static_cast<const b2CircleShape*>(shape);
        const b2Vec2 center = b2Mul(xf, c->m_p);
        const b2Vec2 d = p - center;
        const float len = d.Length();
        // Besides covering p at the centre, this test guarantees that len is above zero in the
        // division below.
        if (len <= c->m_radius) return {p, true};
        return {center + (c->m_radius / len) * d, false};
    }
    if (shape->GetType() != b2Shape::e_polygon) return {p, false};
    const auto* poly = static_cast<const b2PolygonShape*>(shape);
    // Working in the body's frame avoids transforming each corner; a rotation and a shift leave
    // distances unchanged, so the nearest point found here is also nearest in the world.
    const b2Vec2 local = b2MulT(xf, p);
    bool inside = true;
    for (int32 i = 0; i < poly->m_count; ++i)
        if (b2Dot(poly->m_normals[i], local - poly->m_vertices[i]) > 0) inside = false;
    if (inside) return {p, true};
    float best = b2_maxFloat;
    b2Vec2 bestPoint = local;
    for (int32 i = 0; i < poly->m_count; ++i) {
        const b2Vec2 a = poly->m_vertices[i];
        const b2Vec2 b = poly->m_vertices[(i + 1) % poly->m_count];
        const b2Vec2 ab = b - a;
        const float len2 = ab.LengthSquared();
        // Position along the edge, later held to its ends: for the edge (0,0) to (4,0) and the
        // point (5,1), t is 20/16 = 1.25, clamped to 1, which gives the corner (4,0).
        float t = len2 > 0 ? b2Dot(local - a, ab) / len2 : 0;
        t = b2Clamp(t, 0.f, 1.f);
        const b2Vec2 q = a + t * ab;
        const float d2 = b2DistanceSquared(local, q);
        if (d2 < best) {
            best = d2;
            bestPoint = q;
        }
    }
    return {b2Mul(xf, bestPoint), false};
}

// Destroying a parent counts for everything below it, even where the child itself is not marked.
bool Gone(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->IsDestroyed()) return true;
    return false;
}

// ---- the world -----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, -9.81f)) {
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    // One row of 32 bits per layer, all set: at the start each layer collides with each other
    // layer and with itself.
    collide_.fill(0xFFFFFFFFu);
    b2BodyDef def;
    // A static body without fixtures at the origin. It collides with nothing and exists for
    // RefilterLayers to move.
    poke_ = world_.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // The components may outlive the world (the engine resets registries before its objects go).
    world_.SetContactListener(nullptr);
    // Both kinds of component hold a raw pointer to their binding, which would dangle once the
    // vectors are freed.
    for (auto& b : bodies_) b->rb->binding_ = nullptr;
    for (auto& c : colliders_) c->collider->binding_ = nullptr;
}

PhysicsWorld::LayerNames PhysicsWorld::BuiltInLayerNames() {
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Returns null while there is no world, which lets a caller look for one without creating it.
PhysicsWorld* PhysicsWorld::Find() { return gWorld.get(); }

// The hooks are registered at creation and only when an engine exists; a world made without one
// advances only through direct calls to StepOnce.
PhysicsWorld& PhysicsWorld::Get() {
    if (!gWorld) {
        gWorld = std::make_unique<PhysicsWorld>();
        if (Engine::Exists()) {
            Engine::AtReset([] { gWorld.reset(); });
            // One hook, one fixed step each time the engine runs its fixed phase.
            Engine::Current().AddFrameHook(FramePhase::Fixed, [] {
                if (gWorld && gWorld->autoSimulation) gWorld->StepOnce();
            });
        }
    }
    return *gWorld;
}

// Box2D cannot create bodies while it is locked, so the component is then left without a body and
// no later retry is made here.
void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (world_.IsLocked()) {
        Log::Error("Rigidbody2D on " + rb.gameObject().name() + " added during a physics step: left out");
        return;
    }
    auto b = std::make_unique<BodyBinding>();
    b->rb = &rb;
    b->self = rb.WeakSelf();
    b2BodyDef def;
    def.enabled = false;  // until the first synchronisation places it
    b->body = world_.CreateBody(&def);
    // The binding is reached through a raw pointer. It is held by unique_ptr, so growing or
    // reordering bodies_ moves the owner but not the object.
    b->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(b.get());
    b->index = bodies_.size();
    rb.binding_ = b.get();
    bodies_.push_back(std::move(b));
    ApplyBodySettings(*rb.binding_);
    // Tells each collider to look for its body again at the next sync, as the new one may be
    // nearer than the one it had.
    ++attachEpoch_;
}

// Accepts null. The colliders outlive the body: they are cut loose here and find another body, or
// get a static one of their own, at the next sync.
void PhysicsWorld::RemoveBody(BodyBinding* b) {
    if (!b) return;
    world_.DestroyBody(b->body);  // its fixtures go with it (ending their contacts)
    // The fixtures were freed with the body, so the pointers are dropped without a DestroyFixture
    // call. Clearing attached also keeps a later Attach from reaching into the freed binding.
    for (ColliderBinding* c : b->colliders) {
        c->fixtures.clear();
        c->body = nullptr;
        c->attached = nullptr;
        c->built = false;
    }
    // Removal swaps with the last entry, so its cost does not grow with the list. The moved
    // binding must learn its new index, or its own removal would take out another body.
    const size_t i = b->index;
    if (i + 1 != bodies_.size()) {
        std::swap(bodies_[i], bodies_.back());
        bodies_[i]->index = i;
    }
    bodies_.pop_back();
    ++attachEpoch_;
}

void PhysicsWorld::ApplyBodySettings(BodyBinding& b) {
    if (world_.IsLocked()) return;
    const Rigidbody2D& rb = *b.rb;
    b2BodyType type = b2_dynamicBody;
    if (rb.bodyType_ == RigidbodyType2D::Kinematic) type = b2_kinematicBody;
    if (rb.bodyType_ == RigidbodyType2D::Static) type = b2_staticBody;
    b.body->SetType(type);
    b.body->SetBullet(rb.detection_ == CollisionDetectionMode2D::Continuous);
    b.body->SetFixedRotation(rb.freezeRotation_);
    b.body->SetGravityScale(rb.gravityScale_);
    // SetType and SetFixedRotation can make Box2D recompute the mass from the fixtures, so the
    // Rigidbody2D's own mass has to be put back by UpdateMass.
    b.massDirty = true;
}

// The id comes from a rising counter, unlike index, which changes on removals. Contact pairs are
// keyed by it and query results ordered by it.
void PhysicsWorld::AddCollider(Collider2D& c) {
    auto cb = std::make_unique<ColliderBinding>();
    cb->collider = &c;
    cb->self = c.WeakSelf();
    cb->id = nextColliderId_++;
    cb->index = colliders_.size();
    c.binding_ = cb.get();
    colliders_.push_back(std::move(cb));
}

// The fixtures go first, while the binding is still alive, because ending their contacts calls
// EndContact, which reads the binding through the fixture. The private static body can go once
// nothing hangs on it.
void PhysicsWorld::RemoveCollider(ColliderBinding* c) {
    if (!c) return;
    DestroyFixtures(*c);
    Attach(*c, nullptr);
    if (c->ownBody) world_.DestroyBody(c->ownBody);
    const size_t i = c->index;
    if (i + 1 != colliders_.size()) {
        std::swap(colliders_[i], colliders_.back());
        colliders_[i]->index = i;
    }
    colliders_.pop_back();
}

void PhysicsWorld::ApplyMaterial(ColliderBinding& c) {
    const PhysicsMaterial2D& m = c.collider->material_;
    for (b2Fixture* f : c.fixtures) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
    if (!c.body) return;
    // A contact mixes friction and bounce when it is created and keeps the result, so without this
    // reset a changed material would have no effect on things already touching.
    for (b2ContactEdge* e = c.body->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        if (contact->GetFixtureA()->GetUserData().pointer == reinterpret_cast<uintptr_t>(&c) ||
            contact->GetFixtureB()->GetUserData().pointer == reinterpret_cast<uintptr_t>(&c)) {
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

// Box2D 2.4.1 keeps the bounce threshold per fixture (b2FixtureDef::restitutionThreshold) and a
// contact takes the lower of its two; the compile-time b2_velocityThreshold of older versions is
// gone. Every fixture gets the world's threshold, 0 by default, so balls of bounciness 1 bounce
// at any speed without a per-contact fix-up in PreSolve.
void PhysicsWorld::SetBounceThreshold(float t) {
    // Fixtures built later read this member. Existing ones are set next, and the contacts come
    // last because each works out its threshold from its two fixtures.
    bounceThreshold = t;
    for (auto& c : colliders_)
        for (b2Fixture* f : c->fixtures) f->SetRestitutionThreshold(t);
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
        contact->ResetRestitutionThreshold();
}

// The search starts at the object itself and stops at the nearest Rigidbody2D. The result is null
// if there is none, or if that one has no binding.
BodyBinding* PhysicsWorld::FindAttached(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb->binding_;
    return nullptr;
}

void PhysicsWorld::Attach(ColliderBinding& c, BodyBinding* b) {
    if (c.attached == b) return;
    // Must come before attached changes: the fixtures sit on the old body, and the old binding is
    // the one whose mass becomes stale.
    DestroyFixtures(c);
    if (c.attached) {
        auto& list = c.attached->colliders;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        c.attached->massDirty = true;
    }
    c.attached = b;
    if (b) {
        b->colliders.push_back(&c);
        // A collider that rides on a Rigidbody2D no longer needs its private static body. Its
        // fixtures were removed above, so no pointer in the list refers to it.
        if (c.ownBody) {
            world_.DestroyBody(c.ownBody);
            c.ownBody = nullptr;
            c.hasOwnPose = false;
        }
    }
}

// May be called again on a collider without fixtures. Box2D recomputes the body's mass when a
// fixture leaves, hence the dirty mark for UpdateMass.
void PhysicsWorld::DestroyFixtures(ColliderBinding& c) {
    if (c.body)
        for (b2Fixture* f : c.fixtures) c.body->DestroyFixture(f);
    c.fixtures.clear();
    c.built = false;
    if (c.attached) c.attached->massDirty = true;
}

void PhysicsWorld::BuildFixtures(ColliderBinding& c, b2Body* body, const Affine2& toBody) {
    DestroyFixtures(c);
    c.body = body;
    // Kept so that SyncCollider can tell whether the collider has since shifted, turned or been
    // scaled relative to its body.
    c.toBody = toBody;
    c.built = true;
    const Collider2D& col = *c.collider;
    b2FixtureDef fd;
    fd.friction = col.material_.friction;
    fd.restitution = col.material_.bounciness;
    fd.restitutionThreshold = bounceThreshold;
    fd.isSensor = col.isTrigger_;
    // Any equal positive density would do: it gives each piece a share by area, and UpdateMass
    // scales the total to the wanted mass.
    fd.density = 1;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    fd.filter.categoryBits = uint16(c.layer);
    std::vector<b2Vec2> pts;
    for (const LocalShape& s : c.shapes) {
        if (s.circle) {
            const Vector2 center = toBody.Point(s.center);
            // A circle cannot become an ellipse, so an uneven scale uses the longer axis: radius
            // 0.5 under scale (2, 3) gives 1.5.
            const float scale =
                std::max(Vector2{toBody.a, toBody.b}.Length(), Vector2{toBody.c, toBody.d}.Length());
            const float r = s.radius * scale;
            // Only this piece is skipped; the collider's other shapes are still built.
            if (!(r > kMinRadius) || !Finite(r) || !Finite(center.x) || !Finite(center.y)) continue;
            b2CircleShape shape;
            shape.m_p.Set(center.x, center.y);
            shape.m_radius = r;
            // The shape may be a local variable because CreateFixture clones it.
            fd.shape = &shape;
            c.fixtures.push_back(body->CreateFixture(&fd));
        } else {
            pts.clear();
            for (const Vector2& p : s.points) {
                const Vector2 q = toBody.Point(p);
                pts.emplace_back(q.x, q.y);
            }
            b2PolygonShape shape;
            if (!MakePolygon(pts, shape)) continue;
            fd.shape = &shape;
            c.fixtures.push_back(body->CreateFixture(&fd));
        }
    }
    if (c.attached) c.attached->massDirty = true;
}

// A body weighs what its Rigidbody2D says, whatever the area of its colliders; their shapes only
// spread the mass (the turning inertia).
void PhysicsWorld::UpdateMass(BodyBinding& b) {
    if (!b.massDirty) return;
    b.massDirty = false;
    // Static and kinematic bodies carry no mass in Box2D. A later change to dynamic goes through
    // ApplyBodySettings, which marks the mass dirty again.
    if (b.body->GetType() != b2_dynamicBody) return;
    const float mass = b.rb->mass_;
    b2MassData md;
    b.body->GetMassData(&md);
    if (md.mass > 0) {
        const float k = mass / md.mass;
        // Box2D gives the inertia about the body's origin. Taking off mass times squared centre
        // distance leaves the part about the centre, which alone scales with k. Mass 2, centre
        // (1,0) and inertia 3 leave 1; for a wanted mass of 6, k is 3 and the new inertia is 6 + 3
        // = 9. Doubles limit the loss when the centre is far away.
        const double own = double(md.I) - double(md.mass) * double(b2Dot(md.center, md.center));
        md.mass = mass;
        md.I = own > 0 ? float(double(mass) * double(b2Dot(md.center, md.center)) + own * k) : 0.f;
        // Box2D asserts that the inertia about the centre stays positive.
        if (md.I > 0 && !(md.I - md.mass * b2Dot(md.center, md.center) > 0)) md.I = 0;
    } else {
        // With no fixture to spread it, the mass sits as a point at the origin, and zero inertia
        // means torque does not turn the body.
        md.mass = mass;
        md.center.SetZero();
        md.I = 0;
    }
    b.body->SetMassData(&md);
}

// ---- synchronisation -----------------------------------------------------------------------

void PhysicsWorld::Sync(bool forStep) {
    if (world_.IsLocked()) return;
    // Marks the world poses computed in this pass, so SyncCollider can tell a fresh pose from one
    // left by an earlier sync.
    ++syncEpoch_;
    // The order matters: colliders are placed relative to bodies already moved, and the mass is
    // settled once the fixtures are final.
    for (auto& b : bodies_) SyncBody(*b);
    for (auto& c : colliders_) SyncCollider(*c);
    for (auto& bp : bodies_) {
        BodyBinding& b = *bp;
        UpdateMass(b);
        // A sync outside a step leaves queued forces and moves in place for the next step.
        if (!forStep) continue;
        if (!b.body->IsEnabled()) {
            // Forces on a body out of the world are dropped, as the platform does.
            b.pendingForce = {};
            b.hasMove = false;
            continue;
        }
        if (b.pendingForce.x != 0 || b.pendingForce.y != 0) {
            b.body->ApplyForceToCenter({b.pendingForce.x, b.pendingForce.y}, true);
            b.pendingForce = {};
        }
        // A requested move is made by velocity, not by teleporting, so the body can push and be
        // stopped on its way. A gap of 0.1 over a step of 0.02 would need a speed of 5. WriteBack
        // then restores the velocity saved here, so what the step did to it, gravity included, is
        // not kept.
        if (b.hasMove) {
            b.hasMove = false;
            b.savedVelocity = b.body->GetLinearVelocity();
            b.restoreVelocity = true;
            const b2Vec2 to(b.moveTarget.x, b.moveTarget.y);
            b.body->SetLinearVelocity((1.f / Physics2D::kFixedDeltaTime) * (to - b.body->GetPosition()));
            b.body->SetAwake(true);
        }
    }
}

void PhysicsWorld::SyncBody(BodyBinding& b) {
    const Rigidbody2D& rb = *b.rb;
    const GameObject& go = rb.gameObject();
    const bool active = !rb.IsDestroyed() && !Gone(go) && go.activeInHierarchy();
    if (!active && b.active) {
        // A deactivated object's body starts again from rest when it comes back.
        b.body->SetLinearVelocity({0, 0});
        b.body->SetAngularVelocity(0);
        b.pendingForce = {};
        b.hasMove = false;
    }
    b.active = active;
    // Switching simulated_ off takes the body out of the world but, unlike deactivation, keeps its
    // velocity.
    bool on = active && rb.simulated_;
    if (active) {
        b.worldPose = WorldPose(go);
        b.poseEpoch = syncEpoch_;
        if (!b.worldPose.valid) {
            on = false;
        } else {
            const Pose p{b.worldPose.toWorld.tx, b.worldPose.toWorld.ty, b.worldPose.angle};
            // Only a transform changed from outside is pushed into Box2D. Otherwise the body keeps
            // its exact state, free of the rounding in the round trip.
            if (!b.hasPose || Moved(p, b.pose)) {
                b.body->SetTransform({p.x, p.y}, p.angle * kDeg2Rad);
                if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
                b.pose = p;
                b.hasPose = true;
            }
        }
    }
    if (b.body->IsEnabled() != on) b.body->SetEnabled(on);
}

// Brings one collider up to date in stages: which body it belongs to, whether it takes part, where
// it lies on the body, and then either a rebuild or a cheap filter change.
void PhysicsWorld::SyncCollider(ColliderBinding& c) {
    Collider2D& col = *c.collider;
    const GameObject& go = col.gameObject();
    // Saves the walk up the tree at each sync; it is repeated when a body was added or removed, or
    // when the object has another parent.
    if (c.attachEpoch != attachEpoch_ || c.parent != go.parent()) {
        c.attachEpoch = attachEpoch_;
        c.parent = go.parent();
        Attach(c, FindAttached(go));
    }
    const bool want = col.enabled && !col.IsDestroyed() && !Gone(go) && go.activeInHierarchy();
    if (!want) {
        if (c.built) DestroyFixtures(c);
        return;
    }
    Pose2D pose;
    // When the body is on the same object its pose was worked out moments ago. The epoch check is
    // needed because SyncBody skips the pose of an inactive object.
    if (c.attached && &c.attached->rb->gameObject() == &go && c.attached->poseEpoch == syncEpoch_)
        pose = c.attached->worldPose;
    else
        pose = WorldPose(go);
    if (!pose.valid) {
        if (c.built) DestroyFixtures(c);
        return;
    }
    b2Body* body = nullptr;
    if (c.attached) {
        body = c.attached->body;
    } else {
        // Without a Rigidbody2D the collider gets a static body of its own, which follows the
        // object through SetTransform.
        const Pose p{pose.toWorld.tx, pose.toWorld.ty, pose.angle};
        if (!c.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            def.angle = p.angle * kDeg2Rad;
            c.ownBody = world_.CreateBody(&def);
            c.ownPose = p;
            c.hasOwnPose = true;
        } else if (!c.hasOwnPose || Moved(p, c.ownPose)) {
            c.ownBody->SetTransform({p.x, p.y}, p.angle * kDeg2Rad);
            c.ownPose = p;
            c.hasOwnPose = true;
        }
        body = c.ownBody;
    }
    // The collider's placement as seen from the body, scale included. A body at (5, 0) without
    // rotation and a collider at (7, 0) with scale 2 give scale 2 and offset (2, 0). For a rigid
    // pair this stays the same as the body moves, so its fixtures survive.
    const Affine2 toBody = FromBody(body->GetTransform()).Inverse() * pose.toWorld;
    // The local shapes are cached, so a collider that merely moves or scales does not have to work
    // out its outline again.
    if (c.shapesDirty) {
        c.shapes.clear();
        col.BuildShapes(c.shapes);
        c.shapesDirty = false;
        c.built = false;
    }
    const int layer = ClampLayer(go.layer);
    const bool layerChanged = layer != c.layer;
    // Stored before the rebuild, because BuildFixtures copies it into the filter data.
    c.layer = layer;
    if (!c.built || c.body != body || !toBody.Near(c.toBody)) {
        BuildFixtures(c, body, toBody);
    } else if (layerChanged) {
        b2Filter filter;
        filter.categoryBits = uint16(layer);
        for (b2Fixture* f : c.fixtures) f->SetFilterData(filter);  // refilters its contacts
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& bp : bodies_) {
        BodyBinding& b = *bp;
        b2Body* body = b.body;
        // A static or disabled body is not moved by the step, so its transform remains the source
        // of its pose.
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        if (b.restoreVelocity) {
            body->SetLinearVelocity(b.savedVelocity);
            b.restoreVelocity = false;
        }
        const b2Vec2& p = body->GetPosition();
        const Pose np{p.x, p.y, body->GetAngle() * kRad2Deg};
        // An exact comparison on purpose: a body at rest leaves its transform untouched, so
        // repeated conversions cannot make it creep.
        if (b.hasPose && np.x == b.pose.x && np.y == b.pose.y && np.angle == b.pose.angle) continue;
        GameObject& go = b.rb->gameObject();
        Transform& t = go.transform();
        GameObject* parent = go.parent();
        if (!parent) {
            // Just x, y and the z angle belong to physics; the depth and the other angles keep
            // their values.
            t.position.x = np.x;
            t.position.y = np.y;
            t.eulerAngles.z = WrapDegrees(np.angle);
        } else {
            const Pose2D pp = WorldPose(*parent);
            if (pp.flat) {
                // Transforms are local, so the world pose is taken back through the parent. With a
                // parent at (10, 0) turned by 90 degrees at scale 1, a body at (10, 2) gets the
                // local position (2, 0).
                const Vector2 local = pp.toWorld.Inverse().Point({np.x, np.y});
                t.position.x = local.x;
                t.position.y = local.y;
                t.eulerAngles.z = WrapDegrees(np.angle - pp.angle);
            } else {
                // Under a tilted parent the 2D inverse does not apply. The object keeps its world
                // depth and is set to a pure turn about z.
                go.SetWorldPosition({np.x, np.y, go.WorldPosition().z});
                go.SetWorldRotation(Quaternion::Euler(0, 0, np.angle));
            }
        }
        // Records the pose just written, so the next SyncBody does not take it for an outside
        // change and teleport the body.
        b.pose = np;
        b.hasPose = true;
    }
}

void PhysicsWorld::StepOnce() {
    // Guards against a contact callback that asks for a step: the events of the current one are
    // still being handed out.
    if (stepping_ || delivering_ || world_.IsLocked()) {
        Log::Warning("Physics2D::Step while a step or its contacts are under way: skipped");
        return;
    }
    stepping_ = true;
    Sync(true);
    // Box2D runs 8 velocity and 3 position iterations; more would stack more stiffly and cost more
    // time.
    world_.Step(Physics2D::kFixedDeltaTime, 8, 3);
    WriteBack();
    ++steps;
    stepping_ = false;
    Deliver();
}

// ---- layers --------------------------------------------------------------------------------

void PhysicsWorld::SetCollide(int a, int b, bool collide) {
    // Leaves early when nothing changes, as refiltering touches the fixtures of both layers. Both
    // layers must be within 0 to 31.
    if (Collides(a, b) == collide) return;
    if (collide) {
        // Both rows are written to keep the table symmetric. For layers 8 and 9, row 8 gets bit 9
        // and row 9 gets bit 8, so the order of a pair does not matter.
        collide_[size_t(a)] |= 1u << b;
        collide_[size_t(b)] |= 1u << a;
    } else {
        collide_[size_t(a)] &= ~(1u << b);
        collide_[size_t(b)] &= ~(1u << a);
    }
    RefilterLayers((1u << a) | (1u << b));
}

// Replaces the layer's whole row and mirrors each bit into the other layer's row, so this call can
// also change what earlier calls set for those layers.
void PhysicsWorld::SetLayerMask(int layer, uint32_t mask) {
    for (int other = 0; other < 32; ++other) {
        const bool on = (mask >> other) & 1u;
        if (on) {
            collide_[size_t(layer)] |= 1u << other;
            collide_[size_t(other)] |= 1u << layer;
        } else {
            collide_[size_t(layer)] &= ~(1u << other);
            collide_[size_t(other)] &= ~(1u << layer);
        }
    }
    RefilterLayers(0xFFFFFFFFu);
}

// Existing contacts are checked again at the next step, and pairs that already overlap are
// looked for again, so a rule change acts on bodies that touch now.
void PhysicsWorld::RefilterLayers(uint32_t layers) {
    if (world_.IsLocked()) return;
    for (auto& c : colliders_)
        if ((layers >> c->layer) & 1u)
            for (b2Fixture* f : c->fixtures) f->Refilter();
    // Refilter only queues the proxies; moving any body makes the next step pair them before it
    // collides, so a contact switched back on begins in that step rather than the one after.
    poke_->SetTransform(poke_->GetPosition(), 0);
}

// The layer rides in the fixture's own filter data (categoryBits holds the layer's index, which
// Box2D's 16 category bits could not hold as bits), so the test reads nothing outside the pair.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // The whole decision is made here: Box2D's usual mask and group tests belong to the default
    // filter, which this one replaces.
    return Collides(fa->GetFilterData().categoryBits & 31, fb->GetFilterData().categoryBits & 31);
}

// ---- contacts ------------------------------------------------------------------------------

void PhysicsWorld::BeginContact(b2Contact* contact) {
    // Runs while the world is locked, so nothing may be created, destroyed or called back from
    // here; the contact is copied into an event.
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const auto* a = BindingOf(fa);
    const auto* b = BindingOf(fb);
    if (!a || !b) return;
    // Colliders of several pieces touch through several fixtures: one enter per collider pair.
    PairState& st = pairs_[PairKey{std::min(a->id, b->id), std::max(a->id, b->id)}];
    // Counts fixture contacts for the pair. With a two-piece collider on a floor the count goes 1,
    // 2 and only the first makes an event; on leaving, the count of 0 in EndContact makes the
    // exit.
    if (st.touching++ > 0) return;
    // Remembered for the exit, so that a pair which entered as a trigger also leaves as one.
    st.trigger = fa->IsSensor() || fb->IsSensor();
    ContactEvent ev;
    ev.enter = true;
    ev.trigger = st.trigger;
    // The event holds weak references, since either collider may be gone by the time Deliver looks
    // at it.
    ev.a = a->self;
    ev.b = b->self;
    if (!ev.trigger) {
        // The points are copied now because the contact may have changed or ended before delivery.
        // Sensors have no manifold, so trigger events carry none of this.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        ev.pointCount = std::min(contact->GetManifold()->pointCount, int32(2));
        for (int i = 0; i < ev.pointCount; ++i) {
            ev.points[size_t(i)] = wm.points[i];
            ev.separations[size_t(i)] = wm.separations[i];
        }
        ev.normal = wm.normal;
        const b2Vec2 at = ev.pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
        // Velocity of B as seen from A at the first point, so spin counts too. A ball B falling at
        // 3 onto a resting floor A gives (0, -3).
        ev.relativeVelocity = fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                              fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    }
    events_.push_back(std::move(ev));
}

// Also reached outside a step, when a fixture is destroyed or a body disabled; such exits wait in
// events_ for the next Deliver.
void PhysicsWorld::EndContact(b2Contact* contact) {
    const auto* a = BindingOf(contact->GetFixtureA());
    const auto* b = BindingOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto it = pairs_.find(PairKey{std::min(a->id, b->id), std::max(a->id, b->id)});
    if (it == pairs_.end()) return;
    if (--it->second.touching > 0) return;
    ContactEvent ev;
    ev.enter = false;
    ev.trigger = it->second.trigger;
    ev.a = a->self;
    ev.b = b->self;
    // Forgetting the pair makes the next touch count as a new enter.
    pairs_.erase(it);
    events_.push_back(std::move(ev));
}

namespace {

// Asked before delivery and again after each receiver, because any callback may remove or switch
// off either collider.
bool Present(const Collider2D& c, bool enter) {
    if (c.IsDestroyed() || Gone(c.gameObject())) return false;
    return !enter || c.IsTouchable();
}

// Calls every receiver on `target` until one of the two colliders goes; false once one has.
template <class F>
bool CallReceivers(GameObject& target, const Collider2D& self, const Collider2D& other, bool enter,
                   F&& call) {
    const auto components = target.components();  // a callback may add or remove components
    for (const auto& comp : components) {
        if (comp->IsDestroyed()) continue;
        auto* receiver = dynamic_cast<ContactReceiver*>(comp.get());
        if (!receiver) continue;
        // An exception from one receiver is logged and the rest are still called; if it escaped,
        // delivering_ would stay set and block later steps.
        try {
            call(*receiver);
        } catch (const std::exception& e) {
            Log::Error(std::string("contact callback on ") + target.name() + " failed: " + e.what());
        } catch (...) {
            Log::Error("contact callback on " + target.name() + " failed");
        }
        if (!Present(self, enter) || !Present(other, enter)) return false;
    }
    return true;
}

// Delivers one contact to the receivers of `self` (and of its body's object).
bool DeliverSide(Collider2D& self, Collider2D& other, const ContactEvent& ev, bool selfIsA) {
    Collision2D collision;
    if (!ev.trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = self.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        // Box2D's normal points from fixture A to B; ours points from the other towards self.
        const b2Vec2 n = selfIsA ? -ev.normal : ev.normal;
        // The event stores B minus A, so for side A it is already the other's velocity relative to
        // self; side B needs the sign turned.
        const b2Vec2 v = selfIsA ? ev.relativeVelocity : -ev.relativeVelocity;
        collision.relativeVelocity = {v.x, v.y};
        // An exit has no contact points, as the shapes no longer touch.
        collision.contactCount = ev.enter ? ev.pointCount : 0;
        for (int i = 0; i < collision.contactCount; ++i) {
            ContactPoint2D& p = collision.contactPoints[size_t(i)];
            p.point = {ev.points[size_t(i)].x, ev.points[size_t(i)].y};
            p.normal = {n.x, n.y};
            p.separation = ev.separations[size_t(i)];
            p.collider = &other;
            p.otherCollider = &self;
        }
    }
    auto call = [&](ContactReceiver& r) {
        if (ev.trigger) {
            if (ev.enter)
                r.OnTriggerEnter2D(other);
            else
                r.OnTriggerExit2D(other);
        } else {
            if (ev.enter)
                r.OnCollisionEnter2D(collision);
            else
                r.OnCollisionExit2D(collision);
        }
    };
    GameObject& own = self.gameObject();
    Rigidbody2D* rb = self.attachedRigidbody();
    GameObject* bodyObject = rb ? &rb->gameObject() : nullptr;
    if (!CallReceivers(own, self, other, ev.enter, call)) return false;
    // The collider's own object hears first, then the object holding its Rigidbody2D. When they
    // are the same object the second call is skipped, so no receiver is told twice.
    if (bodyObject && bodyObject != &own && !CallReceivers(*bodyObject, self, other, ev.enter, call))
        return false;
    return true;
}

}  // namespace

// Contacts gathered during the step reach the objects after it, when the world is unlocked: a
// callback may destroy, deactivate or switch off anything. An enter whose collider has gone or
// no longer takes part is dropped; an exit needs only both colliders to exist.
void PhysicsWorld::Deliver() {
    if (delivering_) return;
    delivering_ = true;
    // Callbacks that end contacts (a body switched off) queue exits: delivered in a later round.
    for (int round = 0; round < 8 && !events_.empty(); ++round) {
        // The queue is swapped out first, since callbacks may append to events_ while this batch
        // is being walked. Events left after the last round stay queued for the next Deliver.
        std::vector<ContactEvent> batch;
        batch.swap(events_);
        for (const ContactEvent& ev : batch) {
            // The locked pointers are held for the whole delivery, so the references below stay
            // valid even when a callback drops the collider.
            auto sa = ev.a.lock();
            auto sb = ev.b.lock();
            if (!sa || !sb) continue;
            auto& a = static_cast<Collider2D&>(*sa);
            auto& b = static_cast<Collider2D&>(*sb);
            if (!Present(a, ev.enter) || !Present(b, ev.enter)) continue;
            // Side B is not told when a callback on side A removed one of the two.
            if (!DeliverSide(a, b, ev, true)) continue;
            DeliverSide(b, a, ev, false);
        }
    }
    delivering_ = false;
}

// ---- queries -------------------------------------------------------------------------------

bool PhysicsWorld::Queryable(const ColliderBinding& c, uint32_t mask) const {
    if (!((mask >> c.layer) & 1u)) return false;
    if (!queriesHitTriggers && c.collider->isTrigger_) return false;
    return !c.self.expired();
}

namespace {

// Callers may pass an infinite distance; the cap keeps the end point finite for Box2D.
constexpr float kMaxCastDistance = 1e5f;

struct RayCallback : b2RayCastCallback {
    const PhysicsWorld* world = nullptr;
    uint32_t mask = 0;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    // Above the 0 to 1 range of real hits, so the first accepted one replaces it.
    float fraction = 2;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        const auto* c = BindingOf(f);
        // Returning -1 makes Box2D pass over this fixture and carry on with the ray unshortened.
        if (!c || !world->Queryable(*c, mask)) return -1;
        if (frac < fraction) {
            best = f;
            point = p;
            normal = n;
            fraction = frac;
        }
        // Cuts the ray at this hit, so that Box2D can skip whatever lies farther away.
        return frac;
    }
};

// Collects candidates by bounding box alone, so each caller still has to run its own exact test.
struct GatherCallback : b2QueryCallback {
    const PhysicsWorld* world = nullptr;
    uint32_t mask = 0;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        const auto* c = BindingOf(f);
        if (c && world->Queryable(*c, mask)) found.push_back(f);
        return true;
    }
};

// Needs a fixture with a binding; the query callbacks let no other kind through.
Collider2D* ColliderOf(const b2Fixture* f) { return BindingOf(f)->collider; }

// Also adjusts its arguments: direction (3, 4) with infinite distance gives unit (0.6, 0.8) and
// distance 100000. A NaN or negative distance fails the >= test.
bool ValidCast(Vector2 origin, Vector2 dir, float& distance, Vector2& unit) {
    if (!Finite(origin.x) || !Finite(origin.y) || !Finite(dir.x) || !Finite(dir.y)) return false;
    if (std::fabs(origin.x) > kMaxCoordinate || std::fabs(origin.y) > kMaxCoordinate) return false;
    const float len = dir.Length();
    if (!(len > 1e-12f) || !(distance >= 0)) return false;
    unit = dir / len;
    distance = std::min(distance, kMaxCastDistance);
    return true;
}

}  // namespace

std::vector<ColliderBinding*> PhysicsWorld::OverlapPoint(Vector2 p, uint32_t mask) {
    std::vector<ColliderBinding*> out;
    if (!Finite(p.x) || !Finite(p.y) || std::fabs(p.x) > kMaxCoordinate || std::fabs(p.y) > kMaxCoordinate)
        return out;
    GatherCallback cb;
    cb.world = this;
    cb.mask = mask;
    const b2Vec2 bp(p.x, p.y);
    b2AABB box;
    box.lowerBound = bp - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = bp + b2Vec2(1e-4f, 1e-4f);
    world_.QueryAABB(&cb, box);
    for (b2Fixture* f : cb.found) {
        auto* c = BindingOf(f);
        // A collider of several pieces can contain the point more than once but is listed once.
        if (f->TestPoint(bp) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    // Sorted by id so that the result does not depend on the order in which Box2D's tree reports
    // fixtures.
    std::sort(out.begin(), out.end(),
              [](const ColliderBinding* a, const ColliderBinding* b) { return a->id < b->id; });
    return out;
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vector2 origin, Vector2 dir, float distance,
                                                  uint32_t mask) {
    Vector2 n;
    if (!ValidCast(origin, dir, distance, n)) return std::nullopt;
    // Box2D's ray test does not report a shape that contains the start, so this case is settled
    // first. Among several colliders the one with the highest id wins, and the normal points back
    // against the ray.
    if (queriesStartInColliders) {
        auto inside = OverlapPoint(origin, mask);
        if (!inside.empty()) {
            RaycastHit2D hit;
            hit.point = hit.centroid = origin;
            hit.normal = -n;
            hit.collider = inside.back()->collider;
            return hit;
        }
    }
    // Checked after the overlap test, so a ray of zero length can still report the collider it
    // starts in; Box2D asserts on such a ray.
    if (distance <= 0) return std::nullopt;
    RayCallback cb;
    cb.world = this;
    cb.mask = mask;
    const b2Vec2 p1(origin.x, origin.y);
    const b2Vec2 p2 = p1 + distance * b2Vec2(n.x, n.y);
    world_.RayCast(&cb, p1, p2);
    if (!cb.best) return std::nullopt;
    RaycastHit2D hit;
    hit.point = hit.centroid = {cb.point.x, cb.point.y};
    hit.normal = {cb.normal.x, cb.normal.y};
    hit.fraction = cb.fraction;
    // Measured against the capped distance, the one the fraction refers to: 0.25 of 10 is 2.5.
    hit.distance = cb.fraction * distance;
    hit.collider = ColliderOf(cb.best);
    return hit;
}

namespace {

struct SweepHit {
    float travel = 0;
    b2Vec2 point, normal;
};

// A circle swept from `origin` along the unit `n` against one fixture. b2ShapeCast finds the hit
// to within a fraction of the linear slop (and stops short by the polygon skin); a few steps
// along the sweep then put the circle exactly on the surface.
std::optional<SweepHit> SweepCircle(const b2Fixture& f, b2Vec2 origin, float radius, b2Vec2 n, float distance,
                                    bool startInside) {
    const Closest start = ClosestOnFixture(f, origin);
    // The centre-inside case has no useful distance, as ClosestOnFixture returns the centre
    // itself, so any negative gap stands for it.
    const float gap0 = start.inside ? -1.f : (origin - start.point).Length() - radius;
    if (gap0 <= 0) {
        if (!startInside) return std::nullopt;
        return SweepHit{0, start.point, -n};
    }
    if (distance <= 0) return std::nullopt;
    b2ShapeCastInput in;
    in.proxyA.Set(f.GetShape(), 0);
    const b2Vec2 zero(0, 0);
    // A single point with a radius is how Box2D's distance code describes a circle.
    in.proxyB.Set(&zero, 1, radius);
    in.transformA = f.GetBody()->GetTransform();
    in.transformB.Set(origin, 0);
    in.translationB = distance * n;
    b2ShapeCastOutput out;
    float travel;
    if (b2ShapeCast(&out, &in))
        travel = out.lambda * distance;
    else if (gap0 <= 2 * b2_linearSlop)
        travel = 0;  // too close for the cast to start: settle it below
    else
        return std::nullopt;
    for (int i = 0; i < 6; ++i) {
        const b2Vec2 c = origin + travel * n;
        const Closest q = ClosestOnFixture(f, c);
        const b2Vec2 d = c - q.point;
        const float len = d.Length();
        // With the centre in the shape or on its surface there is no direction to measure, so the
        // sweep backs up a little and tries again.
        if (q.inside || len < 1e-7f) {
            travel = std::max(0.f, travel - b2_linearSlop);
            continue;
        }
        const float gap = len - radius;
        // The share of each unit of travel that closes the gap. A gap of 0.01 met at 0.5 needs
        // 0.02 more travel. Near zero the circle slides along the surface and the division would
        // explode, so the loop stops.
        const float approach = -b2Dot(n, (1.f / len) * d);
        if (std::fabs(gap) < 1e-6f || approach < 1e-4f) break;
        travel = b2Clamp(travel + b2Clamp(gap / approach, -0.05f, 0.05f), 0.f, distance);
    }
    const b2Vec2 c = origin + travel * n;
    const Closest q = ClosestOnFixture(f, c);
    if (q.inside) return SweepHit{travel, c, -n};
    if ((c - q.point).Length() - radius > 2 * b2_linearSlop) return std::nullopt;  // grazed past
    b2Vec2 normal = c - q.point;
    if (normal.Normalize() < 1e-7f) normal = -n;
    return SweepHit{travel, q.point, normal};
}

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 dir,
                                                     float distance, uint32_t mask) {
    Vector2 n;
    if (!ValidCast(origin, dir, distance, n)) return std::nullopt;
    if (!(radius >= 0) || !Finite(radius)) return std::nullopt;
    // A circle this small would be lost in the tolerances of the sweep.
    if (radius < kMinRadius) return Raycast(origin, dir, distance, mask);
    const Vector2 end = origin + n * distance;
    GatherCallback cb;
    cb.world = this;
    cb.mask = mask;
    b2AABB box;
    // The box covers the circle at both ends of the sweep, and the slop keeps shapes that barely
    // touch among the candidates.
    const float pad = radius + b2_linearSlop;
    box.lowerBound.Set(std::min(origin.x, end.x) - pad, std::min(origin.y, end.y) - pad);
    box.upperBound.Set(std::max(origin.x, end.x) + pad, std::max(origin.y, end.y) + pad);
    world_.QueryAABB(&cb, box);
    std::optional<SweepHit> best;
    const b2Fixture* bestFixture = nullptr;
    for (b2Fixture* f : cb.found) {
        auto hit =
            SweepCircle(*f, {origin.x, origin.y}, radius, {n.x, n.y}, distance, queriesStartInColliders);
        if (!hit) continue;
        const auto* c = BindingOf(f);
        const auto* bc = bestFixture ? BindingOf(bestFixture) : nullptr;
        // Equal travel is decided by the lower id, so the answer does not hang on the tree's
        // order. bestFixture is set together with best, so bc is not null when it is read.
        if (!best || hit->travel < best->travel || (hit->travel == best->travel && c->id < bc->id)) {
            best = hit;
            bestFixture = f;
        }
    }
    if (!best) return std::nullopt;
    RaycastHit2D hit;
    hit.point = {best->point.x, best->point.y};
    hit.normal = {best->normal.x, best->normal.y};
    // The circle's centre at the moment of contact, while point lies on the surface that was hit.
    hit.centroid = origin + n * best->travel;
    hit.distance = best->travel;
    hit.fraction = distance > 0 ? best->travel / distance : 0;
    hit.collider = ColliderOf(bestFixture);
    return hit;
}

}  // namespace engine::detail
