// World placement of scene objects: each object's local transform composed with its parents'.
#include "engine/core/object.h"

namespace engine {

// Each ancestor's matrix goes on the left, so a point passes through the object's own transform
// first and the root's last.
Affine GameObject::LocalToWorld() const {
    Affine m = transform_.LocalToParent();
    for (const GameObject* o = parent_; o; o = o->parent_) m = o->transform_.LocalToParent() * m;
    return m;
}

Vector3 GameObject::WorldPosition() const {
    if (!parent_) return transform_.position;
    return parent_->TransformPoint(transform_.position);
}

void GameObject::SetWorldPosition(Vector3 p) {
    transform_.position = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion GameObject::WorldRotation() const {
    Quaternion q = transform_.rotation();
    for (const GameObject* o = parent_; o; o = o->parent_) q = o->transform_.rotation() * q;
    return q;
}

// World rotation is parent times local, so the local part is the parent's inverse times q, in that
// order.
void GameObject::SetWorldRotation(Quaternion q) {
    transform_.SetRotation(parent_ ? parent_->WorldRotation().Inverse() * q : q);
}

float GameObject::WorldRotationZ() const {
    float z = transform_.eulerAngles.z;
    for (const GameObject* o = parent_; o; o = o->parent_) z += o->transform_.eulerAngles.z;
    return WrapDegrees(z);
}

// Multiplies axis by axis and leaves rotation out: scale (2, 1, 1) under a parent scaled (3, 1, 1)
// gives (6, 1, 1).
Vector3 GameObject::LossyScale() const {
    Vector3 s = transform_.scale;
    for (const GameObject* o = parent_; o; o = o->parent_) s = Vector3::Scale(s, o->transform_.scale);
    return s;
}

}  // namespace engine
