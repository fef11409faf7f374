// Round and level results as the player meets them: the win dialog and its
// doubled claim, the fail dialog with its one revive, the progress advance, the
// chest, and the rules on failure and revive that the dialogs lean on.
#include "battle/FailDialog.h"
#include "battle/GameChestDialog.h"
#include "battle/ResultPanels.h"
#include "battle/ResultsTestSupport.h"
#include "battle/WinDialog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace battle_test;

namespace {

// Adds short cuts that bring a level to its win or its failure through the same calls the rules
// take, so the dialogs open by way of the hooks.
class Results : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // An empty loader is enough, as the tests only ask which scene is active after going home.
        engine::SceneManager::Register("Home", [] {});
    }
    // The last round of the level won: state RoundFinish, then the rules move on.
    void WinLevel() {
        // Jumps straight to the last round; the earlier ones are not played, so their round money
        // is not earned.
        PlayTo(Game().GetNowLevelRoundMax());
        Game().HandleRoundWin();
        Game().CheckAfterRoundWin();
    }
    // The base falls in the round being played.
    void LoseRound(int round) {
        // Begins the level anew through PlayTo, which also makes a spent revive available again.
        PlayTo(round);
        FallNow();
    }
    // The next round of the same level begins and its base falls.
    void LoseNextRound() {
        // Leaves out HandleLevelBegin, so the level keeps its used revive. That is what a second
        // fall in the same level needs.
        Game().HandleLevelRoundBegin();
        FallNow();
    }
    static void FallNow() {
        // With one point left a single hit brings the base down. The state must be Playing, or the
        // hit is ignored.
        Level().playerBaseHP = 1.0f;
        Game().HandleAttackPlayerBase();
    }
    WinDialog* Win() { return Dialogs().GetDialog<WinDialog>(); }
    FailDialog* Fail() { return Dialogs().GetDialog<FailDialog>(); }
};

// ---- win ----

TEST_F(Results, AWonLevelGrantsItsRewardsOnceWhenTheDialogOpens) {
    Progress(1, 3);
    WinLevel();
    ASSERT_TRUE(Win()->IsListed());
    EXPECT_EQ(Game().GameState, GameLevelState::Win);
    // The rewards are in the balance before any button is clicked; they come from the row of the
    // last round, 100 silver coins and 5 diamonds.
    EXPECT_EQ(Silver(), 100);
    EXPECT_EQ(Diamonds(), 5);
    // Reported with the won level's id, before the progress moved on.
    EXPECT_EQ(CountContaining("from : Level - currency : common_1 - value : 100 - levelID : 1_3_3 - balance : 100"), 1);
    EXPECT_EQ(CountContaining("from : Level - currency : premium - value : 5 - levelID : 1_3_3 - balance : 5"), 1);
    EXPECT_EQ(Game().UnlockLevel.Value(), 4);

    Win()->ClickCollect();
    EXPECT_FALSE(Win()->IsListed());
    EXPECT_EQ(Silver(), 100);
    // Collecting only closes the dialog and leads home: still one report for each of the two
    // currencies.
    EXPECT_EQ(Reports("Level"), 2);
    Run(0.2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    // The granted rewards are also kept for the home scene, which is a list apart from the
    // balance.
    ASSERT_EQ(Game().BackHomeReleaseRewards.size(), 2u);
    EXPECT_EQ(Game().BackHomeReleaseRewards[0].value, 100);
}

// The doubled claim is a second grant on top of the one made at opening: 100 + 100 silver coins
// and 5 + 5 diamonds. An ad broken off leaves the button usable for another try.
TEST_F(Results, CollectDoubleGrantsOnceMoreForAWatchedAdOnly) {
    WinLevel();
    // Not watched to the end: nothing, the dialog stays.
    Win()->ClickCollectDouble();
    ads->Finish(false);
    EXPECT_TRUE(Win()->IsListed());
    EXPECT_EQ(Silver(), 100);

    Win()->ClickCollectDouble();
    ads->Finish(true);
    EXPECT_FALSE(Win()->IsListed());
    EXPECT_EQ(Silver(), 200);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Reports("Ads"), 2);
    // The second grant carries no level id; the kept list has the single amounts.
    EXPECT_EQ(CountContaining("from : Ads - currency : common_1 - value : 100 - levelID :  - balance : 200"), 1);
    ASSERT_EQ(Game().BackHomeReleaseRewards.size(), 2u);
    EXPECT_EQ(Game().BackHomeReleaseRewards[0].value, 100);
    EXPECT_EQ(Game().BackHomeReleaseRewards[1].value, 5);
}

