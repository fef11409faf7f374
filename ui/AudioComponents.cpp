/*
 * Ties audio to the enabled time of scene objects: one component starts a music track, the other
 * two listen to the control on their own object and play the tap sound. The listener id taken on
 * enable is kept until disable, with 0 meaning that nothing is registered.
 */
#include "ui/AudioComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "ui/AudioClipHelper.h"
#include "ui/AudioManager.h"
#include "ui/VibrationManager.h"

void SceneBGM::OnEnable() {
    if (!AudioManager::IsInited()) return;
    // Enabling again with the same clip does not restart the music, as PlayBGM ignores the clip
    // already on its source.
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayBGM(_bgmClip, 1.0f);
}

void ButtonTapAuido::OnEnable() {
    engine::Button* button = button_.Get(gameObject());
    if (button == nullptr) return;
    // The callback holds a handle instead of this, so a click that outlives the component finds
    // null and does nothing.
    engine::Handle<ButtonTapAuido> self(this);
    listener_ = button->onClick.AddListener([self] {
        if (ButtonTapAuido* tap = self.get()) tap->OnClick();
    });
}

void ButtonTapAuido::OnDisable() {
    if (listener_ == 0) return;
    // On teardown the button may already be gone with its listeners: nothing to remove then.
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>()) button->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void ButtonTapAuido::OnClick() {
    AudioClipHelper::Try(&AudioClipHelper::PlayButtonTap);
    // Try guards only the sound helper, so the vibration manager needs its own quit check.
    if (VibrationManager::IsQuiting) return;
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->LightImpact();
}

void ToggleTapAudio::OnEnable() {
    engine::Toggle* toggle = toggle_.Get(gameObject());
    if (toggle == nullptr) return;
    engine::Handle<ToggleTapAudio> self(this);
    listener_ = toggle->onValueChanged.AddListener([self](bool isOn) {
        if (ToggleTapAudio* tap = self.get()) tap->OnValueChanged(isOn);
    });
}

void ToggleTapAudio::OnDisable() {
    if (listener_ == 0) return;
    if (engine::Toggle* toggle = gameObject()->GetComponent<engine::Toggle>())
        toggle->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void ToggleTapAudio::OnValueChanged(bool /*isOn*/) { AudioClipHelper::Try(&AudioClipHelper::PlayButtonTap); }
