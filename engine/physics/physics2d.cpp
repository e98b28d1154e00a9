/*
 * Forwards the static physics calls to the current engine's world, which Get() makes on first use,
 * so even a plain getter can create one. Layer numbers, gravity and the bounce threshold are
 * checked here first, and a rejected value leaves the setting as it was. Queries bring the world
 * up to date before they look, unless automatic syncing is off, and hand their other arguments on
 * unchecked.
 */
#include "engine/physics/physics2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {

using detail::PhysicsWorld;

namespace {
// Collides() and LayerMaskOf() index a 32-entry array without a check of their own, and a layer of
// -1 would turn into a huge size_t there.
bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }
}  // namespace

void Physics2D::Step() { PhysicsWorld::Get().StepOnce(); }

int64_t Physics2D::stepCount() { return PhysicsWorld::Get().steps; }

bool Physics2D::autoSimulation() { return PhysicsWorld::Get().autoSimulation; }
void Physics2D::SetAutoSimulation(bool on) { PhysicsWorld::Get().autoSimulation = on; }

void Physics2D::SyncTransforms() { PhysicsWorld::Get().Sync(false); }
bool Physics2D::autoSyncTransforms() { return PhysicsWorld::Get().autoSync; }
void Physics2D::SetAutoSyncTransforms(bool on) { PhysicsWorld::Get().autoSync = on; }

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().Gravity(); }
void Physics2D::SetGravity(Vector2 g) {
    if (std::isfinite(g.x) && std::isfinite(g.y)) PhysicsWorld::Get().SetGravity(g);
}

float Physics2D::bounceThreshold() { return PhysicsWorld::Get().bounceThreshold; }
void Physics2D::SetBounceThreshold(float speed) {
    // NaN, infinity and negative speeds are dropped without a log message; 0 is accepted.
    if (std::isfinite(speed) && speed >= 0) PhysicsWorld::Get().SetBounceThreshold(speed);
}

bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { PhysicsWorld::Get().queriesHitTriggers = on; }
bool Physics2D::queriesStartInColliders() { return PhysicsWorld::Get().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool on) { PhysicsWorld::Get().queriesStartInColliders = on; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: layers must lie in 0..31");
        return;
    }
    // The matrix stores which layers collide, not which are ignored, hence the negation here and
    // in the getter.
    PhysicsWorld::Get().SetCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !PhysicsWorld::Get().Collides(layerA, layerB);
}

int32_t Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer)) return 0;
    // The bits carry over unchanged, so a layer that collides with all 32 reads as -1, the same
    // value as kAllLayers.
    return int32_t(PhysicsWorld::Get().LayerMaskOf(layer));
}

void Physics2D::SetLayerCollisionMask(int layer, int32_t mask) {
    if (!ValidLayer(layer)) {
        Log::Error("SetLayerCollisionMask: layers must lie in 0..31");
        return;
    }
    PhysicsWorld::Get().SetLayerMask(layer, uint32_t(mask));
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               int32_t layerMask) {
    auto& w = PhysicsWorld::Get();
    w.SyncIfAuto();
    // The default mask ~(1 << 2) is -5 as an int32_t and becomes 0xFFFFFFFB here: every bit set
    // but bit 2.
    return w.Raycast(origin, direction, distance, uint32_t(layerMask));
}

std::optional<RaycastHit2D> Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                  float distance, int32_t layerMask) {
    auto& w = PhysicsWorld::Get();
    w.SyncIfAuto();
    return w.CircleCast(origin, radius, direction, distance, uint32_t(layerMask));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    auto& w = PhysicsWorld::Get();
    w.SyncIfAuto();
    auto found = w.OverlapPoint(point, uint32_t(layerMask));
    // The list runs from the first collider made to the last, so back() is the newest one.
    return found.empty() ? nullptr : found.back()->collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
    auto& w = PhysicsWorld::Get();
    w.SyncIfAuto();
    std::vector<Collider2D*> out;
    for (auto* c : w.OverlapPoint(point, uint32_t(layerMask))) out.push_back(c->collider);
    return out;
}

}  // namespace engine
