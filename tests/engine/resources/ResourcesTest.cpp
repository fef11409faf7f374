/*
 * Exercises resource loading against a temporary folder that takes the place of the real one. A
 * test writes its files, loads them by path without extension, and reads the log's error count to
 * tell silent misses from reported ones. The folder setting, the cache and the counts are shared
 * by the whole process, so the fixture resets them around each test.
 */
#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/gf-res-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        top_ = pattern;
        root_ = top_ / "resources";
        fs::create_directories(root_ / "tables");
        Paths::SetResourcesDir(root_);
        Resources::ClearCache();
        // A real file next to the resources folder makes the "../secret" checks meaningful: it
        // could be read if the path were followed, so a miss is due to the path check.
        Write(top_ / "secret.txt", "outside the resources folder");
        Log::ResetCounts();
    }
    void TearDown() override {
        Paths::SetResourcesDir({});
        Resources::ClearCache();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        fs::remove_all(top_, ec);
    }
    void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the test loads it. Binary mode keeps the byte count equal to the string's length.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    fs::path top_, root_;
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    Write(root_ / "app_configs.txt", "[Game]\nKey=1\n");
    Write(root_ / "Quillet/QuestCalendar.json", R"({"b":1,"a":[1,2]})");
    Write(root_ / "strings-en.xml", "<Resources/>");
    EXPECT_EQ(Resources::LoadText("app_configs"), "[Game]\nKey=1\n");
    EXPECT_EQ(Resources::LoadText("app_configs.txt"), "[Game]\nKey=1\n");
    EXPECT_EQ(Resources::LoadText("strings-en"), "<Resources/>");
    const auto bytes = Resources::LoadBytes("app_configs");
    ASSERT_TRUE(bytes);
    // "[Game]" is 6 bytes, "Key=1" is 5, and the two line breaks make 13.
    EXPECT_EQ(bytes->size(), 13u);
    const auto json = Resources::LoadJson("Quillet/QuestCalendar");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->begin().key(), "b") << "member order is kept";
    EXPECT_EQ((*json)["a"][1], 2);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ResourcesTest, TablesAreNamedAfterTheirType) {
    Write(root_ / "tables/HeroConfig.json", R"([{"ID":1,"Name":"Rook"}])");
    // The type name is looked up in the tables folder, so this reads tables/HeroConfig.json.
    const auto table = Resources::LoadTable("HeroConfig");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0]["Name"], "Rook");
    EXPECT_FALSE(Resources::LoadTable("MissingConfig"));
}

// Load calls treat a missing resource as a normal answer and log nothing; Require calls add one
// error line that names the path, for a table including its folder.
TEST_F(ResourcesTest, PlainMissingIsSilentAndRequireLogsOneLine) {
    EXPECT_FALSE(Resources::LoadText("nothing/here"));
    EXPECT_FALSE(Resources::LoadBytes("nothing/here"));
    EXPECT_FALSE(Resources::LoadJson("nothing/here"));
    EXPECT_FALSE(Resources::LoadTable("Nothing"));
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_FALSE(Resources::RequireText("nothing/here"));
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find("nothing/here"), std::string::npos);
    EXPECT_FALSE(Resources::RequireTable("Nothing"));
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_NE(Log::LastError().find("tables/Nothing"), std::string::npos);
}

TEST_F(ResourcesTest, MalformedJsonGivesNullAndOneLineNamingTheFile) {
    Write(root_ / "tables/Broken.json", R"([{"ID":1,)");
    // Unlike a missing file, a broken one is logged even by a plain Load.
    EXPECT_FALSE(Resources::LoadTable("Broken"));
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find("Broken.json"), std::string::npos) << Log::LastError();
    EXPECT_FALSE(Resources::RequireTable("Broken"));
    EXPECT_EQ(Log::ErrorCount(), 2) << "the parse error is the only line, no extra 'missing' line";
    // Text access to the same file still works.
    EXPECT_EQ(Resources::LoadText("tables/Broken"), R"([{"ID":1,)");
}

