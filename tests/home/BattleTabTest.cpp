// The battle tab (next level, troop preview, play, missions button, idle hand) and
// the settings dialog opened from it or from a battle.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "home/MissionSystem.h"
#include "home/SettingDialog.h"
#include "home/SoliderLevelSystem.h"
#include "ui/LocalizationDialog.h"

using namespace home_screen_test;

namespace {

class BattleTabView : public HomeScreenTest {
protected:
    static MissionSystem& Missions() { return App::Instance().GetSystem<MissionSystem>(); }
    // Brings a slot's progress to its target.
    static void Finish(DailyJobModel& slot) {
        const MissionData* row = slot.GetData();
        // A failed ASSERT returns from this helper only, so the calling test carries on with the
        // slot unfinished.
        ASSERT_NE(row, nullptr);
        // A job row lists several targets and RandomId tells which one this slot drew, so the
        // count is set to that target's value.
        slot.count.SetValue(row->finishDatas[static_cast<std::size_t>(slot.RandomId.Value())].value);
    }
    // An empty scene under the name that play loads, so the switch can be checked without building
    // a battle.
    static void RegisterGameScene() { engine::SceneManager::Register("Game", [] {}); }
};

TEST_F(BattleTabView, ShowsTheNextChapterAndLevelInTheCurrentLanguage) {
    // Set before the home screen loads, because the tab draws its chapter and level from the
    // progress while it wakes.
    Progress(2, 3);
    LoadHome();
    BattleMiddle* tab = BattleTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(TextOf(tab->ChapterName), "2.Iron Pass");
    EXPECT_EQ(TextOf(tab->levelText), "Level 3/5");
    EXPECT_EQ(tab->BackGround->sprite()->name, "chapter_bg_2");
    EXPECT_TRUE(Shown(tab->FightText1));
    EXPECT_TRUE(Shown(tab->levelTextObj));
    EXPECT_FALSE(Shown(tab->FightText2));
    // The screen is not loaded again, so the open tab has to redraw its own texts when the
    // language changes.
    LocalizationManager::Instance().SetLanguage("zh");
    EXPECT_EQ(TextOf(tab->ChapterName), "2.钢铁关隘");
    EXPECT_EQ(TextOf(tab->levelText), "第3/5关");
}

TEST_F(BattleTabView, EveryLevelWonShowsTheOtherCaptionWithoutTheLevelLine) {
    Progress(2, 6);  // chapter 2, the last one, has five levels
    // Confirms the starting point: level 6 is one past the last, which is how a fully won game is
    // stored.
    ASSERT_TRUE(Game().IsFinishAllLevel());
    LoadHome();
    EXPECT_FALSE(Shown(BattleTab()->FightText1));
    EXPECT_FALSE(Shown(BattleTab()->levelTextObj));
    EXPECT_TRUE(Shown(BattleTab()->FightText2));
}

TEST_F(BattleTabView, TheMissionsButtonIsHiddenInChapterOne) {
    // A late level, to show that the button depends on the chapter and not on how many levels were
    // won.
    Progress(1, 5);
    LoadHome();
    EXPECT_FALSE(BattleTab()->btnTask->gameObject()->activeSelf());
}

TEST_F(BattleTabView, FromChapterTwoTheMissionsButtonShowsAndItsPointFollowsTheClaims) {
    Progress(2, 1);
    LoadHome();
    BattleMiddle* tab = BattleTab();
    EXPECT_TRUE(tab->btnTask->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(tab->missionRedPoint));
    DailyJobModel& slot = *Missions().GetDailyJobModels()[0];
    // Writes the count straight into the model. The tab looks at it again when the record below
    // raises the change.
    Finish(slot);
    Missions().RecordDailyJob(MissionFinishType::SpendCoin, 0, true);  // any record raises the change
    EXPECT_TRUE(Shown(tab->missionRedPoint));
    Missions().ClaimDailyJobReward(slot, {540, 960});
    EXPECT_FALSE(Shown(tab->missionRedPoint));
}

TEST_F(BattleTabView, WakingRecordsTheDaysLoginAndTheRefreshEventsDrawNothing) {
    LoadHome();
    const MissionModel& model = App::Instance().Model().missionModel();
    // Nothing but loading the screen has happened so far, so the login was recorded as the tab
    // woke.
    EXPECT_EQ(model.weeklyLoginDatesStr.Value(), "2026-03-10");
    std::vector<int> drawn;
    for (const auto& slot : Missions().GetDailyJobModels()) drawn.push_back(slot->dataId.Value());
    // Kept as an address, so slots that were rebuilt would fail the check below even if they drew
    // the same jobs.
    const DailyJobModel* first = Missions().GetDailyJobModels()[0].get();
    OnlineTimeManager::Instance()->OnDailyRefresh.Invoke();
    OnlineTimeManager::Instance()->OnWeeklyRefresh.Invoke();
    EXPECT_EQ(Missions().GetDailyJobModels()[0].get(), first);
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(Missions().GetDailyJobModels()[i]->dataId.Value(), drawn[i]);
}

TEST_F(BattleTabView, TheTroopPreviewShowsEachUnlockedTroopByGrade) {
    LoadHome();
    SoliderLevelSystem& troops = App::Instance().GetSystem<SoliderLevelSystem>();
    BattleMiddle* tab = BattleTab();
    // Gives the index of the single active object, -1 when none is active and 99 when there are
    // several: with 0 and 2 active, the first sets 0 and the second turns it into 99.
    auto shownIndex = [](const std::vector<engine::Handle<engine::GameObject>>& objects) {
        int index = -1;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) index = index == -1 ? static_cast<int>(i) : 99;
        return index;
    };
    EXPECT_EQ(shownIndex(tab->Soliders1), 0);   // the melee troop of a fresh player: grade 1
    EXPECT_EQ(shownIndex(tab->Soliders2), -1);  // not unlocked
    SoliderLevelModel* melee = troops.GetSoliderLevelModel(SoliderType::Melee);
    struct Case {
        int level, index;
    };
    // Going back to level 1 shows that the preview also steps down and does not merely add the
    // higher grade.
    for (const Case c : {Case{5, 1}, Case{1, 0}}) {  // level 5 is the first row of grade 2
        melee->level.SetValue(c.level);
        // The order matters: the level is set, the model reloads the data for it, and only then is
        // the preview redrawn from the model.
        melee->RefreshData();
        tab->RefreshSoliderPreview();
        EXPECT_EQ(shownIndex(tab->Soliders1), c.index) << c.level;
    }
    // A troop without a model gives the same -1 as no preview shown.
    EXPECT_EQ(BattleMiddle::PreviewIndex(nullptr), -1);
}

