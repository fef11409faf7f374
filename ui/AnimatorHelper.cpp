/*
 * Wraps animator calls so that callers may pass a null, destroyed or inactive animator and get no
 * effect or a default value. Two gates decide: IsPresent asks for a live animator on an active
 * object, and IsRunning also asks for the component to be enabled. Parameter and trigger calls
 * mostly use the stricter gate, while Play and the calls that first check for existence use the
 * looser one.
 */
#include "ui/AnimatorHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"

bool AnimatorHelper::IsPresent(const engine::Animator* animator) {
    // The order matters: null is ruled out before any member is called, and the game object is
    // tested before its active state is read.
    return animator != nullptr && !animator->IsDestroyed() && animator->gameObject() != nullptr &&
           animator->gameObject()->activeInHierarchy();
}

bool AnimatorHelper::IsRunning(const engine::Animator* animator) {
    return IsPresent(animator) && animator->enabled();
}

bool AnimatorHelper::IsPlaying(const engine::Animator* animator, std::string_view name) {
    return IsRunning(animator) && animator->IsName(name);
}

void AnimatorHelper::SetTrigger(engine::Animator* animator, std::string_view name) {
    if (IsRunning(animator)) animator->SetTrigger(name);
}

void AnimatorHelper::SetParameter(engine::Animator* animator, std::string_view name, float value) {
    // A value set while the animator is disabled is dropped, not kept for later, so callers must
    // set it again after enabling.
    if (IsRunning(animator)) animator->SetFloat(name, value);
}

void AnimatorHelper::SetParameter(engine::Animator* animator, std::string_view name, int value) {
    if (IsRunning(animator)) animator->SetInteger(name, value);
}

void AnimatorHelper::SetParameter(engine::Animator* animator, std::string_view name, bool value) {
    if (IsRunning(animator)) animator->SetBool(name, value);
}

float AnimatorHelper::GetFloat(const engine::Animator* animator, std::string_view name) {
    // Zero can mean a real value or an animator that is not running; callers that care must ask
    // IsRunning first.
    return IsRunning(animator) ? animator->GetFloat(name) : 0.0f;
}

int AnimatorHelper::GetInteger(const engine::Animator* animator, std::string_view name) {
    return IsRunning(animator) ? animator->GetInteger(name) : 0;
}

bool AnimatorHelper::GetBool(const engine::Animator* animator, std::string_view name) {
    return IsRunning(animator) ? animator->GetBool(name) : false;
}

void AnimatorHelper::Play(engine::Animator* animator, std::string_view stateName) {
    // Works on a disabled animator too, unlike SetTrigger.
    if (IsPresent(animator)) animator->Play(stateName);
}

void AnimatorHelper::SetIntegerIfExitParameter(engine::Animator* animator, std::string_view name, int value) {
    // Checks that the parameter exists, so one call can serve animators with different
    // controllers; an unknown name does nothing.
    if (IsPresent(animator) && IsParameterExit(animator, name)) animator->SetInteger(name, value);
}

void AnimatorHelper::PlayIfExitState(engine::Animator* animator, std::string_view stateName) {
    if (IsPresent(animator) && IsStateExit(animator, stateName)) animator->Play(stateName);
}

bool AnimatorHelper::IsParameterExit(const engine::Animator* animator, std::string_view name) {
    if (animator == nullptr || animator->IsDestroyed()) return false;
    // A linear search by exact, case-sensitive name that ignores the parameter's type, so a float
    // of that name also counts as found.
    for (const auto& parameter : animator->parameters())
        if (parameter.name == name) return true;
    return false;
}

bool AnimatorHelper::IsStateExit(const engine::Animator* animator, std::string_view stateName) {
    if (animator == nullptr || animator->IsDestroyed()) return false;
    // Looks in layer 0 only; a state that exists just in a higher layer is reported as absent, and
    // PlayIfExitState then skips it.
    return animator->HasState(0, engine::Animator::StringToHash(stateName));
}
