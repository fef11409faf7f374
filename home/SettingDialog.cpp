/*
 * Shows the audio switches and the current language, and passes taps on to the audio model and
 * other dialogs. Show fills the sliders from the audio model; after that a tap flips the slider
 * first and the slider's new value is written back to the model. Button bindings and the language
 * subscription last only from OnEnable to OnDisable.
 */
#include "home/SettingDialog.h"

#include <string>
#include <utility>

#include "battle/BattleNoticeDialogs.h"
#include "core/DialogManager.h"
#include "core/GameConfig.h"
#include "core/LDebug.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/AudioClipHelper.h"
#include "ui/AudioManager.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"

namespace {

// Returns nullptr while there is no audio manager, so callers have to test the result.
AudioManagerModel* Audio() {
    AudioManager* manager = AudioManager::Instance();
    return manager ? manager->Model() : nullptr;
}

void PlayTap() { AudioClipHelper::Try(&AudioClipHelper::PlayButtonTap); }

// Turns the switch slider over and returns whether it is on now.
bool Toggle(engine::Slider* slider, bool current) {
    // The slider decides the current position; the model's value, passed as current, counts only
    // when the slider is missing.
    const float next = SettingDialog::ToggledValue(slider ? slider->value() : (current ? 1.0f : 0.0f));
    if (slider) slider->SetValue(next);
    return next != 0.0f;
}

}  // namespace

float SettingDialog::ToggledValue(float value) { return value == 0.0f ? 1.0f : 0.0f; }

void SettingDialog::Show(bool showFromInGame, std::function<void()> onClose) {
    OnClose = std::move(onClose);
    if (engine::Button* b = _btnEndRun.get()) b->gameObject()->SetActive(showFromInGame);
    Activate();
    InitView();
}

// Without an audio model the sliders keep the position they had.
void SettingDialog::InitView() {
    const AudioManagerModel* audio = Audio();
    if (!audio) return;
    if (engine::Slider* s = _sliderMusic.get()) s->SetValue(audio->IsBgmOpen() ? 1.0f : 0.0f);
    if (engine::Slider* s = _sliderSound.get()) s->SetValue(audio->IsSoundOpen() ? 1.0f : 0.0f);
}

void SettingDialog::ToggleMusic() {
    LDebug::Log("Toggle Music");
    AudioManagerModel* audio = Audio();
    const bool on = Toggle(_sliderMusic.get(), audio && audio->IsBgmOpen());
    if (audio) audio->SetIsBgmOpen(on);
}

void SettingDialog::ToggleSound() {
    LDebug::Log("Toggle Sound");
    AudioManagerModel* audio = Audio();
    const bool on = Toggle(_sliderSound.get(), audio && audio->IsSoundOpen());
    if (audio) audio->SetIsSoundOpen(on);
    // The tap sounds only after switching on, once the model has been updated; switching off stays
    // silent.
    if (on) PlayTap();
}

void SettingDialog::SetLang() {
    engine::Button* button = _btnLang.get();
    // The true argument includes inactive children, so the label is found even while hidden.
    engine::Text* label = button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!label) return;
    LocalizationManager& texts = LocalizationManager::Instance();
    label->SetText(texts.GetTextByTag("lang_" + texts.Model().CurrentLanguageCode));
}

void SettingDialog::HandleEndRun() {
    // Ignores a tap that arrives when the dialog is no longer listed.
    if (!IsListed()) return;
    if (auto* leave = Pellam::Dialog::DialogManager::Instance()->GetDialog<ExitGameDialog>()) leave->Show();
}

void SettingDialog::ClickPrivacy() {
    engine::Device::OpenURL(GameConfig::Instance().RULPrivacyPolicy);
    const AudioManagerModel* audio = Audio();
    if (audio && audio->IsSoundOpen()) PlayTap();
}

void SettingDialog::OnEnable() {
    music_.Bind(_btnMusic.get(), [this] { ToggleMusic(); });
    sound_.Bind(_btnSound.get(), [this] { ToggleSound(); });
    lang_.Bind(_btnLang.get(), [this] { ShowLangDialog(); });
    endRun_.Bind(_btnEndRun.get(), [this] { HandleEndRun(); });
    // The label is set here as well as on the event, because a language change while the dialog
    // was disabled goes unheard.
    SetLang();
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) { SetLang(); });
}

void SettingDialog::OnDisable() {
    for (ButtonBinding* binding : {&music_, &sound_, &lang_, &endRun_}) binding->Reset();
    languageSub_.Reset();
}
