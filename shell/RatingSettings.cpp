/*
 * Runs two popups, each with a view that plays animations and turns button presses into callbacks,
 * and a manager that opens the view and fills those callbacks in. A press travels from the wired
 * button to an On...Pressed method, which plays the tap sound and then calls the callback if one
 * is set. The managers hold their popup through a handle, and delayed callbacks look their target
 * up again when they run, so a popup that has gone away is skipped. For ratings, the star count
 * lives in the manager while the view just shows it. For settings, the audio service holds the
 * state and the switches are redrawn from it.
 */
#include "shell/RatingSettings.h"

#include "core/JobUtils.h"
#include "engine/device/Device.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Pointers.h"
#include "services/TrackingManager.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/FeatureTemplates.h"
#include "shell/UIAnimUtils.h"
#include "shell/ScreenHelpers.h"

namespace Quillet {

namespace {

// Searches direct children only and returns the first one named "Icon". An empty handle or a star
// without that child gives null, which the callers take as nothing to light and as not lit.
engine::GameObject* IconOf(const engine::Handle<engine::Button>& star) {
    const engine::Button* button = star.get();
    if (!button) return nullptr;
    for (int i = 0; i < button->transform()->childCount(); ++i)
        if (engine::GameObject* child = button->transform()->GetChild(i)->gameObject(); child->name() == "Icon")
            return child;
    return nullptr;
}

// The tap sound, then the callback when set.
void Press(const std::function<void()>& callback) {
    AudioManager::TapButton();
    if (callback) callback();
}

}  // namespace

// ---- rating popup ----

void RatingUI::OnEnable() {
    for (int i = 0; i < kStars; ++i) {
        // The callback carries a handle instead of this, so a press that arrives once the popup is
        // gone finds null and does nothing. The index is captured by value, giving each star its
        // own number.
        engine::Handle<RatingUI> self(this);
        wiring_.Add(_stars[static_cast<size_t>(i)], [self, i] {
            if (RatingUI* popup = self.get()) popup->OnStarPressed(i);
        });
    }
    wiring_.Add(_sendButton, this, &RatingUI::OnOKPressed);
    wiring_.Add(_cancelButton, this, &RatingUI::OnCancelPressed);
}

// Pairs with OnEnable, which adds the full set of buttons each time it runs; without the clear,
// every further enable would add to the old set.
void RatingUI::OnDisable() { wiring_.Clear(); }

void RatingUI::SetInput(bool on) {
    if (auto* raycaster = gameObject()->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(on);
}

// A popup without a raycaster counts as input off, so OnBack ignores the back key there.
bool RatingUI::IsInputOn() const {
    const auto* raycaster = gameObject()->GetComponent<engine::GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

void RatingUI::SetStarLit(int index, bool lit) {
    if (index < 0 || index >= kStars) return;
    if (engine::GameObject* icon = IconOf(_stars[static_cast<size_t>(index)])) icon->SetActive(lit);
}

bool RatingUI::IsStarLit(int index) const {
    if (index < 0 || index >= kStars) return false;
    const engine::GameObject* icon = IconOf(_stars[static_cast<size_t>(index)]);
    return icon && icon->activeSelf();
}

// Must run before Show: it turns input off, and the routine that Show starts turns it on again at
// its end.
void RatingUI::Setup() {
    SetActiveSendButton(false);
    SetInput(false);
    for (int i = 0; i < kStars; ++i) SetStarLit(i, false);
    UIAnimUtils::AssignAnimForChildButtons(transform());
}

void RatingUI::SetActiveSendButton(bool isActive) {
    engine::Button* send = _sendButton.get();
    if (!send) return;
    send->SetInteractable(isActive);
    if (auto* image = send->gameObject()->GetComponent<engine::Image>())
        image->SetOverrideSprite(isActive ? _spriteButtonEnabled : _spriteButtonDisabled);
}

// onShowFinished is not raised when this animation ends but at the end of AppearRoutine, which
// starts at that point.
void RatingUI::Show() {
    Raise(onShowStarted());
    engine::Handle<RatingUI> self(this);
    UIAnimUtils::PlayShowPopUpAnim(transform(), [self] {
        if (RatingUI* popup = self.get()) popup->StartRoutine(popup->AppearRoutine());
    });
}

// Sweeps the stars on from 0 to 4 and off from 4 to 0. With the current constants the waits add up
// to 0.25 + 10 * 0.1 = 1.25 seconds.
engine::Routine RatingUI::AppearRoutine() {
    co_await Yielders::Get(kAppearWait);
    for (int i = 0; i < kStars; ++i) {
        SetStarLit(i, true);
        co_await Yielders::Get(kStarStep);
    }
    for (int i = kStars - 1; i >= 0; --i) {
        SetStarLit(i, false);
        co_await Yielders::Get(kStarStep);
    }
    // Input comes on after the sweep, when the stars are dark again, so the sweep cannot overwrite
    // a player's choice. It also precedes the event, so listeners find the popup ready for
    // presses.
    SetInput(true);
    Raise(onShowFinished());
}

void RatingUI::Hide() {
    Raise(onHideStarted());
    engine::Handle<RatingUI> self(this);
    UIAnimUtils::PlayHidePopUpAnim(transform(), [self] {
        if (RatingUI* popup = self.get()) Raise(popup->onHideFinished());
    });
}

// Sets every star, not just the lit ones, so a lower second choice puts the extra stars out: index
// 2 lights 0, 1 and 2 and darkens 3 and 4.
void RatingUI::Rate(int index) {
    for (int i = 0; i < kStars; ++i) SetStarLit(i, i <= index);
}

void RatingUI::OnCancelPressed() { Press(onCancelPressed); }
void RatingUI::OnOKPressed() { Press(onOKPressed); }

void RatingUI::OnStarPressed(int index) {
    AudioManager::TapButton();
    if (onStarPressed) onStarPressed(index);
}

void RatingUI::OnBack() {
    // Back is ignored during the opening sweep, while input is off; afterwards it takes the cancel
    // button's path, sound included.
    if (TakesBackKey(this) && IsInputOn()) OnCancelPressed();
}

// ---- rating manager ----

void RatingManager::ShowUI() {
    // A new popup starts with no choice, and Send returns early while the count is 0.
    _starCount = 0;
    if (::Quillet::RatingUI* old = _ratingUI.get()) AppManager::CloseUI(old);
    auto* popup = AppManager::ShowSafeTopUI<::Quillet::RatingUI>(FeatureTemplateNames::RatingUI);
    // Stored before the null check, so a failed open also drops the reference to the popup just
    // closed.
    _ratingUI = popup;
    if (!popup) return;
    engine::Handle<::Quillet::RatingUI> handle(popup);
    engine::Handle<RatingManager> self(this);
    popup->onCancelPressed = [handle] {
        if (::Quillet::RatingUI* p = handle.get()) AppManager::CloseUI(p);
    };
    popup->onOKPressed = [self] {
        if (RatingManager* m = self.get()) m->Send();
    };
    popup->onStarPressed = [self, handle](int index) {
        engine::Log::Info("ok : star");
        RatingManager* m = self.get();
        ::Quillet::RatingUI* p = handle.get();
        if (!m || !p) return;
        p->SetActiveSendButton(true);
        // The index counts from 0 and the rating from 1: the third star has index 2 and is kept as
        // 3.
        m->_starCount = index + 1;
        p->Rate(index);
    };
    popup->Setup();
    popup->Show();
}

void RatingManager::Send() {
    if (_starCount < 1) return;  // the send button is off until a star is chosen
    // Copied before the calls below, so the reported number stays the same even if ShowUI runs
    // during them and resets the field.
    const int stars = _starCount;
    if (::Quillet::RatingUI* popup = _ratingUI.get()) {
        popup->Hide();
        AppManager::CloseUI(popup);
    }
    // One path for every rating: the store page, where the player writes the review, and our thanks.
    OpenStoreURL();
    ShowFeedbackThankUI("Rating", "Thank you", "OK");
    if (TrackingManager* tracking = TrackingManager::Instance())
        tracking->TrackRate(engine::StringFormat("rated{0}", stars), "", 1);
}

// OK and cancel share one closing callback. Returns null when the popup could not be opened.
ConfirmUI* RatingManager::ShowFeedbackThankUI(const std::string& title, const std::string& text,
                                              const std::string& buttonText) {
    auto* popup = AppManager::ShowSafeTopUI<ConfirmUI>(FeatureTemplateNames::FeedbackThankUI);
    if (!popup) return nullptr;
    engine::Handle<ConfirmUI> handle(popup);
    auto close = [handle] {
        if (ConfirmUI* p = handle.get()) AppManager::CloseUI(p);
    };
    popup->onOKPressed = close;
    popup->onCancelPressed = close;
    popup->Setup(title, text, buttonText);
    popup->DoShow();
    return popup;
}

// With no address set this logs and returns, and Send still goes on to the thanks and the
// tracking.
void RatingManager::OpenStoreURL() {
    const std::string url = Global::STORE_URL();
    if (url.empty()) {
        engine::Log::Error("[Quillet.RatingManager] no store page address is set");
        return;
    }
    engine::Device::OpenURL(url);
}

// ---- settings popup ----

void SettingUI::OnEnable() {
    wiring_.Add(_closeButton, this, &SettingUI::OnClosePressed);
    wiring_.Add(_vibrationButton, this, &SettingUI::OnVibrationPressed);
    wiring_.Add(_musicButton, this, &SettingUI::OnMusicPressed);
    wiring_.Add(_soundButton, this, &SettingUI::OnSoundPressed);
    wiring_.Add(_quitButton, this, &SettingUI::OnQuitPressed);
    wiring_.Add(_homeButton, this, &SettingUI::OnHomePressed);
    wiring_.Add(_tutorialButton, this, &SettingUI::OnTutorialPressed);
    wiring_.Add(_leaderboardButton, this, &SettingUI::OnLeaderboardPressed);
    wiring_.Add(_moreButton, this, &SettingUI::OnMorePressed);
    wiring_.Add(_retryButton, this, &SettingUI::OnRetryPressed);
}

void SettingUI::OnDisable() { wiring_.Clear(); }

void SettingUI::Show() {
    engine::Handle<SettingUI> self(this);
    // onShowFinished follows the animation directly; there is no further routine as in the rating
    // popup.
    UIAnimUtils::PlayShowPopUpAnim(transform(), [self] {
        if (SettingUI* popup = self.get()) Raise(popup->onShowFinished());
    });
}

void SettingUI::Hide() {
    Raise(onHideStarted());
    engine::Handle<SettingUI> self(this);
    UIAnimUtils::PlayHidePopUpAnim(transform(), [self] {
        if (SettingUI* popup = self.get()) Raise(popup->onHideFinished());
    });
}

namespace {
void ShowSwitch(const engine::Handle<SwitchUI>& view, bool on) {
    if (SwitchUI* s = view.get()) on ? s->SetOnImmediately() : s->SetOffImmediately();
}
}  // namespace

// Like the two refreshes below, this draws the switch from the audio service's current state, and
// a missing service shows as off.
void SettingUI::RefreshSound() {
    const AudioManager* audio = AudioManager::Instance();
    ShowSwitch(_soundSwitchUI, audio && audio->IsEnableSound());
}

void SettingUI::RefreshMusic() {
    const AudioManager* audio = AudioManager::Instance();
    ShowSwitch(_musicSwitchUI, audio && audio->IsEnableMusic());
}

void SettingUI::RefreshVibration() {
    const AudioManager* audio = AudioManager::Instance();
    ShowSwitch(_vibrationSwitchUI, audio && audio->IsEnableVibrate());
}

void SettingUI::OnBack() {
    UIManager* manager = UIManager::Instance();
    // The back key counts only while this popup is the top one, and then acts as the close button.
    if (manager && manager->IsActiveOnTop(this)) OnClosePressed();
}

void SettingUI::OnClosePressed() { Press(onClosePressed); }
void SettingUI::OnVibrationPressed() { Press(onVibrationPressed); }
void SettingUI::OnMusicPressed() { Press(onMusicPressed); }
void SettingUI::OnSoundPressed() { Press(onSoundPressed); }
// The callbacks for quit, home, tutorial, leaderboard, more and retry are not set by
// SettingManager::ShowUI; until the host sets them, a press just plays the tap sound.
void SettingUI::OnQuitPressed() { Press(onQuiPressed); }
void SettingUI::OnHomePressed() { Press(onHomePressed); }
void SettingUI::OnTutorialPressed() { Press(onTutorialPresesd); }
void SettingUI::OnLeaderboardPressed() { Press(onLeaderboardPressed); }
void SettingUI::OnMorePressed() { Press(onMorePressed); }
void SettingUI::OnRetryPressed() { Press(onRetryPressed); }

// ---- settings manager ----

::Quillet::SettingUI* SettingManager::ShowUI() {
    if (::Quillet::SettingUI* old = _settingUI.get()) AppManager::CloseUI(old);
    auto* popup = AppManager::ShowSafeTopUI<::Quillet::SettingUI>(FeatureTemplateNames::SettingUI);
    _settingUI = popup;
    if (!popup) return nullptr;
    // The switches take the stored state before Show, so the popup does not appear with stale
    // ones.
    popup->RefreshSound();
    popup->RefreshMusic();
    popup->RefreshVibration();
    engine::Handle<::Quillet::SettingUI> handle(popup);
    // Builds one press callback from a service action and its matching refresh. The action must
    // come first because the refresh reads the service: with music on, ToggleMusic turns it off
    // and RefreshMusic then shows off. The inner lambda copies what it needs, since it outlives
    // this function.
    auto toggle = [handle](void (AudioManager::*action)(), void (::Quillet::SettingUI::*refresh)()) {
        return [handle, action, refresh] {
            if (AudioManager* audio = AudioManager::Instance()) (audio->*action)();
            if (::Quillet::SettingUI* p = handle.get()) (p->*refresh)();
        };
    };
    popup->onClosePressed = [handle] {
        if (::Quillet::SettingUI* p = handle.get()) AppManager::CloseUI(p);
    };
    popup->onVibrationPressed = toggle(&AudioManager::ToggleVibrate, &::Quillet::SettingUI::RefreshVibration);
    popup->onMusicPressed = toggle(&AudioManager::ToggleMusic, &::Quillet::SettingUI::RefreshMusic);
    popup->onSoundPressed = toggle(&AudioManager::ToggleSfx, &::Quillet::SettingUI::RefreshSound);
    popup->Show();
    return popup;
}

}  // namespace Quillet
