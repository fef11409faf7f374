#pragma once
// Scene components that each do one ambient motion or effect; scenes place them
// on their objects. None of them is called from code.
#include <optional>

#include "core/DelayGetComponent.h"
#include "engine/math/Vector.h"
#include "engine/render/Curve.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
class ParticleEmitter;
class RectTransform;
class Transform;
}  // namespace engine

// Disables the animator of its object at start and enables it again after a
// random wait of scaled time between the two values of _randomRange (both included).
class AnimatorRandomStarter : public engine::Component {
    GF_COMPONENT(AnimatorRandomStarter, "AnimatorRandomStarter")

public:
    engine::Vector2 _randomRange{0.0f, 1.0f};
    engine::Handle<engine::Animator> _animator;

protected:
    void Start() override;

private:
    engine::Routine StartLater(float seconds);
};

// Keeps the gift on its object jumping: "IsJumping" true whenever it is enabled.
class GiftJumpAutoPlay : public engine::Component {
    GF_COMPONENT(GiftJumpAutoPlay, "GiftJumpAutoPlay")

protected:
    void OnEnable() override;
};

// Plays the particle emitter of its object every _loopWaitTime seconds of scaled
// time, the first time one wait after it was enabled; stops when disabled.
class LoopEmitter : public engine::Component {
    GF_COMPONENT(LoopEmitter, "LoopEmitter")

public:
    float _loopWaitTime = 1.0f;

    engine::Routine EmitLoopper();
    // Starts a fresh loop routine and keeps its handle.
    void PlayCompleted();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DelayGetComponent<engine::ParticleEmitter> _particle;
    engine::RoutineHandle loop_;
};

// Circles its rectangle around _origin at _radius. The angle is in radians and
// wraps at a full turn, so the path never jumps.
class CircleMover : public engine::Component {
    GF_COMPONENT(CircleMover, "CircleMover")

public:
    float _rotateSpeed = 1.0f;  // radians per second of scaled time
    float _radius = 200.0f;
    engine::Handle<engine::RectTransform> _origin;
    float _a = 0.0f;

    static constexpr float FullTurn = 6.28318530717958647692f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::RectTransform> _transform;
};

// Floats its object about its rest position along a curve of the game clock
// (ping-pong past the last key); does nothing without a curve.
class ObjectFloater : public engine::Component {
    GF_COMPONENT(ObjectFloater, "ObjectFloater")

public:
    std::optional<engine::Curve> Curve;
    engine::Vector3 Speed{0.0f, 1.0f, 0.0f};  // displacement per unit of curve value
    float _currentEva = 0.0f;

    // Takes its transform when missing and stores the current local position as the rest.
    void ResetOriginalPosition();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _originalPos{};
    engine::Handle<engine::Transform> _transform;
};

// Breathes in scale between _scaleToSmall and _scaleToBig by a fixed step per
// frame (not per second), turning at each bound.
class ObjectScaleBreath : public engine::Component {
    GF_COMPONENT(ObjectScaleBreath, "ObjectScaleBreath")

public:
    float _scaleSpeed = 0.1f;
    float _scaleToBig = 1.3f;
    float _scaleToSmall = 0.9f;
    float _currentScele = 1.0f;
    bool _isToBig = false;

protected:
    void Update() override;

private:
    DelayGetComponent<engine::Transform> _transform;
};

// Faces the way the main camera faces.
class SoomthLookerCamera : public engine::Component {
    GF_COMPONENT(SoomthLookerCamera, "SoomthLookerCamera")

protected:
    void Update() override;

private:
    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _cameraTransform;
};

// Puts UITran at targetTran's world position when enabled and every frame.
class UIFollower : public engine::Component {
    GF_COMPONENT(UIFollower, "UIFollower")

public:
    engine::Handle<engine::Transform> UITran;
    engine::Handle<engine::Transform> targetTran;

    void SetPosition();

protected:
    void OnEnable() override;
    void Update() override;
};
