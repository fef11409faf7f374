/*
 * Tests how the localisation manager picks a language, loads its table, looks up and formats
 * texts, and tells listeners about changes. Each fixture test writes a small resource directory,
 * points the engine at it and lets the first Loc() call create the manager, which reads the stored
 * language code at that moment. Anything that should influence start-up must therefore be stored
 * or written before that call. The last test stands apart from the fixture and compares the real
 * string tables with the tag constants and the language list.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Storage.h"
#include "engine/device/Paths.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/MainThread.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationConst.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and replaces an existing file, which lets a test overwrite one of
// the fixture's tables.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Resources of a tiny game: English and Chinese tables, a listed French language
// without a table, and a Hong Kong table.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps the tests of this fixture out of each other's
        // directories.
        dir_ = fs::temp_directory_path() / ("gf_loc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was aborted before TearDown may have left files under the same name.
        fs::remove_all(dir_);
        WriteFile(dir_ / "tables/LocalizationConfig.json", R"({"LanguageList":[
            {"LanguageName":"English","LangaugeCode":"en"},
            {"LanguageName":"中文","LangaugeCode":"zh"},
            {"LanguageName":"Français","LangaugeCode":"fr"},
            {"LanguageName":"繁體","LangaugeCode":"zh_HK"}]})");
        // In this raw string, two_lines holds a backslash and an n, not a line break; turning them
        // into a newline is left to the code under test. The second tag_win is there to provoke
        // the duplicate error.
        WriteFile(dir_ / "strings-en.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Resources>
  <string name="tag_win" text="Win" />
  <string name="tag_win" text="Second win" />
  <string name="two_lines" text="first\nsecond" />
  <string name="wave" text="Wave {0}" />
  <string name="price" text="${0:0.00}" />
  <string name="braces" text="{{x}}" />
  <string name="stray" text="a { b" />
  <string name="two_args" text="{0} of {1}" />
</Resources>)");
        // The entries are named e here and string in the English table, so the tests also show
        // that lookup does not depend on the element name.
        WriteFile(dir_ / "strings-zh.xml", R"(<Resources><e name="tag_win" text="胜利" /></Resources>)");
        WriteFile(dir_ / "strings-zh_hk.xml", R"(<Resources><e name="tag_win" text="勝利" /></Resources>)");
        Reset();
        engine::Paths::SetResourcesDir(dir_);
        engine::Prefs::OpenInMemory();
        logId_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType type) {
            lines_.push_back(m);
            if (type == engine::LogType::Error) errors_.push_back(m);
        });
        // Records the code sent with each change, in order, so tests can check both which
        // notifications arrived and how many.
        eventSub_ = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string& c) { events_.push_back(c); });
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        // A start-up fallback queues its notification; if the test did not drain it, it must not
        // run during a later test.
        engine::MainThread::Clear();
        engine::Log::SetConsoleEnabled(true);
        eventSub_.Reset();
        engine::Log::RemoveListener(logId_);
        // Drops what was cached from dir_, so a later test does not get this tiny game's tables.
        Reset();
        engine::Paths::SetResourcesDir({});
        fs::remove_all(dir_);
    }
    // Stands in for a restart of the game: the next Loc() builds a new manager from the files and
    // the stored code. Preferences are left alone, which is what lets a test check that a choice
    // survives.
    static void Reset() {
        if (LocalizationManager::IsCreated()) LocalizationManager::Instance().Dispose();
        LocalizationConfig::ClearCache();
        engine::Resources::ClearCache();
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    static LocalizationManager& Loc() { return LocalizationManager::Instance(); }

    fs::path dir_;
    int logId_ = 0;
    engine::Subscription eventSub_;
    std::vector<std::string> lines_, errors_, events_;
};

}  // namespace

TEST_F(LocalizationTest, FirstStartUsesEnglishAndStoresNothing) {
    EXPECT_EQ(Loc().Model().CurrentLanguageCode, "en");
    EXPECT_TRUE(Loc().Model().IsReadSuccess);
    EXPECT_TRUE(Loc().Model().IsUsingEnglish());
    ASSERT_TRUE(Loc().Model().CurrentLanguage.has_value());
    EXPECT_EQ(Loc().Model().CurrentLanguage->LanguageName, "English");
    EXPECT_EQ(Loc().GetTextByTag("tag_win"), "Win");
    EXPECT_TRUE(events_.empty());
    // The default language is not written back, so a missing key still means that no choice or
    // fallback has been stored.
    EXPECT_FALSE(Storage::Instance().HasKey("CurrentLangSaveKey"));
    EXPECT_TRUE(Logged("Load data file en success "));
}

TEST_F(LocalizationTest, StoredListedCodeWithoutTableFallsBackToEnglish) {
    // Has to come before the first Loc(), because creating the manager is what reads the key.
    Storage::Instance().SetString("CurrentLangSaveKey", "fr");
    EXPECT_EQ(Loc().Model().CurrentLanguageCode, "en");
    // The flag reports on the table that was asked for, so it stays false even though the English
    // texts were loaded in its place.
    EXPECT_FALSE(Loc().Model().IsReadSuccess);
    EXPECT_TRUE(Logged("Load data file fr failed "));
    EXPECT_EQ(Loc().GetTextByTag("tag_win"), "Win");
    EXPECT_EQ(Storage::Instance().GetString("CurrentLangSaveKey"), "en");
    // The event reaches listeners once the manager exists (the next frame).
    EXPECT_TRUE(events_.empty());
    engine::MainThread::Drain();
    EXPECT_EQ(events_, std::vector<std::string>{"en"});
}

TEST_F(LocalizationTest, ListenerReadingTextsAtTheStartUpFallbackDoesNotReenter) {
    Storage::Instance().SetString("CurrentLangSaveKey", "fr");
    std::string heard;
    // The listener calls Instance() itself. Were the event sent while the manager is still being
    // created, this call would enter the creation a second time; queuing it for the main thread
    // avoids that.
    auto sub = LocalizationEvent::OnLanguageChangedEvent.Add(
        [&](const std::string&) { heard = LocalizationManager::Instance().GetTextByTag("tag_win"); });
    EXPECT_NO_THROW((void)Loc());
    engine::MainThread::Drain();
    EXPECT_EQ(heard, "Win");
    // Other errors are expected, such as the duplicate tag_win, so only the re-entrance message is
    // ruled out.
    for (const auto& e : errors_) EXPECT_EQ(e.find("Re-entrant"), std::string::npos) << e;
}

TEST_F(LocalizationTest, StoredOrRequestedCodeOutsideTheListNeverReachesAResourcePath) {
    // A table that an unlisted code would name exists, and must not be read.
    WriteFile(dir_ / "strings-de.xml", R"(<Resources><e name="tag_win" text="Sieg" /></Resources>)");
    // Covers an unlisted code that has a table, a path that climbs out of its folder, an empty
    // code and a listed code in the wrong case; the last shows that the list is matched
    // case-sensitively.
    for (const std::string bad : {"de", "../tables/LocalizationConfig", "", "EN"}) {
        SCOPED_TRACE(bad);
        // Each code needs a manager created after it was stored; without this, the one from the
        // previous pass would stay in use.
        Reset();
        lines_.clear();
        events_.clear();
        Storage::Instance().SetString("CurrentLangSaveKey", bad);
        EXPECT_EQ(Loc().Model().CurrentLanguageCode, "en");
        EXPECT_EQ(Loc().GetTextByTag("tag_win"), "Win");
        EXPECT_EQ(Storage::Instance().GetString("CurrentLangSaveKey"), "en");
        // Flushes callbacks queued at start-up, so none carries over into the next pass, where
        // events_ has been cleared.
        engine::MainThread::Drain();
        // "EN" lowers to "en", whose table really is loaded as the fallback, so its log line may
        // appear.
        if (engine::ToLowerAscii(bad) != "en") {
            EXPECT_FALSE(Logged("Load data file " + engine::ToLowerAscii(bad) + " "));
        }

        // Moving to zh first proves that the en checked below comes from the refused request and
        // is not just left from start-up.
        Loc().SetLanguage("zh");
        Loc().SetLanguage(bad);
        EXPECT_EQ(Loc().Model().CurrentLanguageCode, "en");
        EXPECT_FALSE(Loc().Model().IsReadSuccess);
        EXPECT_EQ(Loc().GetTextByTag("tag_win"), "Win");
        EXPECT_EQ(Storage::Instance().GetString("CurrentLangSaveKey"), "en");
        EXPECT_EQ(events_.back(), "en");
    }
}

TEST_F(LocalizationTest, SwitchingLanguages) {
    Loc().SetLanguage("zh");
    EXPECT_EQ(Loc().Model().CurrentLanguageCode, "zh");
    EXPECT_TRUE(Loc().Model().IsReadSuccess);
    EXPECT_EQ(Loc().GetTextByTag("tag_win"), "胜利");
    EXPECT_EQ(Storage::Instance().GetString("CurrentLangSaveKey"), "zh");
    EXPECT_TRUE(Loc().IsAsianCharactor());
    EXPECT_EQ(engine::Fonts::PreferredCjk(), engine::FontFace::SC);

    // Listed but without a table: the code is kept and stored, English is shown.
    Loc().SetLanguage("fr");
    // Differs from start-up, where a stored fr is replaced by en in both the model and the
    // storage.
    EXPECT_EQ(Loc().Model().CurrentLanguageCode, "fr");
    EXPECT_FALSE(Loc().Model().IsReadSuccess);
    EXPECT_EQ(Loc().GetTextByTag("tag_win"), "Win");
    EXPECT_EQ(Storage::Instance().GetString("CurrentLangSaveKey"), "fr");
    // No drain is needed: SetLanguage notifies its listeners before it returns, once per call
    // here.
    EXPECT_EQ(events_, (std::vector<std::string>{"zh", "fr"}));

    // The table is looked up under the lower-case code.
    Loc().SetLanguage("zh_HK");
    EXPECT_TRUE(Loc().Model().IsReadSuccess);
    EXPECT_TRUE(Loc().IsAsianCharactor());
    EXPECT_EQ(Loc().GetTextByTag("tag_win"), "勝利");
    EXPECT_EQ(engine::Fonts::PreferredCjk(), engine::FontFace::TC);  // traditional glyphs
    EXPECT_TRUE(Logged("Load data file zh_hk success "));

    // The stored choice is read at the next start.
    Reset();
    EXPECT_EQ(Loc().Model().CurrentLanguageCode, "zh_HK");
    EXPECT_EQ(Loc().GetTextByTag("tag_win"), "勝利");
}

TEST_F(LocalizationTest, LookupAndFormatting) {
    struct Case {
        const char* tag;
        std::vector<engine::FormatArg> args;
        const char* text;
        int errors;
    };
    // In price the dollar sign is plain text and 0.00 asks for two decimals, so 2.5 becomes $2.50.
    // Doubled braces collapse to single ones even with no arguments, so formatting also runs on an
    // empty argument list; that is why stray fails.
    const std::vector<Case> cases = {
        {"", {}, "", 0},
        {"missing_tag", {}, "(unset tag)", 0},
        {"tag_win", {}, "Win", 0},  // duplicate: the first text stays
        {"two_lines", {}, "first\nsecond", 0},
        {"wave", {engine::MakeFormatArg(5)}, "Wave 5", 0},
        {"price", {engine::MakeFormatArg(2.5)}, "$2.50", 0},
        {"braces", {}, "{x}", 0},
        {"two_args", {engine::MakeFormatArg(3), engine::MakeFormatArg(10)}, "3 of 10", 0},
        // Broken texts come back unformatted with one logged error, never a throw.
        {"stray", {}, "a { b", 1},
        {"wave", {}, "Wave {0}", 1},
        {"two_args", {engine::MakeFormatArg(3)}, "{0} of {1}", 1},
    };
    (void)Loc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Loading the English table has already logged the duplicate tag, and earlier cases may
        // have logged too; clearing here makes the count belong to this lookup alone.
        errors_.clear();
        EXPECT_EQ(Loc().GetTextByTag(c.tag, c.args), c.text);
        EXPECT_EQ(static_cast<int>(errors_.size()), c.errors);
    }
    // The variadic form takes plain values of mixed types and needs no MakeFormatArg.
    EXPECT_EQ(Loc().GetTextByTag("two_args", 1, "two"), "1 of two");
}

TEST_F(LocalizationTest, DuplicateTagIsReportedOnTheEngineLog) {
    (void)Loc();
    // Compares the whole message, unlike Logged, which accepts a part of it.
    EXPECT_NE(std::find(errors_.begin(), errors_.end(), "Add tag :tag_win is duplicate"), errors_.end());
}

TEST_F(LocalizationTest, BrokenTablesGiveUnsetTagsNotACrash) {
    // Replaces the fixture's Chinese table with one whose attribute value is never closed, so it
    // cannot be parsed.
    WriteFile(dir_ / "strings-zh.xml", "<Resources><e name=\"tag_win\" text=\"unterminated");
    Loc().SetLanguage("zh");
    EXPECT_EQ(Loc().Model().CurrentLanguageCode, "zh");
    // A table that exists but is broken does not bring in the English texts, as a missing one does
    // for fr; lookups give the placeholder.
    EXPECT_EQ(Loc().GetTextByTag("tag_win"), "(unset tag)");
    EXPECT_FALSE(errors_.empty());
}

// The shipped tables: both languages hold every tag the code names, and the same tags.
TEST(ShippedStringTables, EnglishAndChineseHoldEveryConstantTag) {
    const auto& constants = Quenby::Localizetion::LocalizationConst::AllTags;
    // Pins the number of constants, so adding or removing a tag means changing this figure along
    // with the tables.
    EXPECT_EQ(std::size(constants), 83u);
    std::set<std::string> tagsOf[2];
    const char* files[2] = {"strings-en.xml", "strings-zh.xml"};
    for (int i = 0; i < 2; ++i) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((engine::Paths::ResourcesDir() / files[i]).c_str())) << files[i];
        for (auto e : doc.child("Resources").children()) {
            // insert reports false for a name already in the set, which makes a repeated tag fail
            // with its name.
            EXPECT_TRUE(tagsOf[i].insert(e.attribute("name").value()).second) << e.attribute("name").value();
            EXPECT_FALSE(std::string(e.attribute("text").value()).empty());
        }
    }
    EXPECT_EQ(tagsOf[0], tagsOf[1]);
    // A lower bound, because the tables may hold tags that no constant names.
    EXPECT_GE(tagsOf[0].size(), 83u);
    for (const char* c : constants) EXPECT_TRUE(tagsOf[0].count(c)) << c;
    EXPECT_TRUE(tagsOf[0].count("lang_en") && tagsOf[0].count("lang_zh"));

    auto config = engine::Resources::LoadTable("LocalizationConfig");
    ASSERT_TRUE(config.has_value());
    const LocalizationConfig parsed = config->get<LocalizationConfig>();
    std::vector<std::string> codes;
    for (const auto& l : parsed.LanguageList) codes.push_back(l.LangaugeCode);
    // Vector equality also fixes the order of the languages, not just which ones are listed.
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "zh"}));
}
