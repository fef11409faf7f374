/*
 * Drives a confirmation popup from opening to answer. Show and Hide raise their started callback
 * at once and hand the finished one to the pop animation. A button press plays the tap sound and
 * raises the matching callback; closing the popup is left to whoever set it. Widgets are checked
 * before use, so a template may omit some.
 */
#include "shell/ConfirmUI.h"

#include "shell/AudioManager.h"
#include "shell/UIAnimUtils.h"
#include "shell/UIManager.h"

namespace Quillet {

void ConfirmUI::Setup(const std::string& title, const std::string& text, const std::string& buttonText) {
    if (!title.empty()) SetTitle(title);
    if (!text.empty()) SetText(text);
    if (!buttonText.empty()) SetButtonText(buttonText);
    UIAnimUtils::AssignAnimForChildButtons(transform());
}

void ConfirmUI::SetTitle(const std::string& text) {
    if (engine::Text* t = _title.get()) t->SetText(text);
}

void ConfirmUI::SetText(const std::string& text) {
    if (engine::Text* t = _text.get()) t->SetText(text);
}

void ConfirmUI::SetButtonText(const std::string& text) {
    if (engine::Text* t = _buttonText.get()) t->SetText(text);
}

void ConfirmUI::SetImage(engine::SpritePtr sprite) {
    // Sets the override sprite, leaving the image's own sprite from the template in place.
    if (engine::Image* image = _image.get()) image->SetOverrideSprite(std::move(sprite));
}

void ConfirmUI::SetLayer(const std::string& layer) {
    if (engine::Canvas* canvas = Canvas()) {
        // Override sorting is switched on along with the layer name so that the popup sorts by its
        // own layer, not its parent's.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(layer);
    }
}

void ConfirmUI::Show() {
    Raise(onShowStarted());
    UIAnimUtils::PlayShowPopUpAnim(transform(), onShowFinished());
}

void ConfirmUI::Hide() {
    Raise(onHideStarted());
    UIAnimUtils::PlayHidePopUpAnim(transform(), onHideFinished());
}

void ConfirmUI::OnBack() {
    if (IgnoredBackKey()) return;
    UIManager* manager = UIManager::Instance();
    // Being on top is required so that one back press does not also cancel popups underneath.
    if (manager && manager->IsActiveOnTop(this)) OnCancelPressed();
}

void ConfirmUI::OnOKPressed() {
    AudioManager::TapButton();
    Raise(onOKPressed);
}

void ConfirmUI::OnCancelPressed() {
    AudioManager::TapButton();
    Raise(onCancelPressed);
}

void ConfirmUI::OnEnable() {
    // Paired with Clear in OnDisable; otherwise each re-enable would add a second listener and one
    // press would answer twice.
    wiring_.Add(_okButton, this, &ConfirmUI::OnOKPressed);
    wiring_.Add(_cancelButton, this, &ConfirmUI::OnCancelPressed);
}

void ConfirmUI::OnDisable() { wiring_.Clear(); }

}  // namespace Quillet
