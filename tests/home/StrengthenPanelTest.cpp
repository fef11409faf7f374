// The strengthen tab on the home screen: the troop strips with their costs, covers,
// grades and the level-up with its popup; the weapon strips locked (with their
// unlock point), claimable and owned, the claim with its popup and the weapon
// information; the strengthen red point; and the guide steps the tab carries.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "HomeScreenTestSupport.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "home/GuideUIDialog.h"
#include "home/GuideUIItem.h"
#include "home/GuideUISystem.h"
#include "home/HomeStrengthenPanel.h"
#include "home/SoliderLevelSystem.h"
#include "home/StrengthenDialogs.h"
#include "home/WeaponUnlockSystem.h"

using namespace home_screen_test;

namespace {

// Fixture that sets the player's progress, opens the strengthen tab of a loaded home screen and
// reads the strips, dialogs and red point through short helpers.
class StrengthenPanelTest : public HomeScreenTest {
protected:
    void TearDown() override {
        // Clears what the panel class keeps between runs before the base fixture takes the rest
        // down.
        HomeStrengthenPanel::ResetForNewRun();
        HomeScreenTest::TearDown();
    }
    // Past the home guide unless a test says otherwise.
    void OpenTab(int chapter, int level, int silver, int guideId = GuideUISystem::GuideOver) {
        // Progress, silver and guide step are set before the home screen loads, so its first look
        // at them already finds the values of the test.
        Progress(chapter, level);
        Money().SilverCoin.SetValue(silver);
        Guide().GuideID().SetValue(guideId);
        LoadHome();
        Tabs()->InitToggle(HomeBottomPanel::StrengthenIndex);
        Run(0.1);
    }
    // The shipped soldier table with the melee rows replaced.
    void WriteMeleeRows(const std::string& rows) {
        // Edits the table in the test's own directory, so call it before OpenTab. Rows come as
        // JSON objects joined by commas, with no comma at the end; the other troops keep their
        // rows.
        const std::filesystem::path path = dir_ / "res" / "tables" / "SoliderConfig.json";
        nlohmann::json table = nlohmann::json::parse(std::ifstream(path));
        nlohmann::json kept = nlohmann::json::parse("[" + rows + "]");
        for (const auto& row : table)
            if (row.value("soliderType", 0) != 1) kept.push_back(row);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can load it again.
        std::ofstream(path) << kept.dump();
        // Without this a table loaded earlier could still be served from the cache.
        engine::Resources::ClearCache();
    }
    // The cost belongs to the level it buys: the row of level 2 holds the price of going from 1 to
    // 2. The grade also names the icon, so grade 3 shows "melee_g3", which the popup test relies
    // on.
    static std::string MeleeRow(int level, int cost, int grade) {
        return "{\"id\":" + std::to_string(1000 + level - 1) +
               ",\"soliderType\":1,\"nameTag\":\"soldier1_name\",\"HP\":30,\"ATKSpeed\":2.0,\"ATKPower\":5.0,"
               "\"icon\":\"melee_g" + std::to_string(grade) + "\",\"icon2\":\"melee_card\",\"grade\":" +
               std::to_string(grade) + ",\"level\":" + std::to_string(level) + ",\"cost\":" + std::to_string(cost) +
               ",\"progressData\":{\"progress\":" + std::to_string(level) + ",\"totalProgress\":10}}";
    }

    static GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }
    static HomeStrengthenPanel* Panel() { return engine::FindObjectOfType<HomeStrengthenPanel>(true); }
    static TroopStrip* Troop(int i) { return Panel()->soliders[static_cast<std::size_t>(i)].get(); }
    static WeaponStrip* Weapon(int i) { return Panel()->weapons[static_cast<std::size_t>(i)].get(); }
    // Adds components to what the base helper accepts. This template hides the base one of the
    // same name, so the base call must be qualified or it would call itself without end. A
    // component counts as shown when its object and all parents are active; an empty handle counts
    // as not shown.
    template <class C>
    static bool Shown(const engine::Handle<C>& c) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return HomeScreenTest::Shown(c);
        else
            return c.get() && c->gameObject()->activeInHierarchy();
    }
    static bool RedPoint() { return Shown(Tabs()->Panel2RedPoint); }
    static bool Interactable(const engine::Handle<engine::Button>& b) { return b.get() && b->IsInteractable(); }
    static bool Listed(Pellam::Dialog::Dialog* d) { return d && d->IsListed(); }
    // The cast relies on the text sitting on a RectTransform, as objects of the UI do.
    static float Width(const engine::Handle<engine::Text>& t) {
        return static_cast<engine::RectTransform*>(t->transform())->sizeDelta().x;
    }
};

