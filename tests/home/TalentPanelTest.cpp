// The talent tab: rows cloned from the last row down, the cell states and their
// prices that follow the balance, claims with enough and too few green coins,
// empty cells claiming themselves up a column, the totals, the guide's talent
// step over row 1's first cell, and the claimed buffs the next battle reads.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "battle/ActorModel.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "home/GuideUIDialog.h"
#include "home/GuideUIItem.h"
#include "home/GuideUISystem.h"
#include "home/TalentNode.h"
#include "home/TalentPanel.h"
#include "home/TalentSystem.h"

using namespace home_screen_test;

namespace {

class TalentTab : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        HomeTalentPanel::ResetForNewRun();
    }
    void TearDown() override {
        HomeScreenTest::TearDown();
        HomeTalentPanel::ResetForNewRun();
    }

    // Column 1: Damage 2 for 20, two empty cells, Defense, HP. Column 2: Income 3
    // for 30, HP 4 for 40, Luck, Dodge, Luck. Column 3: two empty cells, then
    // Damage 1 for 5, Income, Defense.
    void WriteTree() {
        WriteTable("TalentConfig", R"([
            {"id":1,"Reward1":{"x":1,"y":2,"z":20},"Reward2":{"x":6,"y":3,"z":30},"Reward3":{"x":0}},
            {"id":2,"Reward1":{"x":0},"Reward2":{"x":3,"y":4,"z":40},"Reward3":{"x":0}},
            {"id":3,"Reward1":{"x":0},"Reward2":{"x":5,"y":3,"z":50},"Reward3":{"x":1,"y":1,"z":5}},
            {"id":4,"Reward1":{"x":2,"y":1,"z":60},"Reward2":{"x":4,"y":2,"z":60},"Reward3":{"x":6,"y":1,"z":60}},
            {"id":5,"Reward1":{"x":3,"y":1,"z":70},"Reward2":{"x":5,"y":1,"z":70},"Reward3":{"x":2,"y":1,"z":70}}])");
    }
    // Opens the home screen at level 1-5 with the guide over (or at `guideId`).
    void OpenHome(int greenCoins, int guideId = GuideUISystem::GuideOver) {
        Progress(1, 5);
        Guide().GuideID().SetValue(guideId);
        Money().GreenCoin.SetValue(greenCoins);
        LoadHome();
    }
    void OpenTab() {
        Tabs()->InitToggle(HomeBottomPanel::TalentIndex);
        Run(0.05);
    }

    static GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }
    static TalentSystem& Talents() { return App::Instance().GetSystem<TalentSystem>(); }
    static HomeTalentPanel* Panel() { return engine::FindObjectOfType<HomeTalentPanel>(true); }
    static TalentNode& RowView(int id) {
        const auto& nodes = *Panel()->nodes;
        return *nodes[nodes.size() - static_cast<std::size_t>(id)];
    }
    static TalentSmallNode& Cell(int row, int cell) { return *RowView(row).SmallNode(cell); }
    static bool IsRed(const engine::Text& t) { return t.color().r == 1.0f && t.color().g == 0.0f; }
    static std::string SpriteOf(const engine::Handle<engine::Image>& image) {
        return image->sprite() ? image->sprite()->name : "";
    }
    static void Claim(int row, int cell) { Cell(row, cell).claimBtn->Press(); }
    static bool StoredBool(const std::string& key) {
        return engine::Prefs::GetInt("PersistenceData_System.Boolean_" + key, 0) != 0;
    }
    static int StoredInt(const std::string& key) { return engine::Prefs::GetInt("PersistenceData_System.Int32_" + key, -1); }
};

TEST_F(TalentTab, RowsStackFromTheLastRowDownOnceAndTheColumnScrollsToTheBottom) {
    WriteTree();
    OpenHome(0);
    OpenTab();
    HomeTalentPanel* panel = Panel();
    ASSERT_TRUE(panel->nodes.has_value());
    ASSERT_EQ(panel->nodes->size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ((*panel->nodes)[static_cast<std::size_t>(i)]->id, 5 - i);
    EXPECT_GT(RowView(5).transform()->position().y, RowView(1).transform()->position().y);  // row 5 on top
    EXPECT_EQ(panel->content->transform()->childCount(), 5);
    EXPECT_FALSE(panel->nodeTemplate->gameObject()->activeSelf());

    // Two frames after the enable the column starts down to the bottom, 0.3 s long.
    engine::ScrollRect* scroll = panel->scrollRect.get();
    Tabs()->InitToggle(HomeBottomPanel::BattleIndex);
    scroll->SetVerticalNormalizedPosition(1.0f);
    Tabs()->InitToggle(HomeBottomPanel::TalentIndex);
    Run(1.0 / 60.0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 0.001f);
    Run(0.1);
    const float midway = scroll->verticalNormalizedPosition();
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.0f);
    Run(0.3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.001f);
    // The visit built nothing again.
    EXPECT_EQ(panel->nodes->size(), 5u);
    EXPECT_EQ(panel->content->transform()->childCount(), 5);
}

