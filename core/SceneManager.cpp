/*
 * Updates the process-wide scene names, then hands the load to the engine.
 */
#include "core/SceneManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

SceneManager::SceneManager(std::string currentSceneName) {
    CurrentScene = std::move(currentSceneName);
    PreviousScene.clear();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Must precede the next assignment: going from "Home" to "Game" leaves "Home" here.
    PreviousScene = CurrentScene;
    CurrentScene = std::string(name);
    if (mode != LoadSceneMode::Single)
        engine::Log::Warning("[SceneManager] additive loads are not supported; loading single: " + CurrentScene);
    engine::SceneManager::LoadScene(name);
}
