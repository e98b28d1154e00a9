#pragma once
// The engine's Box2D world and the bookkeeping that ties it to scene objects. Included only by
// engine/physics .cpp files.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::detail {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Point(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 Direction(Vector2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;  // the identity for a degenerate map
    bool Near(const Affine2& o) const;
};

// Where an object stands in the world, as physics sees it.
struct Pose2D {
    Affine2 toWorld;
    float angle = 0;    // world z turn, degrees
    bool flat = true;   // no object on the way up turns about x or y
    bool valid = true;  // finite and within the world's reach
};
Pose2D WorldPose(const GameObject& object);

// The point of a fixture's shape nearest to p (p itself when inside).
struct Closest {
    b2Vec2 point;
    bool inside = false;
};
Closest ClosestOnFixture(const b2Fixture& fixture, b2Vec2 p);

struct ColliderBinding;
// The collider a fixture belongs to (its user data).
inline ColliderBinding* BindingOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderBinding*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// An object, or one above it, was destroyed.
bool Gone(const GameObject& object);

struct Pose {
    float x = 0, y = 0, angle = 0;  // angle in degrees
};

struct ColliderBinding;

struct BodyBinding {
    Rigidbody2D* rb = nullptr;
    std::weak_ptr<Component> self;
    b2Body* body = nullptr;
    size_t index = 0;
    bool active = false;  // its object was active at the last synchronisation
    bool hasPose = false;
    Pose pose;         // what the body and the transform agreed on last
    Pose2D worldPose;  // computed at the last synchronisation
    uint64_t poseEpoch = 0;
    bool massDirty = true;
    Vector2 pendingForce;
    bool hasMove = false;
    Vector2 moveTarget;
    bool restoreVelocity = false;
    b2Vec2 savedVelocity;
    std::vector<ColliderBinding*> colliders;
};

struct ColliderBinding {
    Collider2D* collider = nullptr;
    std::weak_ptr<Component> self;
    uint64_t id = 0;  // creation order
    size_t index = 0;
    BodyBinding* attached = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    b2Body* body = nullptr;     // where the fixtures are
    std::vector<b2Fixture*> fixtures;
    std::vector<LocalShape> shapes;
    bool shapesDirty = true;
    bool built = false;  // fixtures stand for the current shape (possibly none of them valid)
    Affine2 toBody;      // local space to the body's frame, as last built
    int layer = 0;
    bool hasOwnPose = false;
    Pose ownPose;
    const GameObject* parent = nullptr;
    uint64_t attachEpoch = 0;
};

struct ContactEvent {
    bool enter = true;
    bool trigger = false;
    std::weak_ptr<Component> a, b;  // the two colliders
    int pointCount = 0;
    std::array<b2Vec2, 2> points{};
    std::array<float, 2> separations{};
    b2Vec2 normal{0, 0};            // from a to b
    b2Vec2 relativeVelocity{0, 0};  // b's velocity minus a's
};

class PhysicsWorld : public b2ContactFilter, public b2ContactListener {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld* Find();  // the current engine's world, if made
    static PhysicsWorld& Get();   // made on first use

    // Components.
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(BodyBinding* b);
    void AddCollider(Collider2D& c);
    void RemoveCollider(ColliderBinding* c);
    void ApplyBodySettings(BodyBinding& b);
    void ApplyMaterial(ColliderBinding& c);

    // The body a collider moves with, as of the last synchronisation when that is still current.
    bool AttachmentCurrent(const ColliderBinding& c) const {
        return c.attachEpoch == attachEpoch_ && c.parent == c.collider->gameObject().parent();
    }

    // Steps and synchronisation.
    void StepOnce();
    void Sync(bool forStep);
    void SyncIfAuto() {
        if (autoSync) Sync(false);
    }

    // Layers.
    void SetCollide(int a, int b, bool collide);
    bool Collides(int a, int b) const { return (collide_[size_t(a)] >> b) & 1u; }
    void SetLayerMask(int layer, uint32_t mask);
    uint32_t LayerMaskOf(int layer) const { return collide_[size_t(layer)]; }
    using LayerNames = std::array<std::string, 32>;
    static LayerNames BuiltInLayerNames();
    LayerNames layerNames = BuiltInLayerNames();

    // Queries (world synchronised by the caller).
    bool Queryable(const ColliderBinding& c, uint32_t mask) const;
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 dir, float distance, uint32_t mask);
    std::optional<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 dir, float distance,
                                           uint32_t mask);
    std::vector<ColliderBinding*> OverlapPoint(Vector2 p, uint32_t mask);

    // Settings.
    bool autoSimulation = true;
    bool autoSync = true;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    float bounceThreshold = 0;
    int64_t steps = 0;
    void SetBounceThreshold(float t);
    void SetGravity(Vector2 g) { world_.SetGravity({g.x, g.y}); }
    Vector2 Gravity() const { return {world_.GetGravity().x, world_.GetGravity().y}; }
    b2World& world() { return world_; }

    // b2ContactFilter, b2ContactListener.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

  private:
    void SyncBody(BodyBinding& b);
    void SyncCollider(ColliderBinding& c);
    void UpdateMass(BodyBinding& b);
    void BuildFixtures(ColliderBinding& c, b2Body* body, const Affine2& toBody);
    void DestroyFixtures(ColliderBinding& c);
    void Attach(ColliderBinding& c, BodyBinding* b);
    void WriteBack();
    void Deliver();
    void RefilterLayers(uint32_t layers);
    BodyBinding* FindAttached(const GameObject& object) const;

    b2World world_;
    b2Body* poke_ = nullptr;  // a body without fixtures, moved to make the next step look for pairs
    std::vector<std::unique_ptr<BodyBinding>> bodies_;
    std::vector<std::unique_ptr<ColliderBinding>> colliders_;
    std::array<uint32_t, 32> collide_;
    uint64_t nextColliderId_ = 1;
    uint64_t attachEpoch_ = 1;  // bumped when bodies come or go
    uint64_t syncEpoch_ = 0;
    bool stepping_ = false;
    bool delivering_ = false;

    struct PairKey {
        uint64_t lo, hi;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi);
        }
    };
    struct PairState {
        int touching = 0;
        bool trigger = false;
    };
    std::unordered_map<PairKey, PairState, PairHash> pairs_;
    std::vector<ContactEvent> events_;
};

}  // namespace engine::detail
