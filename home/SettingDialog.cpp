#include "home/SettingDialog.h"

#include "battle/BattleNoticeDialogs.h"
#include "core/DialogManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void SettingDialog::Show(bool showFromInGame, std::function<void()> onClose) {
    OnClose = std::move(onClose);
    if (engine::Button* b = btnEndRun.get()) b->gameObject()->SetActive(showFromInGame);
    Activate();
}

void SettingDialog::HandleEndRun() {
    if (!IsListed()) return;
    if (auto* leave = Pellam::Dialog::DialogManager::Instance()->GetDialog<ExitGameDialog>()) leave->Show();
}

void SettingDialog::OnEnable() {
    engine::Handle<SettingDialog> self(this);
    if (engine::Button* b = btnEndRun.get())
        endRunListener_ = b->onClick.AddListener([self] {
            if (SettingDialog* d = self.get()) d->HandleEndRun();
        });
}

void SettingDialog::OnDisable() {
    if (engine::Button* b = btnEndRun.get()) b->onClick.RemoveListener(endRunListener_);
    endRunListener_ = 0;
}
