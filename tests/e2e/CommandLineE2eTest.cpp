// What the executable does with a command line or script it cannot use: one line
// naming the reason and exit code 2, never a game left running with nobody to end it.
#include <gtest/gtest.h>

#include <fstream>

#include "TestPaths.h"
#include "e2e/E2e.h"

namespace {

// The game with arguments as given, stopped after 30 s should it run on.
E2eRun Gearfront(const E2eDataDir& dir, const std::string& args) {
    // timeout exits with 124 when it has to stop the game, so a game that runs on matches neither
    // 0 nor 2. The arguments go to the shell unquoted, so callers quote their own paths.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 '") + GEARFRONT_BINARY +
                            "' --headless --data-dir '" + dir.path().string() + "' " + args + " 2>&1";
    return RunCommand(cmd, dir.path());
}

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(CommandLineE2e, EveryUnusableOptionOrScriptIsRefusedWithOneLineAndExitCode2) {
    // Holds the scripts and the folder named in the table, so it has to outlive the loop; each run
    // gets a data folder of its own.
    E2eDataDir files;
    const auto folder = files.path() / "a-folder";
    std::filesystem::create_directories(folder);
    auto script = [&](const std::string& name, const std::string& text) {
        const auto path = files.path() / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // any run reads it.
        std::ofstream(path) << text;
        return "--script '" + path.string() + "'";
    };
    struct Case {
        std::string args;
        const char* reason;
    };
    const Case cases[] = {
        {"--frames 0", "--frames"},
        {"--frames -1", "--frames"},
        {"--frames many", "--frames"},
        {"--bogus", "--bogus"},
        {"--clock yesterday", "--clock"},
        {"--scene Nowhere --frames 5", "unknown --scene Nowhere"},
        {"--device '" + folder.string() + "'", "is a folder"},
        {"--device '" + (files.path() / "none.ini").string() + "'", "device profile"},
        {"--resources '" + (files.path() / "none").string() + "'", "resources folder"},
        {"--script '" + folder.string() + "'", "is a folder"},
        {script("empty.txt", ""), "no commands"},
        {script("comments.txt", "# nothing to do\n\n   # at all\n"), "no commands"},
        {script("nan.txt", "wait nan\n"), "finite"},
        {script("tapnan.txt", "wait 1\ntap nan nan\n"), ":2: "},
        {script("far.txt", "clock +1e300\n"), "100 years"},
    };
    for (const Case& c : cases) {
        E2eDataDir dir;
        const E2eRun run = Gearfront(dir, c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.args << "\n" << run.output;
        // The reason is one line (a run refused this early writes nothing else).
        EXPECT_EQ(Lines(run.output), 1) << c.args << "\n" << run.output;
    }
}

TEST(CommandLineE2e, VersionAndHelpExitZero) {
    E2eDataDir dir;
    const E2eRun version = Gearfront(dir, "--version");
    EXPECT_EQ(version.exitCode, 0) << version.output;
    // Compared whole, with stderr merged in, so a single extra line of output fails it.
    EXPECT_EQ(version.output, std::string("gearfront ") + GEARFRONT_VERSION + "\n");
    const E2eRun help = Gearfront(dir, "--help");
    EXPECT_EQ(help.exitCode, 0) << help.output;
    EXPECT_NE(help.output.find("--resources"), std::string::npos) << help.output;
}

TEST(CommandLineE2e, FramesStopsTheRunAfterThatManyFrames) {
    E2eDataDir dir;
    // No script is given, so nothing but the frame count can end this run before the timeout does.
    const E2eRun run = Gearfront(dir, "--frames 30");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.log.find("exit code 0"), std::string::npos) << run.log;
}

}  // namespace
