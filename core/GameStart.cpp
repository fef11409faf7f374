#include "core/GameStart.h"

#include <string>

#include "core/App.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "services/OrvaneApp.h"

void InstallGameStartHooks() {
    engine::Application::AddBeforeFirstSceneHook([] {
        OrvaneWrapper::Initialize();
        // Kept for the process: the root is built once, in the first scene.
        engine::SceneManager::sceneLoaded().Listen([](const std::string&) {
            if (!App::IsCreated()) App::Instance();
        });
    });
}
