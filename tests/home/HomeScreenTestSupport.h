/*
 * Provides the fixture that runs the real home scene inside a test. SetUp clears the process-wide
 * singletons and table caches, points the resources at a copy and opens the display. A test then
 * sets progress and balances and calls LoadHome, which builds the App, the kit and the dialogs
 * before the scene that uses them. The small accessors look objects up again at each call, and
 * TearDown undoes the state that would otherwise reach the next test.
 */
#pragma once
// The home screen's tests: the shipped content copied into a private folder (so a
// test can replace one table), the kit objects a running game keeps across scenes
// (job runner, pools with the flight icons, toast, online-time manager, tracking),
// ad shows held open until the test finishes them, and the "Home" scene loaded.
#include <cstdio>
#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "battle/BattleNoticeDialogs.h"
#include "battle/ContentTables.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "core/DialogManager.h"
#include "core/GameConfig.h"
#include "core/GameTestSupport.h"
#include "core/JobManager.h"
#include "core/OnlineTimeManager.h"
#include "core/PoolManager.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/BattleMiddle.h"
#include "home/HomeBottomPanel.h"
#include "home/HomeScreen.h"
#include "home/HomeShopPanel.h"
#include "home/MiddleManger.h"
#include "home/MissionConfig.h"
#include "home/MissionSystem.h"
#include "home/ShopSystem.h"
#include "home/TalentConfig.h"
#include "services/IAD.h"
#include "services/TrackingManager.h"
#include "support/HeldAds.h"
#include "ui/AudioClipHelper.h"
#include "ui/AudioManager.h"
#include "ui/DialogTemplates.h"
#include "ui/FloatingWindow.h"
#include "ui/FlyObjectTemplates.h"
#include "ui/ItemFlyAnim.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationManager.h"

namespace home_screen_test {

class HomeScreenTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetSingletons();
        std::filesystem::copy(GEARFRONT_RESOURCES_DIR, dir_ / "res",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The path must change before ClearTables runs, so that the next read of a table comes
        // from the copy and not from what an earlier test cached.
        engine::Paths::SetResourcesDir(dir_ / "res");
        ClearTables();
        engine::Device::ClearOpenedUrls();
        auto held = std::make_unique<test_support::HeldAds>();
        // The pointer is taken before ownership moves to the delegate slot; it must not be used
        // once TearDown has replaced the delegate.
        ads = held.get();
        IADDelegate::SetDelegate(std::move(held));
        // The tests compare English texts, so the language is fixed rather than left to the
        // machine.
        LocalizationManager::Instance().SetLanguage("en");
        engine::Display::Open({});  // frames are drawn: canvases and layouts are placed
    }
    void TearDown() override {
        // Printed first, while the log lines of the failed test are still there.
        if (HasFailure())
            for (const auto& l : lines_) std::fprintf(stderr, "  log: %s\n", l.text.c_str());
        IADDelegate::SetDelegate(nullptr);
        // The scene goes before the display and the singletons, because its objects unsubscribe
        // and clean up while they are being destroyed.
        engine::SceneManager::UnloadAll();
        engine::Display::Close();
        GameTest::TearDown();
        ClearTables();
        // A tween left running would otherwise go on into the next test; the device profile below
        // is reset for the same reason.
        engine::Tweens::Clear();
        engine::DeviceProfile::Reset();
        ResetSingletons();
    }

    static void ResetSingletons() {
        MonoSingleton<JobManager>::ResetForNewRun();
        Pellam::Dialog::DialogManager::ResetForNewRun();
        PoolManager::ResetForNewRun();
        ItemFlyAnim::ResetForNewRun();
        FloatingWindow::ResetForNewRun();
        OnlineTimeManager::ResetForNewRun();
        AudioManager::ResetForNewRun();
        AudioClipHelper::ResetForNewRun();
        HomeBottomPanel::ResetForNewRun();
        MiddleManger::ResetForNewRun();
        BattleMiddle::ResetForNewRun();
        HomeShopPanel::ResetForNewRun();
        // Asking IsCreated first avoids creating the manager only to dispose of it.
        if (LocalizationManager::IsCreated()) LocalizationManager::Instance().Dispose();
    }
    // Tables are cached for the whole process. A test that replaces a table file after it has been
    // read must call this before loading the scene, or the old rows stay in use.
    static void ClearTables() {
        ClearAllTableCaches();
        MissionConfig::ClearCache();
        ShopDataConfig::ClearCache();
        TalentConfig::ClearCache();
        GameConfig::ClearCache();
        LocalizationConfig::ClearCache();
        engine::Resources::ClearCache();
    }

