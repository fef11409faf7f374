#pragma once
// The rating popup (five stars and a send button) and the settings popup
// (sound, music and vibration switches on the shell's sound service, close,
// and buttons whose callbacks the host may set), each opened by its manager.
// Every rating, whatever its stars, takes the same path: the popup closes, the
// store page opens for the player's review, the thank-you popup shows and
// "rated{n}" is reported through the tracking facade.
#include <array>
#include <functional>
#include <string>

#include "core/SingletonMono.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "shell/ButtonWiring.h"
#include "shell/ConfirmUI.h"
#include "shell/FlexibleUIController.h"
#include "shell/ShellWidgets.h"

namespace Quillet {

class RatingUI : public FlexibleUIController {
    GF_COMPONENT(RatingUI, "Quillet.RatingUI")
public:
    RatingUI() = default;
    RatingUI(const RatingUI& o)
        : FlexibleUIController(o), _stars(o._stars), _sendButton(o._sendButton), _cancelButton(o._cancelButton),
          _spriteButtonEnabled(o._spriteButtonEnabled), _spriteButtonDisabled(o._spriteButtonDisabled) {}

    static constexpr int kStars = 5;
    static constexpr float kAppearWait = 0.25f, kStarStep = 0.1f;

    std::function<void()> onCancelPressed, onOKPressed;
    std::function<void(int)> onStarPressed;  // star index 0 to 4
    std::array<engine::Handle<engine::Button>, kStars> _stars;  // each with a child "Icon", the lit star
    engine::Handle<engine::Button> _sendButton, _cancelButton;
    engine::SpritePtr _spriteButtonEnabled, _spriteButtonDisabled;

    // Send off, input off, every star out, press feedback on the buttons.
    void Setup();
    void Show() override;
    void Hide() override;
    // Lights the stars 0 to index.
    void Rate(int index);
    void SetActiveSendButton(bool isActive);
    void OnCancelPressed();
    void OnOKPressed();
    void OnStarPressed(int index);
    bool IsStarLit(int index) const;
    bool IsInputOn() const;
    void OnBack() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AppearRoutine();
    void SetInput(bool on);
    void SetStarLit(int index, bool lit);
    ButtonWiring wiring_;
};

class RatingManager : public CustomUtils::SingletonMono<RatingManager> {
    GF_COMPONENT(RatingManager, "Quillet.RatingManager")
public:
    RatingManager() = default;
    RatingManager(const RatingManager& o) : CustomUtils::SingletonMono<RatingManager>(o) {}

    void ShowUI();
    ConfirmUI* ShowFeedbackThankUI(const std::string& title, const std::string& text, const std::string& buttonText);
    // Opens the game's store page in the system browser.
    static void OpenStoreURL();
    ::Quillet::RatingUI* RatingUI() const { return _ratingUI.get(); }
    int StarCount() const { return _starCount; }

private:
    void Send();

    engine::Handle<::Quillet::RatingUI> _ratingUI;
    int _starCount = 0;
};

class SettingUI : public FlexibleUIController {
    GF_COMPONENT(SettingUI, "Quillet.SettingUI")
public:
    SettingUI() = default;
    SettingUI(const SettingUI& o)
        : FlexibleUIController(o), _musicSwitchUI(o._musicSwitchUI), _soundSwitchUI(o._soundSwitchUI),
          _vibrationSwitchUI(o._vibrationSwitchUI), _musicButton(o._musicButton), _soundButton(o._soundButton),
          _vibrationButton(o._vibrationButton), _closeButton(o._closeButton), _quitButton(o._quitButton),
          _homeButton(o._homeButton), _tutorialButton(o._tutorialButton), _leaderboardButton(o._leaderboardButton),
          _moreButton(o._moreButton), _retryButton(o._retryButton) {}

    std::function<void()> onMusicPressed, onSoundPressed, onQuiPressed, onTutorialPresesd, onRetryPressed,
        onClosePressed, onHomePressed, onLeaderboardPressed, onMorePressed, onVibrationPressed;
    engine::Handle<SwitchUI> _musicSwitchUI, _soundSwitchUI, _vibrationSwitchUI;
    engine::Handle<engine::Button> _musicButton, _soundButton, _vibrationButton, _closeButton, _quitButton, _homeButton,
        _tutorialButton, _leaderboardButton, _moreButton, _retryButton;

    void Setup() {}
    void Show() override;
    void Hide() override;
    void RefreshSound();
    void RefreshMusic();
    void RefreshVibration();
    void OnBack() override;

    void OnClosePressed();
    void OnVibrationPressed();
    void OnMusicPressed();
    void OnSoundPressed();
    void OnQuitPressed();
    void OnHomePressed();
    void OnTutorialPressed();
    void OnLeaderboardPressed();
    void OnMorePressed();
    void OnRetryPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonWiring wiring_;
};

class SettingManager : public CustomUtils::SingletonMono<SettingManager> {
    GF_COMPONENT(SettingManager, "Quillet.SettingManager")
public:
    SettingManager() = default;
    SettingManager(const SettingManager& o) : CustomUtils::SingletonMono<SettingManager>(o) {}

    ::Quillet::SettingUI* ShowUI();
    ::Quillet::SettingUI* SettingUI() const { return _settingUI.get(); }

private:
    engine::Handle<::Quillet::SettingUI> _settingUI;
};

}  // namespace Quillet
