#pragma once
// What a contact callback receives, and the interfaces components implement to
// hear contacts. A component may implement either or both; the physics world
// calls every component of both objects (also disabled ones, so a component can
// enable itself on contact) after the step, never from inside the solver.
//
// Order within one fixed step: every enter, then every stay, then every exit.
// Enter fires on the step two colliders begin touching, stay on every later
// step while they touch (once per fixed step), exit on the step they part, or
// at once when one of them is disabled, deactivated or destroyed (then only the
// one that stays hears it). Each side hears exit only after it heard enter, and
// callbacks still queued for a pair that ended meanwhile are dropped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;   // world
    Vector2 normal;  // from the other collider towards this one
    float separation = 0;
};

// Seen from the receiving object: `collider` is the other one, `otherCollider` its own.
struct Collision2D {
    Handle<GameObject> gameObject;      // the other object (null once it is destroyed)
    Handle<Collider2D> collider;        // the other collider
    Handle<Collider2D> otherCollider;   // the receiver's own collider
    Handle<Rigidbody2D> rigidbody;      // the other's body, null for a plain static collider
    Handle<Rigidbody2D> otherRigidbody;
    std::string tag;                    // the other object's tag and layer, kept when it is gone
    int layer = 0;
    Vector2 relativeVelocity;           // other's velocity minus own
    std::vector<ContactPoint2D> contacts;  // empty on exit

    bool CompareTag(std::string_view t) const { return tag == t; }
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

// Solid contacts (neither collider is a trigger).
struct ICollisionHandler2D {
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

// Overlaps where at least one collider is a trigger. `other` is valid for the
// call only; on exit it may already be destroy-pending.
struct ITriggerHandler2D {
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

// Axis-aligned world box (z kept 0 for 2D colliders).
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        const Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y;
    }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: nothing hit (valid for the call only)
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