// ---- troops ----

TEST_F(StrengthenPanelTest, TheButtonCoverAndEffectFollowTheBalanceAroundTheNextCost) {
    // Checks the strip's texts at 15 silver, then moves the balance across the price of 10 in both
    // directions.
    OpenTab(1, 3, 15);  // melee level 1, the next level costs 10
    TroopStrip* melee = Troop(0);
    EXPECT_EQ(TextOf(melee->Name), "Swordsman");
    EXPECT_EQ(TextOf(melee->level), "1");
    EXPECT_EQ(TextOf(melee->Attack), "6.0/s");
    EXPECT_EQ(TextOf(melee->HP), "30");
    EXPECT_EQ(TextOf(melee->Progress), "1/10");
    EXPECT_FLOAT_EQ(melee->ProgressFillImg->fillAmount(), 0.1f);
    EXPECT_EQ(TextOf(melee->Cost), "10");
    // The width grows with the digits: 50 for two, 63 for three and 76 for four, so 13 for each
    // further digit.
    EXPECT_EQ(Width(melee->Cost), 50.0f);

    struct Case {
        int silver;
        bool enough;
    };
    // An exact balance is enough, one less is not, and the way back up must undo what the way down
    // switched off.
    for (const Case c : {Case{10, true}, Case{9, false}, Case{10, true}}) {
        Money().SilverCoin.SetValue(c.silver);  // the strip follows the balance
        SCOPED_TRACE(c.silver);
        EXPECT_EQ(Interactable(melee->LevelUpBtn), c.enough);
        EXPECT_EQ(Shown(melee->SilverBtnCover), !c.enough);
        EXPECT_EQ(Shown(melee->buttonEffect), c.enough);
        EXPECT_EQ(RedPoint(), c.enough);
    }

    // A locked troop shows its lock and the cost of its first level; spear's "150" is 63 wide.
    TroopStrip* spear = Troop(2);
    EXPECT_TRUE(Shown(spear->lockPanel));
    EXPECT_FALSE(Shown(spear->unlockPanel));
    EXPECT_EQ(TextOf(spear->Cost), "150");
    EXPECT_EQ(Width(spear->Cost), 63.0f);
    // The balance is 10 at this point, well short of the 150 on the strip.
    EXPECT_FALSE(Interactable(spear->LevelUpBtn));
}

TEST_F(StrengthenPanelTest, ALevelUpPaysRefreshesAndClearsTheRedPointItUsedUp) {
    // 24 silver pays the 10 for level 2 and leaves 14, one short of the 15 for level 3. One tap
    // therefore takes the strip from affordable to not affordable.
    OpenTab(1, 3, 24);
    TroopStrip* melee = Troop(0);
    ASSERT_TRUE(RedPoint());
    melee->LevelUpBtn->Press();
    EXPECT_EQ(Money().SilverCoin.Value(), 14);
    EXPECT_EQ(TextOf(melee->level), "2");
    EXPECT_EQ(TextOf(melee->Cost), "15");
    EXPECT_FALSE(Interactable(melee->LevelUpBtn));  // 14 silver, 15 wanted
    EXPECT_FALSE(RedPoint());
    EXPECT_TRUE(Shown(melee->upgradeEffect));
    EXPECT_EQ(SinkReports("SoliderUpgrade"), 1);
    // Grade 1 to 1: no grade-up popup.
    EXPECT_FALSE(Listed(Dialogs().GetDialog<UpgradeAnimationDialog>()));
    // Gives the effect time to run out, since it has to switch itself off.
    Run(1.0);
    EXPECT_FALSE(Shown(melee->upgradeEffect));  // the effect played once
}

