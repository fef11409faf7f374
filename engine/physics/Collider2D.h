#pragma once
// Base of 2D colliders: trigger flag, offset, friction and bounciness, world
// bounds and point tests. An enabled collider on an active object takes part
// in the simulation at once; disabling, deactivating or destroying it removes
// it at once and sends exit to everything it touched.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// What a collider template sets up; a clone copies it as one.
struct Collider2DSettings {
    bool isTrigger_ = false;
    Vector2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0;
};

class Collider2D : public Component, private Collider2DSettings {
public:
    Collider2D();
    Collider2D(const Collider2D& other);  // settings only
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }  // 0 = no bounce, 1 = full
    void SetBounciness(float b);

    // The body it moves with (own object or the nearest ancestor), or null.
    Rigidbody2D* attachedRigidbody() const;

    // World shape: corners (counter-clockwise) and axis-aligned bounds, read
    // from the current transforms.
    virtual std::vector<Vector2> WorldCorners() const = 0;
    // The corners of the local box (LocalBox) in the world, counter-clockwise,
    // without a heap allocation (the physics step reads them every step).
    std::array<Vector2, 4> BoxCorners() const;
    Bounds bounds() const;
    // Whether a world point lies inside the shape.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Currently touching (as of the last step).
    bool IsTouching(const Collider2D* other) const;

    b2Fixture* fixture() const { return fixture_; }  // engine use

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The shape changed (size, offset): rebuilt before the next step or query.
    void MarkShapeDirty();

    // Local box of the shape in its own transform's space.
    virtual void LocalBox(Vector2& center, Vector2& size) const = 0;

private:
    friend class PhysicsWorld;

    // World side.
    bool registered_ = false;
    b2Body* body_ = nullptr;       // the body holding the fixture
    b2Fixture* fixture_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;  // null: own static body
    bool ownBody_ = false;
    bool shapeDirty_ = true;
    int layer_ = 0;
    // Geometry the fixture was built from (body-local).
    float shape_[5] = {0, 0, 0, 0, 0};
    Vector2 syncedPos_{};
    float syncedAngle_ = 0;
    // Kept between steps until what they depend on changes (0: nothing kept).
    mutable Rigidbody2D* resolvedBody_ = nullptr;      // the body above, as of
    mutable uint64_t resolvedHierarchy_ = 0, resolvedBodies_ = 0;  // these versions
    uint64_t shapeStamp_ = 0, shapeBodyStamp_ = 0;  // transforms' stamps when the shape last matched
    uint64_t syncStamp_ = 0;                        // own body: transform's stamp when last synced
};

}  // namespace engine
