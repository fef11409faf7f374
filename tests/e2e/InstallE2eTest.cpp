// The game installed with cmake --install and run from there: executables in bin/,
// resources in share/gearfront/ beside them (so the copy still runs once moved), and
// --resources naming another folder, as a test of broken content does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestPaths.h"
#include "e2e/E2e.h"

namespace {
namespace fs = std::filesystem;

// Both tests build a folder under a temporary root, run the game headless for 120 frames through
// this helper, and judge it by exit code and log. The data folder is separate from the tree under
// test. Paths are single-quoted for the shell, but args goes in as it is, so callers quote their
// own; timeout ends a hung game with a non-zero exit code.
E2eRun RunInstalled(const fs::path& binary, const E2eDataDir& data, const std::string& args) {
    return RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '" + binary.string() +
                          "' --headless --frames 120 --data-dir '" + data.path().string() + "' " + args + " 2>&1",
                      data.path());
}

TEST(InstallE2e, AnInstalledCopyRunsFromItsOwnPrefixAlsoOnceMoved) {
    E2eDataDir root;
    // Two steps up from the executable must give the build root: build/bin/gearfront gives build.
    const fs::path build = fs::path(GEARFRONT_BINARY).parent_path().parent_path();
    const fs::path prefix = root.path() / "prefix";
    const E2eRun install =
        RunCommand("cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "' 2>&1", root.path());
    ASSERT_EQ(install.exitCode, 0) << install.output;
    for (const char* file : {"bin/gearfront", "bin/gearfront-operator", "share/gearfront/tables/LevelConfig.json",
                             "share/gearfront/strings-en.xml", "share/gearfront/scripts/first-level.txt"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    const fs::path moved = root.path() / "moved";
    // After the rename the old prefix no longer exists, so a resource path fixed at install time
    // would not resolve.
    fs::rename(prefix, moved);
    E2eDataDir data;
    const E2eRun run = RunInstalled(moved / "bin" / "gearfront", data, "");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.log.find("resources in " + (moved / "share" / "gearfront").string()), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

TEST(InstallE2e, ResourcesNamesAnotherFolderAndItsBrokenTableIsReported) {
    E2eDataDir root;
    const fs::path copy = root.path() / "resources";
    fs::copy(GEARFRONT_RESOURCES_DIR, copy, fs::copy_options::recursive);
    // Cut off before the value of "chapter", the text cannot parse as JSON. The temporary stream
    // closes at the end of this statement, so the file is complete before the game starts.
    std::ofstream(copy / "tables" / "LevelConfig.json", std::ios::trunc) << "[{\"id\": 1, \"chapter\": ";
    E2eDataDir data;
    const E2eRun run = RunInstalled(GEARFRONT_BINARY, data, "--resources '" + copy.string() + "'");
    // A broken table must be logged as an error, yet the game still exits with 0.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.log.find("resources in " + copy.string()), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("LevelConfig"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("[error]"), std::string::npos) << run.log;
}

}  // namespace
