#include "battle/InGameSystem.h"
#include "core/GameTestSupport.h"
#include "engine/sdk/AdsStandIn.h"
#include "core/DialogManager.h"
#include "engine/scene/GameObject.h"
#include "engine/device/StandInSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ADLoadingDialog.h"
#include "services/ADMudule.h"
#include "services/ADSystem.h"
#include "services/IAD.h"
#include "services/IADEditor.h"
#include "services/OrvaneApp.h"
#include "support/HeldAds.h"
#include "ui/FloatingWindow.h"

using namespace game_test;

// An ad back end whose shows, interstitials too, stay open until the test completes them.
using FakeAds = test_support::HeldAds;

// Puts the held back end in place for one test. The delegate takes ownership of it, and ads is a
// borrowed pointer that must not be used once TearDown has set the delegate to null.
class AdGate : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto fake = std::make_unique<FakeAds>();
        // Taken before the move, because fake is null afterwards.
        ads = fake.get();
        IADDelegate::SetDelegate(std::move(fake));
    }
    void TearDown() override {
        IADDelegate::SetDelegate(nullptr);
        GameTest::TearDown();
        // A test here can raise the toast, so its state is cleared to keep ToastUp-style checks of
        // the next test from seeing it.
        FloatingWindow::ResetForNewRun();
    }
    static void Progress(int chapter, int level) {
        auto& game = App::Instance().GetSystem<InGameSystem>();
        game.UnlockChapter.SetValue(chapter);
        game.UnlockLevel.SetValue(level);
    }
    // A running total over the test, not a count per ad, so a test with several shows has to
    // compare it with an earlier reading.
    static int Watched() { return App::Instance().GameStatic().SumWatchAD.Value(); }
    FakeAds* ads = nullptr;
};

TEST_F(AdGate, InterstitialNeedsChapterTwoLevelTwo) {
    struct Case {
        int chapter, level;
        bool shown;
    };
    // A high level in chapter 1 is not enough (1-5), and neither is a later chapter at level 1
    // (3-1). Of these rows, 2-2 alone lets the ad through.
    const Case cases[] = {{1, 1, false}, {1, 5, false}, {2, 1, false}, {3, 1, false}, {2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
        App::Instance().GetSystem<ADSystem>().Init();  // a fresh run: no interstitial shown yet
        Progress(c.chapter, c.level);
        ads->interstitialShows = 0;
        std::vector<bool> results;
        ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { results.push_back(r); });
        EXPECT_EQ(ads->interstitialShows, c.shown ? 1 : 0);
        // A refused interstitial still completes with true, so the caller can carry on. This is
        // checked before Finish, which proves that the answer came from the gate and not from the
        // back end.
        if (!c.shown) {
            EXPECT_EQ(results, std::vector<bool>{true});
        }
        // Ends an open show while results is still alive, since the callback holds a reference to
        // it.
        ads->Finish(true);
    }
}

TEST_F(AdGate, InterstitialsStayThreeHundredSecondsApart) {
    Progress(2, 2);
    ADMudule::ShowInterstitialAds("complete_wave", nullptr);
    ads->Finish(true);
    EXPECT_EQ(ads->interstitialShows, 1);
    // One second short of the limit. The next request is refused, and that refusal must not
    // restart the spacing, or the show at 300 s would fail too.
    engine::Clock::Advance(299.0);
    bool result = false;
    ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { result = r; });
    EXPECT_EQ(ads->interstitialShows, 1);
    EXPECT_TRUE(result);  // refused: completes with true at once
    // 299 + 1 = 300 s since the watched ad: the limit itself already opens the gate.
    engine::Clock::Advance(1.0);
    ADMudule::ShowInterstitialAds("complete_wave", nullptr);
    EXPECT_EQ(ads->interstitialShows, 2);
}

