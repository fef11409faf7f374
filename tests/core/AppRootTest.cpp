/*
 * Tests the application root: how it registers its systems, builds and disposes itself, records
 * scene switches and counts a new player's launches. App::Instance() builds the root on first
 * access, so whatever a test wants to influence, such as a fixed seed, has to be set before that
 * call. Simulated time moves through Run() and engine::Clock, and results are read back from the
 * log, the saved preferences and the event sink. Plain SceneManager is the game's record of the
 * current and previous scene, while engine::SceneManager does the loading.
 */
#include <typeindex>

#include "accounts/LocalUserSystem.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "core/GameTestSupport.h"
#include "engine/device/Device.h"
#include "engine/formats/StringFormat.h"
#include "engine/runtime/Random.h"
#include "home/GuideUISystem.h"
#include "home/MissionSystem.h"
#include "home/ShopSystem.h"
#include "home/SoliderLevelSystem.h"
#include "home/TalentSystem.h"
#include "home/WeaponUnlockSystem.h"
#include "services/ADSystem.h"
#include "services/IAD.h"

using namespace game_test;

namespace {

// Counts the calls it gets. The tag tells two objects of this one type apart, which the registry
// by itself cannot do, as it looks systems up by type.
struct ProbeSystem final : PelSystem {
    explicit ProbeSystem(int tag) : tag(tag) {}
    int tag;
    int inits = 0;
    int destroys = 0;
    void Init() override { ++inits; }
    void Destroy() override { ++destroys; }
};

// Records banner calls together with the scene the record held at that moment.
class RecordingAds final : public IAD {
public:
    // Not owned: the vector must live as long as this object can still be called.
    std::vector<std::string>* calls;
    explicit RecordingAds(std::vector<std::string>* c) : calls(c) {}
    void ShowBanner() override { calls->push_back("show@" + SceneManager::CurrentScene); }
    void HideBanner() override { calls->push_back("hide@" + SceneManager::CurrentScene); }
    bool IsBannerShowing() override { return false; }
    // Answers at once with success, so a caller that waits for the callback is not left hanging.
    void ShowInterstitialAds(const std::string&, ADCallback cb) override { cb(true); }
    void ShowRewardedAd(const std::string&, ADCallback cb) override { cb(true); }
    bool IsInterstitialReady() override { return false; }
    bool IsRewardedAdReady() override { return false; }
    void ShowMRec() override {}
    void HideMRec() override {}
    bool IsMRecShowing() override { return false; }
};

}  // namespace

class SystemRegistry : public GameTest {};

TEST_F(SystemRegistry, SecondRegistrationOfATypeIsRefusedAndGetsNoInit) {
    SystemGroup group;
    auto first = std::make_unique<ProbeSystem>(1);
    auto second = std::make_unique<ProbeSystem>(2);
    // The raw pointers are taken before the moves, which empty the unique_ptrs. After the refusal
    // the second one points at a destroyed object and must not be read; kept stays good until the
    // system is unregistered.
    ProbeSystem* kept = first.get();
    ProbeSystem* refused = second.get();
    group.RegisterSystem(std::move(first));
    EXPECT_EQ(kept->inits, 1);
    group.RegisterSystem(std::move(second));  // refused: destroyed with its owner
    EXPECT_EQ(&group.GetSystem<ProbeSystem>(), kept);
    EXPECT_EQ(group.Count(), 1);
    // The count must be exactly 1: the first registration logs no such error, the second logs one.
    EXPECT_EQ(CountLines(engine::LogType::Error, "System already registered: " + TypeFullName<ProbeSystem>()), 1);
    (void)refused;

    group.UnregisterSystem<ProbeSystem>();
    EXPECT_FALSE(group.HasSystem<ProbeSystem>());
    group.UnregisterSystem<ProbeSystem>();  // absent: nothing
    // Looking up an absent system throws, whereas removing an absent one does nothing.
    EXPECT_THROW(group.GetSystem<ProbeSystem>(), std::out_of_range);
}

