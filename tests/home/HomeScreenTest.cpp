// The home screen's frame: the tab gates and lock panels, the red points, the
// currency bar and its flights, the replay of the last battle's rewards, and
// views that let go of everything they listened to.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "battle/BattleScreenArea.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiQuery.h"
#include "home/GuideUIItem.h"
#include "home/GuideUISystem.h"
#include "home/HomePopups.h"
#include "home/HomeSafeArea.h"
#include "home/SoliderLevelSystem.h"
#include "home/TalentSystem.h"
#include "home/WeaponUnlockSystem.h"
#include "ui/LocalizationEvent.h"
#include "ui/ToggleGroup.h"

using namespace home_screen_test;

namespace {

// Each helper goes through Tabs(), so it can be called only once LoadHome has built the scene. One
// index addresses the panel, the bottom entry and the toggle of the same tab, so the three lists
// must keep the same order.
class HomeTabs : public HomeScreenTest {
protected:
    static bool PanelShown(int index) { return Shown(Tabs()->panelObjs[static_cast<std::size_t>(index)]); }
    // Shown asks for visibility in the whole hierarchy, so this is also false when the lock panel
    // is on but something above it is hidden.
    static bool Locked(int index) { return Shown(Tabs()->bottomEntries[static_cast<std::size_t>(index)]->lockPanel); }
    static ToggleButton* Toggle(int index) {
        return Tabs()->toggleGroup->_buttons[static_cast<std::size_t>(index)].get();
    }
    // The tests call IsListed on the result even when nothing was opened, so the dialog must be
    // registered before this is used; LoadHome does that.
    static FunctionUnlockDescDialog* Desc() { return Dialogs().GetDialog<FunctionUnlockDescDialog>(); }
};

// The gate is a static question about progress, so no scene is loaded here.
TEST_F(HomeTabs, TheTalentTabOpensAtOneFourAndTheShopAtTwoTwo) {
    struct Case {
        int chapter, level;
        bool talent, shop;
    };
    // The pairs stand on both sides of each gate: 1-3 and 1-4 for the talents, 2-1 and 2-2 for the
    // shop. 2-1 also shows that the chapter weighs more than the level: its level 1 is below 4,
    // yet the talent tab stays open.
    for (const Case c : {Case{1, 3, false, false}, Case{1, 4, true, false}, Case{2, 1, true, false},
                         Case{2, 2, true, true}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
        Progress(c.chapter, c.level);
        EXPECT_EQ(HomeBottomPanel::IsEntryUnlocked(HomeBottomPanel::TalentIndex), c.talent);
        EXPECT_EQ(HomeBottomPanel::IsEntryUnlocked(HomeBottomPanel::ShopIndex), c.shop);
        EXPECT_TRUE(HomeBottomPanel::IsEntryUnlocked(HomeBottomPanel::StrengthenIndex));
        EXPECT_TRUE(HomeBottomPanel::IsEntryUnlocked(HomeBottomPanel::BattleIndex));
    }
    // Just outside the four tabs on either side: an index without a tab reads as locked.
    EXPECT_FALSE(HomeBottomPanel::IsEntryUnlocked(-1));
    EXPECT_FALSE(HomeBottomPanel::IsEntryUnlocked(4));
}

TEST_F(HomeTabs, TheBattleTabStartsAndALockedTabKeepsThePreviousOne) {
    // 1-3 is below both gates, so the talent and the shop tab are locked in the same run. Progress
    // comes before LoadHome because the first state of the locks is what is checked.
    Progress(1, 3);
    LoadHome();
    HomeBottomPanel* tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->lastShowIndex, HomeBottomPanel::BattleIndex);
    EXPECT_TRUE(PanelShown(HomeBottomPanel::BattleIndex));
    EXPECT_TRUE(Locked(HomeBottomPanel::ShopIndex));
    EXPECT_TRUE(Locked(HomeBottomPanel::TalentIndex));
    EXPECT_FALSE(Locked(HomeBottomPanel::StrengthenIndex));
    // The selected look is made by scale: the off panel of the chosen tab shrinks to 0 while that
    // of another tab stays at 1.
    EXPECT_EQ(tabs->bottomEntries[0]->offPanel->transform()->localScale().x, 0.0f);
    EXPECT_EQ(tabs->bottomEntries[1]->offPanel->transform()->localScale().x, 1.0f);

    // The strengthen tab opens; its page shows alone; the battle page sleeps.
    Toggle(HomeBottomPanel::StrengthenIndex)->ClickButton();
    EXPECT_EQ(tabs->lastShowIndex, HomeBottomPanel::StrengthenIndex);
    EXPECT_TRUE(PanelShown(HomeBottomPanel::StrengthenIndex));
    EXPECT_FALSE(PanelShown(HomeBottomPanel::BattleIndex));

    // The locked talent tab selected by code: the strengthen tab stays.
    Toggle(HomeBottomPanel::TalentIndex)->ClickButton();
    // ClickButton reaches the toggle without passing the lock panel, so the refusal has to come
    // from the tab bar itself. The stored index, both toggles and the pages must agree afterwards,
    // or the bar would light one tab and show another.
    EXPECT_EQ(tabs->lastShowIndex, HomeBottomPanel::StrengthenIndex);
    EXPECT_TRUE(Toggle(HomeBottomPanel::StrengthenIndex)->IsOn());
    EXPECT_FALSE(Toggle(HomeBottomPanel::TalentIndex)->IsOn());
    EXPECT_FALSE(PanelShown(HomeBottomPanel::TalentIndex));

    // A tap lands on the lock instead and explains it.
    tabs->skillLockBtn->Press();
    // The texts below are worth reading only if the dialog is open, so the test ends here when it
    // is not.
    ASSERT_TRUE(Desc()->IsListed());
    EXPECT_EQ(TextOf(Desc()->titleText), "Talents locked");
    EXPECT_EQ(TextOf(Desc()->contentText), "Talents open when you reach Chapter 1, Level 4.");
    // The language changes while the dialog is open: it has to refresh the text it already shows,
    // not just pick the language when it opens.
    LocalizationManager::Instance().SetLanguage("zh");
    EXPECT_EQ(TextOf(Desc()->titleText), "天赋未解锁");
}

TEST_F(HomeTabs, ACurrencyButtonWithTheShopLockedExplainsTheLock) {
    // One level short of the shop gate.
    Progress(2, 1);
    LoadHome();
    Tabs()->CurrencyBtn2->Press();
    // The refused jump leaves the selected tab alone; only the explanation opens.
    EXPECT_EQ(Tabs()->lastShowIndex, HomeBottomPanel::BattleIndex);
    ASSERT_TRUE(Desc()->IsListed());
    EXPECT_EQ(TextOf(Desc()->titleText), "Shop locked");
    EXPECT_EQ(TextOf(Desc()->contentText), "The shop opens when you reach Chapter 2, Level 2.");
}

TEST_F(HomeTabs, ACurrencyButtonWithTheShopOpenShowsTheShop) {
    Progress(2, 2);
    LoadHome();
    Tabs()->CurrencyBtn4->Press();
    EXPECT_EQ(Tabs()->lastShowIndex, HomeBottomPanel::ShopIndex);
    EXPECT_TRUE(PanelShown(HomeBottomPanel::ShopIndex));
    EXPECT_FALSE(PanelShown(HomeBottomPanel::BattleIndex));
    EXPECT_TRUE(Toggle(HomeBottomPanel::ShopIndex)->IsOn());
    // The jump and the explanation exclude each other: with the gate open, no dialog may appear
    // over the shop.
    EXPECT_FALSE(Desc()->IsListed());
}

TEST_F(HomeTabs, TheRedPointsFollowTheirSystems) {
    // 1-4 opens the talent tab; below that its red point would stay hidden whatever the balance.
    Progress(1, 4);
    LoadHome();
    HomeBottomPanel* tabs = Tabs();
    SoliderLevelSystem& troops = App::Instance().GetSystem<SoliderLevelSystem>();
    WeaponUnlockSystem& weapons = App::Instance().GetSystem<WeaponUnlockSystem>();
    TalentSystem& talents = App::Instance().GetSystem<TalentSystem>();

    // Enough coins for a troop level and a talent: both points; none: neither.
    Money().SilverCoin.SetValue(100000);
    Money().GreenCoin.SetValue(100000);
    EXPECT_TRUE(troops.HasUpgradable());
    EXPECT_TRUE(Shown(tabs->Panel2RedPoint));
    // Compared with the system first and with true on the next line: without the second check,
    // both sides could be false and still agree.
    EXPECT_EQ(Shown(tabs->Panel4RedPoint), talents.HasUpgradableNode());
    EXPECT_TRUE(Shown(tabs->Panel4RedPoint));
    Money().SilverCoin.SetValue(0);
    Money().GreenCoin.SetValue(0);
    // Troops and weapons share this point, so with no coins it must equal what the weapons alone
    // ask for, which need not be false.
    EXPECT_EQ(Shown(tabs->Panel2RedPoint), weapons.HasRedPoint());
    EXPECT_FALSE(Shown(tabs->Panel4RedPoint));

    // A weapon waiting to be claimed keeps the strengthen point after a coin change
    // that leaves no troop upgradable.
    Progress(3, 1);  // past every unlock point of the weapons
    // The premise of the last check: without a waiting weapon, the point would have no reason to
    // stay on.
    ASSERT_TRUE(weapons.HasRedPoint());
    // The balance was 0, so this is a real change. One coin buys no troop level, which leaves the
    // weapon as the only cause for the point.
    Money().SilverCoin.SetValue(1);
    EXPECT_FALSE(troops.HasUpgradable());
    EXPECT_TRUE(Shown(tabs->Panel2RedPoint));
}

TEST_F(HomeTabs, TheTalentPointStaysAsItWasWhileTheTabIsLocked) {
    Progress(1, 3);
    // Set before loading, this covers the first refresh of the point; the change to 100001 further
    // down covers the refresh on a balance event. Both must respect the lock.
    Money().GreenCoin.SetValue(100000);
    LoadHome();
    EXPECT_FALSE(Shown(Tabs()->Panel4RedPoint));
    Money().GreenCoin.SetValue(100001);
    EXPECT_FALSE(Shown(Tabs()->Panel4RedPoint));
}

class HomeFlights : public HomeScreenTest {};

TEST_F(HomeFlights, AFlightCarriesOneToTenIcons) {
    struct Case {
        int amount, icons;
    };
    // The count is the amount held between 1 and 10: 37 gives 10, 9 stays 9, and 0 or -5 still
    // gives one icon.
    for (const Case c : {Case{37, 10}, Case{10, 10}, Case{9, 9}, Case{1, 1}, Case{0, 1}, Case{-5, 1}})
        EXPECT_EQ(MiddleManger::FlyIconCount(c.amount), c.icons) << c.amount;

    LoadHome();
    // Kept to prove that the flight for 37 coins adds nothing: whoever starts a flight has to book
    // the reward separately.
    const int before = Money().GreenCoin.Value();
    Bar()->HandleAddHomeMoneyByVector3({540, 960}, 37, GoodsID::GreenCoin, RewardData{RewardType::Goods, 3, 37}, false);
    EXPECT_EQ(IconsInFlight(), 10);
    // Long enough for the icons to land and leave the layer.
    Run(2.0);
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_EQ(Money().GreenCoin.Value(), before);  // display only
}

TEST_F(HomeFlights, TheCountersShowTheBalancesAndFollowThem) {
    // Silver and gems are set before loading and test the first reading; green changes afterwards
    // and tests the listener.
    Money().SilverCoin.SetValue(125);
    Money().Diamond.SetValue(7);
    LoadHome();
    EXPECT_EQ(TextOf(Bar()->silverCoinText), "125");
    EXPECT_EQ(TextOf(Bar()->gemText), "7");
    Money().GreenCoin.SetValue(42);
    EXPECT_EQ(TextOf(Bar()->greenCoinText), "42");
    // The bar asked for the banner to be hidden.
    EXPECT_GE(CountContaining("======== request hide banner"), 1);
}

TEST_F(HomeFlights, TheLastBattlesRewardsFlyInWithoutChangingABalance) {
    Money().SilverCoin.SetValue(300);
    Money().Diamond.SetValue(5);
    Game().BackHomeReleaseRewards = {{RewardType::Goods, 2, 100}, {RewardType::Goods, 4, 5}, {RewardType::Goods, 3, 37}};
    App::Instance();
    StartKit();
    HomeScreen::Register();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(HomeScreen::SceneName));
    // Only three frames, 0.05 s, instead of the 0.1 s that LoadHome runs, so the icons are counted
    // early in their flight.
    engine::Application::StepFrames(3, 1.0 / 60.0);
    // Three flights from the screen centre: 10 + 5 + 10 icons.
    EXPECT_EQ(IconsInFlight(), 25);
    // The replay uses the list up, so coming home again does not show the same rewards twice.
    EXPECT_TRUE(Game().BackHomeReleaseRewards.empty());
    Run(2.0);
    EXPECT_EQ(Money().SilverCoin.Value(), 300);
    EXPECT_EQ(Money().Diamond.Value(), 5);
    EXPECT_EQ(Money().GreenCoin.Value(), 0);
    // The rewards are only shown again here, so they must not be reported as a new source of
    // currency.
    EXPECT_EQ(SourceReports("Reward"), 0);
}