TEST_F(AdGate, AdsRemovedStopBannerAndInterstitialsButNotRewarded) {
    Progress(2, 2);
    App::Instance().Model().SetAdRemoved();
    // Marking the ads as removed sends one hide to the back end by itself. The list must still
    // hold that single entry after ShowBanner, so the request for a banner stops at the gate.
    EXPECT_EQ(ads->banner, std::vector<std::string>{"hide"});
    ADMudule::ShowBanner();
    EXPECT_EQ(ads->banner, std::vector<std::string>{"hide"});
    bool result = false;
    // Progress is at 2-2 and no interstitial has run, so the removal is the one thing that can
    // refuse this show. Like other refusals it completes with true.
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
    // The last column follows the result and not the kind of ad: a show that ends with false
    // leaves the total as it was.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 1}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rewarded ? "rewarded " : "interstitial ") + (c.result ? "watched" : "not watched"));
        // Clears the spacing between rows. Without it the watched interstitial of the third row
        // would make the gate refuse the fourth, which would then complete with true instead of
        // the expected false.
        App::Instance().GetSystem<ADSystem>().Init();
        // Read anew for each row, so that what earlier rows added to the total does not matter.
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
    // The flag must be down again after a rewarded ad that was watched as well as after one that
    // was not.
    EXPECT_FALSE(ADMudule::IsRewardAdShowing);
}

TEST_F(AdGate, AnInterstitialThatFailedToShowNeitherCountsNorStartsTheSpacing) {
    Progress(2, 2);
    ADMudule::ShowInterstitialAds("complete_wave", nullptr);
    ads->Finish(false);
    // Far less than 300 s, so the gate could not be open here if the failed show had started the
    // spacing.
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
    // Jump changes the device clock without letting time pass for the gate: an hour forward still
    // counts as 0 s of spacing.
    engine::Clock::Jump(3600.0);
    EXPECT_FALSE(system.CanShowInter());
    engine::Clock::Advance(299.0);
    engine::Clock::Jump(-7200.0);
    EXPECT_FALSE(system.CanShowInter());
    // The two jumps add up to an hour backwards, yet the gate opens as soon as the advances reach
    // 299 + 1 = 300 s.
    engine::Clock::Advance(1.0);
    EXPECT_TRUE(system.CanShowInter());
}

