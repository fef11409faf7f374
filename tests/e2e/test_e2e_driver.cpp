// The executable as a test drives it: exit codes, the log file, bad lines.
#include <gtest/gtest.h>

#include "e2e/E2e.h"

#include <fstream>
#include <sstream>

// Even a run that does nothing but wait leaves a log and a preferences file in its data folder.
TEST(E2eDriver, WaitThenQuitExitsZeroAndLogsToTheDataFolder) {
    E2eDataDir dir;
    const E2eRun run = RunGearfront(dir.path(), "wait 2\nquit\n", "--clock \"2026-01-05 08:00:00\" --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.log.find("starting headless"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("exit code 0"), std::string::npos) << run.log;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite"));
}

TEST(E2eDriver, FailedExpectationAndBadLinesExitNonZeroWithTheLine) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect-scene Nowhere 0.5\n", 3, "script line 2"},
        {"wait 1\nhop\n", 2, ":2: unknown command"},
        {"tap-name NoSuchObject\n", 3, "no object named"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, so nothing saved by one run reaches the next.
        E2eDataDir dir;
        const E2eRun run = RunGearfront(dir.path(), c.script);
        EXPECT_EQ(run.exitCode, c.code) << c.script << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.script << run.output;
    }
}

// The script has no quit: running out of lines also ends the run with exit code 0.
TEST(E2eDriver, DumpWritesTheActiveSceneAndItsTree) {
    E2eDataDir dir;
    const std::string dump = (dir.path() / "tree.json").string();
    // The dump path is quoted so that blanks in it don't split the argument.
    const E2eRun run = RunGearfront(dir.path(), "wait 0.1\ndump \"" + dump + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"scene\""), std::string::npos);
}
