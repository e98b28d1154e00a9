#pragma once
// What a contact tells the two objects that touched, and the interface their components implement
// to hear of it. Contacts are gathered during a fixed step and delivered after it, so a callback
// may destroy, deactivate or switch off bodies (its own or the other one) freely.
#include <array>
#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
struct Transform;

struct ContactPoint2D {
    Vector2 point;                        // world position of the contact
    Vector2 normal;                       // unit normal, pointing from the other collider towards this one
    float separation = 0;                 // negative while the two overlap
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's collider
};

// A solid contact as seen from one of its two objects: the fields name the other object.
struct Collision2D {
    Collider2D* collider = nullptr;         // the other object's collider
    Collider2D* otherCollider = nullptr;    // this object's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body, if it has one
    GameObject* gameObject = nullptr;       // the other collider's object
    // The other body's velocity minus this one's at the first contact point, before the bounce.
    Vector2 relativeVelocity;
    int contactCount = 0;  // 0 for an exit, else 1 or 2
    std::array<ContactPoint2D, 2> contactPoints{};

    Transform* transform() const;  // the other object's transform
    std::span<const ContactPoint2D> contacts() const { return {contactPoints.data(), size_t(contactCount)}; }
    // Contact i (0 <= i < contactCount); a default point otherwise.
    ContactPoint2D GetContact(int i) const;
};

// Components that want contact callbacks derive from this as well as from Component. Every
// receiver on the collider's object hears of its contacts, and so does every receiver on the
// object of its Rigidbody2D when that is an ancestor. Disabled components hear of them too.
class ContactReceiver {
  public:
    virtual ~ContactReceiver() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace engine
