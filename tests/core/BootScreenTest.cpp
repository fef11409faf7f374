// The boot scene as a player meets it: the persistent objects made once, the
// network check with its retry dialog, the loading bar, the completion report,
// the fade and the first scene chosen by the first-level tutorial.
#include <gtest/gtest.h>

#include <string>

#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "core/BasicCheck.h"
#include "core/BasicComponentTemplate.h"
#include "core/BootScene.h"
#include "core/DialogManager.h"
#include "core/GameTestSupport.h"
#include "core/JobManager.h"
#include "core/Loading.h"
#include "core/LoadingScenePage.h"
#include "core/PoolManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/FloatingWindow.h"
#include "ui/LocalizationManager.h"
#include "ui/ProgressBarFilled.h"
#include "ui/TransitionManager.h"
#include "ui/YesNoDialog.h"

using Pellam::Dialog::DialogManager;

namespace {

// Runs the real boot scene on top of the shared game fixture. Home and Game are registered as
// empty scenes, so a test can tell which one the boot chose by the active scene name alone.
class BootTest : public game_test::GameTest {
protected:
    // The base set-up has to run first, because the boot scene registered here replaces the empty
    // one that it put under the same name. The network starts online; the offline tests switch it
    // off themselves before they call Boot.
    void SetUp() override {
        GameTest::SetUp();
        ResetSingletons();
        BasicComponentTemplate::ClearParts();
        BootScene::Register();
        engine::SceneManager::Register(BootScene::Name, BootScene::Build);  // over the fixture's empty one
        engine::SceneManager::Register("Home", [] {});
        engine::SceneManager::Register("Game", [] {});
        engine::Device::SetOnline(true);
    }
    // The online state is put back first, so a test that went offline does not leave the device
    // that way for the next one.
    void TearDown() override {
        engine::Device::SetOnline(true);
        GameTest::TearDown();
        BasicComponentTemplate::ClearParts();
        ResetSingletons();
    }
    // These objects outlive a scene load, so they are forgotten both before and after a test.
    // Without that, a second test would meet the first one's managers instead of seeing the boot
    // make its own.
    static void ResetSingletons() {
        MonoSingleton<JobManager>::ResetForNewRun();
        MonoSingleton<PoolManager>::ResetForNewRun();
        MonoSingleton<DialogManager>::ResetForNewRun();
        MonoSingleton<TransitionManager>::ResetForNewRun();
        MonoSingleton<FloatingWindow>::ResetForNewRun();
        MonoSingleton<Loading>::ResetForNewRun();
        MonoSingleton<IAPManager>::ResetForNewRun();
    }

    static void Boot() { ASSERT_TRUE(engine::SceneManager::LoadSceneNow(BootScene::Name)); }
    static Loading* Screen() { return engine::FindObjectOfType<Loading>(); }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    // Walks components, not objects, so an object holding several components would come up several
    // times. It is counted just at the component that GetComponent<engine::Component>() hands
    // back, which gives one hit per object.
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (engine::Component* c : engine::detail::LoadedComponents(true))
            n += c->gameObject()->name() == name && c->gameObject()->GetComponent<engine::Component>() == c;
        return n;
    }
    // Asks ContainDialog first because GetDialog loads a dialog that is not there yet. The query
    // therefore leaves the dialog pool as it was and gives null when the network dialog has not
    // been made.
    static YesNoDialog* NetworkDialog() {
        DialogManager* manager = DialogManager::Instance();
        return manager && manager->ContainDialog("YesNoDialog") ? manager->GetDialog<YesNoDialog>() : nullptr;
    }
    // A dialog that is hiding stays active until its animation ends, so being active is not
    // enough: one that is closing counts as gone.
    static bool DialogShown() {
        YesNoDialog* d = NetworkDialog();
        return d && d->gameObject()->activeSelf() && !d->IsClosing();
    }
    int LoadingCompletedReports() const { return sink_->Count("GameFlow_LoadingCompleted"); }
};

