// The debug console's pages and control: currency change, passing and failing a
// level in a battle in play (and refusing without one), deleting the stored
// preferences only after confirmation, the time scale put back on closing, and
// the three-finger hold.
#include "battle/BattleTestSupport.h"
#include "devtools/DebugConsole.h"
#include "devtools/DevConsoles.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Time.h"

namespace battle_test {
namespace {

// The time scale is global state that the console changes, so it is set to 1 before and after each
// test and cannot leak into another.
class DebugConsoleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        BattleTest::TearDown();
    }
    // Takes the battle through the store state into a round, the order in which a level is played.
    // Called again after a finished round, it begins the level anew.
    void StartRound() {
        Game().HandleLevelBegin();
        Game().ChangeState(GameLevelState::ShowStore);
        Game().HandleLevelRoundBegin();
        // With no normal or elite enemies left to be born, the round has nothing pending. This is
        // set after the round has begun, so that beginning it cannot overwrite the zeros.
        Level().normalEnemyRemainBornCount = 0;
        Level().eliteEnemyRemainBornCount = 0;
    }
};

TEST_F(DebugConsoleTest, PlayerPageChangesTheSilverCoinsByATypedWholeNumber) {
    auto& silver = App::Instance().CurrencyModel().SilverCoin;
    // The rows below build on each other from this 50: 100 makes 150, +5 makes 155, -55 makes 100,
    // and the rejected texts leave it at 100. Reordering them changes the expected values.
    silver.SetValue(50);
    DebugPlayer page;
    struct Case {
        const char* text;
        bool applied;
        int after;
    };
    // The whole text has to be a number: empty input, trailing letters, a leading space and a
    // value too large for an int are all refused without touching the coins.
    const Case cases[] = {{"100", true, 150}, {"+5", true, 155}, {"-55", true, 100}, {"", false, 100},
                          {"12abc", false, 100}, {"9999999999999", false, 100}, {" 3", false, 100}};
    for (const Case& c : cases) {
        page.customSilverCoinAmount = c.text;
        EXPECT_EQ(page.ApplyCustomSilverCoin(), c.applied) << c.text;
        EXPECT_EQ(silver.Value(), c.after) << c.text;
    }
}

TEST_F(DebugConsoleTest, LevelPagePassesARoundAndTheLevelThroughTheBattle) {
    StartRound();
    const int round = Level().round;
    ASSERT_TRUE(DebugLevel::PassRound());
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
    // Passing a round finishes it but does not advance the round number.
    EXPECT_EQ(Level().round, round);

    StartRound();
    ASSERT_TRUE(DebugLevel::PassLevel());
    // PassLevel alone is not the end of the level; this check after the round is what the test
    // calls before it expects the Win state.
    Game().CheckAfterRoundWin();
    EXPECT_EQ(Game().GameState, GameLevelState::Win);
    EXPECT_EQ(Game().UnlockLevel.Value(), 2);
}

TEST_F(DebugConsoleTest, LevelPageFailsTheLevel) {
    StartRound();
    ASSERT_TRUE(DebugLevel::FailLevel());
    EXPECT_EQ(Game().GameState, GameLevelState::Fail);
}

TEST_F(DebugConsoleTest, LevelPageDoesNothingOutsideABattleInPlay) {
    // No level begun (the home screen): nothing to pass or fail.
    for (bool (*action)() : {&DebugLevel::PassRound, &DebugLevel::PassLevel, &DebugLevel::FailLevel}) {
        // Each refused action returns false and leaves the state alone. The three calls should log
        // at least one warning each, hence the minimum of three below.
        EXPECT_FALSE(action());
        EXPECT_EQ(Game().GameState, GameLevelState::Null);
    }
    EXPECT_GE(engine::Log::WarningCount(), 3);
}

TEST_F(DebugConsoleTest, GoldenKeyDeletesEveryPreferenceOnlyAfterConfirmation) {
    engine::Prefs::SetInt("progress", 7);
    DebugGoldenKey page;
    EXPECT_FALSE(page.ConfirmDeleteAll());  // no request yet
    page.RequestDeleteAll();
    EXPECT_TRUE(page.IsConfirming());
    page.CancelDeleteAll();
    // Cancelling withdraws the request, so confirming afterwards deletes nothing.
    EXPECT_FALSE(page.ConfirmDeleteAll());
    EXPECT_TRUE(engine::Prefs::HasKey("progress"));

    page.RequestDeleteAll();
    EXPECT_TRUE(page.ConfirmDeleteAll());
    EXPECT_FALSE(engine::Prefs::HasKey("progress"));
    // A confirmation uses up its request; deleting again would need a new one.
    EXPECT_FALSE(page.IsConfirming());
}

