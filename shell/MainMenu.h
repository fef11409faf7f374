#pragma once
// The shell's menu frame: a bottom tab bar that switches page screens (tab 1
// first), a main menu with play, settings, rating and messages buttons, and a
// top bar with the coin text and a settings button. The buttons only raise
// events or switch pages; what the events open is the host's choice.
#include <vector>

#include "core/SingletonMono.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/UIController.h"

namespace Quillet {

// One tab (template values).
struct FloatingButton {
    engine::Handle<engine::Animator> IconAnimator;  // bool parameter "Active"
    engine::Handle<engine::Image> IconSprite;
    engine::Handle<engine::GameObject> TextName;
    engine::Handle<UIController> UI;           // the page the tab shows
    engine::Handle<engine::Button> Button;     // the tab's button
};

class DownContainerUI : public UIController {
    GF_COMPONENT(DownContainerUI, "Quillet.DownContainerUI")
public:
    DownContainerUI() = default;
    DownContainerUI(const DownContainerUI& o)
        : UIController(o), _floatingButtons(o._floatingButtons), _spriteInactive(o._spriteInactive),
          _spriteActive(o._spriteActive) {}

    std::vector<FloatingButton> _floatingButtons;
    engine::SpritePtr _spriteInactive, _spriteActive;

    // Gives the tabs their pages (as many as both have) and selects tab 1.
    void InitFloatingUI(const std::vector<UIController*>& listUI);
    // Selects one tab: its animator, picture, label and page; an index outside the
    // tabs leaves every tab unselected and every page hidden.
    void ActiveButton(int index);
    void PlayButton(int index) { ActiveButton(index); }
    int SelectedIndex() const { return _selected; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _selected = -1;
    ButtonWiring wiring_;
};

class MainMenuUI : public UIController {
    GF_COMPONENT(MainMenuUI, "Quillet.MainMenuUI")
public:
    MainMenuUI() = default;
    MainMenuUI(const MainMenuUI& o)
        : UIController(o), _playButton(o._playButton), _settingButton(o._settingButton),
          _ratingButton(o._ratingButton), _messagesButton(o._messagesButton) {}

    engine::Event<> OnOpenSetting, OnOpenRating, OnOpenMessages, OnButtonPlayClick;
    engine::Handle<engine::Button> _playButton, _settingButton, _ratingButton, _messagesButton;

    void ClickButtonPlay();
    void OpenSetting();
    void OpenRating();
    void OpenMessages();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonWiring wiring_;
};

class TopUI : public UIController {
    GF_COMPONENT(TopUI, "Quillet.TopUI")
public:
    TopUI() = default;
    TopUI(const TopUI& o) : UIController(o), TextCoin(o.TextCoin), _settingButton(o._settingButton) {}

    engine::Handle<engine::Text> TextCoin;  // the host writes it
    engine::Event<> OnButtonSettingClick;
    engine::Handle<engine::Button> _settingButton;

    void ClickButtonSetting();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonWiring wiring_;
};

class MainMenuManager : public CustomUtils::SingletonMono<MainMenuManager> {
    GF_COMPONENT(MainMenuManager, "Quillet.MainMenuManager")
};

class TestMainManager : public CustomUtils::SingletonMono<TestMainManager> {
    GF_COMPONENT(TestMainManager, "Quillet.TestMainManager")
};

}  // namespace Quillet
