/*
 * Creates the objects that outlive scene loads, guarding against a second copy with the loaded
 * flag on the App root.
 */
#include "core/BasicCheck.h"

#include "core/App.h"
#include "core/BasicComponentTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

void BasicCheck::Awake() {
    App& app = App::Instance();
    if (app.IsBasicComponentLoaded) return;
    app.IsBasicComponentLoaded = true;
    BasicComponentTemplate::Instantiate();
    engine::GameObject* iap = engine::GameObject::Create("IAPManager");
    iap->AddComponent<IAPManager>();
    engine::SceneManager::DontDestroyOnLoad(iap);
}

void BasicComponent::Start() {
    App& app = App::Instance();
    // The component may sit below other objects, so the climb finds the topmost one and keeps the
    // whole tree.
    engine::GameObject* root = gameObject();
    while (root->parent() != nullptr) root = root->parent();
    engine::SceneManager::DontDestroyOnLoad(root);
    app.IsBasicComponentLoaded = true;
}
