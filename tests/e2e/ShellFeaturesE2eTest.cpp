// The shell's features as a person plays them from the main menu of the Shell
// scene: story levels filling the piggy bank, its break and tier-up, the daily
// free coins behind a rewarded ad, the daily challenge, the leaderboard after
// the sign-in, the rating and settings popups and the messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestPaths.h"
#include "e2e/E2e.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kArgs = "--scene Shell --seed 5 --clock \"2026-03-18 09:00:00\"";
const char* const kShots[] = {"home", "story-reward", "piggy-bank", "piggy-break", "free-coins", "calendar",
                              "leaderboard", "rating", "settings"};

fs::path ShotsDir(const std::string& mode) {
    const fs::path dir = fs::path(GEARFRONT_ARTEFACT_DIR) / ("shell-features-" + mode);
    fs::create_directories(dir);
    return dir;
}

std::string Shot(const fs::path& dir, const char* name) {
    return "screenshot " + (dir / (std::string(name) + ".png")).string() + "\n";
}

// The stand-in's placeholder ads stay up 1.5 s and grant their reward after 1 s.
void PrepareDataFolder(const fs::path& dataDir) {
    fs::create_directories(dataDir / "stand-ins");
    std::ofstream(dataDir / "stand-ins" / "ads.json") << R"({"show_duration_s": 1.5, "reward_after_s": 1.0})";
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every feature from the main menu, with a screenshot of each into `shots`.
std::string PlayScript(const fs::path& shots) {
    return "expect-text Gearfront 3\n"
           "expect-text \"Level 1   Points 0\" 1\n"
           "wait 0.5\n" +
           Shot(shots, "home") +
           // Story: each play wins a level; its new stars fill the pig.
           "tap-text Play\n"
           "expect-text \"Whispering Forest\" 2\n"
           "tap-name ChapterEntry/PlayButton\n"
           "expect-text \"Tap to skip\" 2\n"
           "expect-text +150 3\n" +
           Shot(shots, "story-reward") +
           "wait 2\n"
           "tap-name ChapterEntry/PlayButton\n"
           "wait 4\n"
           "tap-name ChapterEntry/PlayButton\n"
           "wait 4\n"
           "tap-name ChapterEntry/PlayButton\n"
           "expect-text 600 3\n"
           "wait 3\n"
           "key back\n"
           "expect-text \"Level 3   Points 600\" 2\n"
           "wait 0.3\n"
           // Piggy bank: buyable, broken, paid once, next tier.
           "tap-name EventsTab\n"
           "expect-text \"In the pig: 600 / 1000\" 2\n"
           "tap-text \"Piggy Bank\"\n"
           "expect-text READY! 2\n"
           "wait 0.4\n" +
           Shot(shots, "piggy-bank") +
           "tap-text \"Break it!\"\n"
           "expect-text Break! 2\n"
           "tap-text Break!\n"
           "wait 1.2\n" +
           Shot(shots, "piggy-break") +
           "expect-text \"Piggy bank upgraded!\" 4\n"
           "expect-text Max:2500 3\n"
           "wait 2.5\n"
           "expect-text \"In the pig: 0 / 2500\" 5\n"
           "expect-text 600 1\n"
           // Daily free coins: the ad's reward pays 20 times the multiplier, once.
           "tap-text \"Free Coins\"\n"
           "expect-text \"Daily Free Coins\" 2\n"
           "wait 0.6\n" +
           Shot(shots, "free-coins") +
           "tap-name WatchAdsButton\n"
           "expect-text \"You took today's free coins. Come back tomorrow for more!\" 4\n"
           "expect-text \"Next gift in\" 1\n"
           "wait 2\n"
           "tap-text OK\n"
           "wait 0.3\n"
           "tap-text \"Free Coins\"\n"
           "expect-text \"Next gift in\" 2\n"
           "key back\n"
           "wait 0.3\n"
           // Daily challenge: today's level, won, stored.
           "tap-text \"Daily Challenge\"\n"
           "expect-text \"Wins this month\" 2\n"
           "wait 0.3\n" +
           Shot(shots, "calendar") +
           "tap-name DailyChallengeUI/PlayButton\n"
           "expect-text \"of 2026/03/18\" 2\n"
           "tap-text Win\n"
           "expect-text \"Well done!\" 2\n"
           "tap-text Collect\n"
           "expect-text Completed 2\n"
           "tap-text <\n"
           "wait 0.3\n"
           "tap-text >\n"
           "expect-text Completed 2\n"
           "key back\n"
           "wait 0.3\n"
           // Leaderboard: signed in on the way, the player's points among the rivals.
           "tap-text Leaderboard\n"
           "expect-text CogQueen 5\n"
           "expect-text 600 2\n"
           "expect-text You 2\n" +
           Shot(shots, "leaderboard") +
           "key back\n"
           "wait 0.3\n"
           // Rating, settings, messages.
           "tap-name HomeTab\n"
           "wait 0.3\n"
           "tap-text \"Rate us\"\n"
           "expect-text \"Enjoying Gearfront?\" 2\n"
           "wait 1.6\n"
           "tap-name Star2\n"
           "wait 0.2\n" +
           Shot(shots, "rating") +
           "tap-text Send\n"
           "expect-text \"Thank you\" 2\n"
           "tap-text OK\n"
           "wait 0.3\n"
           "tap-name TopUI/SettingButton\n"
           "expect-text Vibration 2\n"
           "tap-name MusicSwitch\n"
           "wait 0.4\n" +
           Shot(shots, "settings") +
           "key back\n"
           "wait 0.3\n"
           "tap-text Messages\n"
           "expect-text \"No new messages.\" 2\n"
           "key back\n"
           "expect-text Gearfront 2\n"
           "quit\n";
}

void ExpectThePlayWasDone(const E2eRun& run, const fs::path& dataDir) {
    EXPECT_EQ(run.log.find("[error] script"), std::string::npos) << Tail(run.log);
    EXPECT_NE(run.log.find("c======== show reward : DailyFreeCoins"), std::string::npos);
    EXPECT_NE(run.log.find("Successfully submitted high score"), std::string::npos);
    EXPECT_NE(run.log.find("open URL: https://"), std::string::npos);
    const std::string analytics = Read(dataDir / "analytics.jsonl");
    EXPECT_NE(analytics.find("\"bi_rate\""), std::string::npos);
    EXPECT_NE(analytics.find("\"rated2\""), std::string::npos);
}

TEST(ShellFeaturesE2e, EveryFeatureRunsFromTheMainMenuHeadless) {
    E2eDataDir dir;
    PrepareDataFolder(dir.path());
    const fs::path shots = ShotsDir("headless");
    const E2eRun run = RunGearfront(dir.path(), PlayScript(shots), kArgs);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << Tail(run.log);
    ExpectThePlayWasDone(run, dir.path());
    for (const char* name : kShots) ExpectAPicture(shots / (std::string(name) + ".png"));
}

TEST(ShellFeaturesE2e, EveryFeatureRunsFromTheMainMenuInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    E2eDataDir dir;
    PrepareDataFolder(dir.path());
    const fs::path shots = ShotsDir("window");
    const E2eRun run = RunGearfrontInWindow(dir.path(), PlayScript(shots), kArgs);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.log.find("[Render] window 540x960"), std::string::npos) << Tail(run.log);
    ExpectThePlayWasDone(run, dir.path());
    for (const char* name : kShots) ExpectAPicture(shots / (std::string(name) + ".png"));
}

}  // namespace