TEST_F(StrengthenPanelTest, TheLastLevelShowsMaxAndNoCost) {
    // Two melee rows make level 2 the last one.
    WriteMeleeRows(MeleeRow(1, 0, 1) + "," + MeleeRow(2, 5, 1));
    // After the price of 5, 95 silver remain, so the button is off because there is no next level
    // and not for want of money.
    OpenTab(1, 3, 100);
    TroopStrip* melee = Troop(0);
    melee->LevelUpBtn->Press();
    EXPECT_EQ(melee->levelModel->level.Value(), 2);
    EXPECT_TRUE(Shown(melee->MaxText));
    EXPECT_TRUE(Shown(melee->SilverBtnCover));
    EXPECT_FALSE(Shown(melee->buttonEffect));
    EXPECT_FALSE(Shown(melee->CoinIcon));
    EXPECT_FALSE(Shown(melee->FillObj));
    // Looks at the object's own switch, so a hidden parent cannot make this pass.
    EXPECT_FALSE(melee->Cost->gameObject()->activeSelf());
    EXPECT_FALSE(Interactable(melee->LevelUpBtn));
}

TEST_F(StrengthenPanelTest, GradesAboveThreeShowAPlusAndRisesFromOneOrTwoPlayThePopup) {
    // The grades run 2, 3, 4, 5, 5, 5. The first four upgrades cost 1 each, and the 1250 of level
    // 6 is there to be displayed, not paid.
    WriteMeleeRows(MeleeRow(1, 0, 2) + "," + MeleeRow(2, 1, 3) + "," + MeleeRow(3, 1, 4) + "," + MeleeRow(4, 1, 5) +
                   "," + MeleeRow(5, 1, 5) + "," + MeleeRow(6, 1250, 5));
    OpenTab(1, 3, 100);
    TroopStrip* melee = Troop(0);
    // The dialog object exists before it is opened, so whether it is showing has to be asked with
    // Listed.
    auto* popup = Dialogs().GetDialog<UpgradeAnimationDialog>();
    EXPECT_FALSE(melee->GradeText->gameObject()->activeSelf());

    melee->LevelUpBtn->Press();  // grade 2 -> 3: the popup, the old picture first
    ASSERT_TRUE(Listed(popup));
    EXPECT_EQ(popup->Icon1->sprite()->name, "melee_g2");
    EXPECT_EQ(popup->Icon2->sprite()->name, "melee_g3");
    EXPECT_TRUE(Shown(popup->Icon1));
    EXPECT_FALSE(Shown(popup->Icon2));
    Run(0.6);  // the flash: a tint above white
    EXPECT_GT(popup->Icon1->color().r, 1.0f);
    // One second after the tap the old picture has given way to the new one.
    Run(0.4);
    EXPECT_FALSE(Shown(popup->Icon1));
    EXPECT_TRUE(Shown(popup->Icon2));
    Run(2.0);  // the sequence ends and closes the popup
    EXPECT_FALSE(Listed(popup));
    // The flash must not leave its tint behind: the new picture ends plain white, at double size.
    EXPECT_EQ(popup->Icon2->color(), engine::Color::White());
    EXPECT_NEAR(popup->Icon2->transform()->localScale().x, 2.0f, 1e-4f);

    melee->LevelUpBtn->Press();  // 3 -> 4: no popup, "+1"
    EXPECT_FALSE(Listed(popup));
    // The text changes during an animation, so it is read after that has had time to finish. The
    // number is the grade minus 3: grade 4 reads "+1", grade 5 "+2".
    Run(0.7);
    EXPECT_EQ(TextOf(melee->GradeText), "+1");
    melee->LevelUpBtn->Press();  // 4 -> 5
    Run(0.7);
    EXPECT_EQ(TextOf(melee->GradeText), "+2");
    melee->LevelUpBtn->Press();  // 5 -> 5: the text stays and is not animated again
    EXPECT_FALSE(engine::Tweens::IsTweening(melee->GradeText->transform()));
    EXPECT_EQ(TextOf(melee->GradeText), "+2");
    EXPECT_EQ(TextOf(melee->Cost), "1250");
    EXPECT_EQ(Width(melee->Cost), 76.0f);
}

TEST_F(StrengthenPanelTest, ClosingTheGradeUpPopupMidwayStopsItsSequence) {
    WriteMeleeRows(MeleeRow(1, 0, 1) + "," + MeleeRow(2, 1, 2));
    OpenTab(1, 3, 100);
    auto* popup = Dialogs().GetDialog<UpgradeAnimationDialog>();
    Troop(0)->LevelUpBtn->Press();
    // Stops in the middle of the flash, when both an animation and the popup's routine are under
    // way.
    Run(0.6);
    ASSERT_TRUE(Listed(popup));
    popup->DeactivateDirectly();
    EXPECT_FALSE(Shown(popup->Icon1));
    EXPECT_FALSE(engine::Tweens::IsTweening(popup->Icon1->transform()));
    // Closing has to end the routine as well as the animations, or it would go on working on a
    // closed popup.
    EXPECT_EQ(popup->RunningRoutineCount(), 0);
    // Longer than the sequence had left to run, so a routine that had survived would have shown
    // itself by now.
    Run(3.0);
    EXPECT_FALSE(Listed(popup));
}

