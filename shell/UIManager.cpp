#include "shell/UIManager.h"

#include "engine/scene/SceneManager.h"

void UIManager::Awake() {
    if (engine::GameObject* root = gameObject()) {
        while (root->parent()) root = root->parent();
        engine::SceneManager::DontDestroyOnLoad(root);
    }
    instance_ = this;
}

void UIManager::OnDestroy() {
    if (instance_.SameAs(this)) instance_.Reset();
}