// The held ad makes this order possible: its callback arrives after the dialog has closed and must
// not pay the second grant.
TEST_F(Results, AnAdThatEndsAfterTheDialogClosedGrantsNothing) {
    WinLevel();
    Win()->ClickCollectDouble();
    Win()->ClickCollect();  // the player left while the ad was still open
    ads->Finish(true);
    EXPECT_EQ(Silver(), 100);
    EXPECT_EQ(Reports("Ads"), 0);
}

// The unlocked progress before the win and the progress wanted after it.
struct AdvanceCase {
    const char* name;
    int chapter, level;
    int wantChapter, wantLevel;
};

// Chapter 1 has seven levels and chapter 2 has one. From 1-7 the progress enters chapter 2, but
// from 2-1 there is no next chapter, so only the level number grows, past the end of the table.
TEST_F(Results, TheProgressAdvanceAfterAWin) {
    const AdvanceCase cases[] = {
        {"mid-chapter", 1, 2, 1, 3},
        {"last level of a chapter", 1, 7, 2, 1},
        {"last level of the last chapter", 2, 1, 2, 2},
        {"replaying the last level once all are won", 2, 2, 2, 3},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Progress(c.chapter, c.level);
        WinLevel();
        EXPECT_EQ(Game().UnlockChapter.Value(), c.wantChapter);
        EXPECT_EQ(Game().UnlockLevel.Value(), c.wantLevel);
        // All cases share one fixture, so the dialog is taken away before the next win opens it
        // again.
        Win()->DeactivateDirectly();
    }
}

TEST_F(Results, ARoundWinMidLevelOpensTheNextShop) {
    PlayTo(1);
    // Read after the round has begun, so the difference below is the round's win money alone, 8 in
    // the row of round 1.
    const int money = Level().ingameMoney;
    Game().HandleRoundWin();
    EXPECT_EQ(Level().ingameMoney, money + 8);
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
    // The win and the step onwards are separate calls; the state stays RoundFinish until this one
    // moves to the next round's shop.
    Game().CheckAfterRoundWin();
    EXPECT_EQ(Level().round, 2);
    EXPECT_EQ(Game().GameState, GameLevelState::ShowStore);
    EXPECT_FALSE(Win()->IsListed());
    EXPECT_EQ(Silver(), 0);
}

TEST_F(Results, TheWinProgressShowsTheWholeBarAndTheWinFigure) {
    WinLevel();
    ResultProgressPanel* panel = Win()->progressPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textProgress->text(), "100%");
    EXPECT_TRUE(panel->winActorObj->activeSelf());
    EXPECT_FALSE(panel->failActorObj->activeSelf());
    EXPECT_FALSE(panel->textWave->gameObject()->activeSelf());
    // The figure is right at once, but the bar is only checked after time has run for its fill.
    Run(1.6);
    EXPECT_FLOAT_EQ(panel->imgProgress->fillAmount(), 1.0f);
}

// ---- fail and revive ----

