#include "battle/InGameSystem.h"
#include "core/GameTestSupport.h"
#include "engine/sdk/AdsStandIn.h"
#include "services/ADMudule.h"
#include "services/ADSystem.h"
#include "services/IAD.h"
#include "services/OrvaneApp.h"
#include "support/HeldAds.h"
#include "ui/FloatingWindow.h"

using namespace game_test;

// An ad back end whose shows, interstitials too, stay open until the test completes them.
using FakeAds = test_support::HeldAds;

class AdGate : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        IADDelegate::SetDelegate(std::move(fake));
    }
    void TearDown() override {
        IADDelegate::SetDelegate(nullptr);
        GameTest::TearDown();
        FloatingWindow::ResetForNewRun();
    }
    static void Progress(int chapter, int level) {
        auto& game = App::Instance().GetSystem<InGameSystem>();
        game.UnlockChapter.SetValue(chapter);
        game.UnlockLevel.SetValue(level);
    }
    static int Watched() { return App::Instance().GameStatic().SumWatchAD.Value(); }
    FakeAds* ads = nullptr;
};

TEST_F(AdGate, InterstitialNeedsChapterTwoLevelTwo) {
    struct Case {
        int chapter, level;
        bool shown;
    };
    const Case cases[] = {{1, 1, false}, {1, 5, false}, {2, 1, false}, {3, 1, false}, {2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
        App::Instance().GetSystem<ADSystem>().Init();  // a fresh run: no interstitial shown yet
        Progress(c.chapter, c.level);
        ads->interstitialShows = 0;
        std::vector<bool> results;
        ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { results.push_back(r); });
        EXPECT_EQ(ads->interstitialShows, c.shown ? 1 : 0);
        if (!c.shown) {
            EXPECT_EQ(results, std::vector<bool>{true});
        }
        ads->Finish(true);
    }
}

TEST_F(AdGate, InterstitialsStayThreeHundredSecondsApart) {
    Progress(2, 2);
    ADMudule::ShowInterstitialAds("complete_wave", nullptr);
    ads->Finish(true);
    EXPECT_EQ(ads->interstitialShows, 1);
    engine::Clock::Advance(299.0);
    bool result = false;
    ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { result = r; });
    EXPECT_EQ(ads->interstitialShows, 1);
    EXPECT_TRUE(result);  // refused: completes with true at once
    engine::Clock::Advance(1.0);
    ADMudule::ShowInterstitialAds("complete_wave", nullptr);
    EXPECT_EQ(ads->interstitialShows, 2);
}

TEST_F(AdGate, AdsRemovedStopBannerAndInterstitialsButNotRewarded) {
    Progress(2, 2);
    App::Instance().Model().SetAdRemoved();
    EXPECT_EQ(ads->banner, std::vector<std::string>{"hide"});
    ADMudule::ShowBanner();
    EXPECT_EQ(ads->banner, std::vector<std::string>{"hide"});
    bool result = false;
    ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { result = r; });
    EXPECT_TRUE(result);
    EXPECT_EQ(ads->interstitialShows, 0);
    ADMudule::ShowRewardedAd("FailRevive", nullptr);
    EXPECT_EQ(ads->rewardedShows, 1);
}

TEST_F(AdGate, OnlyAdsReallyWatchedAreCounted) {
    Progress(2, 2);
    struct Case {
        bool rewarded;  // rewarded or interstitial
        bool result;
        int counted;
    };
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 1}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rewarded ? "rewarded " : "interstitial ") + (c.result ? "watched" : "not watched"));
        App::Instance().GetSystem<ADSystem>().Init();
        const int before = Watched();
        std::vector<bool> results;
        auto done = [&](bool r) { results.push_back(r); };
        if (c.rewarded)
            ADMudule::ShowRewardedAd("WinDoubleClaim", done);
        else
            ADMudule::ShowInterstitialAds("complete_wave", done);
        ads->Finish(c.result);
        EXPECT_EQ(results, std::vector<bool>{c.result});
        EXPECT_EQ(Watched() - before, c.counted);
    }
    EXPECT_FALSE(ADMudule::IsRewardAdShowing);
}

