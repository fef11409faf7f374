/*
 * Implements the component side of cloning, enabling, routines and delayed calls. Routines and
 * Invoke calls both run as coroutines in RoutineScheduler, and the last argument passed to it
 * tells them apart: false for routines, true for invokes. StopRoutine("a") therefore leaves an
 * Invoke named "a" running, and CancelInvoke("a") leaves the routine. Both kinds are refused with
 * a logged error unless the owner is active in the hierarchy.
 */
#include "engine/scene/Component.h"

#include "engine/runtime/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Transform.h"

namespace engine {

// RoutineOwner is default-constructed, so the copy starts with no routines. The owner, registry
// indices and lifecycle flags take their in-class defaults, and Cloner fills in the owner
// afterwards.
Component::Component(const Component& other) : Object(other), RoutineOwner(), enabled_(other.enabled_) {}

Component::~Component() {
    // The scheduler was given a raw pointer to this component, so its routines must end before the
    // memory goes.
    if (RunningRoutineCount() > 0) detail::RoutineScheduler::Instance().StopOwner(this);
    SceneGraph::Unregister(this);
}

const TypeInfo& Component::GetTypeInfo() const {
    static const TypeInfo& info = TypeRegistry::Register("Engine.Component");
    return info;
}

// Null makes Cloner skip the component with a warning, except for the transform, which it copies
// itself.
std::unique_ptr<Component> Component::CloneComponent() const { return nullptr; }

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return owner_ ? owner_->name() : empty;
}

bool Component::CompareTag(std::string_view tag) const { return owner_ && owner_->CompareTag(tag); }

void Component::SetEnabled(bool value) { SceneGraph::SetComponentEnabled(this, value); }

// Needs all four: own flag set, an owner, an active owner and no pending destruction.
bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || IsDestroyed()) {
        Log::Error("[Scene] cannot start a routine on an inactive object" + (name.empty() ? "" : " (" + name + ")"),
                   owner_ ? owner_->path() : std::string());
        return {};
    }
    return detail::RoutineScheduler::Instance().Start(this, std::move(name), std::move(routine), false);
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
void Component::StopRoutine(std::string_view name) { detail::RoutineScheduler::Instance().StopByName(this, name, false); }
void Component::StopAllRoutines() { detail::RoutineScheduler::Instance().StopAll(this, false); }
void Component::ResumeRoutine(std::coroutine_handle<> step) {
    SceneGraph::CallbackScope scope(owner_);
    step.resume();
}

std::string Component::RoutineContext() const { return owner_ ? owner_->path() : std::string(); }

namespace {
// The parameters are taken by value so that they live in the coroutine frame; the caller has
// returned long before fn runs.
Routine InvokeBody(float seconds, std::function<void()> fn) {
    co_await WaitForSeconds{seconds};
    fn();
}
Routine InvokeRepeatingBody(float delay, float rate, std::function<void()> fn) {
    co_await WaitForSeconds{delay};
    // Runs until it is stopped from outside. The rate is the gap in seconds, so delay 1 and rate
    // 0.5 aim at calls after 1, 1.5 and 2 seconds.
    for (;;) {
        fn();
        co_await WaitForSeconds{rate};
    }
}
}  // namespace

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    if (!owner_ || !owner_->activeInHierarchy() || IsDestroyed()) {
        Log::Error("[Scene] cannot invoke on an inactive object: " + name, owner_ ? owner_->path() : std::string());
        return;
    }
    detail::RoutineScheduler::Instance().Start(this, std::move(name), InvokeBody(seconds, std::move(fn)), true);
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    if (!owner_ || !owner_->activeInHierarchy() || IsDestroyed()) {
        Log::Error("[Scene] cannot invoke on an inactive object: " + name, owner_ ? owner_->path() : std::string());
        return;
    }
    detail::RoutineScheduler::Instance().Start(this, std::move(name), InvokeRepeatingBody(delay, rate, std::move(fn)),
                                               true);
}

void Component::CancelInvoke(std::string_view name) { detail::RoutineScheduler::Instance().StopByName(this, name, true); }
void Component::CancelInvoke() { detail::RoutineScheduler::Instance().StopAll(this, true); }
bool Component::IsInvoking(std::string_view name) const {
    return detail::RoutineScheduler::Instance().IsRunning(this, name, true);
}

}  // namespace engine