TEST_F(Results, NoReviveOnTheFirstFiveLevels) {
    // Level 5 is the last one without a revive; the tests that need the offer use level 6.
    Progress(1, 5);
    LoseRound(3);
    ASSERT_TRUE(Fail()->IsListed());
    EXPECT_FALSE(Fail()->btnRevive->gameObject()->activeSelf());
    // Settled at once: the final report and round 1's rewards.
    EXPECT_EQ(CountContaining("NO HP"), 1);
    EXPECT_EQ(Silver(), 100);
    Fail()->ClickCollect();
    // Already paid when the dialog opened, so collecting must not pay again. The row of round 3
    // pays nothing, as that round was lost.
    EXPECT_EQ(Silver(), 100);
    Run(0.2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
}

// The round that was lost does not count: two of three rounds are passed, and 66.7 is rounded to
// 67%.
TEST_F(Results, LosingInRoundThreeOfThreeShowsTwoOfThree) {
    Progress(1, 5);
    LoseRound(3);
    ResultProgressPanel* panel = Fail()->progressPanel.get();
    EXPECT_EQ(panel->textWave->text(), "2/3");
    EXPECT_EQ(panel->textProgress->text(), "67%");
    EXPECT_TRUE(panel->failActorObj->activeSelf());
    EXPECT_FALSE(panel->winActorObj->activeSelf());
}

TEST_F(Results, OneRevivePerLevelForAWatchedAd) {
    Progress(1, 6);
    LoseRound(1);
    ASSERT_TRUE(Fail()->IsListed());
    EXPECT_TRUE(Fail()->btnRevive->gameObject()->activeSelf());
    EXPECT_EQ(Silver(), 0);  // nothing granted while the revive is on offer

    // A watched ad closes the dialog, marks the revive as used, restores the base's health and
    // returns to the shop.
    Fail()->ClickRevive();
    ads->Finish(true);
    EXPECT_FALSE(Fail()->IsListed());
    EXPECT_TRUE(Level().hasRevive);
    EXPECT_EQ(Game().GameState, GameLevelState::ShowStore);
    EXPECT_EQ(Level().round, 2);
    EXPECT_FLOAT_EQ(Level().playerBaseHP, Game().GetBaseHP());
    EXPECT_EQ(Silver(), 0);

    // The second fall of the level: no revive, settled at once.
    LoseNextRound();
    EXPECT_FALSE(Fail()->btnRevive->gameObject()->activeSelf());
    // Round 1 counts as passed through the revive, so its row pays its 100 now that no further
    // revive can be offered.
    EXPECT_EQ(Silver(), 100);
    Fail()->ClickCollect();
    EXPECT_EQ(Silver(), 100);
}

// While a revive is on offer the settlement waits. Collecting is the refusal that triggers it, and
// a second click on the closed dialog must not repeat it.
TEST_F(Results, DecliningTheReviveGrantsAtCollectOnce) {
    Progress(1, 6);
    LoseRound(2);
    Fail()->ClickCollect();
    EXPECT_EQ(Silver(), 100);
    EXPECT_EQ(Reports("Level"), 1);
    EXPECT_EQ(CountContaining("NO HP"), 1);
    Fail()->ClickCollect();  // closed already
    EXPECT_EQ(Silver(), 100);
}

// An ad not watched to the end must not use up the revive, and the level stays failed.
TEST_F(Results, AReviveAdNotWatchedLeavesTheDialogOpen) {
    Progress(1, 6);
    LoseRound(1);
    Fail()->ClickRevive();
    ads->Finish(false);
    EXPECT_TRUE(Fail()->IsListed());
    EXPECT_FALSE(Level().hasRevive);
    EXPECT_EQ(Game().GameState, GameLevelState::Fail);
}

// The round in which the base falls and the round in which play goes on after the revive.
struct ReviveCase {
    const char* name;
    int chapter, level, round;
    int wantRound;
};

TEST_F(Results, WhereAReviveContinues) {
    const ReviveCase cases[] = {
        {"a normal round counts as passed", 1, 6, 1, 2},
        {"an enemy-base round is played again", 1, 6, 2, 2},
        {"a boss round is played again", 1, 6, 3, 3},
        {"the last round of a level is played again", 2, 1, 1, 1},
    };
    for (const ReviveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Progress(c.chapter, c.level);
        // Every case begins its level anew, which is why each of them has a revive to use.
        LoseRound(c.round);
        Fail()->ClickRevive();
        ads->Finish(true);
        EXPECT_EQ(Level().round, c.wantRound);
        EXPECT_EQ(Game().GameState, GameLevelState::ShowStore);
        // In the one-round level of chapter 2, stepping on would leave the table and find no row;
        // playing the round again keeps the data valid.
        EXPECT_NE(Game().GetNowLevelData(), nullptr);
    }
}

TEST_F(Results, TheReviveMoneyPaysTheEnemiesNotYetBornAndTheRoundWin) {
    Progress(1, 6);
    LoseRound(1);  // three normal enemies not born yet, 2 each; round win 8
    const int money = Level().ingameMoney;
    // The return value is dropped: the call is made for the amount it leaves to be paid, so it has
    // to come before the revive.
    Game().GetRemainEnemyIngameMoneyCount();  // the scene computes it as the failure opens
    Fail()->ClickRevive();
    ads->Finish(true);
    // Three enemies at 2 each and the round win of 8 make 14 on top of the money held.
    EXPECT_EQ(Level().ingameMoney, money + 3 * 2 + 8);
}

TEST_F(Results, ABossRoundRevivedGetsItsBossBackWhenItBegins) {
    Progress(1, 6);
    LoseRound(3);
    Fail()->ClickRevive();
    ads->Finish(true);
    int bosses = 0;
    // Subscribed only after the revive, so the boss of the lost attempt is not counted. 301 is the
    // boss id in the row of round 3.
    auto sub = Game().onGenerateEnemy.Add([&](int id) { bosses += id == 301 ? 1 : 0; });
    Game().HandleLevelRoundBegin();
    EXPECT_EQ(bosses, 1);
}

// Four hits land on a base with 2 points. The failure is raised once, and the hits after it find
// the state no longer Playing.
TEST_F(Results, BaseHitsAfterTheFailureNeverOpenItAgain) {
    Progress(1, 6);
    PlayTo(1);
    int fails = 0;
    auto sub = Game().onGameFail.Add([&] { ++fails; });
    Level().playerBaseHP = 2.0f;
    for (int i = 0; i < 4; ++i) Game().HandleAttackPlayerBase();  // several enemies in one frame
    EXPECT_EQ(fails, 1);
    // Nor outside play: a hit arriving in the round's finish loses nothing.
    Fail()->ClickRevive();
    ads->Finish(true);
    Game().HandleLevelRoundBegin();
    // Ends the round first, so that the next hit arrives in RoundFinish. Even with one point left
    // it neither raises a failure nor changes the state.
    Game().HandleRoundWin();
    Level().playerBaseHP = 1.0f;
    Game().HandleAttackPlayerBase();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
}

// ---- chest ----

TEST_F(Results, AChestGrantsEveryRewardButShowsOnlyItsCells) {
    GameChestDialog* chest = Dialogs().GetDialog<GameChestDialog>();
    ASSERT_NE(chest, nullptr);
    const size_t cells = chest->rewardItems.size();
    std::vector<RewardData> rewards;
    // One reward more than the dialog has cells. With three cells that would be four rewards and
    // 40 silver coins, though only three can be seen.
    for (size_t i = 0; i < cells + 1; ++i) rewards.push_back(RewardData{RewardType::Goods, 2, 10});
    int closed = 0;
    chest->Show(rewards, [&] { ++closed; });
    // Granted by Show itself, before any claim.
    EXPECT_EQ(Silver(), static_cast<int>(10 * (cells + 1)));
    for (const auto& cell : chest->rewardItems) EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_EQ(chest->rewardItems[0]->textCount->text(), "x10");
    chest->OnClickClaim();
    // The second click must neither run the callback again nor add to the balance.
    chest->OnClickClaim();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Silver(), static_cast<int>(10 * (cells + 1)));
}

TEST_F(Results, AChestOfFewerRewardsHidesTheOtherCells) {
    GameChestDialog* chest = Dialogs().GetDialog<GameChestDialog>();
    // Shown without a closing callback. The cells past the first are hidden, so none of them shows
    // an empty reward.
    chest->Show({RewardData{RewardType::Goods, 4, 3}}, nullptr);
    EXPECT_TRUE(chest->rewardItems[0]->gameObject()->activeSelf());
    EXPECT_FALSE(chest->rewardItems[1]->gameObject()->activeSelf());
    EXPECT_EQ(Diamonds(), 3);
}

}  // namespace
