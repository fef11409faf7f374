// The home guide played as a new player would, headless: past the tutorial the
// first step points at the strengthen tab through its hole, a tap on the tab
// opens it, the step is stored as done and the troop upgrade step follows; at
// one-four the talent popup flies to its tab and the talent step follows. The
// whole guide from a fresh install: the tutorial, then each home visit's steps,
// with the progress later won levels leave written between the runs; and
// restarts in the middle of a chain, which resume at the next check.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "e2e/TutorialScript.h"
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

int StoredInt(const fs::path& dir, const std::string& key) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    const int value = engine::Prefs::GetInt(IntKey(key));
    engine::Prefs::Close();
    return value;
}
int StoredGuideId(const fs::path& dir) { return StoredInt(dir, "GuideUISystem_GuideID"); }

// What won levels leave between two runs: the progress and the coins.
void Leave(const fs::path& dir, std::initializer_list<std::pair<const char*, int>> values) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    for (const auto& [key, value] : values) engine::Prefs::SetInt(IntKey(key), value);
    engine::Prefs::Close();
}

// Each step's tap: a screenshot of the step, the tap on its target, a moment.
std::string Step(const fs::path& shots, const std::string& name, const std::string& target, double wait = 0.4) {
    return "screenshot \"" + (shots / (name + ".png")).string() + "\"\ntap-name " + target + "\nwait " +
           std::to_string(wait) + "\n";
}

bool Logged(const E2eRun& run, const std::string& line) { return run.log.find(line) != std::string::npos; }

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

// ---- the whole guide ----

constexpr const char* kMelee = "TroopStrip_Melee/LevelUpBtn";

TEST(HomeGuideE2e, AFreshInstallIsLedThroughAllFourteenSteps) {
    E2eDataDir dir;
    const fs::path shots = ShotsDir() / "whole";
    fs::create_directories(shots);
    auto run = [&](const std::string& script) {
        const E2eRun r = RunGearfront(dir.path(), script, "--seed 3");
        EXPECT_EQ(r.exitCode, 0) << Tail(r.output);
        return r;
    };

    // The tutorial, then steps 1 to 4: the strengthen tab, the swordsman's level
    // bought with the tutorial's silver, the battle tab and its play button.
    std::string first = TutorialScript();
    first.erase(first.rfind("quit\n"));
    first += "wait 1\n" + Step(shots, "step01", "TabStrengthen") + Step(shots, "step02", kMelee) +
             Step(shots, "step03", "TabBattle") + Step(shots, "step04", "BtnPlay") + "expect-scene Game 10\nquit\n";
    E2eRun r = run(first);
    EXPECT_TRUE(Logged(r, "======== FinishNowGuide 5")) << Tail(r.log);
    EXPECT_EQ(StoredGuideId(dir.path()), 5);
    EXPECT_EQ(StoredInt(dir.path(), "Solider_Level_Melee"), 2);

    // Back home after level 1-2: steps 5 and 6, the second level bought with the
    // fifteen silver step 5 leaves at least.
    Leave(dir.path(), {{"AppCurrencyModel_SilverCoin", 0}});
    r = run("expect-scene Home 30\nwait 1\n" + Step(shots, "step05", "TabStrengthen") + Step(shots, "step06", kMelee) +
            "quit\n");
    EXPECT_EQ(StoredGuideId(dir.path()), 7);
    EXPECT_EQ(StoredInt(dir.path(), "Solider_Level_Melee"), 3);
    EXPECT_EQ(StoredInt(dir.path(), "AppCurrencyModel_SilverCoin"), 0);

    // At 1-4: the talent popup, steps 7 and 8 (the first talent).
    Leave(dir.path(), {{"InGameSystem_UnlockLevel", 4}, {"AppCurrencyModel_GreenCoin", 20}});
    r = run("expect-scene Home 30\nexpect-text SKILL 3\nwait 2.5\n" + Step(shots, "step07", "TabTalent", 1.2) +
            Step(shots, "step08", "TalentNode1/TalentSmallNode1/UnlockPanel/ClaimBtn") + "quit\n");
    EXPECT_EQ(StoredGuideId(dir.path()), 9);
    EXPECT_EQ(StoredInt(dir.path(), "AppCurrencyModel_GreenCoin"), 0);

    // In chapter 2: the mission and zone popups, steps 9 and 10 (the first weapon).
    Leave(dir.path(), {{"InGameSystem_UnlockChapter", 2}, {"InGameSystem_UnlockLevel", 1}});
    r = run("expect-scene Home 30\nexpect-text MISSION 3\nwait 2.2\nexpect-text ZONE 2\n" + Shot(shots, "zone") +
            "wait 2.3\n" + Step(shots, "step09", "TabStrengthen", 1.3) + Step(shots, "step10", "WeaponStrip1/InfoBtn") +
            Shot(shots, "weapon-info") + "quit\n");
    EXPECT_EQ(StoredGuideId(dir.path()), 11);

    // At 2-2: the shop popup, step 11 and the three free goods.
    Leave(dir.path(), {{"InGameSystem_UnlockLevel", 2}});
    r = run("expect-scene Home 30\nexpect-text SHOP 3\nwait 2.5\n" + Step(shots, "step11", "TabShop", 1.3) +
            Step(shots, "step12", "FreeCard1/BtnClaim") + Step(shots, "step13", "FreeCard2/BtnClaim") +
            Step(shots, "step14", "FreeCard3/BtnClaim") + "wait 1\n" + Shot(shots, "over") + "quit\n");
    EXPECT_TRUE(Logged(r, "======== FinishNowGuide 15")) << Tail(r.log);
    EXPECT_EQ(StoredGuideId(dir.path()), 15);
    for (const char* name : {"step01", "step02", "step06", "step08", "step10", "step12", "over"})
        ExpectAPicture(shots / (std::string(name) + ".png"));
}