TEST_F(AdGate, AnInterstitialThatFailedToShowNeitherCountsNorStartsTheSpacing) {
    Progress(2, 2);
    ADMudule::ShowInterstitialAds("complete_wave", nullptr);
    ads->Finish(false);
    engine::Clock::Advance(10.0);
    EXPECT_TRUE(App::Instance().GetSystem<ADSystem>().CanShowInter());
    EXPECT_EQ(Watched(), 0);
}

// The spacing runs on the monotonic clock: setting the device's clock forward does
// not open the gate early, and setting it back does not hold it shut.
TEST_F(AdGate, TheSpacingIgnoresChangesOfTheDeviceClock) {
    Progress(2, 2);
    ADMudule::ShowInterstitialAds("complete_wave", nullptr);
    ads->Finish(true);
    ADSystem& system = App::Instance().GetSystem<ADSystem>();
    engine::Clock::Jump(3600.0);
    EXPECT_FALSE(system.CanShowInter());
    engine::Clock::Advance(299.0);
    engine::Clock::Jump(-7200.0);
    EXPECT_FALSE(system.CanShowInter());
    engine::Clock::Advance(1.0);
    EXPECT_TRUE(system.CanShowInter());
}

TEST_F(AdGate, NoRewardedAdLoadedShowsTheToastAndNeverCompletes) {
    ads->rewardedReady = false;
    bool called = false;
    ADMudule::ShowRewardedAd("FailRevive", [&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(ads->rewardedShows, 0);
    EXPECT_EQ(CountContaining("c======== show reward : FailRevive"), 1);
    ASSERT_TRUE(FloatingWindow::IsInited());
    EXPECT_TRUE(FloatingWindow::Instance()->IsShowing());
}

// The installed back end over the kit's hub and the engine's ad stand-in.
class MediatedAds : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::AdsStandIn::Instance().Reset();
        OrvaneWrapper::Initialize();
        Run(0.2);  // the SDK starts and the first ads fill
    }
    void TearDown() override {
        engine::AdsStandIn::Instance().Reset();
        GameTest::TearDown();
    }
};

TEST_F(MediatedAds, RewardedAdCompletesOncePerShowAndCountsOnlyWhenWatched) {
    ASSERT_NE(OrvaneApp::Instance(), nullptr);
    ASSERT_TRUE(ADMudule::IsRewardedAdReady());
    std::vector<bool> results;
    ADMudule::ShowRewardedAd("FailRevive", [&](bool r) { results.push_back(r); });
    Run(0.2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(App::Instance().GameStatic().SumWatchAD.Value(), 1);

    ASSERT_TRUE(ADMudule::IsRewardedAdReady());  // requested again after the close
    engine::AdsStandIn::Instance().SetNextOutcome(engine::AdOutcomeKind::CloseEarly);
    ADMudule::ShowRewardedAd("WinDoubleClaim", [&](bool r) { results.push_back(r); });
    Run(0.2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(App::Instance().GameStatic().SumWatchAD.Value(), 1);
}

TEST_F(MediatedAds, SecondHubIsRefused) {
    OrvaneApp* hub = OrvaneApp::Instance();
    auto* other = engine::GameObject::Create("Other")->AddComponent<OrvaneApp>();
    other->Initialize();
    EXPECT_EQ(OrvaneApp::Instance(), hub);
    EXPECT_EQ(CountLines(engine::LogType::Error, "[OrvaneApp] Orvane instance is already created!"), 1);
}

TEST_F(MediatedAds, PauseNoticeIsRaisedOnlyWhenThePausedStateChanges) {
    std::vector<bool> notices;
    auto sub = OrvaneApp::Instance()->SubscribeAppPause([&](bool p) { notices.push_back(p); });
    engine::Application::SetPaused(true);
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    OrvaneApp::Instance()->UnSubscribeAppPause(sub);
    engine::Application::SetPaused(true);
    EXPECT_EQ(notices.size(), 2u);
}
