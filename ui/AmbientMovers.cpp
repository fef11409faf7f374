/*
 * Implements small scene components that move, scale, turn or trigger something on their own. The
 * engine drives them through Awake, Start, OnEnable, OnDisable and Update, and the timed ones wait
 * in routines. References to other objects are held as handles and tested before use, so a
 * component whose target is absent mostly just skips its work for that frame.
 */
#include "ui/AmbientMovers.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "ui/AnimatorHelper.h"

// ---- AnimatorRandomStarter ----

void AnimatorRandomStarter::Start() {
    _animator = GetComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.get()) animator->SetEnabled(false);
    StartRoutine(StartLater(engine::Random::Range(_randomRange.x, _randomRange.y)));
}

engine::Routine AnimatorRandomStarter::StartLater(float seconds) {
    // A plain wait: random durations would each add an entry to the shared cache.
    co_await engine::WaitForSeconds{seconds};
    // Looked up again through the handle, since the animator may have been destroyed during the
    // wait.
    if (engine::Animator* animator = _animator.get()) animator->SetEnabled(true);
}

// ---- GiftJumpAutoPlay ----

void GiftJumpAutoPlay::OnEnable() { AnimatorHelper::SetParameter(GetComponent<engine::Animator>(), "IsJumping", true); }

// ---- LoopEmitter ----

void LoopEmitter::OnEnable() { PlayCompleted(); }

void LoopEmitter::OnDisable() {
    // Stopping the routine cancels a wait in progress, so enabling again begins with a full wait
    // and two loops do not overlap.
    loop_.Stop();
    loop_ = {};
}

void LoopEmitter::PlayCompleted() {
    // EmitLoopper calls this after each round, so the check also ends the chain once the object is
    // inactive or the component disabled.
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    loop_ = StartRoutine(EmitLoopper());
}

engine::Routine LoopEmitter::EmitLoopper() {
    co_await engine::WaitForSeconds{_loopWaitTime};
    if (engine::ParticleEmitter* particle = _particle.Get(gameObject())) particle->Play();
    // Each round is a new routine instead of a loop inside one, so a changed _loopWaitTime applies
    // from the next round.
    PlayCompleted();
}

// ---- CircleMover ----

void CircleMover::Awake() { _transform = GetComponent<engine::RectTransform>(); }

void CircleMover::Update() {
    _a += _rotateSpeed * engine::Time::deltaTime();
    // fmod keeps the sign: 6.30 becomes about 0.017 and -6.30 about -0.017, the same points on the
    // circle. Keeping the angle small also preserves float precision over a long run.
    if (_a >= FullTurn || _a <= -FullTurn) _a = std::fmod(_a, FullTurn);
    engine::RectTransform* self = _transform.get();
    const engine::RectTransform* origin = _origin.get();
    if (!self || !origin) return;
    const engine::Vector2 centre = origin->anchoredPosition();
    self->SetAnchoredPosition({centre.x + std::cos(_a) * _radius, centre.y + std::sin(_a) * _radius});
}

// ---- ObjectFloater ----

void ObjectFloater::ResetOriginalPosition() {
    if (!_transform.get()) _transform = transform();
    // Calling this in mid-float makes the displaced position the new rest, and later motion is
    // centred there.
    _originalPos = _transform->localPosition();
}

void ObjectFloater::Start() {
    ResetOriginalPosition();
    if (Curve) Curve->postWrapMode = engine::CurveWrap::PingPong;
}

void ObjectFloater::Update() {
    if (!Curve) return;
    engine::Transform* t = _transform.get();
    if (!t) return;
    const float e = Curve->Evaluate(engine::Time::time());
    _currentEva = e;
    // Computed from the rest position and not added to the current one, so no drift builds up.
    // With Speed (0, 1, 0) and a curve value of 0.5, the object sits 0.5 above its rest.
    t->SetLocalPosition({_originalPos.x + Speed.x * e, _originalPos.y + Speed.y * e, _originalPos.z + Speed.z * e});
}

// ---- ObjectScaleBreath ----

void ObjectScaleBreath::Update() {
    // The bound is tested after the step and s is not clamped. With a step of 0.25, shrinking from
    // 1.0 gives 0.75, which is applied and turns the direction; growth then runs 1.0, 1.25, 1.5
    // before turning again.
    const float s = _isToBig ? _currentScele + _scaleSpeed : _currentScele - _scaleSpeed;
    if (_isToBig && s >= _scaleToBig)
        _isToBig = false;
    else if (!_isToBig && s <= _scaleToSmall)
        _isToBig = true;
    _currentScele = s;
    if (engine::Transform* t = _transform.Get(gameObject())) t->SetLocalScale({s, s, s});
}

// ---- SoomthLookerCamera ----

void SoomthLookerCamera::Update() {
    // Both handles are taken together on the first update and then kept, so the camera used is the
    // one that is main at that moment.
    if (!_transform.get()) {
        _transform = transform();
        if (engine::Camera* camera = engine::Camera::main()) _cameraTransform = camera->transform();
    }
    const engine::Transform* cameraTransform = _cameraTransform.get();
    if (!cameraTransform) return;
    // Facing the camera's forward direction: the camera's own orientation.
    _transform->SetRotation(cameraTransform->rotation());
}

// ---- UIFollower ----

void UIFollower::SetPosition() {
    engine::Transform* follower = UITran.get();
    const engine::Transform* target = targetTran.get();
    if (follower && target) follower->SetPosition(target->position());
}

// Placing it here already spares the follower from showing at its old position until the first
// Update.
void UIFollower::OnEnable() { SetPosition(); }
void UIFollower::Update() { SetPosition(); }
