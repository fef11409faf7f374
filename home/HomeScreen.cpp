/*
 * Registers the templates of the home dialogs and views, then the scene whose builder instantiates
 * the views by their path. The scene check comes last, so a repeated call still passes through the
 * template registrations but leaves an existing scene alone.
 */
#include "home/HomeScreen.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "home/FunctionUnlockDialog.h"
#include "home/GuideUIDialog.h"
#include "home/HomePopups.h"
#include "home/HomeTemplates.h"
#include "home/MissionDialog.h"
#include "home/SettingDialog.h"
#include "home/StrengthenDialogs.h"

void HomeScreen::Register() {
    SettingDialog::RegisterTemplate();
    MissionDialog::RegisterTemplate();
    FunctionUnlockDescDialog::RegisterTemplate();
    GuideUIDialog::RegisterTemplate();
    FunctionUnlockDialog::RegisterTemplates();
    UpgradeAnimationDialog::RegisterTemplates();
    engine::Templates::RegisterIfMissing(ViewsTemplate, home_ui::BuildHomeViews);
    if (engine::SceneManager::HasScene(SceneName)) return;
    engine::SceneManager::Register(SceneName, [] { engine::Templates::Instantiate(ViewsTemplate); });
}
