/*
 * Starts the shell by setting the frame rate, keeping its object tree across scene loads and
 * having GameModeContainer create the object that holds the managers.
 */
#include "shell/AppManager.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"

namespace Quillet {

void AppManager::Start() {
    engine::Application::SetTargetFrameRate(60);
    // Climbs to the topmost parent, so the whole tree is kept and not this object alone.
    engine::GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    engine::SceneManager::DontDestroyOnLoad(root);
    if (GameModeContainer* container = GameModeContainer::Instance())
        container->InitGame();
    else
        engine::Log::Error("[Quillet.AppManager] the scene holds no GameModeContainer");
}

void AppManager::CloseUI(UIController* screen) {
    if (UIManager* manager = UIManager::Instance()) manager->ReleaseUI(screen, true);
}

void AppManager::ShowLoading(bool show) {
    if (engine::GameObject* overlay = loading.get()) overlay->SetActive(show);
}

void AppManager::PauseGame(bool pause) { engine::Time::SetTimeScale(pause ? 0.0f : 1.0f); }

void GameModeContainer::InitGame() { _managers = engine::GameObject::Create("Managers"); }

// Destroys the managers but keeps their "Managers" parent, so Manager() can still be used without
// another InitGame.
void GameModeContainer::Clean() {
    if (engine::GameObject* managers = _managers.get()) DeleteAllChild(managers->transform());
}

void GameModeContainer::DeleteAllChild(engine::Transform* container) {
    if (!container) return;
    // The children are collected first, so destroying one cannot shift the indices of those still
    // to be read.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < container->childCount(); ++i) children.push_back(container->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) engine::Object::Destroy(child);
}

}  // namespace Quillet
