// The talent tab played headless: the tree with its totals, a claim paid in green
// coins with its effect, and the guide's talent step pointing at row 1's first
// cell right after the talent tab step was tapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

// The full path is needed because the small nodes of other rows and cells may repeat the later
// names.
constexpr const char* kRow1Cell1 = "TalentNode1/TalentSmallNode1/UnlockPanel/ClaimBtn";

// The game's own key format has to be matched exactly: a mistyped key would seed a value that the
// game never reads.
std::string IntKey(const std::string& key) { return "PersistenceData_System.Int32_" + key; }
// Booleans are kept as integers too, with 0 for false, so they go through SetInt and GetInt.
std::string BoolKey(const std::string& key) { return "PersistenceData_System.Boolean_" + key; }

// Seeds the progress of a player past the first-level guide, so that the run starts on Home as the
// scripts expect. Call it before RunGearfront; the Close at its end releases the file before the
// game's process opens it.
void Prepare(const fs::path& dir, int level, int guideId, int greenCoins) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    engine::Prefs::SetInt(BoolKey("InGameGuideSystem_firstLevelGuideFinish"), 1);
    engine::Prefs::SetInt(IntKey("InGameSystem_UnlockChapter"), 1);
    engine::Prefs::SetInt(IntKey("InGameSystem_UnlockLevel"), level);
    engine::Prefs::SetInt(IntKey("GuideUISystem_GuideID"), guideId);
    engine::Prefs::SetInt(IntKey("AppCurrencyModel_GreenCoin"), greenCoins);
    engine::Prefs::Close();
}

struct Stored {
    int guideId = 0, greenCoins = 0, damage = 0;
    bool row1Cell1Claimed = false;
};

// Reads what the game left behind, so it belongs after RunGearfront has returned.
Stored ReadStored(const fs::path& dir) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    Stored s;
    s.guideId = engine::Prefs::GetInt(IntKey("GuideUISystem_GuideID"));
    s.greenCoins = engine::Prefs::GetInt(IntKey("AppCurrencyModel_GreenCoin"));
    s.damage = engine::Prefs::GetInt(IntKey("TalentSystemModel_DamageBuff"));
    s.row1Cell1Claimed = engine::Prefs::GetInt(BoolKey("TalentModel_Reward1isClaimed_1")) != 0;
    engine::Prefs::Close();
    return s;
}

// Both tests share this folder, which may already exist, so their picture names must differ.
fs::path ShotsDir() {
    const fs::path dir = fs::path(GEARFRONT_ARTEFACT_DIR) / "talent-panel";
    fs::create_directories(dir);
    return dir;
}

// The quotes keep a path with blanks together as one argument.
std::string Shot(const fs::path& dir, const std::string& name) {
    return "screenshot \"" + (dir / (name + ".png")).string() + "\"\n";
}

// Starts with 30 green coins; the first cell costs 20, so 10 remain and the damage buff goes from
// 0 to 1. Guide id 15 must come back unchanged, which shows that a claim outside the guide doesn't
// move it.
TEST(TalentPanelE2e, TheTreeShowsItsTotalsAndAClaimPaysAndLightsTheCell) {
    E2eDataDir dir;
    Prepare(dir.path(), 5, 15, 30);
    const fs::path shots = ShotsDir();
    // The claim picture is taken 0.15 s after the tap to catch the effect while it runs, the next
    // one a second later when it has settled.
    const std::string script = "expect-scene Home 30\nwait 1\ntap-name TabTalent\nwait 1\n" + Shot(shots, "panel") +
                               "tap-name " + kRow1Cell1 + "\nwait 0.15\n" + Shot(shots, "claim") + "wait 1\n" +
                               Shot(shots, "claimed") + "quit\n";
    const E2eRun run = RunGearfront(dir.path(), script, "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    const Stored stored = ReadStored(dir.path());
    EXPECT_TRUE(stored.row1Cell1Claimed);
    EXPECT_EQ(stored.greenCoins, 10);  // row 1 cell 1 of the shipped table: Damage 1 for 20
    EXPECT_EQ(stored.damage, 1);
    EXPECT_EQ(stored.guideId, 15);
    for (const char* name : {"panel", "claim", "claimed"}) ExpectAPicture(shots / (std::string(name) + ".png"));
}

// Starts at guide id 7 with exactly the 20 coins the cell costs. Tapping the tab and then the cell
// takes the stored id to 9, and the claim leaves 0 coins, so the guided tap is a real, paid claim.
TEST(TalentPanelE2e, TheTalentStepFollowsTheTalentTabStepOnRowOnesFirstCell) {
    E2eDataDir dir;
    Prepare(dir.path(), 4, 7, 20);
    const fs::path shots = ShotsDir();
    // The longer waits give the guide time to show each step before the next tap.
    const std::string script = "expect-scene Home 30\nexpect-text SKILL 2\nwait 2.5\ntap-name TabTalent\nwait 1.5\n" +
                               Shot(shots, "step8") + "tap-name " + kRow1Cell1 + "\nwait 0.5\n" +
                               Shot(shots, "step8-tapped") + "quit\n";
    const E2eRun run = RunGearfront(dir.path(), script, "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.log.find("======== FinishNowGuide 9"), std::string::npos) << Tail(run.log);
    const Stored stored = ReadStored(dir.path());
    EXPECT_EQ(stored.guideId, 9);
    EXPECT_TRUE(stored.row1Cell1Claimed);
    EXPECT_EQ(stored.greenCoins, 0);
    ExpectAPicture(shots / "step8.png");
    ExpectAPicture(shots / "step8-tapped.png");
}

}  // namespace
