#pragma once
// The strengthen tab's popups: the grade-up animation of a troop, the weapon
// information and the weapon unlock animation. Their sequences run on the
// dialog and end with it.
#include <string>

#include "core/Dialog.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class WeaponData;

// An effect that plays once each time it is switched on: it grows and fades,
// then switches itself off.
class OneShotEffect final : public engine::Component {
    GF_COMPONENT(OneShotEffect, "OneShotEffect")

public:
    static constexpr float Seconds = 0.6f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The gear-table row a weapon row names: its picture is the weapon's background.
std::string WeaponBgSprite(const WeaponData& data);

class UpgradeAnimationDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(UpgradeAnimationDialog, "UpgradeAnimationDialog")

public:
    // Tint the icons flash with: channels above 1 brighten.
    static constexpr float FlashTint = 1.5f;

    // Registers the three popups' templates unless registered.
    static void RegisterTemplates();

    engine::Handle<engine::GameObject> upgradeEffect;
    engine::Handle<engine::Image> Icon1;
    engine::Handle<engine::Image> Icon2;

    // The old picture turns, flashes and gives way to the new one; closes 1 s after.
    void Show(const std::string& from, const std::string& to);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine GradeUp();
    void HideIcons();
};

class WeaponInfoDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(WeaponInfoDialog, "WeaponInfoDialog")

public:
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> Price;
    engine::Handle<engine::Image> WeaponIcon;
    engine::Handle<engine::Image> WeaponBg;
    const WeaponData* data = nullptr;

    // Name, description, the gear's price and the pictures, then shows.
    void Show(const WeaponData& weapon);
};

class WeaponUnlockDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(WeaponUnlockDialog, "WeaponUnlockDialog")

public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float TurnSeconds = 1.5f;
    // How far right of the screen the container starts.
    static constexpr float SlideFrom = 500.0f;

    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::Image> WeaponIcon;
    engine::Handle<engine::Image> WeaponBg;
    engine::Handle<engine::GameObject> unlockEffect;
    const WeaponData* data = nullptr;

    // The pictures slide in dimmed, the background turns once while both light
    // up, and the effect shows when the turn ends.
    void Show(const WeaponData& weapon);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillTweens();
};
