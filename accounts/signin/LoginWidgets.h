#pragma once
// The small components around the sign-in panels: the password show/hide
// toggle, the draggable floating account button, the module's sound and
// vibration switches, and the test starter.
#include <string>

#include "core/SingletonMono.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class AudioSource;
class Image;
class InputField;
}  // namespace engine

namespace VantID {

class HidePassword final : public engine::Component {
    GF_COMPONENT(HidePassword, "VantID.HidePassword")
public:
    std::string _hideSprite, _unHideSprite;
    engine::Handle<engine::Image> _hideImage;
    engine::Handle<engine::InputField> _passwordInputField;
    bool _hidePassword = true;

    // Hidden: show the text and the "shown" picture; shown: back to password entry.
    void OnHideButtonClick();

protected:
    void Start() override { _hidePassword = true; }
};

// Sits on the floating button, two levels below its MainVantSDKUI. A press
// that moves the button less than 20 units is a click (opens the account
// panel); a longer one is a drag whose end position is stored.
class UIElementDragger final : public engine::EventTrigger {
    GF_COMPONENT(UIElementDragger, "VantID.UIElementDragger")
public:
    static constexpr float ClickDistanceSquared = 400.0f;

    bool dragging = false;
    engine::Vector2 _startPosition;
    engine::Vector2 _dragOffset;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override;

private:
    // The button's position and a screen point, both in its parent's units.
    engine::Vector2 Position() const;
    bool PointerInParent(engine::Vector2 screen, engine::Vector2& local) const;
    int pointerId_ = 0;
};

class LoginAudioManager final : public CustomUtils::SingletonMono<LoginAudioManager> {
    GF_COMPONENT(LoginAudioManager, "VantID.LoginAudioManager")
public:
    static constexpr const char* KEY_SFX = "SFX";
    static constexpr const char* KEY_VIBRATE = "VIBRATE";

    engine::Handle<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _sfxTapButton;
    engine::Event<bool> OnSfxChanged;
    engine::Event<bool> OnVibrateChanged;

    // For the host to call: subscribes the volume to the switch and loads both switches.
    void LoadSoundSettings();
    bool IsSfxOn() const { return _isSfxOn; }
    bool IsVibrateOn() const { return _isVibrate; }
    // A new value is stored (1 or 0), flushed and announced; the same value does nothing.
    void SetIsSfxOn(bool value);
    void SetIsVibrateOn(bool value);
    void ToggleSfx() { SetIsSfxOn(!_isSfxOn); }
    void ToggleVibrate() { SetIsVibrateOn(!_isVibrate); }
    void PlaySfxTapButton();

private:
    void ApplyVolume();
    static void SetSwitch(bool& current, const char* key, engine::Event<bool>& changed, bool value);
    bool _isSfxOn = false;
    bool _isVibrate = false;
    engine::Subscription sfxSub_, vibrateSub_;
};

// Instantiates the module's template "LoginManager" when it starts.
class ExampleLogin final : public engine::Component {
    GF_COMPONENT(ExampleLogin, "VantID.ExampleLogin")
protected:
    void Start() override;
};

}  // namespace VantID