// ---- weapons ----

TEST_F(StrengthenPanelTest, WeaponStripsAreLockedWithTheirUnlockPointClaimableOrOwned) {
    // Indexes are one below the weapon numbers. With 0 silver no upgrade is affordable, so the red
    // point at the end can come from the waiting claim alone.
    OpenTab(1, 5, 0);  // weapon 1 (1-0, no claim), 2 (1-3) wait; 3 (1-6) and 5 (2-1) are ahead
    WeaponStrip* owned = Weapon(0);
    EXPECT_TRUE(Shown(owned->unlockPanel));
    EXPECT_TRUE(Shown(owned->questionPanel));
    EXPECT_FALSE(Shown(owned->canClaimPanel));
    EXPECT_FALSE(Shown(owned->lockPanel));
    EXPECT_EQ(owned->WeaponIcon->sprite()->name, "weapon_axe");
    EXPECT_EQ(owned->WeaponBg->sprite()->name, "gear_weapon");

    WeaponStrip* claimable = Weapon(1);
    EXPECT_TRUE(Shown(claimable->canClaimPanel));
    EXPECT_FALSE(Shown(claimable->unlockPanel));
    // The question panel shows on owned and locked strips and gives way on a claimable one.
    EXPECT_FALSE(Shown(claimable->questionPanel));

    for (const auto& [index, point] : {std::pair{2, "1-6"}, std::pair{4, "2-1"}}) {
        WeaponStrip* locked = Weapon(index);
        SCOPED_TRACE(point);
        EXPECT_TRUE(Shown(locked->lockPanel));
        EXPECT_TRUE(Shown(locked->questionPanel));
        EXPECT_FALSE(Shown(locked->unlockPanel));
        EXPECT_FALSE(Shown(locked->canClaimPanel));
        EXPECT_EQ(TextOf(locked->UnlockLevelText), point);
    }
    EXPECT_TRUE(RedPoint());  // weapon 2 waits for its claim
}

