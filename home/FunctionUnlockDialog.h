#pragma once
// The popups that announce a feature the player just unlocked: the feature's icon
// shows, then flies to its tab; and the new zone's banner with its effect.
#include <functional>

#include "core/Dialog.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"
#include "home/HomeBottomPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class FunctionUnlockDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(FunctionUnlockDialog, "FunctionUnlockDialog")

public:
    static constexpr float ShowSeconds = 1.0f;
    static constexpr float FlySeconds = 0.5f;
    static constexpr float AfterSeconds = 0.5f;

    // Registers both popups' templates unless registered.
    static void RegisterTemplates();
    // Makes the tab bar announce its features through these popups.
    static void Install(HomeBottomPanel& tabs);

    engine::Handle<engine::Image> iconAnim;
    engine::Handle<engine::GameObject> contentObj;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Transform> animTargetTran;
    std::function<void()> callBack;

    void Show(FunctionUnlockType type, engine::GameObject* targeticon, engine::Transform* targetTran,
              std::function<void()> callBack);

private:
    engine::Routine Play(engine::Vector2 destination);
};

class ZoneUnlockDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(ZoneUnlockDialog, "ZoneUnlockDialog")

public:
    static constexpr float ShowSeconds = 2.0f;

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::GameObject> AnimEffect1;
    std::function<void()> callBack;

    void Show(FunctionUnlockType type, std::function<void()> callBack);

protected:
    void OnDisable() override;
};