TEST_F(HomeFlights, LeavingTheScreenLetsGoOfEveryEvent) {
    Progress(2, 2);
    auto& missions = App::Instance().GetSystem<MissionSystem>();
    auto& talents = App::Instance().GetSystem<TalentSystem>();
    // The balances and systems belong to the App and not to the scene, so the same lambda can
    // still count after the scene is unloaded.
    auto counts = [&] {
        return std::vector<int>{Money().Diamond.OnValueChange.Count(),  Money().SilverCoin.OnValueChange.Count(),
                                missions.onDailyMissionClaimed.Count(), missions.onDailyMissionRewardFly.Count(),
                                talents.onRedPointRefresh.Count(),      Game().UnlockLevel.OnValueChange.Count(),
                                LocalizationEvent::OnLanguageChangedEvent.Count()};
    };
    // Taken after the systems exist, so listeners of their own are part of the baseline and only
    // those of the home screen make a difference.
    const std::vector<int> before = counts();
    LoadHome();
    const std::vector<int> shown = counts();
    // The shop listens to the gems while it shows, and lets go when it hides.
    Tabs()->InitToggle(HomeBottomPanel::ShopIndex);
    // Entry 0 of the counts is the Diamond event. It must rise above the value with the battle tab
    // showing and return to exactly that value, or each visit to the shop would leave a listener
    // behind.
    EXPECT_GT(Money().Diamond.OnValueChange.Count(), shown[0]);
    Tabs()->InitToggle(HomeBottomPanel::BattleIndex);
    EXPECT_EQ(Money().Diamond.OnValueChange.Count(), shown[0]);
    engine::SceneManager::UnloadAll();
    const std::vector<int> after = counts();
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Shows that the screen did listen to each event; without it, the equality on the next
        // line would hold for an event nobody ever used.
        EXPECT_GT(shown[i], before[i]) << i;
        EXPECT_EQ(after[i], before[i]) << i;
    }
}

}  // namespace

