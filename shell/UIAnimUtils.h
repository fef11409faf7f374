#pragma once
// Tween-based animation routines of the shell's screens, and the press
// feedback its buttons carry.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillet {

class UIAnimUtils {
public:
    using Action = std::function<void()>;
    static constexpr int kMaxNestedExpansions = 200;

    static float EaseInCubic(float start, float end, float value);
    static float EaseInExpo(float start, float end, float value);
    // 4 (x - x²): 0 at 0 and 1, 1 at 0.5.
    static float EaseReverseQuad(float x);

    static void SetAlpha(engine::Image* image, float alpha);
    static void PlayFadeAnim(engine::Image* image, float start, float finish, float duration, engine::Ease ease,
                             Action onFinish);
    static void PlaySizeDeltaXAnim(engine::RectTransform* rectTransform, float start, float finish, float duration,
                                   engine::Ease ease, Action onFinish);
    static void PlayPopScaleAnim(engine::Transform* transform, engine::Vector3 start, float intensity, float duration,
                                 Action onReachedHighest, Action onFinish);
    // The popup's pop: from 0.8 of its scale over 1.02 and 0.98 back to it in POPUP_TIME.
    static void PlayShowPopUpAnim(engine::Transform* transform, Action onFinish);
    // Fades the canvas group out over 0.25 s, then onFinish.
    static void PlayHidePopUpAnimEase(engine::Transform* transform, Action onFinish);
    // Hides the canvas group at once, then onFinish.
    static void PlayHidePopUpAnim(engine::Transform* transform, Action onFinish);

    // The T components of the root and its descendants, found by an explicit-stack
    // walk of at most 200 expansions; a component on a node with children is listed
    // twice (once from its parent, once when expanded).
    template <class T>
    static std::vector<T*> GetAllNestedChildComponents(engine::Transform* rootTransform);
    // Gives every button under the root that has none its press feedback.
    static void AssignAnimForChildButtons(engine::Transform* rootTransform);

    // "2d5h" with a whole day, "5:7" under an hour, else "1:5:3"; no leading zeros.
    static std::string TimeSpanToString(int64_t seconds);
};

// Press feedback of a button: it (or a chosen child) shrinks to 0.9 while held.
class ButtonAnimAssignee : public engine::Component {
    GF_COMPONENT(ButtonAnimAssignee, "Quillet.ButtonAnimAssignee")
public:
    enum class AnimType { None = 0, ScaleObject = 1, ScaleChild = 2 };
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kPressTime = 0.05f;

    ButtonAnimAssignee() = default;
    // A copy keeps the settings; it is set up on its own.
    ButtonAnimAssignee(const ButtonAnimAssignee& o)
        : engine::Component(o), _animType(o._animType), _childTransform(o._childTransform),
          _shouldSetupOnAwake(o._shouldSetupOnAwake) {}

    AnimType _animType = AnimType::ScaleObject;
    engine::Handle<engine::Transform> _childTransform;
    bool _shouldSetupOnAwake = false;
    engine::Transform* ChildTransform() const { return _childTransform.get(); }

    // Adds the event trigger with its pointer down and up entries (once).
    void Setup();

protected:
    void Awake() override;

private:
    bool setUp_ = false;
};

template <class T>
std::vector<T*> UIAnimUtils::GetAllNestedChildComponents(engine::Transform* rootTransform) {
    std::vector<T*> found;
    if (!rootTransform) return found;
    std::vector<engine::Handle<engine::Transform>> stack{engine::Handle<engine::Transform>(rootTransform)};
    int expansions = 0;
    while (!stack.empty() && expansions < kMaxNestedExpansions) {
        engine::Transform* node = stack.back().get();
        stack.pop_back();
        if (!node) continue;
        ++expansions;
        for (int i = 0; i < node->childCount(); ++i) {
            engine::Transform* child = node->GetChild(i);
            if (child->childCount() > 0) stack.emplace_back(child);
            if (T* c = child->gameObject()->GetComponent<T>()) found.push_back(c);
        }
        if (T* own = node->gameObject()->GetComponent<T>()) found.push_back(own);
    }
    return found;
}

}  // namespace Quillet
