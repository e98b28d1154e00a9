#pragma once
// The 2D physics world of the current engine: fixed steps, layer rules, settings and queries.
// The world is made on first use and torn down with the engine. It advances one fixed step of
// Physics2D::kFixedDeltaTime (0.02 s of game time) each time the engine runs its fixed phase;
// tests may call Step() themselves.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
struct Transform;

struct RaycastHit2D {
    Vector2 point;       // where the shape was hit
    Vector2 normal;      // the hit surface's normal, facing the cast
    Vector2 centroid;    // a ray: the hit point; a circle cast: the circle's centre at the hit
    float distance = 0;  // from the origin to the centroid
    float fraction = 0;  // distance / the cast's length
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int32_t kAllLayers = -1;
    // Every layer but 2 ("Ignore Raycast"): what queries look at unless told otherwise.
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Advances the world by one fixed step: transforms moved by code are carried into the world,
    // the world steps, moving bodies write their place back, then the step's contacts are
    // delivered. Does nothing while contacts are being delivered.
    static void Step();
    // Fixed steps run by this engine's world so far.
    static int64_t stepCount();
    // Off: the engine's fixed phase no longer steps the world (Step() still does).
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    // Carries transforms moved by code into the world now. Queries do it themselves first
    // unless autoSyncTransforms is off.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool on);

    static Vector2 gravity();  // (0, -9.81) by default; each body scales it (0 by default)
    static void SetGravity(Vector2 g);
    // Approach speed below which contacts do not bounce. 0 by default, so a ball of bounciness 1
    // keeps bouncing at any speed.
    static float bounceThreshold();
    static void SetBounceThreshold(float speed);
    // Whether queries see triggers (on by default) and colliders their origin lies in (on).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool on);

    // The collision matrix of the 32 layers: every pair collides unless ignored. A change takes
    // effect on contacts that already exist: they end (or may begin) at the next step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static int32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int32_t mask);

    // The nearest collider on a layer in `layerMask` along the ray. A zero direction finds nothing.
    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                               int32_t layerMask = kDefaultRaycastLayers);
    // The nearest collider that a circle of `radius` moving from `origin` along `direction` would
    // touch first.
    static std::optional<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                  float distance = kInfinity,
                                                  int32_t layerMask = kDefaultRaycastLayers);
    // A collider whose shape contains the point (the one made last when several do).
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = kDefaultRaycastLayers);
    // Every collider whose shape contains the point, the one made first first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
