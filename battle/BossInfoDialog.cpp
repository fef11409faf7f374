/*
 * Fills in the boss's name, opens the dialog and lets a delay close it, and answers a waiting
 * caller even when no dialog is available.
 */
#include "battle/BossInfoDialog.h"

#include <utility>

#include "battle/EnemyConfig.h"
#include "core/DialogManager.h"
#include "engine/ui/Text.h"

void BossInfoDialog::Show(const EnemyData* enemyData, std::function<void()> onClose) {
    OnClose = onClose ? std::move(onClose) : std::function<void()>([] {});
    if (engine::Text* text = textName.get()) text->SetText(enemyData ? enemyData->GetName() : std::string());
    Activate();
    // The delay holds a handle instead of this, so it does nothing if the dialog was destroyed
    // meanwhile.
    engine::Handle<BossInfoDialog> self(this);
    StartRoutine("BossInfoDelay", Delay(ShowSeconds, [self] {
                     if (BossInfoDialog* dialog = self.get()) dialog->DeactivateDirectly();
                 }));
}

void BossInfoDialog::ShowNotice(const EnemyData* enemyData, std::function<void()> onClose) {
    using Pellam::Dialog::DialogManager;
    BossInfoDialog* dialog = DialogManager::IsQuiting ? nullptr : DialogManager::Instance()->GetDialog<BossInfoDialog>();
    if (dialog == nullptr) {
        if (onClose) onClose();
        return;
    }
    dialog->Show(enemyData, std::move(onClose));
}
