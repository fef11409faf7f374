/*
 * Links the battle's rules to their views. Register sets up the templates, fills the scene hooks
 * with functions that open dialogs, and listens for scene loads, upon which BuildSceneViews
 * creates the HUD. The hooks look up their dialog at each call, so no dialog has to exist when
 * Register runs.
 */
#include "battle/BattleUiSetup.h"

#include "battle/FailDialog.h"
#include "battle/GameChestDialog.h"
#include "battle/InGameGearStoreDialog.h"
#include "battle/InGameSceneHooks.h"
#include "battle/InGameUI.h"
#include "battle/WinDialog.h"
#include "core/DialogManager.h"
#include "core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "ui/FlyObjectTemplates.h"

namespace {

template <class T>
T* Dialog() {
    // Null when there is no manager, so every caller has to check the result.
    if (Pellam::Dialog::DialogManager* manager = Pellam::Dialog::DialogManager::Instance())
        return manager->GetDialog<T>();
    return nullptr;
}

}  // namespace

void BattleUiSetup::Register() {
    FlyObjectTemplates::Register();
    RegisterDialogTemplates();
    RegisterHudTemplate();

    InGameSceneHooks& hooks = SceneHooks();
    hooks.showStore = [] {
        if (auto* shop = Dialog<InGameGearStoreDialog>()) shop->Show();
    };
    hooks.showChestDialog = [](const std::vector<RewardData>& rewards, std::function<void()> onClosed) {
        if (auto* chest = Dialog<GameChestDialog>()) {
            chest->Show(rewards, std::move(onClosed));
        } else if (onClosed) {
            // With no dialog to close, the callback runs at once, so a flow waiting for it still
            // goes on.
            onClosed();
        }
    };
    hooks.showWinDialog = [](const LevelData* row) {
        if (auto* win = Dialog<WinDialog>()) win->Show(row);
    };
    hooks.showFailDialog = [](const LevelData* row, std::function<void()> onRevive, std::function<void()> onBack) {
        if (auto* fail = Dialog<FailDialog>()) fail->Show(row, std::move(onRevive), std::move(onBack));
    };

    // Building is idempotent, so a second registration's listener does no harm.
    engine::SceneManager::sceneLoaded().Listen([](const std::string& name) {
        if (name == ::SceneManager::GameStageScene) BuildSceneViews();
    });
}

engine::GameObject* BattleUiSetup::BuildSceneViews() {
    // An existing HUD is kept. Null therefore means either that one was already there or that the
    // template is missing; only the second is logged.
    if (engine::FindObjectOfType<InGameUI>(true)) return nullptr;
    engine::GameObject* root = engine::Templates::Instantiate(HudTemplate);
    if (!root) engine::Log::Error("BattleUiSetup: the battle HUD template is missing");
    return root;
}
