#pragma once
// Alpha, interactable and raycast blocking for a whole subtree. Groups nest
// (alpha multiplies, flags AND) unless ignoreParentGroups.
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
    GF_COMPONENT(CanvasGroup, "Engine.CanvasGroup")
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined effect of every group from `object` up to its canvas root.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
