// The leaderboard over the account stand-in: the player's row and the top ten,
// refills without duplicates, the placeholder row, and checked submissions.
#include "ShellTestSupport.h"

#include "engine/sdk/AccountsStandIn.h"
#include "shell/FeatureTemplates.h"
#include "shell/Leaderboard.h"

using namespace shell_test;
using namespace Quillet;

namespace {

// Runs the leaderboard against an account service held in memory. A test seeds rivals, signs in,
// and lets frames pass so that the replies arrive before it reads the screen.
class Board : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        FeatureTemplates::Register();
        BuildShell();
        accounts().Reset();
        accounts().OpenInMemory();
        manager = engine::GameObject::Create("Leaderboard")->AddComponent<LeaderboardManager>();
        Frame();
    }
    void TearDown() override {
        accounts().Reset();
        ShellTest::TearDown();
    }
    static engine::AccountsStandIn& accounts() { return engine::AccountsStandIn::Instance(); }
    // The login answers through a callback some frames later, so this waits for up to ten frames.
    // The error callback does nothing; a refused login shows up as `done` still being false.
    void SignIn() {
        bool done = false;
        accounts().LoginWithCustomId("shell-test-device", true, [&](const engine::LoginResult&) { done = true; },
                                     [](const engine::AccountError&) {});
        for (int i = 0; i < 10 && !done; ++i) Frame();
        ASSERT_TRUE(done);
    }
    void SeedTwelve() {
        // Scores fall by 50 from 1000, so Rival0 has 1000, Rival4 800, Rival5 750 and Rival11 450.
        for (int i = 0; i < 12; ++i) accounts().SeedLeaderboardRow("Rival" + std::to_string(i), "Points", 1000 - i * 50);
    }
    static std::vector<std::string> Names(const LeaderboardUI* screen) {
        std::vector<std::string> names;
        for (const LeaderboardItemPanel* row : screen->Rows()) names.push_back(row->Name->text());
        return names;
    }

    LeaderboardManager* manager = nullptr;
};

TEST_F(Board, TheScreenShowsTheTopTenInRankOrderAndThePlayersOwnRow) {
    SeedTwelve();
    SignIn();
    manager->UpdateLeaderboard(780);
    // The submission is answered over the next frames and has to be in before the board is
    // fetched, or the player's 780 would be missing.
    Frame(5);
    EXPECT_TRUE(manager->LastSubmitSucceeded());
    EXPECT_TRUE(Logged("Successfully submitted high score"));
    LeaderboardUI* screen = manager->Setup();
    ASSERT_NE(screen, nullptr);
    manager->GetLeaderboard();
    Frame(8);
    const auto rows = screen->Rows();
    // There are thirteen entries, twelve rivals and the player, but the list stops at ten.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0]->Name->text(), "Rival0");
    EXPECT_EQ(rows[0]->Rank->text(), "1");
    EXPECT_EQ(rows[0]->StatValue->text(), "1000");
    // 780 ranks between Rival4 (800) and Rival5 (750).
    EXPECT_EQ(rows[5]->StatValue->text(), "780");
    EXPECT_EQ(rows[9]->Rank->text(), "10");
    // The player's own panel gives rank 6, which agrees with index 5 in the list.
    EXPECT_EQ(screen->UserPanel->Rank->text(), "6");
    EXPECT_EQ(screen->UserPanel->StatValue->text(), "780");
}

TEST_F(Board, FetchingAgainReplacesTheRows) {
    SeedTwelve();
    SignIn();
    LeaderboardUI* screen = manager->Setup();
    manager->GetLeaderboard();
    Frame(8);
    const auto first = Names(screen);
    manager->GetLeaderboard();
    Frame(8);
    // Appending instead of replacing would leave twenty rows here.
    EXPECT_EQ(Names(screen), first);
    EXPECT_EQ(first.size(), 10u);
}

TEST_F(Board, APlayerWithoutARowGetsThePlaceholder) {
    LeaderboardUI* screen = manager->Setup();
    // The null stands for a player without an entry: the panel shows "-" as the rank and 0 as the
    // score. No sign-in is needed, because the screen is filled directly.
    screen->Setup(LeaderboardManager::PlaceholderName, nullptr, 0, {{0, 50, "Ann"}});
    EXPECT_EQ(screen->UserPanel->Rank->text(), "-");
    EXPECT_EQ(screen->UserPanel->StatValue->text(), "0");
    EXPECT_EQ(screen->UserPanel->Name->text(), "You");
    EXPECT_EQ(Names(screen), std::vector<std::string>{"Ann"});
}

TEST_F(Board, AFailingRequestIsLoggedAndStopsTheChain) {
    SeedTwelve();
    SignIn();
    // The failure is planted in the request for the player's own row. The top ten are asked for
    // after it, so the list stays empty although twelve rows exist.
    accounts().InjectError("GetLeaderboardAroundPlayer", engine::AccountError{engine::kAccountServiceUnavailable, "Service unavailable", {}});
    LeaderboardUI* screen = manager->Setup();
    manager->GetLeaderboard();
    Frame(8);
    EXPECT_TRUE(Logged("Something went wrong with your API call. Here's some debug information:"));
    EXPECT_TRUE(Logged("Service unavailable"));
    EXPECT_TRUE(screen->Rows().empty());
}

TEST_F(Board, TheServiceRefusesANegativeOrAbsurdScore) {
    SignIn();
    manager->UpdateLeaderboard(150);
    Frame(5);
    // An accepted score comes first, so the flag is true and a refusal has to turn it back to
    // false.
    ASSERT_TRUE(manager->LastSubmitSucceeded());
    // One value below the range and one above its limit of 100000000; 2000000000 still fits an
    // int, so it reaches the service unchanged.
    for (int points : {-10, 2000000000}) {
        manager->UpdateLeaderboard(points);
        Frame(5);
        EXPECT_FALSE(manager->LastSubmitSucceeded()) << points;
    }
    EXPECT_TRUE(Logged("The statistic value must be between 0 and 100000000."));
    LeaderboardUI* screen = manager->Setup();
    manager->GetLeaderboard();
    Frame(8);
    // The refused scores leave the stored 150 in place.
    EXPECT_EQ(screen->UserPanel->StatValue->text(), "150");
}

TEST_F(Board, TheCloseButtonReleasesTheScreen) {
    LeaderboardUI* screen = manager->Setup();
    engine::Handle<LeaderboardUI> handle(screen);
    screen->_closeButton->onClick.Invoke();
    Frame();
    EXPECT_EQ(handle.get(), nullptr);
    // The manager must drop its own reference too, not just let the screen be destroyed.
    EXPECT_EQ(manager->LeaderboardUI(), nullptr);
}

}  // namespace