TEST_F(AdGate, NoRewardedAdLoadedShowsTheToastAndNeverCompletes) {
    ads->rewardedReady = false;
    bool called = false;
    ADMudule::ShowRewardedAd("FailRevive", [&](bool) { called = true; });
    // Unlike a refused interstitial, this request gets no callback at all, so a caller must not
    // wait for one before it lets the player go on.
    EXPECT_FALSE(called);
    EXPECT_EQ(ads->rewardedShows, 0);
    // The request is logged with its placement although no show reaches the back end.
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
    // Long enough for the ad to show, pay its reward, close and be replaced by a newly loaded one.
    Run(0.2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(App::Instance().GameStatic().SumWatchAD.Value(), 1);

    ASSERT_TRUE(ADMudule::IsRewardedAdReady());  // requested again after the close
    // Closing early still completes the show, but with false, and the total of watched ads stays
    // at 1.
    engine::AdsStandIn::Instance().SetNextOutcome(engine::AdOutcomeKind::CloseEarly);
    ADMudule::ShowRewardedAd("WinDoubleClaim", [&](bool r) { results.push_back(r); });
    Run(0.2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(App::Instance().GameStatic().SumWatchAD.Value(), 1);
}

TEST_F(MediatedAds, SecondHubIsRefused) {
    OrvaneApp* hub = OrvaneApp::Instance();
    // A second component can be created, but its Initialize leaves the static instance pointing at
    // the first hub and logs one error.
    auto* other = engine::GameObject::Create("Other")->AddComponent<OrvaneApp>();
    other->Initialize();
    EXPECT_EQ(OrvaneApp::Instance(), hub);
    EXPECT_EQ(CountLines(engine::LogType::Error, "[OrvaneApp] Orvane instance is already created!"), 1);
}

TEST_F(MediatedAds, PauseNoticeIsRaisedOnlyWhenThePausedStateChanges) {
    std::vector<bool> notices;
    auto sub = OrvaneApp::Instance()->SubscribeAppPause([&](bool p) { notices.push_back(p); });
    // Four changes give two notices. Pausing raises true; losing focus changes nothing, as the app
    // is already paused; regaining focus raises nothing, as it is still paused; resuming raises
    // false.
    engine::Application::SetPaused(true);
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    OrvaneApp::Instance()->UnSubscribeAppPause(sub);
    engine::Application::SetPaused(true);
    EXPECT_EQ(notices.size(), 2u);
}

// ---- the gate over the kit's ad manager, with its loading dialog ----

class MediatedGate : public MediatedAds {
protected:
    void SetUp() override {
        // Done before the base set-up starts the hub, so that no dialog of an earlier test is
        // still listed when the new run begins.
        Pellam::Dialog::DialogManager::ResetForNewRun();
        MediatedAds::SetUp();
        engine::StandIn::InstallFrameHook();
    }
    void TearDown() override {
        MediatedAds::TearDown();
        FloatingWindow::ResetForNewRun();
        Pellam::Dialog::DialogManager::ResetForNewRun();
    }
    static engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }
    static bool LoadingDialogUp() {
        return Pellam::Dialog::DialogManager::Instance()->IsActive<ADLoadingDialog>();
    }
    static void Progress(int chapter, int level) {
        auto& game = App::Instance().GetSystem<InGameSystem>();
        game.UnlockChapter.SetValue(chapter);
        game.UnlockLevel.SetValue(level);
    }
    static int Watched() { return App::Instance().GameStatic().SumWatchAD.Value(); }
    // IsInited is asked first, so the question does not reach Instance() while no toast has been
    // set up.
    static bool ToastUp() { return FloatingWindow::IsInited() && FloatingWindow::Instance()->IsShowing(); }
    // Counts the shows that reached the SDK, rewarded and interstitial together, from its log.
    // This is independent of what the gate told its callers, and it covers the whole test so far.
    int Shows(const std::string& placement) const {
        int n = 0;
        for (const auto& r : engine::StandIn::ReadJsonLines(dir_ / "data" / "sdk" / "ads.jsonl"))
            if ((r["name"] == "show_rewarded" || r["name"] == "show_interstitial") && r["params"]["placement"] == placement)
                ++n;
        return n;
    }
    // Shows a rewarded ad whose reload fails `failures` times: the next one is on its way.
    void UseTheRewardedAdWithFailingReloads(int failures) {
        engine::AdOutcome noFill;
        noFill.kind = engine::AdOutcomeKind::NoFill;
        noFill.format = engine::AdFormat::Rewarded;
        noFill.message = "No fill";
        // Queued while a loaded ad is waiting to be shown, so the failures fall on the reloads
        // that follow it.
        for (int i = 0; i < failures; ++i) Sdk().QueueOutcome(noFill);
        ADMudule::ShowRewardedAd("FailRevive", nullptr);
        Run(0.3);
        // Leaves the state the loading dialog depends on: no ad ready, but one being loaded. The
        // ad shown here was watched, so callers start with a total of 1.
        ASSERT_FALSE(ADMudule::IsRewardedAdReady());
        ASSERT_TRUE(IADDelegate::IsRewardedAdLoading());
    }
};

TEST_F(MediatedGate, ARewardedAdStillLoadingIsWaitedForWithTheLoadingDialog) {
    UseTheRewardedAdWithFailingReloads(1);  // the next fill comes 2 s later
    std::vector<bool> results;
    ADMudule::ShowRewardedAd("WinDoubleClaim", [&](bool r) { results.push_back(r); });
    EXPECT_TRUE(LoadingDialogUp());
    EXPECT_FALSE(ADMudule::IsRewardAdShowing);
    // The retry is due 2 s after the failed reload, so at this point the dialog is still waiting
    // and nothing has been shown for the new placement.
    Run(1.0);
    EXPECT_TRUE(LoadingDialogUp());
    EXPECT_EQ(Shows("WinDoubleClaim"), 0);
    Run(2.0);
    EXPECT_FALSE(LoadingDialogUp());
    EXPECT_EQ(Shows("WinDoubleClaim"), 1);
    EXPECT_EQ(results, std::vector<bool>{true});
    // One from the helper's ad and one from the ad that was waited for.
    EXPECT_EQ(Watched(), 2);
    EXPECT_FALSE(ToastUp());
}

TEST_F(MediatedGate, TheLoadingDialogGivesUpWithTheToastAndNoCompletion) {
    // Retries fall about 2 s and 2 + 4 = 6 s after the first failure, and both fail. The third
    // would come at 14 s, after the dialog has given up at about 9.75 s.
    UseTheRewardedAdWithFailingReloads(10);  // 2, 4, 8 s ... no ad within the dialog's time
    bool completed = false;
    ADMudule::ShowRewardedAd("FailRevive", [&](bool) { completed = true; });
    EXPECT_TRUE(LoadingDialogUp());
    Run(9.0);
    EXPECT_TRUE(LoadingDialogUp());
    EXPECT_FALSE(ToastUp());
    Run(1.5);  // the bar is full at about 9.75 s
    EXPECT_FALSE(LoadingDialogUp());
    EXPECT_TRUE(ToastUp());
    // Giving up behaves like having no ad at all: the toast appears and the callback is not run.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(ADMudule::IsRewardAdShowing);
}

TEST_F(MediatedGate, InterstitialsGoThroughTheKitAndOnlyAWatchedOneCountsAndSpaces) {
    Progress(2, 2);
    std::vector<bool> results;
    ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { results.push_back(r); });
    Run(0.3);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Shows("complete_wave"), 1);
    EXPECT_EQ(Watched(), 1);
    ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { results.push_back(r); });  // 300 s not over
    // Checked before any frame runs, so the second true can only be the immediate answer of the
    // refused request.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    Run(0.3);
    EXPECT_EQ(Shows("complete_wave"), 1);

    // Without this the spacing of the first ad would refuse the next show, and the display failure
    // would never be reached.
    App::Instance().GetSystem<ADSystem>().Init();  // as at the start of a run
    Sdk().SetNextOutcome(engine::AdOutcomeKind::DisplayFail);
    ADMudule::ShowInterstitialAds("complete_wave", [&](bool r) { results.push_back(r); });
    Run(0.3);
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Watched(), 1);
    EXPECT_TRUE(App::Instance().GetSystem<ADSystem>().CanShowInter());
}