TEST_F(BattleTabView, TheIdleHandComesEveryFortyFiveSecondsForFiveRealOnes) {
    LoadHome();
    BattleMiddle* tab = BattleTab();
    Run(44.5);
    EXPECT_FALSE(Shown(tab->handImg));
    // Brings the wait to 45.1 seconds, just past the limit that 44.5 fell short of.
    Run(0.6);
    ASSERT_TRUE(Shown(tab->handImg));
    // Real time: a stopped clock does not keep the hand up.
    engine::Time::SetTimeScale(0.0f);
    // Game time stands still here, so only a count in real time can reach five seconds and hide
    // the hand.
    Run(5.1);
    EXPECT_FALSE(Shown(tab->handImg));
    engine::Time::SetTimeScale(1.0f);
    Run(44.0);
    EXPECT_FALSE(Shown(tab->handImg));
    // With the clock running again the second wait behaves like the first: 44.0 seconds are too
    // few and 45.2 are enough.
    Run(1.2);
    EXPECT_TRUE(Shown(tab->handImg));
    // Another tab and back: the count starts again from 0.
    Tabs()->InitToggle(HomeBottomPanel::StrengthenIndex);
    Tabs()->InitToggle(HomeBottomPanel::BattleIndex);
    EXPECT_FALSE(Shown(tab->handImg));
    // The hand was up before the tabs changed. 30 seconds on, it is still hidden because the new
    // count is short of 45.
    Run(30);
    EXPECT_FALSE(Shown(tab->handImg));
}

