#pragma once
// The shell's application object and its small container services. AppManager
// keeps its object across scene loads once it starts and opens the shell's
// screens on the screen manager: feature screens go to layer 0 (Default) by
// names under "Quillet/", overlays to layer 3.
#include <string>

#include "core/SingletonMono.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "shell/Constants.h"
#include "shell/UIManager.h"

namespace Quillet {

class AppManager : public CustomUtils::SingletonMono<AppManager> {
    GF_COMPONENT(AppManager, "Quillet.AppManager")
public:
    // The scene's loading overlay.
    engine::Handle<engine::GameObject> loading;

    template <class T>
    static T* ShowUI(const std::string& uiPath, int layer) { return ShowUI<T>(uiPath, false, layer); }
    template <class T>
    static T* ShowUI(const std::string& uiPath, bool overlay, int layer) {
        UIManager* manager = UIManager::Instance();
        if (!manager) {
            engine::Log::Error("[Quillet.AppManager] no screen manager to show " + uiPath);
            return nullptr;
        }
        return manager->ShowUIOnTop<T>(uiPath, overlay, layer);
    }
    template <class T>
    static T* ShowSafeTopUI(const std::string& uiPath, bool overlay = false) {
        return ShowUI<T>(uiPath, overlay, C::CanvasLayer::Default);
    }
    template <class T>
    static T* ShowSafeOverlayUI(const std::string& uiPath, bool overlay = false) {
        return ShowUI<T>(uiPath, overlay, C::CanvasLayer::Overlay);
    }
    // Releases a shown screen with destruction, as the shell's screens close.
    static void CloseUI(UIController* screen);

    void ShowLoading(bool show);
    // Time scale 0 while paused, else 1.
    static void PauseGame(bool pause);

protected:
    // Frame-rate target 60, kept across scene loads, the game-mode container made ready.
    void Start() override;
};

// Holds the object under which a game mode puts its managers.
class GameModeContainer : public CustomUtils::SingletonMono<GameModeContainer> {
    GF_COMPONENT(GameModeContainer, "Quillet.GameModeContainer")
public:
    engine::GameObject* Manager() const { return _managers.get(); }
    // Makes a new empty "Managers" object and keeps it (an earlier one is forgotten).
    void InitGame();
    void Clean();
    // Destroys every child of the container.
    static void DeleteAllChild(engine::Transform* container);

private:
    engine::Handle<engine::GameObject> _managers;
};

class SaveDataManager : public CustomUtils::SingletonMono<SaveDataManager> {
    GF_COMPONENT(SaveDataManager, "Quillet.SaveDataManager")
public:
    int Coin = 0;
    void SaveData() {}
    void LoadData() {}
};

}  // namespace Quillet
