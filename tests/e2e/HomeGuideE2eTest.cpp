// The home guide played as a new player would, headless: past the tutorial the
// first step points at the strengthen tab through its hole, a tap on the tab
// opens it, the step is stored as done and the troop upgrade step follows; at one-four the talent popup flies to
// its tab and the talent step follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

std::string IntKey(const std::string& key) { return "PersistenceData_System.Int32_" + key; }

void Prepare(const fs::path& dir, int level, int guideId) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    engine::Prefs::SetInt("PersistenceData_System.Boolean_InGameGuideSystem_firstLevelGuideFinish", 1);
    engine::Prefs::SetInt(IntKey("InGameSystem_UnlockChapter"), 1);
    engine::Prefs::SetInt(IntKey("InGameSystem_UnlockLevel"), level);
    engine::Prefs::SetInt(IntKey("GuideUISystem_GuideID"), guideId);
    engine::Prefs::Close();
}

int StoredGuideId(const fs::path& dir) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    const int id = engine::Prefs::GetInt(IntKey("GuideUISystem_GuideID"));
    engine::Prefs::Close();
    return id;
}

fs::path ShotsDir() {
    const fs::path dir = fs::path(GEARFRONT_ARTEFACT_DIR) / "home-guide";
    fs::create_directories(dir);
    return dir;
}

std::string Shot(const fs::path& dir, const std::string& name) {
    return "screenshot \"" + (dir / (name + ".png")).string() + "\"\n";
}

TEST(HomeGuideE2e, StepOneIsTappedThroughItsHoleOverTheStrengthenTab) {
    E2eDataDir dir;
    Prepare(dir.path(), 2, 1);
    const fs::path shots = ShotsDir();
    const std::string script = "expect-scene Home 30\nwait 1\n" + Shot(shots, "step1") +
                               "tap 405 1662\nwait 0.5\n" + Shot(shots, "step1-tapped") + "quit\n";
    const E2eRun run = RunGearfront(dir.path(), script, "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.log.find("======== FinishNowGuide 2"), std::string::npos) << Tail(run.log);
    // The tab opened and step 2 shows over its troop upgrade.
    EXPECT_NE(run.log.find("======== FinishNowGuide 3"), std::string::npos) << Tail(run.log);
    EXPECT_EQ(StoredGuideId(dir.path()), 3);
    ExpectAPicture(shots / "step1.png");
    ExpectAPicture(shots / "step1-tapped.png");
}

TEST(HomeGuideE2e, TheTalentPopupComesBeforeTheTalentStep) {
    E2eDataDir dir;
    Prepare(dir.path(), 4, 7);
    const fs::path shots = ShotsDir();
    const std::string script = "expect-scene Home 30\nexpect-text SKILL 2\n" + Shot(shots, "popup-skill") +
                               "wait 2.5\n" + Shot(shots, "step7") + "quit\n";
    const E2eRun run = RunGearfront(dir.path(), script, "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(StoredGuideId(dir.path()), 8);
    ExpectAPicture(shots / "popup-skill.png");
}

}  // namespace