TEST_F(ResourcesTest, UnsafePathsReadAsMissingWithAnErrorLine) {
    const char* unsafe[] = {"../secret",   "../secret.txt", "/etc/passwd",   "tables/../../secret", "a b",
                            "a\\b",        "caf\xc3\xa9",   "name\nnext",    "..",                  "",
                            "x;rm -rf /"};
    for (const char* path : unsafe) {
        // Counting starts again for each path, so the single line is known to belong to that path.
        // IsSafePath adds none itself, or the count after LoadText would be higher.
        Log::ResetCounts();
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_EQ(Log::ErrorCount(), 1) << path;
        EXPECT_FALSE(Resources::ResolvePath(path, {".png"})) << path;
    }
    // Dots, dashes, underscores and digits are allowed, also inside folder names, so the check
    // must not refuse a path just because it contains a dot.
    for (const char* path : {"tables/HeroConfig", "Dialogs/WinDialog", "sprites/gear_01-b", "a.b/c"})
        EXPECT_TRUE(Resources::IsSafePath(path)) << path;
}

TEST_F(ResourcesTest, ResolvePathTriesTheGivenExtensionsInOrder) {
    Write(root_ / "sprites/gear.png", "png");
    Write(root_ / "sounds/hit.ogg", "ogg");
    Write(root_ / "sounds/hit.wav", "wav");
    EXPECT_EQ(Resources::ResolvePath("sprites/gear", {".png"}), root_ / "sprites/gear.png");
    // Both sound files exist, so the order of the extension list alone decides which one is
    // returned.
    EXPECT_EQ(Resources::ResolvePath("sounds/hit", {".wav", ".ogg"}), root_ / "sounds/hit.wav");
    EXPECT_EQ(Resources::ResolvePath("sounds/hit", {".ogg", ".wav"}), root_ / "sounds/hit.ogg");
    EXPECT_FALSE(Resources::ResolvePath("sprites/gear", {".jpg"}));
    // With an empty extension the path is tried as it stands. It does exist here, but as a folder.
    EXPECT_FALSE(Resources::ResolvePath("sprites", {""})) << "a folder is not a resource";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ResourcesTest, CacheHoldsUntilClearedOrTheFolderChanges) {
    Write(root_ / "note.txt", "first");
    EXPECT_EQ(Resources::LoadText("note"), "first");
    Write(root_ / "note.txt", "second");
    // The cached text wins over the changed file; nothing watches the disk, so a rewrite shows up
    // just after the cache is emptied.
    EXPECT_EQ(Resources::LoadText("note"), "first");
    EXPECT_GT(Resources::CacheSize(), 0u);
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::LoadText("note"), "second");

    const fs::path other = top_ / "other";
    Write(other / "note.txt", "other folder");
    // No cache call is made here: changing the folder must by itself keep the text cached for the
    // old one from being returned.
    Paths::SetResourcesDir(other);
    EXPECT_EQ(Resources::LoadText("note"), "other folder");
}

TEST_F(ResourcesTest, AsyncLoadReportsDoneAndResult) {
    Write(root_ / "data.json", R"({"k":"v"})");
    auto request = Resources::LoadJsonAsync("data");
    auto missing = Resources::LoadTextAsync("absent");
    // Loading finishes in real time, so the test polls, for at least a second in total before
    // giving up. Both requests are awaited, as either may end first.
    for (int i = 0; i < 500 && !(request->IsDone() && missing->IsDone()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Progress(), 1.0f);
    ASSERT_TRUE(request->Result());
    EXPECT_EQ((*request->Result())["k"], "v");
    ASSERT_TRUE(missing->IsDone());
    // A missing file completes the request with an empty result, so a caller waiting on IsDone
    // does not hang.
    EXPECT_FALSE(missing->Result());
}

}  // namespace
}  // namespace engine