TEST_F(BootTest, OnlineTheBarCreepsThenFillsAndAFreshInstallEntersTheBattle) {
    Boot();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(CountNamed("BasicComponent"), 1);
    EXPECT_EQ(CountNamed("IAPManager"), 1);
    EXPECT_TRUE(App::Instance().IsBasicComponentLoaded);

    // 1 s of real time and 1.3 s of scaled time: creeping at 0.4 a second, never 100%.
    bool saidFull = false;
    // Steps frame by frame and gathers the result with |=, so a single frame showing 100% would be
    // caught even if a later one dropped back.
    for (int frame = 0; frame < 130; ++frame) {
        Run(1.0 / 60.0);
        saidFull |= Screen()->textProgress->text() == "100%";
    }
    EXPECT_FALSE(saidFull);
    // 130 frames of 1/60 s are about 2.17 s, and 2.17 * 0.4 is about 0.87.
    EXPECT_NEAR(Screen()->progressValue, 0.87f, 0.03f);
    EXPECT_EQ(Screen()->textProgress->text(), Loading::ProgressText(Screen()->progressValue));
    EXPECT_EQ(LoadingCompletedReports(), 0);

    Run(0.3);  // the final fill has begun: full at once, held for 1 s
    EXPECT_EQ(Screen()->textProgress->text(), "100%");
    EXPECT_FLOAT_EQ(Screen()->imgProgress->fillAmount(), 1.0f);
    EXPECT_EQ(Scene(), "Loading");

    // The hold of 1 s ends within this step. The report is sent at that point, while the
    // transition still covers the screen and the Loading scene is still active.
    Run(1.0);  // completed, covering
    EXPECT_EQ(LoadingCompletedReports(), 1);
    EXPECT_TRUE(TransitionManager::Instance()->IsRunning());
    EXPECT_EQ(Scene(), "Loading");

    // The scene has changed under the cover and the cover is gone. The App's own scene record must
    // agree with the engine's active scene, and the report count must not have grown.
    Run(1.0);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_FALSE(TransitionManager::Instance()->IsRunning());
    EXPECT_EQ(App::Instance().SceneManager().CurrentScene, "Game");
    EXPECT_EQ(LoadingCompletedReports(), 1);
}

