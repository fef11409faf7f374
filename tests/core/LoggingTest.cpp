/*
 * Checks the format of tagged log lines, the switch that silences them, the tag names and the
 * reading of GameConfig. Tests write a JSON table into the private resources folder before the
 * class first loads it, then look at the captured lines or the loaded fields.
 */
#include "core/GameConfig.h"
#include "core/GameTestSupport.h"
#include "core/LDebug.h"
#include "core/LogSwitcher.h"

using namespace game_test;

class TaggedLogging : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UsePrivateResources();
        // The base fixture's table clearing does not cover GameConfig, so it is cleared here and
        // again in TearDown.
        GameConfig::ClearCache();
    }
    void TearDown() override {
        GameConfig::ClearCache();
        GameTest::TearDown();
    }
};

TEST_F(TaggedLogging, LinesCarryTheColouredTitle) {
    WriteTable("LogSwitcher", R"({"Open": true})");
    LDebug::Log("x");
    LDebug::LogWarning("T", "m");
    LDebug::LogError("T", "e");
    EXPECT_EQ(CountLines(engine::LogType::Log, "<color=00FF2FF>Pellam:</color> x"), 1);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "<color=FFF700>T:</color> m"), 1);
    EXPECT_EQ(CountLines(engine::LogType::Error, "<color=00FF2FF>T:</color> e"), 1);
}

TEST_F(TaggedLogging, SwitchedOffNothingReachesTheLog) {
    WriteTable("LogSwitcher", R"({"Open": false})");
    // The engine start may already have logged lines, so the test compares counts instead of
    // expecting none.
    const size_t before = lines_.size();
    LDebug::Log("x");
    LDebug::Log("T", "y");
    LDebug::LogWarning("T", "m");
    LDebug::LogError("T", "e");
    EXPECT_EQ(lines_.size(), before);
}

TEST_F(TaggedLogging, MissingSwitchAssetKeepsLogsOnWithOneWarning) {
    // No table was written. The first call falls back to defaults with a warning; the second
    // reuses them, so the warning appears once.
    LDebug::Log("a");
    LDebug::Log("b");
    EXPECT_EQ(CountLines(engine::LogType::Warning, "No instance of LogSwitcher found, using default values"), 1);
    EXPECT_EQ(CountContaining("Pellam:</color> "), 2);
}

TEST_F(TaggedLogging, BrokenSwitchAssetIsReportedAndDefaulted) {
    // A text where a boolean belongs makes the asset broken, and Open falls back to true.
    WriteTable("LogSwitcher", R"({"Open": "yes"})");
    EXPECT_TRUE(LogSwitcher::Instance().Open);
    EXPECT_EQ(CountContaining("Asset LogSwitcher is broken"), 1);
}

TEST_F(TaggedLogging, TagNamesByIndex) {
    EXPECT_EQ(Zorvik::LogTag::GetTag(12), "Tutorial");
    EXPECT_EQ(Zorvik::LogTag::GetTag(29), "SDK");
    EXPECT_EQ(Zorvik::LogTag::GetTag(0), "None");
    // The 31 names have indexes 0 to 30; an index on either side gives an empty text instead of
    // failing.
    EXPECT_EQ(Zorvik::LogTag::GetTag(31), "");
    EXPECT_EQ(Zorvik::LogTag::GetTag(-1), "");
    EXPECT_EQ(Zorvik::LogTag::TagStrings().size(), 31u);
    MirelleCheckTagDelegate tags;
    EXPECT_TRUE(tags.Check(99));
    // Finding the text at position 0 means the result starts with "UI(".
    EXPECT_EQ(tags.GetTagFormatString(13, "v").rfind("UI(", 0), 0u);
}

TEST_F(TaggedLogging, GameConfigReadsTheAssetAndDefaultsTheRest) {
    WriteTable("GameConfig", R"({"SupportEmail": "help@example.org", "BundleVersionCode": "42"})");
    const GameConfig& config = GameConfig::Instance();
    EXPECT_EQ(config.SupportEmail, "help@example.org");
    EXPECT_EQ(config.FeedbackSubject, "Suggestion about Brindlewick");
    EXPECT_EQ(config.DebugUserString, "+qz7");
    EXPECT_EQ(config.BlockNumToCoin, 5);
    EXPECT_FALSE(config.DebugObjectsOpen);
    const std::string info = GameConfig::GetVersionInfo();
    EXPECT_NE(info.find("\t\n"), std::string::npos);
    // The info ends with a dot and the version code, so "42" makes the last three characters
    // ".42".
    EXPECT_EQ(info.substr(info.size() - 3), ".42");
}