    // The objects the persistent kit object holds in the game, kept across scene loads.
    void StartKit() {
        engine::GameObject* kit = engine::GameObject::Create("Kit");
        // Inactive while it is put together, so the components wake together at SetActive(true),
        // when the pools already have their infos.
        kit->SetActive(false);
        kit->AddComponent<JobManager>();
        PoolManager* pools = kit->AddComponent<PoolManager>();
        // Must come before the loop, which loads the pool templates by name.
        FlyObjectTemplates::Register();
        std::vector<ObjectPoolInfo> infos;
        for (const char* id : {"InGameMoneyFlyObject", "SilverCoinFlyObject", "GreenCoinFlyObject", "GemFlyObject"})
            infos.push_back({id, engine::Templates::Load(std::string("Pools/") + id), 12});
        pools->SetPoolInfos(std::move(infos));
        kit->AddComponent<TrackingManager>();
        kit->AddComponent<OnlineTimeManager>();
        kit->SetActive(true);
        FloatingWindow::Create(kit);
        // Without this the scene load that follows in LoadHome would destroy the kit.
        engine::SceneManager::DontDestroyOnLoad(kit);
    }

    // Progress, tables and balances are set first; then this loads the scene.
    void LoadHome() {
        App::Instance();
        StartKit();
        DialogTemplates::RegisterCommonDialogs();
        BattleNoticeDialogs::Register();
        HomeScreen::Register();
        // A failed ASSERT leaves only this helper, not the test that called it, so Tabs() can
        // still be null afterwards.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(HomeScreen::SceneName));
        // This 0.1 s counts towards any delay a test measures, such as the half second before the
        // guide check.
        Run(0.1);
    }

    static InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
    static AppCurrencyModel& Money() { return App::Instance().CurrencyModel(); }
    // The chapter is written first, so listeners briefly see the new chapter with the old level:
    // going from 1-4 to 3-1 passes through 3-4.
    static void Progress(int chapter, int level) {
        Game().UnlockChapter.SetValue(chapter);
        Game().UnlockLevel.SetValue(level);
    }
    static HomeBottomPanel* Tabs() { return engine::FindObjectOfType<HomeBottomPanel>(true); }
    static MiddleManger* Bar() { return engine::FindObjectOfType<MiddleManger>(true); }
    static BattleMiddle* BattleTab() { return engine::FindObjectOfType<BattleMiddle>(true); }
    static HomeShopPanel* ShopTab() { return engine::FindObjectOfType<HomeShopPanel>(true); }
    static Pellam::Dialog::DialogManager& Dialogs() { return *Pellam::Dialog::DialogManager::Instance(); }
    // An empty handle counts as not shown, and so does an object that is on under a hidden parent.
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object.get() && object->activeInHierarchy();
    }
    // The marker text tells a missing Text component from one that is there but empty.
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text.get() ? text->text() : "<none>"; }
    // Flight icons in the air right now (on the flight layer).
    static int IconsInFlight() {
        ItemFlyAnim* anim = engine::FindObjectOfType<ItemFlyAnim>(true);
        // -1 and not 0, so a test that expects no icons fails when the flight layer itself is
        // missing.
        if (!anim || !anim->_coinParent.get()) return -1;
        int n = 0;
        engine::Transform* layer = anim->_coinParent->transform();
        for (int i = 0; i < layer->childCount(); ++i)
            if (layer->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    }
    static std::string ToastText() {
        FloatingWindow* toast = FloatingWindow::Instance();
        return toast && toast->IsShowing() && toast->_text.get() ? toast->_text->text() : "";
    }
    // The closing space ends the name, so a longer name that begins with the same letters is not
    // counted.
    int SourceReports(const std::string& from) const {
        return CountContaining("TrackSourceResourceEvent :  from : " + from + " ");
    }
    int SinkReports(const std::string& to) const { return CountContaining("TrackSinkResourceEvent :  to : " + to + " "); }

    test_support::HeldAds* ads = nullptr;
};

}  // namespace home_screen_test
