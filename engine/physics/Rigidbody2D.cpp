/*
 * Keeps a body's settings and requested motion on the component and forwards them to Box2D while a
 * simulated body exists. Enabling registers the component with PhysicsWorld and disabling takes it
 * out again. body_ is null while nothing is simulated, so setters store their value first and
 * reach for the world or Box2D after a null check. Getters prefer the live body and otherwise
 * answer from the pending values or the transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody2D::Rigidbody2D() { detail::EnsurePhysicsSettings(); }

// Reads the source through its getters, so the clone of a moving body starts at its present speed,
// not at the last speed set. body_ and the sync fields keep their defaults.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      Rigidbody2DSettings(o),
      pendingVelocity_(o.velocity()),
      pendingAngular_(o.angularVelocity()) {}

// The world holds raw pointers to its bodies, so one still registered has to leave before its
// memory goes.
Rigidbody2D::~Rigidbody2D() {
    if (body_) PhysicsWorld::Instance().RemoveBody(this, false);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Instance().AddBody(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Instance().RemoveBody(this); }

void Rigidbody2D::ApplySettings() {
    if (body_) PhysicsWorld::Instance().ApplyBodySettings(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    ApplySettings();
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    pendingVelocity_ = v;
    if (body_ && body_->GetType() != b2_staticBody) {
        body_->SetLinearVelocity(b2Vec2(v.x, v.y));
        if (v.x != 0 || v.y != 0) body_->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : pendingAngular_;
}

void Rigidbody2D::SetAngularVelocity(float dps) {
    // A frozen body stores 0, so no spin is left pending for a later unfreeze.
    if (freezeRotation()) dps = 0;
    pendingAngular_ = dps;
    if (body_ && body_->GetType() != b2_staticBody) {
        body_->SetAngularVelocity(dps * kDeg2Rad);
        if (dps != 0) body_->SetAwake(true);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    ApplySettings();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    // Walkers and wheels ask for their constraints every frame: re-applying every
    // body setting (a mass reset on a dynamic body) is only needed on a change.
    const bool changed = c != constraints_;
    constraints_ = c;
    if (body_) {
        // Runs even when the constraints are unchanged, so a repeated call cancels speed picked up
        // since: (3, -2) under FreezePositionY becomes (3, 0).
        b2Vec2 v = body_->GetLinearVelocity();
        if (HasFlag(c, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
        if (HasFlag(c, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
        body_->SetLinearVelocity(v);
        if (HasFlag(c, RigidbodyConstraints2D::FreezeRotation)) body_->SetAngularVelocity(0);
    }
    if (changed) ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const int bits = static_cast<int>(constraints_);
    const int rot = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    // Position bits survive: FreezePositionX (1) becomes 1 | 4 = 5, and unfreezing gives 5 & ~4 =
    // 1.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | rot : bits & ~rot));
}

void Rigidbody2D::SetMass(float mass) {
    // Keeps the mass above zero: 0 or -5 is stored as 0.0001.
    mass_ = std::max(mass, 1e-4f);
    ApplySettings();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    ApplySettings();
}

Vector2 Rigidbody2D::position() const {
    if (body_) {
        const b2Vec2 p = body_->GetPosition();
        return {p.x, p.y};
    }
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vector2 p) {
    // A separate flag is needed because (0, 0) is a valid target. A second call before the step
    // replaces the first.
    hasMoveTarget_ = true;
    moveTarget_ = p;
}


}  // namespace engine
