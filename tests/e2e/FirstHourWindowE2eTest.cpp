// A new player's first steps in a window under Xvfb, from a fresh install: the
// tutorial level won, the home guide's first steps (the strengthen tab, the
// swordsman's level, the battle tab) with a screenshot of each screen; levels 1-2
// and 1-3 then played headless on the same data folder (the guide's second troop
// level on the way); and in the window again the talent popup, the talent tab and
// the first talent bought. The screenshots are kept in the build folder's
// e2e-artefacts/first-hour/window/ for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "e2e/FirstHourScripts.h"
#include "e2e/TutorialScript.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;
using namespace first_hour;

namespace {

// The plays of levels 1-2 and 1-3 from a start after the first window session, on seed 3.
const LevelPlay k1_2{1, 2, {"0:02 1:01 2:01", "0:11 2:03", "0:04 2:05 1:10"}};
const LevelPlay k1_3{1, 3, {"0:02 2:01 1:03", "0:11 2:10 1:01", "0:13 1:14 2:03", "0:22 1:21 2:21"}};

int StoredInt(const fs::path& dir, const std::string& key) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    const int value = engine::Prefs::GetInt(key, -1);
    engine::Prefs::Close();
    return value;
}

TEST(FirstHourWindowE2e, TheTutorialTheGuideATroopLevelAndATalentInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path shots = fs::path(GEARFRONT_ARTEFACT_DIR) / "first-hour" / "window";
    fs::remove_all(shots);
    fs::create_directories(shots);
    auto shot = [&](const std::string& name) { return Shot((shots / (name + ".png")).string()); };
    E2eDataDir dir;

    // In the window: the tutorial and the guide's first three steps, up to its hand on Play.
    std::string s = TutorialScript({(shots / "01-tutorial-shop.png").string(), "",
                                    (shots / "02-tutorial-win.png").string()});
    s.erase(s.rfind("quit\n"));
    s += Wait(1) + shot("03-guide-strengthen-tab") + Tap("TabStrengthen", 0.4) + shot("04-guide-troop-level") +
         Tap(kMelee, 0.4) + shot("05-troop-level-bought") + Tap("TabBattle", 0.4) + shot("06-guide-play") + "quit\n";
    E2eRun run = RunGearfrontInWindow(dir.path(), s, "--seed 3 --clock \"2026-03-10 10:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.log.find("[Render] window 540x960"), std::string::npos) << Tail(run.log);
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Int32_Solider_Level_Melee"), 2);

    // Headless, on the same folder: the guide's next steps at the next start, then 1-2 and 1-3.
    s = "expect-scene Home 30\n" + Wait(1) + Tap("TabStrengthen", 0.4) + Tap(kMelee, 0.8) + Tap("TabBattle", 0.8) +
        PlayLevel(k1_2) + Wait(1) + Tap("TabStrengthen", 0.8) + Upgrade(kArrow) + Upgrade(kArrow) +
        Tap("TabBattle", 0.8) + PlayLevel(k1_3) + Wait(1) + "quit\n";
    run = RunGearfront(dir.path(), s, "--seed 3 --clock \"2026-03-10 10:30:00\"");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Int32_InGameSystem_UnlockLevel"), 4);

    // In the window again: the talent popup, the talent step and the first talent.
    s = "expect-scene Home 30\nexpect-text SKILL 3\n" + shot("07-talent-popup") + Wait(2.5) + shot("08-guide-talent-tab") +
        Tap("TabTalent", 1.2) + shot("09-guide-talent") + Tap(Talent(1, 1), 1) + shot("10-talent-bought") +
        Tap("TabStrengthen", 0.8) + shot("11-troops") + "quit\n";
    run = RunGearfrontInWindow(dir.path(), s, "--seed 3 --clock \"2026-03-10 11:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Boolean_TalentModel_Reward1isClaimed_1"), 1);
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Int32_GuideUISystem_GuideID"), 9);
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Int32_TalentSystemModel_DamageBuff"), 1);

    for (const auto& entry : fs::directory_iterator(shots)) ExpectAPicture(entry.path());
}

}  // namespace
