// The leave dialog (home after the tutorial, the battle again during it, time
// scale back to 1), the no-attacker notice and the boss notice.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleNoticeDialogs.h"
#include "battle/BattleTestSupport.h"
#include "battle/BossInfoDialog.h"
#include "core/DialogManager.h"
#include "core/JobManager.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/TrackingManager.h"
#include "ui/DialogTemplates.h"
#include "ui/YesNoDialog.h"

using Pellam::Dialog::DialogManager;

namespace {

// What the battle scene offers the rules when it leaves: every dialog hidden.
class SceneHooksStandIn final : public InGameHooks {
public:
    void HideAllDialogs() override { DialogManager::Instance()->HideAllDialog(); }
};

class BattleNotices : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        MonoSingleton<DialogManager>::ResetForNewRun();
        // Each scene holds just a marker object, so a test can tell from the marker whether a
        // scene was really built again.
        engine::SceneManager::Register("Game", [] { engine::GameObject::Create("GameMarker"); });
        engine::SceneManager::Register("Home", [] { engine::GameObject::Create("HomeMarker"); });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        // The dialog manager becomes a child of this kept root; without it the first scene load
        // would destroy the manager and its dialogs.
        engine::GameObject* kept = engine::GameObject::Create("Kept");
        kept->AddComponent<JobManager>();
        engine::SceneManager::DontDestroyOnLoad(kept);
        engine::GameObject::Create("DialogManager", kept)->AddComponent<DialogManager>();
        DialogTemplates::RegisterCommonDialogs();
        BattleNoticeDialogs::Register();
        engine::GameObject* hub = engine::GameObject::Create("_OrvaneApp");
        hub->AddComponent<TrackingManager>();
        engine::SceneManager::DontDestroyOnLoad(hub);
        Game().SetHooks(std::make_unique<SceneHooksStandIn>());
    }
    void TearDown() override {
        // The time scale is global and the cancel test ends with it at 0, so it is put back before
        // the next test runs on the clock.
        engine::Time::SetTimeScale(1.0f);
        BattleTest::TearDown();
        MonoSingleton<DialogManager>::ResetForNewRun();
    }
    template <class T>
    static T* Get() {
        return DialogManager::Instance()->GetDialog<T>();
    }
    static InGameGuideSystem& Guide() { return App::Instance().GetSystem<InGameGuideSystem>(); }
    // Opens the leave dialog over another dialog with the game paused, as the settings do.
    ExitGameDialog* OpenLeaveOverSettings() {
        engine::Time::SetTimeScale(0.0f);
        Get<YesNoDialog>()->Show("settings", [] {});
        ExitGameDialog* leave = Get<ExitGameDialog>();
        leave->Show();
        return leave;
    }
};

TEST_F(BattleNotices, LeavingAfterTheTutorialGoesHomeWithTheTimeScaleBack) {
    Guide().firstLevelGuideFinish.SetValue(true);
    Game().UnlockLevel.SetValue(2);
    ExitGameDialog* leave = OpenLeaveOverSettings();
    leave->btnExitGame->Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(DialogManager::Instance()->HaveActiveDialog());
    Run(0.1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    EXPECT_EQ(CountContaining("TrackGameOver"), 1);  // reported as abandoned
}

TEST_F(BattleNotices, LeavingDuringTheTutorialReloadsTheBattleAndRestartsTheTutorial) {
    Guide().GetNowGuideData();
    Guide().FinishNowStepGuide();
    Guide().FinishNowStepGuide();  // in guide 1
    ExitGameDialog* leave = OpenLeaveOverSettings();
    leave->btnExitGame->Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(DialogManager::Instance()->HaveActiveDialog());
    // Taken before the reload. The scene name is "Game" both before and after, so the name alone
    // can't prove a reload; this handle going null while a new marker is found does.
    engine::Handle<engine::GameObject> oldMarker(engine::GameObject::Find("GameMarker"));
    Run(0.1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_NE(engine::GameObject::Find("GameMarker"), nullptr);
    EXPECT_EQ(oldMarker.get(), nullptr);  // a fresh battle scene
    // The battle scene's start resets an unfinished tutorial.
    Guide().CheckGuideFinish();
    EXPECT_EQ(Guide().Model().nowGuideIndex, 0);
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 0);
}

TEST_F(BattleNotices, CancelClosesOnlyTheLeaveDialogAndKeepsThePause) {
    ExitGameDialog* leave = OpenLeaveOverSettings();
    leave->btCancel->Press();
    EXPECT_FALSE(leave->IsListed());
    // The dialog underneath set the pause, so the scale has to stay 0 for as long as that dialog
    // is open.
    EXPECT_TRUE(Get<YesNoDialog>()->IsListed());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
}

TEST_F(BattleNotices, ContinueOnTheNoAttackerNoticeRunsTheRoundOnce) {
    NoAttackerGearNoticeDialog* notice = Get<NoAttackerGearNoticeDialog>();
    ASSERT_NE(notice, nullptr);
    int began = 0;
    notice->Show([&] { ++began; });
    notice->btnContinue->Press();
    // The second press comes before any time has passed, as a quick double tap would, and must not
    // start the round again.
    notice->btnContinue->Press();
    EXPECT_EQ(began, 1);
    Run(0.6);
    EXPECT_FALSE(notice->IsListed());

    // Its close button leaves the shop open without starting the round.
    notice->Show([&] { ++began; });
    // Stops the test here if the dialog has no close button, since the next line indexes the first
    // one.
    ASSERT_FALSE(notice->_closeButtons.empty());
    notice->_closeButtons[0]->Press();
    Run(0.6);
    EXPECT_FALSE(notice->IsListed());
    // The second Show passed a new callback, so a count still at 1 means closing dropped it
    // without a call.
    EXPECT_EQ(began, 1);
}

TEST_F(BattleNotices, BossNoticeShowsTheNameAndClosesItselfAfterOneAndAHalfSeconds) {
    // Row 301 of the hand-made enemy table, the boss of chapter 1's third round.
    const EnemyData* boss = EnemyConfig::Instance().GetConfigByID(301);
    ASSERT_NE(boss, nullptr);
    int closed = 0;
    BossInfoDialog::ShowNotice(boss, [&] { ++closed; });
    BossInfoDialog* notice = Get<BossInfoDialog>();
    EXPECT_TRUE(notice->IsListed());
    EXPECT_EQ(notice->textName->text(), boss->GetName());
    // 1.4 s and then 0.2 s more put the checks on either side of the 1.5 s limit: still open at
    // 1.4, closed by 1.6.
    Run(1.4);
    EXPECT_EQ(closed, 0);
    Run(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(notice->IsListed());
    // Scaled time: a paused game holds the notice.
    BossInfoDialog::ShowNotice(boss, [&] { ++closed; });
    engine::Time::SetTimeScale(0.0f);
    // Twice the notice's length passes at scale 0 without closing it. Once the scale is back to 1,
    // 1.6 s are enough, so the paused time did not count.
    Run(3.0);
    EXPECT_EQ(closed, 1);
    engine::Time::SetTimeScale(1.0f);
    Run(1.6);
    EXPECT_EQ(closed, 2);
}

TEST_F(BattleNotices, WithoutItsTemplateTheBossNoticeContinuesAtOnce) {
    // With no template the dialog can't be built. The callback must still run, and without any Run
    // call, or whatever waits for the notice to end would never go on.
    engine::Templates::Unregister(DialogTemplates::PathOf<BossInfoDialog>());
    int closed = 0;
    BossInfoDialog::ShowNotice(nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

}  // namespace
