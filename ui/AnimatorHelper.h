#pragma once
// Null-safe animator calls: each quietly does nothing (or answers a neutral
// value) when the animator is missing or not running.
//  - running: the animator exists, is enabled and its object is active in the hierarchy;
//  - present: it exists and its object is active in the hierarchy (enabled or not).
#include <string_view>

namespace engine {
class Animator;
}

class AnimatorHelper {
public:
    // Running only: whether layer 0's current state has that name.
    static bool IsPlaying(const engine::Animator* animator, std::string_view name);
    static void SetTrigger(engine::Animator* animator, std::string_view name);
    static void SetParameter(engine::Animator* animator, std::string_view name, float value);
    static void SetParameter(engine::Animator* animator, std::string_view name, int value);
    static void SetParameter(engine::Animator* animator, std::string_view name, bool value);
    static float GetFloat(const engine::Animator* animator, std::string_view name);
    static int GetInteger(const engine::Animator* animator, std::string_view name);
    static bool GetBool(const engine::Animator* animator, std::string_view name);
    // Present only.
    static void Play(engine::Animator* animator, std::string_view stateName);
    static void SetIntegerIfExitParameter(engine::Animator* animator, std::string_view name, int value);
    static void PlayIfExitState(engine::Animator* animator, std::string_view stateName);
    // The animator exists: a parameter of exactly that name / a layer-0 state of that name hash.
    static bool IsParameterExit(const engine::Animator* animator, std::string_view name);
    static bool IsStateExit(const engine::Animator* animator, std::string_view stateName);

    static bool IsRunning(const engine::Animator* animator);
    static bool IsPresent(const engine::Animator* animator);
};