TEST_F(MediatedGate, TheLoadingDialogFillsItsBarAndClosesItself) {
    // The limits 4, 7 and 10 still belong to the faster band: 4 gives 0.17, while 4.01 already
    // gives 0.07.
    const std::pair<float, float> speeds[] = {{0, 0.17f}, {4, 0.17f}, {4.01f, 0.07f}, {7, 0.07f},
                                              {7.5f, 0.04f}, {10, 0.04f}, {10.5f, 0.01f}};
    for (const auto& [t, speed] : speeds) EXPECT_FLOAT_EQ(ADLoadingDialog::GetProgressSpeed(t), speed) << t;
    ADLoadingDialog::RegisterTemplate();
    ADLoadingDialog* dialog = Pellam::Dialog::DialogManager::Instance()->GetDialog<ADLoadingDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Activate();
    Run(1.0);
    ASSERT_NE(dialog->loadingText.get(), nullptr);
    EXPECT_EQ(dialog->loadingText->text(), "Loading..");  // a dot every 30 frames
    Run(3.0);
    // Four seconds at 0.17 give 0.68. Three more at 0.07 add 0.21, which makes the 0.89 checked
    // below. The remaining 0.11 at 0.04 takes 2.75 s, hence the 9.75 s.
    EXPECT_NEAR(dialog->progressValue, 0.68f, 0.01f);
    Run(3.0);
    EXPECT_NEAR(dialog->progressValue, 0.89f, 0.01f);
    EXPECT_TRUE(dialog->IsListed());
    Run(2.8);  // full at about 9.75 s, closed on the next frame
    // The total is now 9.8 s. Both states are accepted, because the dialog may still be playing
    // its hide animation or may already have left the list.
    EXPECT_TRUE(dialog->IsClosing() || !dialog->IsListed());
    Run(0.6);  // its hide animation, when it has one
    EXPECT_FALSE(dialog->IsListed());
    EXPECT_FALSE(dialog->showAnim);
    // The same object is used again, so the text and the full bar of the last showing have to be
    // cleared by Activate.
    dialog->Activate();  // a new showing starts from the bare text and an empty bar
    EXPECT_EQ(dialog->loadingText->text(), "Loading");
    EXPECT_FLOAT_EQ(dialog->progressValue, 0.0f);
}

