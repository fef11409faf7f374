// Every string tag that the content tables name (chapter, unit and weapon names,
// weapon and mission texts) and every tag of the code's tag list exists in both
// shipped string tables, "strings-en" and "strings-zh".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "TableChecks.h"
#include "core/GameTestSupport.h"
#include "engine/device/Paths.h"
#include "home/MissionConfig.h"
#include "ui/LocalizationConst.h"
#include "TestPaths.h"

namespace content_test {
namespace {

// Tag -> where it is used ("EnemyConfig row 1001 nameTag").
using TagUses = std::map<std::string, std::string>;

// Builds the map by walking the tables first and the code's tag list last. The map is keyed by
// tag, so a tag shared by several rows has one entry, and a failure names just the first place
// that used it.
TagUses TagsOfTablesAndCode() {
    TagUses uses;
    auto add = [&uses](const std::string& tag, const std::string& where) {
        // An empty tag means the row names no text, so it is not looked up. emplace leaves an
        // existing entry alone, which keeps the first use.
        if (!tag.empty()) uses.emplace(tag, where);
    };
    for (const ChapterData& r : ChapterDataConfig::Instance().All())
        add(r.TagChapterName, "ChapterDataConfig row " + std::to_string(r.id) + " TagChapterName");
    for (const SoliderData& r : SoliderConfig::Instance().All())
        add(r.nameTag, "SoliderConfig row " + std::to_string(r.id) + " nameTag");
    for (const EnemyData& r : EnemyConfig::Instance().All())
        add(r.nameTag, "EnemyConfig row " + std::to_string(r.id) + " nameTag");
    for (const WeaponData& r : WeaponConfig::Instance().All()) {
        add(r.TagName, "WeaponConfig row " + std::to_string(r.id) + " TagName");
        add(r.TagDes, "WeaponConfig row " + std::to_string(r.id) + " TagDes");
    }
    for (const MissionData& r : MissionConfig::Instance().All())
        add(r.desTag, "MissionConfig row " + std::to_string(r.id) + " desTag");
    // Added last, so a tag that a table row also names is reported with that row.
    for (const char* tag : Quenby::Localizetion::LocalizationConst::AllTags) add(tag, "LocalizationConst");
    return uses;
}

// Tags the screens name as literals ("tag_collect") in the game's sources, with the
// file and line of their first use.
TagUses TagsNamedInSources() {
    // Reads the sources as plain text, line by line, and keeps the first use met of each tag.
    // Directory iteration order is unspecified, so which file is reported for a shared tag may
    // vary.
    TagUses uses;
    const std::filesystem::path root = std::filesystem::path(GEARFRONT_TEST_DIR).parent_path();
    // The whole literal has to be the tag: "tag_collect" matches, while "tag_collect: 5" and a
    // bare "tag_" prefix joined with something at run time do not. Group 1 leaves out the quotes.
    const std::regex literal("\"(tag_[A-Za-z0-9_]+)\"");
    for (const char* dir : {"app", "accounts", "battle", "core", "devtools", "home", "services", "shell", "ui"}) {
        // The recursive iterator throws on a directory that does not exist, so such a name is
        // skipped first.
        if (!std::filesystem::is_directory(root / dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream file(entry.path());
            std::string line;
            for (int number = 1; std::getline(file, line); ++number)
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                    uses.emplace((*m)[1].str(), std::filesystem::relative(entry.path(), root).string() + ":" +
                                                    std::to_string(number));
        }
    }
    return uses;
}

// Collects the name attribute of each string element under Resources. A file that fails to load or
// parse gives an empty set.
std::set<std::string> TagsOfStringTable(const std::string& name) {
    std::set<std::string> tags;
    pugi::xml_document doc;
    const std::string path = (engine::Paths::ResourcesDir() / (name + ".xml")).string();
    if (!doc.load_file(path.c_str())) return tags;
    for (const pugi::xml_node row : doc.child("Resources").children("string")) tags.insert(row.attribute("name").value());
    return tags;
}

class Strings : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Paths::SetResourcesDir({});
        // Rows cached before the resources directory was set would otherwise still be served, and
        // the tests would check those instead.
        ClearAllTableCaches();  // every table is read again on the next access
        MissionConfig::ClearCache();
    }
    void TearDown() override {
        // Drops the rows read here so that they do not carry over into later tests in the same
        // process.
        ClearAllTableCaches();
        MissionConfig::ClearCache();
        GameTest::TearDown();
    }
};

TEST_F(Strings, EveryTagOfTheTablesAndTheCodeIsInBothLanguages) {
    const TagUses uses = TagsOfTablesAndCode();
    // With no uses the loops below would check nothing and the test would pass.
    ASSERT_FALSE(uses.empty());
    for (const char* table : {"strings-en", "strings-zh"}) {
        const std::set<std::string> tags = TagsOfStringTable(table);
        // Stops with one clear message instead of reporting every tag as missing.
        ASSERT_FALSE(tags.empty()) << table << " did not load";
        for (const auto& [tag, where] : uses)
            EXPECT_TRUE(tags.count(tag)) << "\"" << tag << "\" (" << where << ") is missing from " << table;
    }
}

TEST_F(Strings, EveryTagTheScreensNameIsInBothLanguages) {
    const TagUses uses = TagsNamedInSources();
    // Fails when the scan finds no tags at all, for example because the root path is wrong.
    ASSERT_FALSE(uses.empty());
    for (const char* table : {"strings-en", "strings-zh"}) {
        const std::set<std::string> tags = TagsOfStringTable(table);
        for (const auto& [tag, where] : uses)
            EXPECT_TRUE(tags.count(tag)) << "\"" << tag << "\" (" << where << ") is missing from " << table;
    }
}

TEST_F(Strings, BothLanguagesHaveTheSameTags) {
    const std::set<std::string> en = TagsOfStringTable("strings-en");
    const std::set<std::string> zh = TagsOfStringTable("strings-zh");
    // Each direction finds only the extras of one table, so both loops are needed. This also
    // covers tags that no table row or source names.
    for (const std::string& tag : en) EXPECT_TRUE(zh.count(tag)) << "\"" << tag << "\" is in strings-en only";
    for (const std::string& tag : zh) EXPECT_TRUE(en.count(tag)) << "\"" << tag << "\" is in strings-zh only";
}

}  // namespace
}  // namespace content_test
