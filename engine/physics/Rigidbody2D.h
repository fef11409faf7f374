#pragma once
// A 2D rigid body on its object. Colliders on the object and on its descendants
// (down to the next body) move with it; colliders without a body above them
// are static. The body follows its transform: a transform moved by code is
// pushed to the body before each fixed step, the simulated placement is pulled
// back into the transform after it (1 world unit = 1 metre).
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// What a body template sets up; a clone copies it as one.
struct Rigidbody2DSettings {
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
};

class Rigidbody2D : public Component, private Rigidbody2DSettings {
    GF_COMPONENT(Rigidbody2D, "Engine.Rigidbody2D")
public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D& other);  // settings only; the clone builds its own body
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Frozen axes keep their position (velocity on them is zeroed every step,
    // pushes by other bodies are undone); a frozen rotation never turns.
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // Total mass (default 1), spread over the attached colliders.
    void SetMass(float mass);
    float drag() const { return drag_; }  // linear damping
    void SetDrag(float drag);

    // World placement of the body (the transform's after the last sync).
    Vector2 position() const;
    // Moves the body at once (its transform follows).
    // Kinematic-style move: reaches `p` over the next fixed step.
    void MovePosition(Vector2 p);

    // Touching any collider (not a trigger pair) right now.
    bool IsTouchingAny() const;

    b2Body* body() const { return body_; }  // engine use: null while not simulated

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplySettings();

    Vector2 pendingVelocity_{};
    float pendingAngular_ = 0;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_{};

    // World side.
    b2Body* body_ = nullptr;
    Vector2 syncedPos_{};
    float syncedAngle_ = 0;
    uint64_t syncStamp_ = 0;  // transform's stamp when it last matched the synced placement (0: none)
    Vector2 frozenPos_{};
};

}  // namespace engine
