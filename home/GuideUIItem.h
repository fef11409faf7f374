#pragma once
// Markers of the home guide's step targets. A marker registers its step with the
// guide when it wakes (unless that step is done); with autoTrigger it asks for its
// step to be shown each time it is enabled, after delayTime seconds.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "home/GuideUISystem.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class GuideUIItem : public engine::Component {
    GF_COMPONENT(GuideUIItem, "GuideUIItem")

public:
    GuideUIType guideType = GuideUIType::Null;
    engine::Handle<engine::Button> btnGuide;   // the target's button, or none
    bool autoTrigger = false;
    float delayTime = 0.0f;                    // seconds of scaled time
    engine::Handle<engine::GameObject> rootObj;  // hiding it ends the step's overlay

    // Registers this marker unless its step is finished.
    void HandleRegisterGuideItem();
    void ChangeGuideUIType(GuideUIType type);
    GuideUIType GetGuideID() const { return guideType; }

protected:
    void Awake() override;
    void OnEnable() override;
};

// A marker that code puts on an object at run time.
class DynamicGuideUIItem final : public GuideUIItem {
    GF_COMPONENT(DynamicGuideUIItem, "DynamicGuideUIItem")

public:
    // rootObj = target, the step, the target's button; then registers.
    void Init(GuideUIType type, engine::GameObject* target);
};
