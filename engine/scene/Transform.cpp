/*
 * Setters store a local value, forget the kept world matrix and then notify the subclass hook.
 * World setters convert their argument into the parent's space and end in the local setters, so
 * they go through the same steps. The world matrix is built on demand and kept, while world
 * position, rotation and scale are worked out on each call. Parents and children are looked up
 * through the GameObject each time.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    // Invalidation comes before the notification, so an override of OnTransformChanged that reads
    // world values gets the new ones.
    InvalidateWorld();
    OnTransformChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
    // Normalising here keeps rounding drift from building up when rotations are multiplied
    // together over many calls.
    localRotation_ = q.Normalized();
    InvalidateWorld();
    OnTransformChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    InvalidateWorld();
    OnTransformChanged();
}
void Transform::SetLocalEulerZ(float degrees) {
    Vector3 e = localEulerAngles();
    e.z = degrees;
    SetLocalEulerAngles(e);
}
void Transform::ResetLocal() {
    localPosition_ = {};
    localRotation_ = {};
    localScale_ = Vector3::one();
    InvalidateWorld();
    OnTransformChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (world_.valid) return world_.matrix;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    // The parent goes on the left, so a point passes through the local matrix first. The recursion
    // also fills the cache of every ancestor, which keeps the rule InvalidateWorld relies on: a
    // kept matrix has kept ones above it.
    world_.matrix = p ? p->localToWorldMatrix() * local : local;
    world_.valid = true;
    return world_.matrix;
}

uint64_t Transform::NextStamp() {
    static uint64_t next = 0;
    return ++next;
}

uint64_t Transform::WorldStamp() const {
    // The matrix is kept here so that the next change finds it valid and renews the stamp; without
    // this InvalidateWorld would return early and the number would stay equal.
    if (!world_.valid) localToWorldMatrix();
    return world_.stamp;
}

void Transform::InvalidateWorld() {
    // Nothing below can hold a matrix either, so several changes in a row walk the subtree only
    // once.
    if (!world_.valid) return;
    world_.valid = false;
    world_.stamp = NextStamp();
    if (const GameObject* o = gameObject())
        for (const auto& child : o->children())
            if (child && child->transform()) child->transform()->InvalidateWorld();
}

Vector3 Transform::position() const {
    // The parent's matrix is enough: a transform's own rotation and scale do not move its own
    // origin.
    if (const Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    if (const Transform* p = parent())
        SetLocalPosition(p->InverseTransformPoint(world));
    else
        SetLocalPosition(world);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor is multiplied on the left, giving grandparent * parent * local.
    for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    // World is parent * local, so local is the parent's inverse * world: under a parent turned 30
    // degrees about z, a world angle of 90 is stored as 60.
    if (const Transform* p = parent())
        SetLocalRotation(p->rotation().Inverse() * world);
    else
        SetLocalRotation(world);
}

void Transform::SetEulerZ(float degrees) {
    Vector3 e = eulerAngles();
    e.z = degrees;
    SetEulerAngles(e);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // A product per axis that ignores rotation, so it is only approximate under rotated parents
    // with uneven scale.
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::Rotate(float degreesZ, bool relativeToSelf) { Rotate(Vector3{0, 0, degreesZ}, relativeToSelf); }

void Transform::Rotate(Vector3 e, bool relativeToSelf) {
    const Quaternion q = Quaternion::Euler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

// TransformDirection applies rotation only, so the distance moved is in world units whatever the
// scale.
void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    if (relativeToSelf)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

Transform* Transform::parent() const {
    GameObject* o = gameObject();
    return o && o->parent() ? o->parent()->transform() : nullptr;
}
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (GameObject* o = gameObject()) o->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}
int Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }
Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return c ? c->transform() : nullptr;
}
int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    if (gameObject()) gameObject()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    if (gameObject()) gameObject()->SetAsLastSibling();
}
Transform* Transform::Find(std::string_view relativePath) const {
    GameObject* c = gameObject() ? gameObject()->FindChild(relativePath) : nullptr;
    return c ? c->transform() : nullptr;
}
Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}
bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor && gameObject() && gameObject()->IsChildOf(ancestor->gameObject());
}

}  // namespace engine