TEST(AdBackEnds, TheBackEndsWithoutAdsAnswerAsTheirKindsDo) {
    NullableADDelegate none;
    std::vector<bool> results;
    none.ShowInterstitialAds("x", [&](bool r) { results.push_back(r); });
    none.ShowRewardedAd("x", [&](bool r) { results.push_back(r); });
    none.ShowRewardedAd("x", nullptr);
    // Two shows with a callback give two immediate trues, and the null callback is accepted
    // without effect.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_TRUE(none.IsInterstitialReady());
    EXPECT_TRUE(none.IsRewardedAdReady());
    none.ShowBanner();
    EXPECT_FALSE(none.IsBannerShowing());
    EXPECT_FALSE(none.IsMRecShowing());
}

// Adds nothing to GameTest except a suite name of its own.
class EditorAds : public GameTest {};

TEST_F(EditorAds, TheDevelopmentBackEndKeepsItsFlagsAndItsShowsNeverComplete) {
    EditorADDelegate editor;
    editor.ShowBanner();
    EXPECT_TRUE(editor.IsBannerShowing());
    // The manager exists by now although the test has not created one itself.
    EXPECT_TRUE(EditorADManager::IsInited());
    editor.HideBanner();
    EXPECT_FALSE(editor.IsBannerShowing());
    editor.ShowMRec();
    EXPECT_TRUE(editor.IsMRecShowing());
    editor.HideMRec();
    EXPECT_FALSE(editor.IsMRecShowing());
    EXPECT_EQ(CountContaining("Show MRec"), 1);
    EXPECT_EQ(CountContaining("Hide MRec"), 1);
    bool called = false;
    editor.ShowInterstitialAds("x", [&](bool) { called = true; });
    editor.ShowRewardedAd("x", [&](bool) { called = true; });
    // Gives a delayed completion time to arrive; none does, and both kinds of ad still answer that
    // they are ready.
    Run(0.5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(editor.IsInterstitialReady());
    EXPECT_TRUE(editor.IsRewardedAdReady());
}

TEST_F(EditorAds, TheDevelopmentManagersButtonsCloseItsPanels) {
    engine::GameObject* root = engine::GameObject::Create("EditorAds");
    // Kept inactive so that the manager is not enabled before its buttons and panels are assigned.
    // The activation further down is what connects the clicks.
    root->SetActive(false);
    auto* manager = root->AddComponent<EditorADManager>();
    engine::GameObject* interstitial = engine::GameObject::Create("Interstitial", root);
    engine::GameObject* rewarded = engine::GameObject::Create("Rewarded", root);
    auto button = [&](const char* name) {
        return engine::GameObject::Create(name, root)->AddComponent<engine::Button>();
    };
    manager->btnCloseInterstitial = button("CloseInterstitial");
    manager->btnCloseRewarded = button("CloseRewarded");
    manager->btnCloseAndGetRewarded = button("CloseAndGet");
    manager->interstitialPanel = interstitial;
    manager->rewardedPanel = rewarded;
    std::vector<std::string> seen;
    manager->onPlayInterstitialCompleted = [&] { seen.push_back("interstitial"); };
    manager->onPlayRewardedCompleted = [&](bool r) { seen.push_back(r ? "rewarded" : "not rewarded"); };
    root->SetActive(true);
    manager->btnCloseInterstitial->onClick.Invoke();
    manager->btnCloseRewarded->onClick.Invoke();
    // The plain close button has just hidden this panel. It is opened again to show that the other
    // button closes it too.
    rewarded->SetActive(true);
    manager->btnCloseAndGetRewarded->onClick.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"interstitial", "not rewarded", "rewarded"}));
    EXPECT_FALSE(interstitial->activeSelf());
    EXPECT_FALSE(rewarded->activeSelf());
    root->SetActive(false);  // unwired while disabled
    root->SetActive(true);
    // Three entries plus this click make 4. If disabling had left the old handler connected, the
    // click would be recorded twice and the size would be 5.
    manager->btnCloseInterstitial->onClick.Invoke();
    EXPECT_EQ(seen.size(), 4u);
}
