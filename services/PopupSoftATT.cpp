/*
 * Wires the consent popup's two buttons on wake and unwires them on destruction, skipping handles
 * that resolve to nothing.
 */
#include "services/PopupSoftATT.h"

#include "engine/device/Device.h"
#include "engine/formats/StringFormat.h"
#include "engine/scene/GameObject.h"

namespace ATT {

void PopupSoftATT::Awake() {
    if (engine::Button* cont = BtnContinue.get()) cont->onClick.AddListener([this] { HandleBtnContinueClick(); });
    if (engine::Button* privacy = BtnPrivacy.get()) privacy->onClick.AddListener([this] { HandleBtnPrivacyClick(); });
    // Description here is the popup's own text, not ATTSettings::Description, and {0} becomes the
    // game name.
    if (engine::Text* text = TxtDescription.get())
        text->SetText(engine::StringFormat(Description, ATTSettings::GameName));
}

void PopupSoftATT::OnDestroy() {
    // The listeners capture this, so they must not outlive the component.
    if (engine::Button* cont = BtnContinue.get()) cont->onClick.RemoveAllListeners();
    if (engine::Button* privacy = BtnPrivacy.get()) privacy->onClick.RemoveAllListeners();
}

void PopupSoftATT::HandleBtnContinueClick() {
    gameObject()->SetActive(false);
    if (callback) callback();
}

void PopupSoftATT::HandleBtnPrivacyClick() { engine::Device::OpenURL(ATTSettings::PrivacyLink); }

}  // namespace ATT
