/*
 * Ties a collider component to the physics world: enabling adds it, disabling or destroying
 * removes it. Size and offset changes mark the shape dirty for a later rebuild, while material and
 * trigger changes go to the world at once, but only if the collider is registered. Corners and
 * bounds are computed from the current transform on each call.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider2D::Collider2D() { detail::EnsurePhysicsSettings(); }

// The world-side fields are not copied and take their defaults, so a clone starts unregistered,
// with a dirty shape and no fixture.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), Collider2DSettings(o) {}

Collider2D::~Collider2D() {
    if (registered_) PhysicsWorld::Instance().RemoveCollider(this, false);
}

void Collider2D::OnEnable() { PhysicsWorld::Instance().AddCollider(this); }
void Collider2D::OnDisable() { PhysicsWorld::Instance().RemoveCollider(this); }

void Collider2D::MarkShapeDirty() { shapeDirty_ = true; }

std::array<Vector2, 4> Collider2D::BoxCorners() const {
    Vector2 c, s;
    LocalBox(c, s);
    const Vector2 h = s * 0.5f;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector2 local[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vector3 w = m.MultiplyPoint({local[i].x, local[i].y, 0});
        out[static_cast<size_t>(i)] = {w.x, w.y};
    }
    // A mirrored transform turns the winding: keep it counter-clockwise.
    const Vector2 e1 = out[1] - out[0], e2 = out[3] - out[0];
    // Mirrored by (-1, 1), a unit box has edges (-1, 0) and (0, 1) and a cross product of -1.
    // Swapping corners 1 and 3 reverses the order and keeps corner 0 first.
    if (e1.x * e2.y - e1.y * e2.x < 0) std::swap(out[1], out[3]);
    return out;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // A pair's kind (trigger or solid) is fixed: leave and rejoin.
    if (registered_) PhysicsWorld::Instance().RebuildCollider(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

void Collider2D::SetFriction(float f) {
    friction_ = std::max(f, 0.0f);
    if (registered_) PhysicsWorld::Instance().ApplyColliderMaterial(this);
}

void Collider2D::SetBounciness(float b) {
    bounciness_ = std::clamp(b, 0.0f, 1.0f);
    if (registered_) PhysicsWorld::Instance().ApplyColliderMaterial(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // While registered, the body recorded by the world is the answer, even when it is null.
    // Otherwise the walk starts at the own object, so the nearest body wins.
    if (registered_) return rigidbody_;
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    const std::vector<Vector2> w = WorldCorners();
    if (w.empty()) return {};
    // The limits start inverted so that the first corner replaces both.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (const Vector2& p : w) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Bounds b;
    b.center = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0};
    b.extents = {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, 0};
    return b;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return PhysicsWorld::Instance().IsTouching(this, other);
}

}  // namespace engine