TEST_F(DebugConsoleTest, ClosingPutsBackTheTimeScaleOpeningFound) {
    struct Case {
        const char* what;
        float before;
        bool pause;
        float whileOpen;
    };
    // The scale 1.5 shows that closing restores the value found and not simply 1. The rows
    // starting at 0 show that the console must not set a paused battle running again.
    const Case cases[] = {{"running, no pause", 1, false, 1},
                          {"running, paused", 1.5f, true, 0},
                          {"already paused battle", 0, true, 0},
                          {"already paused, no pause asked", 0, false, 0}};
    for (const Case& c : cases) {
        DebugConsoleControl control;
        engine::Time::SetTimeScale(c.before);
        // Tick hands over the pause setting, so it has to run before SwitchDebug opens the
        // console. Zero fingers keep the hold timer out of it.
        control.Tick(0.016f, 0, c.pause);
        control.SwitchDebug();
        EXPECT_TRUE(control.Console().enabled()) << c.what;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.whileOpen) << c.what;
        control.SwitchDebug();
        EXPECT_FALSE(control.Console().enabled()) << c.what;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.before) << c.what;
    }
    // This control is never ticked, so the drop to 0 on opening shows that pausing is on by
    // default.
    DebugConsoleControl control;
    engine::Time::SetTimeScale(1);
    control.OnDebugClick();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    control.OnDebugClick();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DebugConsoleTest, ThreeFingersHeldFiveSecondsFlipTheToggleButton) {
    DebugConsoleControl control;
    ASSERT_TRUE(control.IsOpenButton());
    // 0.125 is exact in binary, so the sums carry no rounding: 39 ticks give 4.875 s, just short
    // of the limit, and 40 give exactly 5 s.
    for (int i = 0; i < 39; ++i) control.Tick(0.125f, 3, false);  // 4.875 s
    control.Tick(0.125f, 2, false);                                // a finger lifted
    EXPECT_TRUE(control.IsOpenButton());
    // Lifting one finger resets the timer to zero, so a later hold needs the full five seconds
    // again.
    EXPECT_FLOAT_EQ(control.OpenTimer(), 0);
    for (int i = 0; i < 40; ++i) control.Tick(0.125f, 3, false);  // 5 s
    EXPECT_FALSE(control.IsOpenButton());
    for (int i = 0; i < 40; ++i) control.Tick(0.125f, 3, false);  // still held: back again
    EXPECT_TRUE(control.IsOpenButton());
}

TEST_F(DebugConsoleTest, ConsoleHasItsFourPagesAndClampsTheSelection) {
    DebugConsole console;
    EXPECT_EQ(console.PageTitles(), (std::vector<std::string>{"Player", "AD", "GoldenKey", "Level"}));
    // The four pages have the indices 0 to 3, so 9 is clamped to 3 and -1 to 0.
    console.SelectPage(9);
    EXPECT_EQ(console.SelectedPageIndex(), 3);
    console.SelectPage(-1);
    EXPECT_EQ(console.SelectedPageIndex(), 0);
    // The window starts 60 below the top and is 60 less high, so its lower edge stays at HEIGHT.
    EXPECT_EQ(console.WindowRect(), (engine::GuiRect{0, 60, console.WIDTH, console.HEIGHT - 60}));
}

TEST_F(DebugConsoleTest, ConsolesAreOnInDebugBuildsOrWithTheDeveloperSwitch) {
    // The switch turns the consoles on in either kind of build; without it, NDEBUG decides.
    EXPECT_TRUE(DevConsoles::Enabled(true));
#ifdef NDEBUG
    EXPECT_FALSE(DevConsoles::Enabled(false));
#else
    EXPECT_TRUE(DevConsoles::Enabled(false));
#endif
}

}  // namespace
}  // namespace battle_test
