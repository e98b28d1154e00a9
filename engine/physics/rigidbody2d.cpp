/*
 * Keeps a body's settings in its own fields and passes them on to a Box2D body while binding_ is
 * set. Settings made without a binding are stored, whereas velocities, forces and moves are
 * dropped and the motion getters return zero. Awake hands the component to the physics world, and
 * Release ends the tie.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>

#include "engine/physics/detail/physics_world.h"

namespace engine {

using detail::PhysicsWorld;

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() { Release(); }

void Rigidbody2D::Awake() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody2D::OnDestroy() { Release(); }

// Reached from both OnDestroy and the destructor; clearing binding_ makes the second call do
// nothing. The world is looked up with Find because it may already be gone.
void Rigidbody2D::Release() {
    if (!binding_) return;
    if (auto* w = PhysicsWorld::Find()) w->RemoveBody(binding_);
    binding_ = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (binding_) PhysicsWorld::Find()->ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated_ = on;
    // Switching off ends the body's contacts at once (their exits follow the next step);
    // switching on waits for the next synchronisation, which places the body first.
    if (!on && binding_ && binding_->body->IsEnabled() && !PhysicsWorld::Find()->world().IsLocked())
        binding_->body->SetEnabled(false);
}

Vector2 Rigidbody2D::velocity() const {
    if (!binding_) return {};
    const b2Vec2& v = binding_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!binding_ || !Finite(v) || bodyType_ == RigidbodyType2D::Static) return;
    binding_->body->SetLinearVelocity({v.x, v.y});
}

// Box2D works in radians, this class in degrees: π radians per second reads as 180.
float Rigidbody2D::angularVelocity() const {
    return binding_ ? binding_->body->GetAngularVelocity() * kRad2Deg : 0.f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!binding_ || !std::isfinite(degreesPerSecond) || bodyType_ == RigidbodyType2D::Static) return;
    binding_->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (binding_) binding_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (binding_) binding_->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (binding_) PhysicsWorld::Find()->ApplyBodySettings(*binding_);
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass)) return;
    // The floor keeps the division in AddForce away from zero: a mass of 0 or -5 becomes 0.0001.
    mass_ = mass < 1e-4f ? 1e-4f : mass;
    if (binding_) binding_->massDirty = true;
}

Vector2 Rigidbody2D::position() const {
    if (!binding_) return {};
    const b2Vec2& p = binding_->body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return binding_ ? binding_->body->GetAngle() * kRad2Deg : 0.f; }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!binding_ || !Finite(force) || bodyType_ != RigidbodyType2D::Dynamic) return;
    // An impulse changes velocity at once by impulse over mass, so 6 on a mass of 2 adds 3 units
    // per second. Forces add up in pendingForce instead.
    if (mode == ForceMode2D::Impulse)
        SetVelocity(velocity() + force / mass_);
    else
        binding_->pendingForce += force;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!binding_ || !Finite(position) || bodyType_ == RigidbodyType2D::Static) return;
    // Only records the target; a later call before it is used replaces it.
    binding_->hasMove = true;
    binding_->moveTarget = position;
}

}  // namespace engine
