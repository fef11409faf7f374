#include "app/GameSetup.h"

#include <string>

#include "accounts/signin/SignInScene.h"
#include "battle/BattleWeaponSetup.h"
#include "battle/BattleUiSetup.h"
#include "battle/InGameManager.h"
#include "core/BootScene.h"
#include "home/HomeScreen.h"
#include "shell/ShellRuntimeTypes.h"
#include "core/GameStart.h"
#include "core/SceneManager.h"
#include "core/TimeKeepers.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/GameAudio.h"
#include "ui/UiRuntimeTypes.h"

using namespace engine;

namespace {

// A scene whose content comes later: a coloured screen with its name.
void RegisterPlaceholderScene(const std::string& name, Color background) {
    if (engine::SceneManager::HasScene(name)) return;
    engine::SceneManager::Register(name, [name, background] {
        Canvas* canvas = UiFactory::CreateCanvas(name + "Canvas", 0, 0.5f);
        RectTransform* back = UiFactory::CreateStretched("Background", canvas->gameObject());
        back->gameObject()->AddComponent<Image>()->SetColor(background);
        UiFactory::CreateText("SceneName", canvas->gameObject(), name, 96, {0, 0}, {900, 160},
                              TextAnchor::MiddleCenter, Color::White());
    });
}

}  // namespace

void RegisterGameScenes() {
    RegisterUiRuntimeTypes();
    RegisterShellRuntimeTypes();
    RegisterInGameScene();
    // The boot scene, the persistent kit template and the common dialogs.
    BootScene::Register();
    BattleUiSetup::Register();
    GameAudio::Register();           // music, effects, haptics on "BasicComponent"
    TimeKeepers::Register();         // online / offline time, daily refresh
    BattleWeaponSetup::Register();   // lane weapons, notices, leave dialog, tutorial, battle sounds
    HomeScreen::Register();
    VantID::SignInScene::Register();  // developer scene --scene SignIn
    RegisterPlaceholderScene(::SceneManager::HomeScene, Color{0.16f, 0.36f, 0.3f, 1.0f});
    RegisterPlaceholderScene(::SceneManager::GameStageScene, Color{0.3f, 0.22f, 0.16f, 1.0f});
}

void RegisterBeforeFirstSceneHooks() { InstallGameStartHooks(); }

std::string FirstSceneName() { return BootScene::Name; }