// A chain cut short by quitting with a step on screen goes on from the next step
// at the next check: the troop step (then the battle tab at the next start), the
// zone step (then the first weapon once the strengthen tab opens), the free goods.
TEST(HomeGuideE2e, ARestartInTheMiddleOfAChainResumesItAtTheNextCheck) {
    const fs::path shots = ShotsDir() / "restart";
    fs::create_directories(shots);
    struct Case {
        int chapter, level, guideId;
        std::string before;  // run until a step of the chain is on screen, then quit
        int stored;
        std::string after;  // the next start
        int finished;
    };
    const std::vector<Case> cases{
        {1, 2, 1, "wait 1\ntap-name TabStrengthen\nwait 0.4\n", 3,
         "wait 1\n" + Step(shots, "resumed-step03", "TabBattle") + Step(shots, "resumed-step04", "BtnPlay") +
             "expect-scene Game 10\n",
         5},
        {2, 1, 9, "expect-text ZONE 5\nwait 2.5\n", 10,
         "wait 1\ntap-name TabStrengthen\nwait 1.3\n" + Step(shots, "resumed-step10", "WeaponStrip1/InfoBtn"), 11},
        {2, 2, 11, "expect-text SHOP 3\nwait 2.5\ntap-name TabShop\nwait 1.3\ntap-name FreeCard1/BtnClaim\nwait 0.4\n", 14,
         "wait 2\n" + Step(shots, "resumed-step14", "FreeCard3/BtnClaim"), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guideId);
        E2eDataDir dir;
        Prepare(dir.path(), c.level, c.guideId);
        Leave(dir.path(), {{"InGameSystem_UnlockChapter", c.chapter}, {"AppCurrencyModel_SilverCoin", 70}});
        E2eRun r = RunGearfront(dir.path(), "expect-scene Home 30\n" + c.before + "quit\n", "--seed 3");
        ASSERT_EQ(r.exitCode, 0) << Tail(r.output);
        EXPECT_EQ(StoredGuideId(dir.path()), c.stored);
        r = RunGearfront(dir.path(), "expect-scene Home 30\n" + c.after + "quit\n", "--seed 3");
        ASSERT_EQ(r.exitCode, 0) << Tail(r.output);
        EXPECT_EQ(StoredGuideId(dir.path()), c.finished) << Tail(r.log);
    }
}

// ---- the strengthen popups ----

TEST(HomeGuideE2e, TheStrengthenPopupsPlayOverTheTab) {
    E2eDataDir dir;
    Prepare(dir.path(), 5, 15);
    Leave(dir.path(), {{"AppCurrencyModel_SilverCoin", 500}, {"Solider_Level_Melee", 4}});
    const fs::path shots = ShotsDir() / "popups";
    fs::create_directories(shots);
    const std::string script = "expect-scene Home 30\nwait 1\ntap-name TabStrengthen\nwait 0.6\n" +
                               Shot(shots, "panel") + "tap-name " + kMelee + "\nwait 0.7\n" +
                               Shot(shots, "grade-up-flash") + "wait 0.5\n" + Shot(shots, "grade-up-new") +
                               "wait 2.5\ndrag 540 1500 540 300 0.5\nwait 1\n" + Shot(shots, "weapons") +
                               "tap-name WeaponStrip2/CanClaimPanel/UnlockBtn\nwait 0.3\n" + Shot(shots, "weapon-unlock-slide") +
                               "wait 2\n" + Shot(shots, "weapon-unlock-done") + "quit\n";
    const E2eRun run = RunGearfront(dir.path(), script, "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(StoredInt(dir.path(), "Solider_Level_Melee"), 5);
    engine::Prefs::Open(dir.path() / "prefs.sqlite");
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Boolean_WeaponModel_Weapon2Unlock"), 1);
    engine::Prefs::Close();
    for (const char* name : {"panel", "grade-up-flash", "weapons", "weapon-unlock-done"})
        ExpectAPicture(shots / (std::string(name) + ".png"));
}

}  // namespace