namespace {

// ---- the guide steps the tab bar runs ----

class HomeGuide : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // Replaces the overlay: the marker is recorded and the closing callback is kept instead of
        // run. Returning true tells the system that the step is on screen, which is what makes it
        // count.
        Guide().ShowGuideUI = [this](GuideUIItem& item, bool, std::function<void()> onClose) {
            shown.push_back(&item);
            close = std::move(onClose);
            return true;
        };
    }
    static GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }
    // Plain pointers into the home scene, valid only while that scene is loaded.
    std::vector<GuideUIItem*> shown;
    // The pending callback of the last step shown; calling it plays the part of the player closing
    // the overlay, which lets the chain go on.
    std::function<void()> close;
};

TEST_F(HomeGuide, StepFiveRaisesSilverToFifteenAndPointsAtTheStrengthenTab) {
    Progress(1, 2);
    // Below the 15 coins the step needs. The balance is raised to 15 and not by 15: 3 becomes 15,
    // not 18.
    Money().SilverCoin.SetValue(3);
    Guide().GuideID().SetValue(5);
    LoadHome();
    EXPECT_TRUE(shown.empty());  // the check waits half a second
    Run(0.5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Tabs()->TroopsPanelGuideUIItem.get());
    EXPECT_EQ(shown[0]->guideType, GuideUIType::ClickStrengthenPanel2);
    EXPECT_EQ(Money().SilverCoin.Value(), 15);
    // The next step is stored as soon as step 5 shows, while its overlay is still open.
    EXPECT_EQ(Guide().GuideID().Value(), 6);
    // Step 6 points at a troop strip of the strengthen panel; without one the chain
    // waits for the next check.
    std::exchange(close, nullptr)();
    // Step 6 found no marker, so nothing was added and the stored step did not move on: it is
    // postponed, not skipped.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Guide().GuideID().Value(), 6);
}

