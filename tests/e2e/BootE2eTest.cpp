// A fresh install started headless, as a player would start it: online it boots
// into the battle; without a network it shows the retry dialog and stays.
#include <gtest/gtest.h>

#include "e2e/E2e.h"

namespace {

const char* const kNetworkText = "No network connection. Please check your network and try again.";

// The script's expectations reach this test only through the exit code; the captured output is
// printed on a failure to tell which one was missed.
TEST(BootE2e, AFreshInstallBootsIntoTheBattle) {
    E2eDataDir dir;
    const E2eRun run = RunGearfront(dir.path(),
                                    "expect-text 100% 5\n"
                                    "expect-scene Game 5\n"
                                    "quit\n",
                                    "--seed 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.log.find(kNetworkText), std::string::npos);
}

TEST(BootE2e, WithoutANetworkTheRetryDialogShowsAndTheGameWaits) {
    // Two ways into the same state: args takes the network away on the command line, firstLine
    // does it by a script command. firstLine is joined straight to the next command, so it is
    // either empty or ends in a newline.
    struct Case {
        const char* name;
        const char* args;
        const char* firstLine;
    };
    const Case cases[] = {
        {"started offline", "--offline", ""},
        {"network switched off", "", "net off\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, so the second case also boots as a fresh install with nothing stored
        // by the first.
        E2eDataDir dir;
        // OK is tapped twice: while still offline it has to bring the dialog back, and only after
        // "net on" may it lead to the battle.
        const std::string script = std::string(c.firstLine) + "expect-text \"" + kNetworkText +
                                   "\" 3\n"
                                   "wait 6\n"
                                   "expect-scene Loading 0.1\n"
                                   "expect-text \"" + kNetworkText + "\" 0.1\n"
                                   "tap-text OK\n"
                                   "wait 1.5\n"
                                   "expect-text \"" + kNetworkText + "\" 0.1\n"
                                   "net on\n"
                                   "tap-text OK\n"
                                   "expect-scene Game 8\n"
                                   "quit\n";
        const E2eRun run = RunGearfront(dir.path(), script, c.args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

TEST(BootE2e, CancelOnTheRetryDialogQuits) {
    E2eDataDir dir;
    // Cancel has to end the process during the long wait. Were the game still running, it would go
    // on to expect the battle while offline.
    const E2eRun run = RunGearfront(dir.path(),
                                    std::string("expect-text \"") + kNetworkText + "\" 3\n"
                                    "tap-text Cancel\n"
                                    "wait 30\n"
                                    "expect-scene Game 1\n",
                                    "--offline");
    EXPECT_EQ(run.exitCode, 0) << run.output;  // quit before the script's end
    EXPECT_NE(run.log.find("exit code 0"), std::string::npos) << run.log;
}

}  // namespace
