/*
 * Checks where the game's data and resources live and how the file helpers create, write, list and
 * copy. The data folder is worked out from the environment on each call unless an override is set,
 * so the tests can change variables and ask again. The fixture saves the two variables and
 * restores them, and gives each test its own temporary folder. Choosing a folder creates nothing;
 * the directory and write helpers do that.
 */
#include "engine/device/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include "TestPaths.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gf-paths-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array and not a string literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        Save("XDG_DATA_HOME", xdg_);
        Save("HOME", home_);
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", xdg_);
        Restore("HOME", home_);
        Paths::SetDataDir({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Leaves the slot empty when the variable is not set. That differs from a variable set to no
    // text, and lets Restore unset it again.
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) setenv(name, slot->c_str(), 1);
        else unsetenv(name);
    }
    fs::path dir_;
    std::optional<std::string> xdg_, home_;
};

TEST_F(PathsTest, DataDirFollowsXdgThenHomeThenTheOverride) {
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Paths::DataDir(), fs::path("/srv/xdg/gearfront"));
    // A relative XDG_DATA_HOME is skipped as if it were not set, so the answer comes from HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Paths::DataDir(), fs::path("/home/player/.local/share/gearfront"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Paths::DataDir(), fs::path("/home/player/.local/share/gearfront"));
    Paths::SetDataDir(dir_ / "run");
    EXPECT_EQ(Paths::DataDir(), dir_ / "run");
    EXPECT_FALSE(fs::exists(dir_ / "run")) << "choosing the folder does not create it";
}

TEST_F(PathsTest, ResourcesDirDefaultsToTheBuiltInFolder) {
    EXPECT_EQ(Paths::ResourcesDir(), fs::path(GEARFRONT_RESOURCES_DIR));
    Paths::SetResourcesDir(dir_);
    EXPECT_EQ(Paths::ResourcesDir(), dir_);
    // An empty path takes the override away and brings the built-in folder back.
    Paths::SetResourcesDir({});
    EXPECT_EQ(Paths::ResourcesDir(), fs::path(GEARFRONT_RESOURCES_DIR));
}

// Gives the permission bits alone, as in 0700. For a path that does not exist the status holds
// unknown permissions, which mask to 0777, so a missing file fails the comparisons instead of
// matching.
unsigned Mode(const fs::path& path) {
    std::error_code ec;
    return static_cast<unsigned>(fs::status(path, ec).permissions() & fs::perms::all);
}

TEST_F(PathsTest, ThePlayersFoldersAndFilesArePrivate) {
    const fs::path data = dir_ / "data";
    ASSERT_TRUE(Paths::MakePrivateDirectory(data));
    EXPECT_EQ(Mode(data), 0700u);
    // A folder an older build made readable by everyone is closed up.
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(Paths::MakePrivateDirectory(data));
    EXPECT_EQ(Mode(data), 0700u);

    // The sdk folder does not exist yet: AppendLine makes the parent folder as well as the file.
    ASSERT_TRUE(Paths::AppendLine(data / "sdk" / "records.jsonl", "{}"));
    ASSERT_TRUE(Paths::WriteLines(data / "list.txt", {"a"}));
    EXPECT_EQ(Mode(data / "sdk" / "records.jsonl"), 0600u);
    EXPECT_EQ(Mode(data / "list.txt"), 0600u);
}

TEST_F(PathsTest, FileHelpers) {
    const fs::path nested = dir_ / "a/b/c";
    EXPECT_TRUE(Paths::MakeDirectory(nested));
    EXPECT_TRUE(Paths::DirectoryExists(nested));
    EXPECT_FALSE(Paths::FileExists(nested));

    const fs::path file = dir_ / "logs/out.txt";
    EXPECT_TRUE(Paths::WriteLines(file, {"one", "", "three"}));
    EXPECT_TRUE(Paths::AppendLine(file, "four"));
    EXPECT_TRUE(Paths::FileExists(file));
    // The empty second line must survive, and the appended line must start on a line of its own.
    EXPECT_EQ(Paths::ReadLines(file), (std::vector<std::string>{"one", "", "three", "four"}));
    // Writing replaces the whole file, while appending adds to it.
    EXPECT_TRUE(Paths::WriteLines(file, {"replaced"}));
    EXPECT_EQ(Paths::ReadLines(file), (std::vector<std::string>{"replaced"}));
    EXPECT_TRUE(Paths::ReadLines(dir_ / "none").empty());

    std::ofstream(dir_ / "a/b/x.txt") << "x";
    std::ofstream(dir_ / "a/top.txt") << "t";
    // Names alone, in order, folders included, and one level deep: x.txt inside b is not listed.
    EXPECT_EQ(Paths::ListDirectory(dir_ / "a"), (std::vector<std::string>{"b", "top.txt"}));
    EXPECT_TRUE(Paths::ListDirectory(dir_ / "missing").empty());

    ASSERT_TRUE(Paths::CopyDirectory(dir_ / "a", dir_ / "copy"));
    EXPECT_TRUE(Paths::FileExists(dir_ / "copy/b/x.txt"));
    // c holds no files, so this shows that empty folders are copied too.
    EXPECT_TRUE(Paths::DirectoryExists(dir_ / "copy/b/c"));
    std::ofstream(dir_ / "a/top.txt") << "changed";
    ASSERT_TRUE(Paths::CopyDirectory(dir_ / "a", dir_ / "copy")) << "copying again overwrites";
    EXPECT_EQ(Paths::ReadLines(dir_ / "copy/top.txt"), (std::vector<std::string>{"changed"}));
    EXPECT_FALSE(Paths::CopyDirectory(dir_ / "missing", dir_ / "copy2"));
}

}  // namespace
}  // namespace engine
