#pragma once
// Small audio components set beside scene objects: a scene's own music track,
// and the tap sound of a button or a toggle.
#include "core/DelayGetComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// The music of the scene that holds it; played when enabled, only when the audio
// manager already exists (it is not created for this).
class SceneBGM final : public engine::Component {
    GF_COMPONENT(SceneBGM, "SceneBGM")

public:
    engine::AudioClipPtr _bgmClip;

protected:
    void OnEnable() override;
};

// Beside a button: a click plays the tap sound, then a light haptic impact.
class ButtonTapAuido final : public engine::Component {
    GF_COMPONENT(ButtonTapAuido, "ButtonTapAuido")

public:
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DelayGetComponent<engine::Button> button_;
    int listener_ = 0;
};

// Beside a toggle: switching it on or off plays the tap sound (no haptic).
class ToggleTapAudio final : public engine::Component {
    GF_COMPONENT(ToggleTapAudio, "ToggleTapAudio")

public:
    void OnValueChanged(bool isOn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DelayGetComponent<engine::Toggle> toggle_;
    int listener_ = 0;
};
