#include "home/SettingDialog.h"

#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void SettingDialog::Show(bool showFromInGame, std::function<void()> onClose) {
    OnClose = std::move(onClose);
    if (engine::Button* b = btnEndRun.get()) b->gameObject()->SetActive(showFromInGame);
    Activate();
}

void SettingDialog::HandleEndRun() {
    if (!IsListed()) return;
    DeactivateDirectly();
    App& app = App::Instance();
    InGameSystem& game = app.GetSystem<InGameSystem>();
    game.HandGameBackToHome();
    if (app.GetSystem<InGameGuideSystem>().firstLevelGuideFinish.Value())
        game.HandleExitGame();
    else
        app.EnterGame();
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
