/*
 * Builds the game's root object in a fixed order, then switches scenes for it and takes its
 * systems down at disposal. The constructor seeds the random generator, creates the models and
 * holders, and registers the game systems after them, so what the accessors hand out exists before
 * a system's Init runs. Scene switches go through the owned scene record and then report a flow
 * event; the delayed variants look the root up again when their timer fires. Disposal unregisters
 * the systems by type, so the two lists of system types must be kept in step.
 */
#include "core/App.h"

#include "accounts/LocalUserData.h"
#include "accounts/LocalUserSystem.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "core/DialogManager.h"
#include "core/JobUtils.h"
#include "core/LDebug.h"
#include "core/SceneElementManager.h"
#include "engine/clock/Clock.h"
#include "engine/device/Device.h"
#include "engine/formats/StringFormat.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneManager.h"
#include "home/GuideUISystem.h"
#include "home/MissionSystem.h"
#include "home/ShopSystem.h"
#include "home/SoliderLevelSystem.h"
#include "home/TalentSystem.h"
#include "home/WeaponUnlockSystem.h"
#include "services/ADMudule.h"
#include "services/ADSystem.h"
#include "services/StaticModule.h"

App::App() {
    // The clock's millisecond, unless --seed fixed the generator: the start line
    // names the seed really in use.
    seed_ = engine::Random::Seed(engine::Clock::LocalNow().millisecond);
    Zorvik::SceneElementManager::Instance().Init();
    engine::Application::SetTargetFrameRate(60);
    // Must exist before RegisterSystems, which fills it through this pointer.
    systemGroup_ = std::make_unique<::SystemGroup>();
    model_ = std::make_unique<::AppModel>();
    currencyModel_ = std::make_unique<::AppCurrencyModel>();
    sceneManager_ = std::make_unique<::SceneManager>(engine::SceneManager::ActiveSceneName());
    localUser_ = std::make_unique<::LocalUserData>();
    gameStatic_ = std::make_unique<::GameStatic>();
    remoteConfig_ = std::make_unique<::AppRemoteConfig>();
    RegisterSystems();
    // Needs model_, which supplies the first-start date; on the day of the first start the logged
    // day is 0.
    LDebug::Log(engine::StringFormat("App instantiate. seed:{0},version:{1},day:{2}", seed_,
                                     engine::Device::AppVersion(), model_->GetNewPlayerDay()));
}

// Defined here, where LocalUserData is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
App::~App() = default;

void App::RegisterSystems() {
    // Each system's Init runs inside its registration, before the next one is made.
    systemGroup_->RegisterSystem(std::make_unique<InGameSystem>());
    systemGroup_->RegisterSystem(std::make_unique<ADSystem>());
    systemGroup_->RegisterSystem(std::make_unique<InGameGuideSystem>());
    systemGroup_->RegisterSystem(std::make_unique<LocalUserSystem>());
    systemGroup_->RegisterSystem(std::make_unique<SoliderLevelSystem>());
    systemGroup_->RegisterSystem(std::make_unique<TalentSystem>());
    systemGroup_->RegisterSystem(std::make_unique<MissionSystem>());
    systemGroup_->RegisterSystem(std::make_unique<ShopSystem>());
    systemGroup_->RegisterSystem(std::make_unique<GuideUISystem>());
    systemGroup_->RegisterSystem(std::make_unique<WeaponUnlockSystem>());
}

// Removal is by type, with no loop over the registry: a system added to RegisterSystems is not
// unregistered here unless it gets its own line.
void App::UnloadSystem() {
    systemGroup_->UnregisterSystem<InGameSystem>();
    systemGroup_->UnregisterSystem<ADSystem>();
    systemGroup_->UnregisterSystem<InGameGuideSystem>();
    systemGroup_->UnregisterSystem<LocalUserSystem>();
    systemGroup_->UnregisterSystem<SoliderLevelSystem>();
    systemGroup_->UnregisterSystem<TalentSystem>();
    systemGroup_->UnregisterSystem<MissionSystem>();
    systemGroup_->UnregisterSystem<ShopSystem>();
    systemGroup_->UnregisterSystem<GuideUISystem>();
    systemGroup_->UnregisterSystem<WeaponUnlockSystem>();
}

void App::OnDispose() {
    Zorvik::Utils::Singleton<App>::OnDispose();
    UnloadSystem();
    LDebug::Log("App destory.");
}

void App::EnterHome() {
    ADMudule::HideBanner();
    sceneManager_->LoadScene(::SceneManager::HomeScene, LoadSceneMode::Single);
    StaticModule::GameFlow_EnterHome();
}

void App::EnterGame() {
    sceneManager_->LoadScene(::SceneManager::GameStageScene, LoadSceneMode::Single);
    StaticModule::GameFlow_EnterGame();
    // Dialogs pooled in earlier scenes and not showing now are dropped.
    JobUtils::Delay(1.5f, [] {
        // The manager is looked up when the delay ends, not when it is set, and may be null by
        // then.
        if (auto* dialogs = Pellam::Dialog::DialogManager::Instance()) dialogs->ClearAllDialog();
    });
}

void App::EnterHomeWithChangeScene() {
    JobUtils::Delay(0.5f, [] { App::Instance().EnterHome(); });
}

void App::EnterGameWithChangeScene() {
    JobUtils::Delay(0.5f, [] { App::Instance().EnterGame(); });
}