TEST_F(BattleTabView, PlayEntersTheBattle) {
    RegisterGameScene();
    LoadHome();
    BattleTab()->btnPlay->Press();
    // Read before any frame runs, so the idle count has to stop in the press itself and not with
    // the scene change.
    EXPECT_FALSE(BattleTab()->isCounting);
    Run(0.1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
}

class Settings : public HomeScreenTest {
protected:
    // Passes the close action on with each show, so opening without one also tests that an earlier
    // action is not kept.
    static SettingDialog* Open(bool fromGame, std::function<void()> onClose = nullptr) {
        SettingDialog* dialog = Dialogs().GetDialog<SettingDialog>();
        dialog->Show(fromGame, std::move(onClose));
        return dialog;
    }
    static AudioManagerModel& Audio() { return *AudioManager::Instance()->Model(); }
};

TEST_F(Settings, FromHomeTheButtonOpensItWithoutTheLeaveButton) {
    LoadHome();
    // Goes through the tab's own button and not Open, so the link between the two is tested as
    // well.
    BattleTab()->btnSetting->Press();
    SettingDialog* dialog = Dialogs().GetDialog<SettingDialog>();
    ASSERT_TRUE(dialog->IsListed());
    EXPECT_FALSE(dialog->_btnEndRun->gameObject()->activeSelf());
    EXPECT_EQ(dialog->_sliderMusic->value(), 1.0f);
    EXPECT_EQ(dialog->_sliderSound->value(), 1.0f);
}

TEST_F(Settings, FromABattleItOffersToLeaveAndRunsItsCloseActionOnce) {
    LoadHome();
    int closed = 0;
    SettingDialog* dialog = Open(true, [&] { ++closed; });
    EXPECT_TRUE(dialog->_btnEndRun->gameObject()->activeSelf());
    dialog->_closeButtons[0]->Press();
    EXPECT_EQ(closed, 1);
    Open(false);
    dialog->DeactivateDirectly();
    // The second opening had no action, so a total of 2 would mean the first one had been kept and
    // run again.
    EXPECT_EQ(closed, 1);
}

TEST_F(Settings, TheSwitchesTurnOverAndSetMusicAndSound) {
    LoadHome();
    SettingDialog* dialog = Open(false);
    // A slider dragged half way: a tap turns it off.
    dialog->_sliderMusic->SetValue(0.5f);
    dialog->_btnMusic->Press();
    EXPECT_EQ(dialog->_sliderMusic->value(), 0.0f);
    EXPECT_FALSE(Audio().IsBgmOpen());
    // Turning on again goes to the full 1 and not back to the 0.5 it was dragged to, so the switch
    // does not remember the old position.
    dialog->_btnMusic->Press();
    EXPECT_EQ(dialog->_sliderMusic->value(), 1.0f);
    EXPECT_TRUE(Audio().IsBgmOpen());
    dialog->_btnSound->Press();
    EXPECT_FALSE(Audio().IsSoundOpen());
    EXPECT_EQ(dialog->_sliderSound->value(), 0.0f);
    // Opened again, the sliders show the switches.
    dialog->DeactivateDirectly();
    Open(false);
    // Music and sound now differ, so sliders that merely reset to a default on opening would fail
    // one of these two checks.
    EXPECT_EQ(dialog->_sliderSound->value(), 0.0f);
    EXPECT_EQ(dialog->_sliderMusic->value(), 1.0f);
}

TEST_F(Settings, TheLanguageButtonNamesTheLanguageAndOpensTheList) {
    LoadHome();
    SettingDialog* dialog = Open(false);
    // Looks the text up on every call, so the second check sees the label as it is after the
    // language change.
    auto label = [&] { return dialog->_btnLang->gameObject()->GetComponentInChildren<engine::Text>(true)->text(); };
    EXPECT_EQ(label(), "English");
    LocalizationManager::Instance().SetLanguage("zh");
    EXPECT_EQ(label(), "简体中文");
    dialog->_btnLang->Press();
    LocalizationDialog* list = Dialogs().GetDialog<LocalizationDialog>();
    EXPECT_TRUE(list && list->IsListed());
}

TEST_F(Settings, ThePrivacyButtonOpensTheConfiguredPage) {
    LoadHome();
    SettingDialog* dialog = Open(false);
    dialog->_btnPrivacy->Press();
    const std::vector<std::string> urls = engine::Device::OpenedUrls();
    // Guards the index below, and also checks that one press opens the page exactly once.
    ASSERT_EQ(urls.size(), 1u);
    // Compared with the configured value, so a change of the page's address needs no change here.
    EXPECT_EQ(urls[0], GameConfig::Instance().RULPrivacyPolicy);
}

}  // namespace
