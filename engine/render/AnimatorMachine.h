#pragma once
// The state machine behind an Animator: parameter values, the current state
// of layer 0 and its time, transitions on conditions and exit times. No scene
// access: the Animator component applies the current clip to its objects.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimatorController.h"

namespace engine {

class AnimatorMachine {
public:
    AnimatorMachine() = default;
    explicit AnimatorMachine(std::shared_ptr<const AnimatorController> controller);

    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Back to the default state at time 0 with every parameter at its default.
    void Reset();

    // Parameters. Setting an unknown name, or one of another type, logs a warning
    // and changes nothing; getters answer 0/false then.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also a trigger's pending flag
    bool HasParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const;

    // Jumps to a state (normalized time 0 = start); unknown -> warning, no change.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void Play(int stateHash, float normalizedTime = 0.0f);
    bool HasState(std::string_view stateName) const;
    bool HasState(int stateHash) const;

    // Advances the current state by dt (already multiplied by the animator speed),
    // then takes at most one transition: any-state transitions first, then the
    // current state's, each list in order. A taken transition consumes the
    // triggers its conditions used and starts the target state at time 0.
    // Returns true when the state changed.
    bool Step(float dt);

    const AnimatorState* CurrentState() const;
    bool IsName(std::string_view stateName) const;
    int currentStateHash() const;
    // Time in the current state, in lengths of its clip (unbounded).
    float normalizedTime() const;
    const AnimationClip* CurrentClip() const;
    // Sample time inside the current clip: wrapped for looping clips, else clamped.
    float ClipTime() const;
    // Bumped on every state entry (Play, transition, Reset): lets a view notice re-entries.
    int stateSerial() const { return serial_; }

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    int Param(std::string_view name, AnimatorParameterType type, bool warn) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TryTransition(const AnimatorTransition& t, bool anyState);
    void Enter(int state, float normalizedTime);
    void Warn(std::string_view what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    float time_ = 0.0f;
    int serial_ = 0;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
