#pragma once
// The process-wide root of the game's logic: owns the player models, the scene
// record and the registry of game systems. Built on the first App::Instance() and
// kept for the whole process.
//
// Nothing the constructor runs (the models' constructors, every system's
// constructor and Init) may ask for App::Instance(): such a call is refused with a
// logged error and an exception (see Zorvik::Utils::Singleton).
#include <memory>

#include "core/AppCurrencyModel.h"
#include "core/AppModel.h"
#include "core/AppRemoteConfig.h"
#include "core/GameStatic.h"
#include "core/SceneManager.h"
#include "core/Singleton.h"
#include "core/SystemGroup.h"

class LocalUserData;

class App final : public Zorvik::Utils::Singleton<App> {
    friend class Zorvik::Utils::Singleton<App>;

public:
    ~App() override;

    ::AppModel& Model() const { return *model_; }
    ::AppCurrencyModel& CurrencyModel() const { return *currencyModel_; }
    ::SceneManager& SceneManager() const { return *sceneManager_; }
    ::SystemGroup& SystemGroup() const { return *systemGroup_; }
    ::LocalUserData& LocalUser() const { return *localUser_; }
    ::GameStatic& GameStatic() const { return *gameStatic_; }
    ::AppRemoteConfig& RemoteConfig() const { return *remoteConfig_; }
    // True once the persistent "BasicComponent" object has started.
    bool IsBasicComponentLoaded = false;
    // The seed the random generator was given at start.
    int Seed() const { return seed_; }

    // The system registered under T; std::out_of_range for a type never registered.
    template <class T>
    T& GetSystem() const {
        return systemGroup_->GetSystem<T>();
    }

    // Hides the banner, loads "Home", reports the enter-home flow event.
    void EnterHome();
    // Loads "Game", reports the enter-game flow event.
    void EnterGame();
    // The same switches 0.5 s of scaled time later.
    void EnterHomeWithChangeScene();
    void EnterGameWithChangeScene();
    void InitCreateInstance() {}

protected:
    // Unregisters the ten systems in registration order, then logs "App destory.".
    void OnDispose() override;

private:
    App();
    void RegisterSystems();
    void UnloadSystem();

    int seed_ = 0;
    std::unique_ptr<::SystemGroup> systemGroup_;
    std::unique_ptr<::AppModel> model_;
    std::unique_ptr<::AppCurrencyModel> currencyModel_;
    std::unique_ptr<::SceneManager> sceneManager_;
    std::unique_ptr<::LocalUserData> localUser_;
    std::unique_ptr<::GameStatic> gameStatic_;
    std::unique_ptr<::AppRemoteConfig> remoteConfig_;
};
