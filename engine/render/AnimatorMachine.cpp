/*
 * Runs one animator over a shared, read-only controller. Setters write by name into values_, which
 * runs index for index with the controller's parameter list, and ConditionsHold reads them back by
 * index. Step advances the time and offers transitions to TryTransition. Reset, Play and
 * TryTransition change state through Enter, so the time and serial_ move together with it. time_
 * is unbounded and in the unit of clip length; normalizedTime and ClipTime derive their answers
 * from it.
 */
#include "engine/render/AnimatorMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

AnimatorMachine::AnimatorMachine(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void AnimatorMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // A new controller may lack other names, so its warnings start afresh; Reset alone keeps the
    // list of those already logged.
    warned_.clear();
    Reset();
}

void AnimatorMachine::Reset() {
    values_.clear();
    state_ = -1;
    time_ = 0.0f;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    if (!controller_->states.empty()) Enter(controller_->defaultState, 0.0f);
}

void AnimatorMachine::Warn(std::string_view what) const {
    // Once per text and animator: a unit setting a missing parameter every frame must not flood the log.
    if (warned_.insert(std::string(what)).second)
        Log::Warning("[Animator] " + std::string(what) +
                     (controller_ ? " (controller \"" + controller_->name + "\")" : std::string(" (no controller)")));
}

// Turns a name into the index shared by values_ and the controller's parameters, or -1. Callers
// index values_ directly, relying on this check.
int AnimatorMachine::Param(std::string_view name, AnimatorParameterType type, bool warn) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        if (warn) Warn("Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    if (controller_->parameters[i].type != type) {
        if (warn) Warn("Parameter '" + std::string(name) + "' is of another type.");
        return -1;
    }
    return i;
}

void AnimatorMachine::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimatorParameterType::Float, true); i >= 0) values_[i].f = value;
}
void AnimatorMachine::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int, true); i >= 0) values_[i].i = value;
}
void AnimatorMachine::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool, true); i >= 0) values_[i].b = value;
}
void AnimatorMachine::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, true); i >= 0) values_[i].b = true;
}
void AnimatorMachine::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, true); i >= 0) values_[i].b = false;
}
float AnimatorMachine::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Float, true);
    return i >= 0 ? values_[i].f : 0.0f;
}
int AnimatorMachine::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Int, true);
    return i >= 0 ? values_[i].i : 0;
}
bool AnimatorMachine::GetBool(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Bool, false);
    if (i < 0) i = Param(name, AnimatorParameterType::Trigger, false);
    // Two silent probes come first so that a trigger does not warn as being of another type; this
    // call is made just for its warning.
    if (i < 0) Param(name, AnimatorParameterType::Bool, true);  // warns
    return i >= 0 && values_[i].b;
}
bool AnimatorMachine::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}
const std::vector<AnimatorParameter>& AnimatorMachine::parameters() const {
    static const std::vector<AnimatorParameter> none;
    return controller_ ? controller_->parameters : none;
}

void AnimatorMachine::Play(std::string_view stateName, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Warn("State could not be found: " + std::string(stateName));
        return;
    }
    Enter(s, normalizedTime);
}

void AnimatorMachine::Play(int stateHash, float normalizedTime) {
    const int s = controller_ ? controller_->FindStateByHash(stateHash) : -1;
    if (s < 0) {
        Warn("State could not be found: hash " + std::to_string(stateHash));
        return;
    }
    Enter(s, normalizedTime);
}

bool AnimatorMachine::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindState(stateName) >= 0;
}
bool AnimatorMachine::HasState(int stateHash) const {
    return controller_ && controller_->FindStateByHash(stateHash) >= 0;
}

void AnimatorMachine::Enter(int state, float normalizedTime) {
    state_ = state;
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->length : 0.0f;
    // A fraction of the clip becomes clip time: 0.5 of a clip of length 2 starts at 1. With no
    // clip the time is 0, as it is for NaN or infinity.
    time_ = std::isfinite(normalizedTime) ? normalizedTime * length : 0.0f;
    ++serial_;
}

const AnimatorState* AnimatorMachine::CurrentState() const {
    // Enter stores its index unchecked, so the range is tested here on each lookup.
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
    return &controller_->states[state_];
}

bool AnimatorMachine::IsName(std::string_view stateName) const {
    const AnimatorState* s = CurrentState();
    return s && s->name == stateName;
}

int AnimatorMachine::currentStateHash() const {
    const AnimatorState* s = CurrentState();
    return s ? s->nameHash : 0;
}

const AnimationClip* AnimatorMachine::CurrentClip() const {
    const AnimatorState* s = CurrentState();
    if (!s || s->clip < 0) return nullptr;
    return &controller_->clips[s->clip];
}

float AnimatorMachine::normalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    // Without a clip of positive length, any positive time counts as one full pass, so an exit
    // time of 0.9 is met after the first forward step.
    if (!clip || clip->length <= 0.0f) return time_ > 0.0f ? 1.0f : 0.0f;
    return time_ / clip->length;
}

float AnimatorMachine::ClipTime() const {
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->length <= 0.0f) return 0.0f;
    if (clip->loop) {
        float t = std::fmod(time_, clip->length);
        // fmod keeps the sign of time_: at length 2, -0.5 stays -0.5 and is moved up to 1.5.
        if (t < 0.0f) t += clip->length;
        return t;
    }
    return std::clamp(time_, 0.0f, clip->length);
}

// All conditions must hold, so an empty list is true and leaves the decision to the exit time.
bool AnimatorMachine::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        // An index outside values_ fails the transition; TryTransition relies on this when it
        // indexes the same conditions.
        if (c.parameter < 0 || c.parameter >= static_cast<int>(values_.size())) return false;
        const auto type = controller_->parameters[c.parameter].type;
        const Value& v = values_[c.parameter];
        const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            // Equality compares whole numbers, with the threshold rounded: 2.6 is tested as 3.
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case AnimatorConditionMode::NotEquals: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool AnimatorMachine::TryTransition(const AnimatorTransition& t, bool anyState) {
    // Without this test a condition that stays true would restart the state on every step.
    if (anyState && t.toState == state_ && !t.canTransitionToSelf) return false;
    // normalizedTime keeps growing over loops in forward play, so an exit time of 0.75 stays met
    // in later rounds too.
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    if (!ConditionsHold(t)) return false;
    // Triggers are cleared after every test has passed, so one set before the exit time stays
    // pending for a later step.
    for (const auto& c : t.conditions)
        if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter].b = false;
    Enter(t.toState, 0.0f);
    return true;
}

bool AnimatorMachine::Step(float dt) {
    const AnimatorState* s = CurrentState();
    if (!s) return false;
    // A negative speed runs the time backwards. A NaN or infinite dt adds nothing, yet the
    // transitions below are still tested.
    if (std::isfinite(dt)) time_ += dt * s->speed;
    for (const auto& t : controller_->anyStateTransitions)
        if (TryTransition(t, true)) return true;
    // s is still the current state here, as a taken transition returns at once; a chain A to B to
    // C therefore needs two steps.
    for (const auto& t : s->transitions)
        if (TryTransition(t, false)) return true;
    return false;
}

}  // namespace engine
