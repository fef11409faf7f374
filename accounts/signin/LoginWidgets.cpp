/*
 * Runs the password eye toggle, the draggable account button, the sound and vibration switches and
 * the starter that spawns the sign-in template. The dragger works in its parent's local units: a
 * press records the start position and grab offset, each frame follows the same finger, and the
 * release decides between a click and a stored drag. The switches share one setter that stores,
 * flushes and announces a change, and the audio volume follows through the event.
 */
#include "accounts/signin/LoginWidgets.h"

#include <cmath>

#include "accounts/signin/LoginPanels.h"
#include "accounts/signin/LoginTexts.h"
#include "core/Storage.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace VantID {

// --- password toggle ---------------------------------------------------------------------

void HidePassword::OnHideButtonClick() {
    engine::Image* image = _hideImage.get();
    engine::InputField* field = _passwordInputField.get();
    // The flag still holds the state before the click here and flips only after both branches, so
    // true means the text is masked now and is about to be shown.
    if (_hidePassword) {
        if (image) image->SetSprite(_unHideSprite);
        if (field) field->SetContentType(engine::InputField::ContentType::Standard);
    } else {
        if (image) image->SetSprite(_hideSprite);
        if (field) field->SetContentType(engine::InputField::ContentType::Password);
    }
    _hidePassword = !_hidePassword;
    // Resizes to the sprite just set, so this has to come after the swap. The label update then
    // redraws text already typed under the new content type.
    if (image) image->SetNativeSize();
    if (field) field->ForceLabelUpdate();
}

// --- floating button ------------------------------------------------------------------------

engine::Vector2 UIElementDragger::Position() const {
    const engine::Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

// Fails when the parent is not a RectTransform or the point cannot be mapped; callers then leave
// the button where it is.
bool UIElementDragger::PointerInParent(engine::Vector2 screen, engine::Vector2& local) const {
    const auto* parent = dynamic_cast<const engine::RectTransform*>(transform()->parent());
    return parent && engine::RectTransformUtility::ScreenPointToLocal(parent, screen, local);
}

void UIElementDragger::Start() {
    Storage& storage = Storage::Instance();
    // X and Y are written together at the end of a drag, so X alone tells whether a position was
    // stored. Without it the layout's own position stays.
    if (!storage.HasKey(PlayerPrefKey::VantSDKButtonPositionX)) return;
    transform()->SetLocalPosition({storage.GetFloat(PlayerPrefKey::VantSDKButtonPositionX, 0),
                                   storage.GetFloat(PlayerPrefKey::VantSDKButtonPositionY, 0), 0});
}

void UIElementDragger::OnPointerDown(engine::PointerEventData& e) {
    EventTrigger::OnPointerDown(e);
    engine::Vector2 pointer;
    // A press that cannot be mapped leaves dragging false, so no later frame moves the button for
    // it.
    if (!PointerInParent(e.position, pointer)) return;
    dragging = true;
    pointerId_ = e.pointerId;
    _startPosition = Position();
    // Keeps the grabbed point under the finger instead of jumping the button's origin to it. A
    // button at (100, 50) pressed at (110, 45) gets offset (-10, 5); with the pointer at (200, 80)
    // it moves to (190, 85).
    _dragOffset = {_startPosition.x - pointer.x, _startPosition.y - pointer.y};
}

void UIElementDragger::Update() {
    if (!dragging) return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        engine::Vector2 pointer;
        // Other fingers on the screen are skipped, so only the one that pressed the button moves
        // it.
        if (touch.fingerId != pointerId_ || !PointerInParent(touch.position, pointer)) continue;
        transform()->SetLocalPosition({pointer.x + _dragOffset.x, pointer.y + _dragOffset.y, 0});
    }
}

void UIElementDragger::OnPointerUp(engine::PointerEventData& e) {
    EventTrigger::OnPointerUp(e);
    if (!dragging) return;
    engine::Vector2 pointer;
    if (PointerInParent(e.position, pointer))  // the last move of this press
        transform()->SetLocalPosition({pointer.x + _dragOffset.x, pointer.y + _dragOffset.y, 0});
    dragging = false;
    const engine::Vector2 now = Position();
    // Thousandths of a unit are the screen mapping's rounding, not a move.
    auto units = [](float d) { return std::round(d * 1000.0f) / 1000.0f; };
    const float dx = units(now.x - _startPosition.x), dy = units(now.y - _startPosition.y);
    // Squared lengths avoid a root: a move of (12, 15) gives 369 and is a click, while (12, 16)
    // gives exactly 400 and is a drag. A click stores no position.
    if (dx * dx + dy * dy < ClickDistanceSquared) {
        engine::GameObject* holder = gameObject()->parent();
        engine::GameObject* owner = holder ? holder->parent() : nullptr;
        if (MainVantSDKUI* ui = owner ? owner->GetComponent<MainVantSDKUI>() : nullptr) ui->ShowGuestAccountUI();
        return;
    }
    Storage& storage = Storage::Instance();
    storage.SetFloat(PlayerPrefKey::VantSDKButtonPositionX, now.x);
    storage.SetFloat(PlayerPrefKey::VantSDKButtonPositionY, now.y);
}

// --- sound and vibration switches -------------------------------------------------------------

void LoginAudioManager::ApplyVolume() {
    if (engine::AudioSource* source = _audioSource.get()) source->SetVolume(_isSfxOn ? 1.0f : 0.0f);
}

void LoginAudioManager::LoadSoundSettings() {
    // The returned subscriptions are kept in members so that they last beyond this call.
    sfxSub_ = OnSfxChanged.Add([this](bool) { ApplyVolume(); });
    vibrateSub_ = OnVibrateChanged.Add([](bool) {});
    Storage& storage = Storage::Instance();
    SetIsSfxOn(storage.GetInt(KEY_SFX, 1) > 0);
    SetIsVibrateOn(storage.GetInt(KEY_VIBRATE, 1) > 0);
    // Both switches begin as false, so a stored 0 equals the current value and raises no event.
    // This call sets the volume to 0 in that case.
    ApplyVolume();
}

void LoginAudioManager::SetSwitch(bool& current, const char* key, engine::Event<bool>& changed, bool value) {
    if (value == current) return;
    // Updated before the event is raised, because ApplyVolume reads the field and not the event's
    // argument.
    current = value;
    Storage::Instance().SetInt(key, value ? 1 : 0);
    engine::Prefs::Flush();
    changed.Invoke(value);
}

void LoginAudioManager::SetIsSfxOn(bool value) { SetSwitch(_isSfxOn, KEY_SFX, OnSfxChanged, value); }

void LoginAudioManager::SetIsVibrateOn(bool value) { SetSwitch(_isVibrate, KEY_VIBRATE, OnVibrateChanged, value); }

void LoginAudioManager::PlaySfxTapButton() {
    if (engine::AudioSource* source = _audioSource.get())
        if (_sfxTapButton) source->PlayOneShot(_sfxTapButton);
}

void ExampleLogin::Start() { engine::Templates::Instantiate("LoginManager"); }

}  // namespace VantID
