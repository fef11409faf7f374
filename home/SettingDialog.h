#pragma once
// The settings dialog, opened from the home screen's battle tab and from a battle:
// music and sound switches, the current language, the privacy-policy page and,
// only when opened from a battle, the button that leaves the level.
#include <functional>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Event.h"
#include "home/ButtonBinding.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

class SettingDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(SettingDialog, "SettingDialog")

public:
    // Registers the dialog's template under its path unless one is registered.
    static void RegisterTemplate();

    engine::Handle<engine::Button> _btnMusic;
    engine::Handle<engine::Button> _btnSound;
    engine::Handle<engine::Button> _btnLang;
    // Two-state switches: 0 off, 1 on.
    engine::Handle<engine::Slider> _sliderMusic;
    engine::Handle<engine::Slider> _sliderSound;
    engine::Handle<engine::Button> _btnEndRun;
    engine::Handle<engine::Button> _btnPrivacy;

    // onClose runs once when the dialog closes; the leave-level button shows only
    // when opened from a battle.
    void Show(bool showFromInGame, std::function<void()> onClose);
    // The sliders from the current music and sound switches.
    void InitView();
    void ToggleMusic();
    void ToggleSound();
    // The language button's text: the current language's name ("lang_" + its code).
    void SetLang();
    void ShowLangDialog() {}
    // Opens the leave-level dialog (above the settings).
    void HandleEndRun();
    // Opens the privacy-policy page in the system browser.
    void ClickPrivacy();
    void SetToggleView(engine::Slider*) {}

    // A switch slider after a tap: 0 turns to 1, any other value to 0.
    static float ToggledValue(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding music_, sound_, lang_, endRun_;
    engine::Subscription languageSub_;
};