TEST_F(HomeGuide, StepSevenWaitsForTheTalentTabAndComesAfterItsPopup) {
    Progress(1, 3);
    Guide().GuideID().SetValue(7);
    LoadHome();
    // Together with the 0.1 s in LoadHome this is past the half-second wait, so the empty list is
    // due to the locked tab and not to the delay.
    Run(0.6);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Guide().GuideID().Value(), 7);
}

TEST_F(HomeGuide, AtOneFourTheSkillPopupFliesToTheTalentTabThenStepSevenShows) {
    Progress(1, 4);
    Guide().GuideID().SetValue(7);
    std::vector<std::string> popups;
    std::function<void()> popupDone;
    LoadHome();
    // Has to be set after LoadHome, which creates the tab bar, and before the half-second check
    // runs. The done callback is held back so that the test decides when the popup ends.
    Tabs()->showUnlockPopup = [&](FunctionUnlockType type, engine::GameObject* icon, engine::Transform* target,
                                  std::function<void()> done) {
        popups.push_back(FunctionUnlockTypeName(type));
        EXPECT_EQ(icon, Tabs()->skillIcon.get());
        EXPECT_EQ(target, Tabs()->skillTs.get());
        popupDone = std::move(done);
    };
    Run(0.5);
    // If no popup opened, popupDone would be empty and calling it below would throw, so the test
    // stops here.
    ASSERT_EQ(popups, std::vector<std::string>{"SKILL"});
    // While the popup is open, the guide step must wait.
    EXPECT_TRUE(shown.empty());
    popupDone();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->guideType, GuideUIType::ClickTalentPanel);
    EXPECT_EQ(shown[0]->gameObject(), Tabs()->bottomEntries[HomeBottomPanel::TalentIndex]->gameObject());
}