TEST_F(TalentTab, CellsShowLockedOpenShortClaimedAndEmpty) {
    WriteTree();
    App::Instance();
    Talents().GetTalentNodeModelByID(1)->Reward1isClaimed.SetValue(true);
    OpenHome(35);
    OpenTab();
    enum class Look { Locked, Open, Short, Claimed, Empty };
    struct Case {
        int row, cell;
        Look look;
        const char* sprite;  // of the picture the state shows
        const char* value;
        const char* price;
    };
    // Column 1's empty cells claimed themselves up to row 4 once row 1 was claimed.
    for (const Case& c : {Case{1, 1, Look::Claimed, "talent_damage_on", "2", "20"},
                          Case{2, 1, Look::Empty, "", "", ""}, Case{3, 1, Look::Empty, "", "", ""},
                          Case{4, 1, Look::Short, "talent_defense", "1", "60"},
                          Case{5, 1, Look::Locked, "talent_health", "1", "70"},
                          Case{1, 2, Look::Open, "talent_income", "3", "30"},
                          Case{2, 2, Look::Locked, "talent_health", "4", "40"},
                          Case{1, 3, Look::Empty, "", "", ""},
                          Case{3, 3, Look::Open, "talent_damage", "1", "5"}}) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.cell));
        TalentSmallNode& cell = Cell(c.row, c.cell);
        EXPECT_EQ(Shown(cell.lockPanel), c.look == Look::Locked);
        EXPECT_EQ(Shown(cell.unlockPanel), c.look == Look::Open || c.look == Look::Short);
        EXPECT_EQ(Shown(cell.claimedPanel), c.look == Look::Claimed);
        EXPECT_EQ(TextOf(cell.valueText), c.value);
        if (c.look == Look::Empty) continue;
        EXPECT_EQ(TextOf(cell.priceText), c.price);
        const engine::Handle<engine::Image>& icon =
            c.look == Look::Claimed ? cell.Icon3 : c.look == Look::Locked ? cell.Icon1 : cell.Icon2;
        EXPECT_EQ(SpriteOf(icon), c.sprite);
        if (c.look != Look::Open && c.look != Look::Short) continue;
        EXPECT_EQ(Shown(cell.unlockPanelBg1), c.look == Look::Open);
        EXPECT_EQ(Shown(cell.unlockPanelBg2), c.look == Look::Short);
        EXPECT_EQ(IsRed(*cell.priceText), c.look == Look::Short);
    }
    EXPECT_TRUE(StoredBool("TalentModel_Reward1isClaimed_3"));
}

TEST_F(TalentTab, APriceTurnsWhiteWhenTheBalanceReachesItWithoutReopeningTheTab) {
    WriteTree();
    OpenHome(29);
    OpenTab();
    TalentSmallNode& cell = Cell(1, 2);  // 30 green coins
    EXPECT_TRUE(Shown(cell.unlockPanelBg2));
    EXPECT_TRUE(IsRed(*cell.priceText));
    Money().GreenCoin.SetValue(30);  // a reward elsewhere
    EXPECT_TRUE(Shown(cell.unlockPanelBg1));
    EXPECT_FALSE(Shown(cell.unlockPanelBg2));
    EXPECT_FALSE(IsRed(*cell.priceText));
}