TEST_F(StrengthenPanelTest, AClaimStoresTheFlagPlaysThePopupAndClearsTheRedPoint) {
    // No silver here either, so the red point must go out once the single waiting claim is taken.
    OpenTab(1, 5, 0);
    WeaponStrip* strip = Weapon(1);
    auto* popup = Dialogs().GetDialog<WeaponUnlockDialog>();
    strip->unlockBtn->Press();
    // The flag is set by the tap itself, before the popup has played, so closing the popup early
    // cannot lose the weapon.
    EXPECT_TRUE(App::Instance().GetSystem<WeaponUnlockSystem>().Model().Weapon2Unlock.Value());
    EXPECT_TRUE(Shown(strip->unlockPanel));
    EXPECT_FALSE(Shown(strip->canClaimPanel));
    EXPECT_FALSE(RedPoint());
    ASSERT_TRUE(Listed(popup));
    EXPECT_EQ(popup->WeaponIcon->sprite()->name, "weapon_wheel");
    // The popup opens with the icon at half brightness and its container off to the side; the
    // steps below bring both to their final state.
    EXPECT_EQ(popup->WeaponIcon->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_GT(popup->container->anchoredPosition().x, 1000.0f);
    EXPECT_FALSE(Shown(popup->unlockEffect));
    Run(0.6);  // slid in; the background turns while both light up
    EXPECT_NEAR(popup->container->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(Shown(popup->unlockEffect));
    // 2.2 seconds after the tap the lighting-up is over, and the effect comes on.
    Run(1.6);
    EXPECT_TRUE(Shown(popup->unlockEffect));
    EXPECT_EQ(popup->WeaponBg->color(), engine::Color::White());

    // Another home visit: the claimed strip stays owned.
    popup->DeactivateDirectly();
    EXPECT_FALSE(Shown(popup->unlockEffect));
    // Leaving the tab and coming back makes the strip show its state again from the stored flag.
    Tabs()->InitToggle(HomeBottomPanel::BattleIndex);
    Tabs()->InitToggle(HomeBottomPanel::StrengthenIndex);
    EXPECT_TRUE(Shown(Weapon(1)->unlockPanel));
}

TEST_F(StrengthenPanelTest, BothInfoButtonsShowTheWeaponsNameTextPriceAndPictures) {
    OpenTab(1, 5, 0);
    auto* info = Dialogs().GetDialog<WeaponInfoDialog>();
    Weapon(0)->InfoBtn->Press();
    ASSERT_TRUE(Listed(info));
    EXPECT_EQ(TextOf(info->Name), "Axe");
    EXPECT_EQ(TextOf(info->Desc), "Throws an axe at the nearest enemy.");
    EXPECT_EQ(TextOf(info->Price), "8");
    EXPECT_EQ(info->WeaponBg->sprite()->name, "gear_weapon");
    // Closed first, so that finding it listed again proves the second button opened it. InfoBtn is
    // pressed on an owned strip, InfoBtn2 on a locked one.
    info->DeactivateDirectly();
    Weapon(2)->InfoBtn2->Press();  // a locked weapon tells about itself too
    ASSERT_TRUE(Listed(info));
    EXPECT_EQ(TextOf(info->Name), "Lightning Bar");
    EXPECT_EQ(TextOf(info->Price), "12");
}

// ---- the guide ----

TEST_F(StrengthenPanelTest, StepOneLeadsToTheMeleeUpgradeWhoseTapLeadsToTheBattleTab) {
    // 70 silver pays the 10 for melee level 2 and leaves the 60 checked below. The guide id is
    // left at its starting value.
    Money().SilverCoin.SetValue(70);
    Progress(1, 2);
    LoadHome();
    Run(0.5);
    auto* overlay = Dialogs().GetDialog<GuideUIDialog>();
    ASSERT_TRUE(Listed(overlay));
    Tabs()->TroopsPanelGuideUIItem->btnGuide->Press();
    ASSERT_TRUE(Listed(overlay));
    // The id moves on when a step is shown, not when it is finished: step 2 is on screen while the
    // id already reads 3. The later guide tests read it the same way.
    EXPECT_EQ(Guide().GuideID().Value(), 3);
    EXPECT_EQ(overlay->nowGuideUIItem->guideType, GuideUIType::UpgradeTroops1);
    EXPECT_EQ(overlay->nowGuideUIItem->btnGuide.get(), Troop(0)->LevelUpBtn.get());
    // Scrolling is held while the step points at a button, so the target cannot slide out from
    // under the overlay.
    EXPECT_FALSE(Panel()->scrollRect->scrollingEnabled);

    // One tap does both jobs: it buys the level as usual and hands the guide to its next step.
    Troop(0)->LevelUpBtn->Press();  // the upgrade, then step 3
    EXPECT_EQ(Troop(0)->levelModel->level.Value(), 2);
    EXPECT_EQ(Money().SilverCoin.Value(), 60);
    EXPECT_TRUE(Panel()->scrollRect->scrollingEnabled);
    ASSERT_TRUE(Listed(overlay));
    EXPECT_EQ(overlay->nowGuideUIItem->guideType, GuideUIType::ClickBattlePanel);
    EXPECT_EQ(Guide().GuideID().Value(), 4);
}

TEST_F(StrengthenPanelTest, StepSixUpgradesWithTheFifteenSilverStepFiveLeaves) {
    Progress(1, 2);
    Money().SilverCoin.SetValue(0);
    // Sets level 2 directly, so that the next one costs 15, the sum step 5 is about to give.
    SoliderLevelModel* melee = App::Instance().GetSystem<SoliderLevelSystem>().GetSoliderLevelModel(SoliderType::Melee);
    melee->level.SetValue(2);  // step 2 bought level 2
    // The level was written past the normal upgrade, so the data that depends on it has to be
    // refreshed by hand.
    melee->RefreshData();
    Guide().GuideID().SetValue(5);
    LoadHome();
    Run(0.5);
    auto* overlay = Dialogs().GetDialog<GuideUIDialog>();
    ASSERT_TRUE(Listed(overlay));
    // The balance started at 0, so all of it comes from step 5.
    EXPECT_EQ(Money().SilverCoin.Value(), 15);
    Tabs()->TroopsPanelGuideUIItem->btnGuide->Press();
    ASSERT_TRUE(Listed(overlay));
    EXPECT_EQ(overlay->nowGuideUIItem->guideType, GuideUIType::UpgradeTroops2);
    ASSERT_TRUE(Interactable(Troop(0)->LevelUpBtn));  // the step can be tapped
    Troop(0)->LevelUpBtn->Press();
    // No further step follows at once: the overlay closes, and the id rests at 7.
    EXPECT_FALSE(Listed(overlay));
    EXPECT_EQ(Money().SilverCoin.Value(), 0);
    EXPECT_EQ(Guide().GuideID().Value(), 7);
    EXPECT_TRUE(Panel()->scrollRect->scrollingEnabled);
}

TEST_F(StrengthenPanelTest, StepNineScrollsToTheWeaponsAndStepTenPointsAtTheFirstOne) {
    Progress(2, 1);
    Guide().GuideID().SetValue(9);
    LoadHome();
    Tabs()->showUnlockPopup = [](FunctionUnlockType, engine::GameObject*, engine::Transform*,
                                 std::function<void()> done) { done(); };
    Run(0.5);
    auto* overlay = Dialogs().GetDialog<GuideUIDialog>();
    ASSERT_TRUE(Listed(overlay));
    EXPECT_EQ(overlay->nowGuideUIItem->guideType, GuideUIType::ClickStrengthenPanel3);
    Tabs()->TroopsPanelGuideUIItem->btnGuide->Press();
    EXPECT_FALSE(Listed(overlay));
    // The overlay is away while the list scrolls; this flag marks that the guide is still under
    // way in between.
    EXPECT_TRUE(Panel()->IsWeaponGuideRunning());
    Run(0.6);
    // A normalized position of 0 is the bottom end of the list.
    EXPECT_NEAR(Panel()->scrollRect->verticalNormalizedPosition(), 0.0f, 1e-3f);
    ASSERT_TRUE(Listed(overlay));
    EXPECT_EQ(Guide().GuideID().Value(), 11);
    // The step must point at the first weapon's own info button, the one pressed below.
    EXPECT_EQ(overlay->nowGuideUIItem.get(), Weapon(0)->InfoBtn->gameObject()->GetComponent<GuideUIItem>());
    EXPECT_TRUE(Shown(Weapon(0)->GuideMask));
    EXPECT_FALSE(Panel()->scrollRect->scrollingEnabled);
    Weapon(0)->InfoBtn->Press();  // the weapon's information, and the step is over
    EXPECT_TRUE(Listed(Dialogs().GetDialog<WeaponInfoDialog>()));
    EXPECT_FALSE(Listed(overlay));
    EXPECT_FALSE(Shown(Weapon(0)->GuideMask));
    EXPECT_TRUE(Panel()->scrollRect->scrollingEnabled);
}

// A restart left the guide at a step of the tab; the tab bar's check found no
// target, and the step shows once the player opens the tab.
class StrengthenResume : public StrengthenPanelTest, public ::testing::WithParamInterface<int> {};

// A step that finds no target must stay unshown and leave the id alone, or the player would lose
// it. Opening the tab then shows it and moves the id on by one.
TEST_P(StrengthenResume, AStepCutShortByARestartShowsWhenTheTabOpens) {
    const int step = GetParam();
    // Step 10 belongs to the weapons and gets progress in chapter 2; the two upgrade steps get
    // 1-2.
    Progress(step == 10 ? 2 : 1, 2);
    // Enough for the melee upgrades that steps 2 and 6 point at.
    Money().SilverCoin.SetValue(100);
    Guide().GuideID().SetValue(step);
    LoadHome();
    Run(1.0);
    auto* overlay = Dialogs().GetDialog<GuideUIDialog>();
    EXPECT_FALSE(Listed(overlay));
    EXPECT_EQ(Guide().GuideID().Value(), step);
    // Presses the real tab button, the way a player would, where the other tests switch with
    // InitToggle.
    Tabs()->bottomEntries[HomeBottomPanel::StrengthenIndex]->GetComponent<engine::Button>()->Press();
    // Long enough for step 10 as well, which first has to bring the weapons into view.
    Run(1.2);
    ASSERT_TRUE(Listed(overlay));
    EXPECT_EQ(static_cast<int>(overlay->nowGuideUIItem->guideType), step);
    EXPECT_EQ(Guide().GuideID().Value(), step + 1);
}

// The three steps whose target lies on the strengthen tab: the two melee upgrades and the weapon
// information.
INSTANTIATE_TEST_SUITE_P(Steps, StrengthenResume, ::testing::Values(2, 6, 10));

}  // namespace
