// What a run leaves in the player's data folder: everything private to the player.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestPaths.h"
#include "e2e/E2e.h"

namespace {
namespace fs = std::filesystem;

unsigned Mode(const fs::path& path) { return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::all); }

TEST(DataFolderE2e, TheDataFolderIsTheirsAloneFolders700Files600) {
    E2eDataDir dir;
    const fs::path data = dir.path() / "player";
    // Boots into the battle, so the store, the log and the stand-ins' records are written.
    const fs::path script = WriteScript(dir.path(), "expect-scene Game 15\nwait 2\nquit\n");
    const E2eRun run = RunCommand(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + GEARFRONT_BINARY +
                                      "' --headless --data-dir '" + data.string() + "' --script '" + script.string() +
                                      "' 2>&1",
                                  data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Mode(data), 0700u);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.is_directory()) {
            EXPECT_EQ(Mode(entry.path()), 0700u) << entry.path();
        } else {
            EXPECT_EQ(Mode(entry.path()) & 0077u, 0u) << entry.path();
            ++files;
        }
    }
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(data / "logs" / "gearfront.log"));
    EXPECT_GE(files, 3);
}

}  // namespace