class AppRoot : public GameTest {};

TEST_F(AppRoot, FirstAccessBuildsOneRootWithTheTenSystemsInOrder) {
    App& app = App::Instance();
    EXPECT_EQ(&App::Instance(), &app);
    // The list fixes the order as well as the set, so a system that is added or moved in the root
    // must be changed here too.
    const std::vector<std::type_index> expected = {
        typeid(InGameSystem),       typeid(ADSystem),     typeid(InGameGuideSystem), typeid(LocalUserSystem),
        typeid(SoliderLevelSystem), typeid(TalentSystem), typeid(MissionSystem),     typeid(ShopSystem),
        typeid(GuideUISystem),      typeid(WeaponUnlockSystem)};
    EXPECT_EQ(app.SystemGroup().Order(), expected);
    // Each Init ran inside its registration.
    EXPECT_EQ(app.GetSystem<SoliderLevelSystem>().soliderLevelModels.size(), 3u);
    EXPECT_EQ(app.GetSystem<TalentSystem>().Model().DamageBuff.Value(), 0);
    EXPECT_EQ(app.GetSystem<GuideUISystem>().GuideID().Value(), 1);
    EXPECT_EQ(app.GetSystem<WeaponUnlockSystem>().Model().Weapon1Unlock.Value(), false);
    EXPECT_THROW(app.GetSystem<ProbeSystem>(), std::out_of_range);
}

TEST_F(AppRoot, BuildingTheRootNeverReachesBackIntoIt) {
    // Every model constructor and system Init runs inside the root's construction;
    // a call back into App::Instance there would be refused with an error.
    EXPECT_NO_THROW(App::Instance());
    EXPECT_EQ(CountContaining("Re-entrant"), 0);
    // Broader than the line before: any error logged during construction fails the test, whatever
    // its text.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AppRoot, LogsItsStartLineThroughTheTaggedLogger) {
    App& app = App::Instance();
    // Without a fixed seed the value lies in 0 to 999. The test reads it back from the root,
    // because the log line must carry the same number.
    EXPECT_GE(app.Seed(), 0);
    EXPECT_LT(app.Seed(), 1000);
    const std::string line = engine::StringFormat("<color=00FF2FF>Pellam:</color> App instantiate. seed:{0},version:{1},day:0",
                                                  app.Seed(), engine::Device::AppVersion());
    EXPECT_EQ(CountLines(engine::LogType::Log, line), 1);
}

TEST_F(AppRoot, StartLineNamesTheFixedSeedWhenOneIsGiven) {
    // Must come before the first access, since the seed is chosen while the root is built. It is
    // cleared right afterwards so that later tests draw their own, and the root keeps 4242. That
    // number is above 999, so an ordinary draw could not produce it.
    engine::Random::FixSeed(4242);  // --seed 4242
    App& app = App::Instance();
    engine::Random::ClearFixedSeed();
    EXPECT_EQ(app.Seed(), 4242);
    // The comma closes the number, so a longer seed that merely starts with 4242 would not match.
    EXPECT_EQ(CountContaining("App instantiate. seed:4242,"), 1);
}

