#pragma once
// A 2D rigid body. Colliders on its object and on the objects below it move with it; a collider
// without a Rigidbody2D above it is static. The body follows its object's world position and z
// turn: code that moves the object moves the body before the next step (a teleport), and after a
// step a moving body writes its place back to the transform.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

namespace json {
using Json = nlohmann::json;
}

namespace detail {
struct BodyBinding;
class PhysicsWorld;
}  // namespace detail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
// Continuous: the body is swept against everything it could pass through in one step (a bullet).
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
// Force: applied over the next step; Impulse: a change of momentum at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    // A body that is not simulated takes no part in the world (no contacts, no queries) but keeps
    // its velocity. Deactivating its object also takes it out, and clears its velocity.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Gravity multiplier; 0 unless asked (the battle has no gravity).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // The body's mass, whatever the size of its colliders (1 by default).
    float mass() const { return mass_; }
    void SetMass(float mass);

    // The body's place as the world last saw it (its object's, once synchronised).
    Vector2 position() const;
    float rotation() const;  // degrees

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` during the next step, as a velocity, sweeping what lies between
    // (Box2D moves a body at most 2 units per step: 100 units per second).
    void MovePosition(Vector2 position);

    bool ApplyTemplateFields(const json::Json& fields);

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class detail::PhysicsWorld;
    void Release();

    detail::BodyBinding* binding_ = nullptr;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 0;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    bool freezeRotation_ = false;
    float mass_ = 1;
};

}  // namespace engine