// Entering Home takes both a set flag and an unlocked level above the first. The second row also
// shows that the boot clears a flag that is set while the level is still 1.
TEST_F(BootTest, TheTutorialFlagChoosesTheFirstScene) {
    struct Case {
        bool flag;
        int unlockLevel;
        const char* scene;
        bool flagAfter;
    };
    const Case cases[] = {
        {false, 1, "Game", false},
        {true, 1, "Game", false},  // the flag alone is not enough: the first level must be won
        {true, 2, "Home", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SCOPED_TRACE(c.unlockLevel);
        App& app = App::Instance();
        // Both values are written before Boot, since the boot picks the scene from them, and again
        // on each pass, since the App is shared by the three rows and a boot may change the flag.
        app.GetSystem<InGameGuideSystem>().firstLevelGuideFinish.SetValue(c.flag);
        app.GetSystem<InGameSystem>().UnlockLevel.SetValue(c.unlockLevel);
        Boot();
        // The timed test above reaches its first scene after about 4.5 s (2.17 + 0.3 + 1 + 1), so
        // 5 s covers a whole boot.
        Run(5.0);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(app.GetSystem<InGameGuideSystem>().firstLevelGuideFinish.Value(), c.flagAfter);
    }
}

TEST_F(BootTest, OfflineTheRetryDialogShowsUntilTheNetworkReturns) {
    engine::Device::SetOnline(false);
    Boot();
    Run(0.1);
    ASSERT_TRUE(DialogShown());
    YesNoDialog* dialog = NetworkDialog();
    EXPECT_EQ(dialog->_text->text(), LocalizationManager::Instance().GetTextByTag("network_error_des"));
    EXPECT_EQ(dialog->_text->text(), "No network connection. Please check your network and try again.");
    EXPECT_TRUE(dialog->_btnNo->gameObject()->activeSelf());

    Run(4.0);  // the bar keeps creeping but stops short of full
    // At 0.4 a second the bar would be far past 1 after 4.1 s; it is held at 0.99 for as long as
    // the network check has not passed.
    EXPECT_FLOAT_EQ(Screen()->progressValue, 0.99f);
    EXPECT_EQ(Screen()->textProgress->text(), "99%");

    // OK with the network still off: the dialog is back one second later.
    dialog->_btnOk->Press();
    // 0.7 s after the press is still inside the one second wait, so the dialog is away. The next
    // 0.5 s bring the total to 1.2 s, past the repeated check, which fails again and shows it.
    Run(0.7);
    EXPECT_FALSE(DialogShown());
    Run(0.5);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Scene(), "Loading");

    // The network returns before OK is pressed, so the check that follows a second later passes.
    // After 1.2 s the dialog would be back if it had failed.
    engine::Device::SetOnline(true);
    dialog->_btnOk->Press();
    Run(1.2);
    EXPECT_FALSE(DialogShown());
    // Time for the final fill, its hold and the transition. The creeping was done during the wait,
    // so less is needed than for a full boot.
    Run(4.0);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(LoadingCompletedReports(), 1);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(BootTest, OfflineCancelQuits) {
    engine::Device::SetOnline(false);
    Boot();
    Run(0.1);
    ASSERT_TRUE(DialogShown());
    NetworkDialog()->_btnNo->Press();
    Run(0.1);
    // Frames are stepped after the press, so the quit may still be a request or may already be
    // under way; either one passes.
    EXPECT_TRUE(engine::Application::IsQuitRequested() || engine::Application::IsQuitting());
}

TEST_F(BootTest, LoadingCompletesOnceAndIsReportedOncePerInstall) {
    Boot();
    Run(6.0);
    ASSERT_EQ(Scene(), "Game");
    EXPECT_EQ(LoadingCompletedReports(), 1);

    // The boot scene again in the same process: nothing new is instantiated and
    // the report is not repeated.
    Boot();
    Run(6.0);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(CountNamed("BasicComponent"), 1);
    EXPECT_EQ(CountNamed("IAPManager"), 1);
    EXPECT_EQ(LoadingCompletedReports(), 1);
}

// Both checks are added by the same scene builder, before a frame has run, so the second one must
// find that the objects already exist or are being made.
TEST_F(BootTest, TwoEarlyChecksMakeOneCopyOfThePersistentObjects) {
    engine::SceneManager::Register("TwoChecks", [] {
        engine::GameObject::Create("CheckA")->AddComponent<BasicCheck>();
        engine::GameObject::Create("CheckB")->AddComponent<BasicCheck>();
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("TwoChecks"));
    Run(0.1);
    EXPECT_EQ(CountNamed("BasicComponent"), 1);
    EXPECT_EQ(CountNamed("IAPManager"), 1);
}

TEST_F(BootTest, TheSceneLoaderPageFillsItsBarAndLeavesTheSceneRecordAlone) {
    engine::GameObject* pageRoot = engine::GameObject::Create("LoaderPage");
    // Show loads another scene. The page is kept across that load because the test goes on reading
    // the page, the bar and the image afterwards.
    engine::SceneManager::DontDestroyOnLoad(pageRoot);
    engine::GameObject* barObject = engine::GameObject::Create("Bar", pageRoot);
    auto* image = barObject->AddComponent<engine::Image>();
    auto* bar = barObject->AddComponent<ProgressBarFilled>();
    bar->_rectBar = image;
    bar->_barMoveSpeed = 5.0f;
    engine::GameObject* mainPage = engine::GameObject::Create("MainPage", pageRoot);
    // Starts hidden, so that the later check proves Show turned it on. The page component sits on
    // the parent, which stays active.
    mainPage->SetActive(false);
    auto* page = pageRoot->AddComponent<LoadingScenePage>();
    page->_progress = bar;
    page->_mainPage = mainPage;
    // Read before Show: the page loads Home through the engine, yet the App's record of the
    // current scene must still hold this value at the end.
    const std::string recorded = App::Instance().SceneManager().CurrentScene;

    page->Show("Home");
    EXPECT_TRUE(mainPage->activeSelf());
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    Run(2.0);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_FLOAT_EQ(page->_progressValue, 1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(App::Instance().SceneManager().CurrentScene, recorded);
    page->ExitPage();
    EXPECT_FALSE(mainPage->activeSelf());
}

}  // namespace