TEST_F(AppRoot, SceneRecordFollowsTheSwitches) {
    // Empty loaders are enough, as the test looks at the record of the switches and not at what a
    // scene contains.
    engine::SceneManager::Register("Home", [] {});
    engine::SceneManager::Register("Game", [] {});
    App& app = App::Instance();
    EXPECT_EQ(SceneManager::CurrentScene, "Loading");
    EXPECT_EQ(SceneManager::PreviousScene, "");
    app.EnterGame();
    app.EnterHome();
    // From Loading the switches go to Game and then to Home, so the previous scene is Game and no
    // longer Loading.
    EXPECT_EQ(SceneManager::PreviousScene, "Game");
    EXPECT_EQ(SceneManager::CurrentScene, "Home");
    EXPECT_TRUE(app.SceneManager().IsHomeScene());
    // Flow events go out once per installation.
    app.EnterGame();
    // EnterGame() has run twice by now, yet the event was sent once. The stored key is what
    // carries this beyond the running process.
    EXPECT_EQ(sink_->Count("GameFlow_EnterGame"), 1);
    EXPECT_EQ(sink_->Count("GameFlow_EnterHome"), 1);
    EXPECT_TRUE(engine::Prefs::HasKey("GameFlow_EnterHome_StaticModule_GameFlowKey"));
    // The record changes at once, but the engine's active scene is asked for after some time has
    // run, which gives the requested load a chance to happen.
    Run(0.1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
}

TEST_F(AppRoot, EnterHomeHidesTheBannerBeforeTheSceneLoad) {
    std::vector<std::string> calls;
    // The delegate owns the recorder, and the recorder points at the local vector. Setting the
    // delegate back to nullptr before the test ends keeps it from writing to a vector that is
    // gone.
    IADDelegate::SetDelegate(std::make_unique<RecordingAds>(&calls));
    engine::SceneManager::Register("Home", [] {});
    App::Instance().EnterHome();
    IADDelegate::SetDelegate(nullptr);
    // "hide@Loading" proves the order: had the scene been switched first, the entry would read
    // "hide@Home". Comparing the whole list also shows that no other banner call was made.
    EXPECT_EQ(calls, std::vector<std::string>{"hide@Loading"});
}

TEST_F(AppRoot, DisposeUnregistersTheSystemsAndTheNextAccessBuildsAnew) {
    App::Instance().Dispose();
    EXPECT_FALSE(App::IsCreated());
    EXPECT_EQ(CountLines(engine::LogType::Log, "<color=00FF2FF>Pellam:</color> App destory."), 1);
    // Asking for the root after Dispose() builds a full new one, so code that merely wants to know
    // whether it exists must use IsCreated().
    App& again = App::Instance();
    EXPECT_EQ(again.SystemGroup().Count(), 10);
}

class NewPlayerCheck : public GameTest {};

TEST_F(NewPlayerCheck, CountsLaunchesOfTheFirstDayTwoSecondsAfterStart) {
    const std::string key = "PersistenceData_System.Int32_AppModel_NewPlayerOpenAppCount";
    App::Instance();
    // The check is due 2 seconds after the start: at 1.9 nothing is stored yet, and 0.2 later, at
    // 2.1, the count is 1.
    Run(1.9);
    EXPECT_FALSE(engine::Prefs::HasKey(key));
    Run(0.2);
    EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1);
    EXPECT_EQ(sink_->events, (std::vector<std::string>{"NewPlayerOpenApp:count=1",
                                                       "NewPlayer:version=" + engine::Device::AppVersion()}));

    // A second launch on the same calendar day.
    DisposeApp();
    // The root is disposed first so that the next access counts as a new launch. The clock goes
    // from 10:00 to 18:00, still the same day, and the count rises to 2.
    engine::Clock::Advance(8 * 3600.0);  // 18:00
    App::Instance();
    Run(2.1);
    EXPECT_EQ(engine::Prefs::GetInt(key, 0), 2);

    // The next day counts nothing and reports nothing.
    DisposeApp();
    engine::Clock::Advance(6.5 * 3600.0);  // 00:30 next day
    // Emptied so that the events of the first two launches do not hide whether the third one sends
    // any.
    sink_->events.clear();
    App::Instance();
    Run(2.5);
    EXPECT_EQ(engine::Prefs::GetInt(key, 0), 2);
    EXPECT_TRUE(sink_->events.empty());
}

TEST_F(NewPlayerCheck, DisposedRootsCheckIsDropped) {
    App::Instance();
    DisposeApp();
    // Runs past the 2 seconds at which the disposed root's check was due. No key may appear, and
    // the wait must not bring a new root into being either.
    Run(2.5);
    EXPECT_FALSE(engine::Prefs::HasKey("PersistenceData_System.Int32_AppModel_NewPlayerOpenAppCount"));
    EXPECT_FALSE(App::IsCreated());
}
