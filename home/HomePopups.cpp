/*
 * Fills the lock description with localised texts for the shop or skill feature and keeps them in
 * the current language while the dialog is enabled. Show sets the texts before activating;
 * enabling then subscribes to language changes, which repeat RefreshText with the remembered type,
 * and disabling ends the subscription.
 */
#include "home/HomePopups.h"

#include <utility>

#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "ui/AnimatorHelper.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"

void FunctionUnlockDescDialog::RefreshText(FunctionUnlockType type) {
    const char* title = nullptr;
    const char* content = nullptr;
    switch (type) {
        case FunctionUnlockType::SHOP:
            title = "tag_point_title_shop";
            content = "shop_unlock_desc";
            break;
        case FunctionUnlockType::SKILL:
            title = "tag_point_title_skill";
            content = "skill_unlock_desc";
            break;
        // MISSION and ZONE leave before type_ is stored, so earlier texts stay and a language
        // change still refreshes the earlier type.
        default: return;
    }
    hasType_ = true;
    type_ = type;
    LocalizationManager& texts = LocalizationManager::Instance();
    if (engine::Text* t = titleText.get()) t->SetText(texts.GetTextByTag(title));
    if (engine::Text* t = contentText.get()) t->SetText(texts.GetTextByTag(content));
}

void FunctionUnlockDescDialog::Show(FunctionUnlockType type, std::function<void()> onShown) {
    callBack = std::move(onShown);
    RefreshText(type);
    Activate();
}

void FunctionUnlockDescDialog::OnEnable() {
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) {
        // Before the first SHOP or SKILL text, type_ holds only its default, which must not be
        // shown.
        if (hasType_) RefreshText(type_);
    });
}

void FunctionUnlockDescDialog::OnDisable() { languageSub_.Reset(); }

void AutoShowPopup::OnEnable() { AnimatorHelper::SetTrigger(GetComponent<engine::Animator>(), "Show"); }