TEST_F(TalentTab, AClaimPaysOnlyWithEnoughGreenCoinsThenOpensTheCellAboveAndClearsTheRedPoint) {
    WriteTree();
    OpenHome(29);
    OpenTab();
    TalentSmallNode& cell = Cell(1, 2);  // Income 3 for 30
    Claim(1, 2);
    EXPECT_EQ(Money().GreenCoin.Value(), 29);
    EXPECT_FALSE(StoredBool("TalentModel_Reward2isClaimed_1"));
    EXPECT_EQ(Talents().Model().IncomeBuff.Value(), 0);
    EXPECT_EQ(SinkReports("Skills"), 0);
    EXPECT_TRUE(cell.claimBtn->interactable());
    EXPECT_FALSE(Shown(cell.upgradeEffect));

    // Cell 3 of row 3 (5 coins) stays affordable until the balance drops under 5.
    Money().GreenCoin.SetValue(34);
    EXPECT_TRUE(Shown(Tabs()->Panel4RedPoint));
    Claim(1, 2);
    EXPECT_EQ(Money().GreenCoin.Value(), 4);
    EXPECT_TRUE(StoredBool("TalentModel_Reward2isClaimed_1"));
    EXPECT_EQ(StoredInt("TalentSystemModel_IncomeBuff"), 3);
    EXPECT_EQ(TextOf(Panel()->IncomeText), "3");
    EXPECT_EQ(SinkReports("Skills"), 1);
    EXPECT_TRUE(Shown(cell.claimedPanel));
    EXPECT_FALSE(cell.claimBtn->interactable());
    EXPECT_TRUE(Shown(cell.upgradeEffect));
    // The cell above opened, short of its 40 coins; nothing affordable is left.
    TalentSmallNode& above = Cell(2, 2);
    EXPECT_TRUE(StoredBool("TalentModel_Reward2isUnlock_2"));
    EXPECT_TRUE(Shown(above.unlockPanel));
    EXPECT_TRUE(Shown(above.unlockPanelBg2));
    EXPECT_FALSE(Shown(Tabs()->Panel4RedPoint));
}

TEST_F(TalentTab, EmptyCellsAboveAClaimClaimThemselvesUpTheColumn) {
    WriteTree();
    OpenHome(20);
    OpenTab();
    EXPECT_TRUE(Shown(Cell(3, 3).unlockPanel));  // column 3 opened by itself at start
    Claim(1, 1);                                  // Damage 2 for 20
    EXPECT_EQ(Money().GreenCoin.Value(), 0);
    EXPECT_TRUE(StoredBool("TalentModel_Reward1isClaimed_2"));
    EXPECT_TRUE(StoredBool("TalentModel_Reward1isClaimed_3"));
    EXPECT_FALSE(StoredBool("TalentModel_Reward1isClaimed_4"));
    EXPECT_TRUE(Shown(Cell(4, 1).unlockPanel));
    EXPECT_TRUE(Shown(Cell(5, 1).lockPanel));
    EXPECT_EQ(TextOf(Panel()->DamageText), "2");
    EXPECT_EQ(Talents().Model().DamageBuff.Value(), 2);  // the empty cells add nothing
    EXPECT_EQ(SinkReports("Skills"), 1);
}

TEST_F(TalentTab, TheTotalsShowTheStoredBuffs) {
    WriteTree();
    App::Instance();
    TalentSystemModel& totals = Talents().Model();
    totals.DamageBuff.SetValue(7);
    totals.IncomeBuff.SetValue(1);
    totals.HealthBuff.SetValue(12);
    totals.DefenseBuff.SetValue(3);
    totals.DodgeBuff.SetValue(4);
    totals.LuckBuff.SetValue(5);
    OpenHome(0);
    OpenTab();
    HomeTalentPanel* panel = Panel();
    EXPECT_EQ(TextOf(panel->DamageText), "7");
    EXPECT_EQ(TextOf(panel->IncomeText), "1");
    EXPECT_EQ(TextOf(panel->HealthText), "12");
    EXPECT_EQ(TextOf(panel->DefenseText), "3");
    EXPECT_EQ(TextOf(panel->DodgeText), "4");
    EXPECT_EQ(TextOf(panel->LuckText), "5");
}

// ---- the guide's talent step ----

TEST_F(TalentTab, AtTheTalentStepRowOnesFirstCellIsPointedAtAfterTwoFramesAndHalfASecond) {
    WriteTree();
    OpenHome(20, static_cast<int>(GuideUIType::UpgradeTalent));
    Run(1.0);  // the tab bar's check has nothing to show at this step
    OpenTab();
    TalentSmallNode& cell = Cell(1, 1);
    GuideUIItem* marker = Guide().GetGuideItem(static_cast<int>(GuideUIType::UpgradeTalent));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject(), cell.GetGuideTarget());
    EXPECT_EQ(marker->btnGuide.get(), cell.claimBtn.get());
    GuideUIDialog* overlay = Dialogs().GetDialog<GuideUIDialog>();
    Run(0.4);
    EXPECT_FALSE(overlay->IsListed());
    EXPECT_FALSE(Shown(cell.GuideMask));
    Run(0.2);
    ASSERT_TRUE(overlay->IsListed());
    EXPECT_EQ(overlay->nowGuideUIItem.get(), marker);
    EXPECT_TRUE(Shown(cell.GuideMask));
    EXPECT_FALSE(Panel()->scrollRect->scrollingEnabled);
    EXPECT_EQ(Guide().GuideID().Value(), 9);

    // The tap claims the cell first, then closes the step: mask off, scrolling on.
    Claim(1, 1);
    EXPECT_TRUE(StoredBool("TalentModel_Reward1isClaimed_1"));
    EXPECT_FALSE(overlay->IsListed());
    EXPECT_FALSE(Shown(cell.GuideMask));
    EXPECT_TRUE(Panel()->scrollRect->scrollingEnabled);
    EXPECT_EQ(Guide().GuideID().Value(), 9);
}

