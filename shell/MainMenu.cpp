/*
 * Turns taps on the main menu into events and switches the pages of its tab bar. Each component
 * wires its buttons when enabled and clears the wiring when disabled. A tap plays the button sound
 * first, then goes to the bar's PlayButton or raises an event if it has a listener. InitFloatingUI
 * has to pair pages with tabs before ActiveButton can switch them.
 */
#include "shell/MainMenu.h"

#include "shell/AudioManager.h"

namespace Quillet {

// ---- tab bar ----

void DownContainerUI::OnEnable() {
    engine::Handle<DownContainerUI> self(this);
    for (size_t i = 0; i < _floatingButtons.size(); ++i)
        wiring_.Add(_floatingButtons[i].Button, [self, i] {
            AudioManager::TapButton();
            if (DownContainerUI* bar = self.get()) bar->PlayButton(static_cast<int>(i));
        });
}

void DownContainerUI::OnDisable() { wiring_.Clear(); }

// Pairs pages and tabs by index up to the shorter list; tabs beyond it keep the page they had.
// Index 1, the second tab, opens first.
void DownContainerUI::InitFloatingUI(const std::vector<UIController*>& listUI) {
    for (size_t i = 0; i < listUI.size() && i < _floatingButtons.size(); ++i) _floatingButtons[i].UI = listUI[i];
    ActiveButton(1);
}

// Switches one tab on and the others off in a single pass, skipping parts a tab lacks. An index
// outside the list, such as 3 with three tabs, stores -1 and turns every tab and page off.
void DownContainerUI::ActiveButton(int index) {
    _selected = index >= 0 && index < static_cast<int>(_floatingButtons.size()) ? index : -1;
    for (size_t i = 0; i < _floatingButtons.size(); ++i) {
        const FloatingButton& tab = _floatingButtons[i];
        const bool on = static_cast<int>(i) == index;
        if (engine::Animator* animator = tab.IconAnimator.get()) animator->SetBool("Active", on);
        if (engine::Image* icon = tab.IconSprite.get()) icon->SetSprite(on ? _spriteActive : _spriteInactive);
        if (engine::GameObject* label = tab.TextName.get()) label->SetActive(on);
        if (UIController* page = tab.UI.get()) page->gameObject()->SetActive(on);
    }
}

// ---- main menu ----

void MainMenuUI::OnEnable() {
    wiring_.Add(_playButton, this, &MainMenuUI::ClickButtonPlay);
    wiring_.Add(_settingButton, this, &MainMenuUI::OpenSetting);
    wiring_.Add(_ratingButton, this, &MainMenuUI::OpenRating);
    wiring_.Add(_messagesButton, this, &MainMenuUI::OpenMessages);
}

void MainMenuUI::OnDisable() { wiring_.Clear(); }

void MainMenuUI::ClickButtonPlay() {
    AudioManager::TapButton();
    if (!OnButtonPlayClick.Empty()) OnButtonPlayClick.Invoke();
}

void MainMenuUI::OpenSetting() {
    AudioManager::TapButton();
    if (!OnOpenSetting.Empty()) OnOpenSetting.Invoke();
}

void MainMenuUI::OpenRating() {
    AudioManager::TapButton();
    if (!OnOpenRating.Empty()) OnOpenRating.Invoke();
}

void MainMenuUI::OpenMessages() {
    AudioManager::TapButton();
    if (!OnOpenMessages.Empty()) OnOpenMessages.Invoke();
}

// ---- top bar ----

void TopUI::OnEnable() { wiring_.Add(_settingButton, this, &TopUI::ClickButtonSetting); }
void TopUI::OnDisable() { wiring_.Clear(); }

void TopUI::ClickButtonSetting() {
    AudioManager::TapButton();
    if (!OnButtonSettingClick.Empty()) OnButtonSettingClick.Invoke();
}

}  // namespace Quillet