// ---- the layout on the device profiles ----

class HomeLayout : public HomeScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HomeLayout, TheScreenFitsTheSafeAreaAndLeavesTheBannerStripFree) {
    // The profile is chosen before the scene loads, so the first layout already uses its screen
    // size and safe area. TearDown resets it.
    ASSERT_TRUE(engine::DeviceProfile::LoadNamed(GetParam()));
    Progress(2, 2);
    LoadHome();
    const engine::Rect safe = engine::Screen::safeArea();
    const float banner = BattleScreenArea::BannerHeightPixels();
    // A banner height of 0 would make the check of the strip below meaningless.
    EXPECT_GE(banner, 150.0f);
    auto rectOf = [](const char* name) {
        // A missing object records a failure and yields an empty rect, so the remaining names are
        // still checked. An ASSERT cannot be used here because the lambda returns a value.
        const std::optional<engine::Rect> r = engine::UiQuery::ScreenRectOf(engine::UiQuery::FindObject(name));
        EXPECT_TRUE(r.has_value()) << name;
        return r.value_or(engine::Rect{});
    };
    const engine::Rect tabs = rectOf("TabBar"), money = rectOf("CurrencyBar"), play = rectOf("BtnPlay");
    // y grows upwards, so y is the lower edge and yMax the upper one. With a safe area from 0 and
    // a 150 pixel banner, the tab bar must start at 149 or higher; the one pixel allows for
    // rounding.
    EXPECT_GE(tabs.y, safe.y + banner - 1.0f);
    EXPECT_LE(money.yMax(), safe.yMax() + 1.0f);
    EXPECT_GE(play.y, tabs.yMax());
    EXPECT_LE(play.yMax(), money.y);
    for (const char* name : {"TabShop", "TabTalent", "CurrencySilver", "CurrencyGem", "BtnTask", "BtnSetting"}) {
        const engine::Rect r = rectOf(name);
        EXPECT_GE(r.x, safe.x - 1.0f) << name;
        EXPECT_LE(r.xMax(), safe.xMax() + 1.0f) << name;
    }
    // The cards are measured with the shop page showing, which needs the 2-2 progress set above;
    // the short run gives the layout a few frames to place them.
    Tabs()->InitToggle(HomeBottomPanel::ShopIndex);
    Run(0.05);
    for (const char* name : {"GoodsCard1", "GoodsCard3"}) {
        const engine::Rect r = rectOf(name);
        EXPECT_GE(r.x, safe.x - 1.0f) << name;
        EXPECT_LE(r.xMax(), safe.xMax() + 1.0f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, HomeLayout, ::testing::Values("phone-1080x1920", "phone-notch", "tablet"));

TEST(HomeSafeAreaInsets, TheCutOutsAndTheBannerBecomeCanvasUnits) {
    struct Case {
        float w, h;
        engine::Rect area;  // the safe area less the banner strip
        float scale;
        HomeInsets expected;
    };
    const Case cases[] = {
        {1080, 1920, {0, 150, 1080, 1770}, 1, {0, 150, 0, 0}},
        {1080, 2340, {0, 282, 1080, 1918}, 1, {0, 282, 0, 140}},
        {1600, 2560, {0, 180, 1600, 2380}, 1600.0f / 1080.0f, {0, 180 * 1080.0f / 1600.0f, 0, 0}},
        {1080, 1920, {40, 0, 1000, 1900}, 0, {40, 0, 40, 20}},  // no scale reads as 1
    };
    for (const Case& c : cases) {
        // Each inset is the pixel gap between the screen edge and the area, divided by the scale.
        // For 1080 by 2340 the top is 2340 - 282 - 1918 = 140; on the 1600 wide screen the 180
        // pixels at the bottom become 121.5 units.
        const HomeInsets in = HomeSafeArea::Compute(c.w, c.h, c.area, c.scale);
        EXPECT_FLOAT_EQ(in.left, c.expected.left);
        EXPECT_FLOAT_EQ(in.bottom, c.expected.bottom);
        EXPECT_FLOAT_EQ(in.right, c.expected.right);
        EXPECT_FLOAT_EQ(in.top, c.expected.top);
    }
}

TEST_F(HomeFlights, EachBalanceStandsClearOfItsIcon) {
    Money().SilverCoin.SetValue(70);
    LoadHome();
    for (const char* name : {"CurrencySilver", "CurrencyGreen", "CurrencyGem"}) {
        SCOPED_TRACE(name);
        const auto icon = engine::UiQuery::FindNameRect(std::string(name) + "/Icon");
        const auto number = engine::UiQuery::FindNameRect(std::string(name) + "/Count");
        // Both rects are optional and are read below, so a missing icon or number has to end the
        // test here.
        ASSERT_TRUE(icon && number);
        // Left-aligned digits begin where their rect does: a gap after the icon.
        EXPECT_GE(number->x - icon->xMax(), 16.0f);
    }
}

}  // namespace
