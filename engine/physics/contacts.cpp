/*
 * Implements the small accessors of collision and raycast results, which give null or a default
 * contact point when the result names no object or the index is out of range.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace engine {

Transform* Collision2D::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

ContactPoint2D Collision2D::GetContact(int i) const {
    if (i < 0 || i >= contactCount) return {};
    return contactPoints[size_t(i)];
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