TEST_F(TalentTab, OnOtherStepsTheTabShowsNoMaskAndRegistersNothing) {
    WriteTree();
    for (int step : {7, 9, GuideUISystem::GuideOver}) {
        SCOPED_TRACE(step);
        engine::SceneManager::UnloadAll();
        HomeTalentPanel::ResetForNewRun();
        OpenHome(20, step);
        OpenTab();
        Run(1.0);
        EXPECT_EQ(Guide().GetGuideItem(static_cast<int>(GuideUIType::UpgradeTalent)), nullptr);
        EXPECT_FALSE(Shown(Cell(1, 1).GuideMask));
        EXPECT_TRUE(Panel()->scrollRect->scrollingEnabled);
    }
}

TEST_F(TalentTab, ATalentStepLeftBeforeItShowsIsShownOnTheNextVisit) {
    WriteTree();
    OpenHome(20, static_cast<int>(GuideUIType::UpgradeTalent));
    OpenTab();
    Run(0.2);
    Tabs()->InitToggle(HomeBottomPanel::BattleIndex);  // the wait ends with the tab
    Run(1.0);
    GuideUIDialog* overlay = Dialogs().GetDialog<GuideUIDialog>();
    EXPECT_FALSE(overlay->IsListed());
    EXPECT_EQ(Guide().GuideID().Value(), 8);
    OpenTab();
    Run(0.6);
    EXPECT_TRUE(overlay->IsListed());
    EXPECT_TRUE(Shown(Cell(1, 1).GuideMask));
    EXPECT_EQ(Guide().GuideID().Value(), 9);
}

TEST_F(TalentTab, ATalentStepThatCannotShowStaysDueAndHoldsNothing) {
    // Row 1's first cell is empty: its claim button never shows.
    WriteTable("TalentConfig", R"([
        {"id":1,"Reward1":{"x":0},"Reward2":{"x":6,"y":3,"z":30},"Reward3":{"x":1,"y":1,"z":5}},
        {"id":2,"Reward1":{"x":2,"y":1,"z":60},"Reward2":{"x":4,"y":2,"z":60},"Reward3":{"x":6,"y":1,"z":60}}])");
    OpenHome(20, static_cast<int>(GuideUIType::UpgradeTalent));
    OpenTab();
    Run(1.0);
    EXPECT_GE(CountContaining("item null 2"), 1);
    EXPECT_FALSE(Dialogs().GetDialog<GuideUIDialog>()->IsListed());
    EXPECT_EQ(Guide().GuideID().Value(), 8);
    EXPECT_FALSE(Shown(Cell(1, 1).GuideMask));
    EXPECT_TRUE(Panel()->scrollRect->scrollingEnabled);
}

// ---- what the battle reads ----

TEST_F(TalentTab, TalentsClaimedOnTheTabAreWhatTheNextBattleReads) {
    WriteTree();
    OpenHome(200);
    OpenTab();
    Claim(1, 1);  // Damage 2
    Claim(1, 2);  // Income 3
    Claim(2, 2);  // HP 4
    EXPECT_EQ(Money().GreenCoin.Value(), 110);
    // The level's start reads the totals as they are now ...
    InGameSystem& game = Game();
    game.HandleLevelBegin();
    EXPECT_FLOAT_EQ(game.NowLevelModel().playerBaseHP, 14.0f);
    // ... and so does the next start of the game, from the store.
    engine::SceneManager::UnloadAll();
    DisposeApp();
    SoliderModel soldier(1000, ActorType::Solider);  // the shipped first soldier: attack 6
    EXPECT_FLOAT_EQ(soldier.GetATKPower(), 8.0f);
    EXPECT_FLOAT_EQ(App::Instance().GetSystem<InGameSystem>().GetBaseHP(), 14.0f);
    EXPECT_EQ(App::Instance().GetSystem<TalentSystem>().Model().IncomeBuff.Value(), 3);
}

}  // namespace
