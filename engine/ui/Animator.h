#pragma once
// Plays an animator controller (resources/animators/NAME.json) on its object:
// parameters and triggers drive a state machine whose current state's clip
// sets sprites, tints, alpha, local scale, position and z-rotation of the
// object or of children named by path. Stepped once a frame at the Animators
// phase (after tweens), in scaled time unless the update mode is unscaled;
// at time scale 0 a scaled animator stands still. Activating the object (or
// enabling the component) restarts the default state with default parameters.
//
// Colour and alpha tracks act on the target's CanvasGroup (alpha), else its UI
// graphic, else its sprite renderer, else every sprite renderer below it.
// Properties the current state does not animate go back to the values found at
// the first activation whenever a state is entered.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorMachine.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorClipInfo {
    std::string name;
    float length = 0.0f;
};

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // unbounded: 2.5 = halfway through the third loop
    float length = 0.0f;          // clip length in seconds
    bool loop = false;
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
    GF_COMPONENT(Animator, "Engine.Animator")
public:
    Animator() = default;
    explicit Animator(std::string_view controllerName);
    Animator(const Animator& other);
    ~Animator() override;

    // Loads resources/animators/NAME.json (shared, parsed once). A missing or
    // broken controller logs an error; the animator then does nothing.
    void SetController(std::string_view controllerName);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return controller_ != nullptr; }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // ---- parameters (unknown or mistyped names: one warning, no change) ----
    void SetFloat(std::string_view name, float value) { machine_.SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { machine_.SetInteger(name, value); }
    void SetBool(std::string_view name, bool value) { machine_.SetBool(name, value); }
    void SetTrigger(std::string_view name) { machine_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { machine_.ResetTrigger(name); }
    float GetFloat(std::string_view name) const { return machine_.GetFloat(name); }
    int GetInteger(std::string_view name) const { return machine_.GetInteger(name); }
    bool GetBool(std::string_view name) const { return machine_.GetBool(name); }
    const std::vector<AnimatorParameter>& parameters() const { return machine_.parameters(); }
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // ---- states (one layer: layer arguments other than -1 and 0 find nothing) ----
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, int stateHash) const;
    bool HasState(std::string_view stateName) const { return machine_.HasState(stateName); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Whether layer 0's current state has this name.
    bool IsName(std::string_view stateName) const { return machine_.IsName(stateName); }
    std::vector<AnimatorClipInfo> clips() const;
    static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    // Advances by dt seconds of animator time (speed applied here) and applies the pose.
    void Step(float dt);
    // One Animators phase: every enabled animator on an active object, in enable order.
    static void StepAll();
    static int ActiveCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        std::string path;
        AnimatedProperty property = AnimatedProperty::Scale;
        Handle<GameObject> object;
        Handle<CanvasGroup> group;
        Handle<Graphic> graphic;
        Handle<SpriteRenderer> sprite;
        std::vector<std::pair<Handle<SpriteRenderer>, Color>> children;
        Vector3 baseVector;
        float baseFloat = 0.0f;
        Color baseColor;
        std::string baseSprite;
        std::string lastSprite;
        bool resolved = false;  // target and sink found, base values captured
        bool warned = false;
    };
    void Bind();
    // Finds the binding's object and component and captures its base values;
    // retried on later frames while it fails (parts may be added after the animator).
    bool Resolve(Binding& b);
    void ApplyPose();
    void ApplyTrack(const AnimationTrack& track, Binding& b, float t);
    void Restore(Binding& b);
    void SetAlpha(Binding& b, float alpha, bool relative);
    void SetColor(Binding& b, const Color& c, bool relative);
    void SetSpriteName(Binding& b, const std::string& name);
    void Register();
    void Unregister();

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorMachine machine_;
    std::vector<Binding> bindings_;
    std::vector<std::vector<int>> trackBinding_;  // [clip][track] -> binding index (-1 = unresolved)
    bool bound_ = false;
    bool registered_ = false;
    int appliedSerial_ = -1;
};

}  // namespace engine
