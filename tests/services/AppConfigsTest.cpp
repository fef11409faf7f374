/*
 * Feeds small INI texts to `AppConfigs` and checks what can be read back, what is logged and what
 * is thrown. Most tests go through `Parse`, which loads a text into a fresh object, and then query
 * it by key and section. Bad input fails in two ways: syntax errors are logged and `Load` returns,
 * while repeated sections or keys throw out of `Load`. The last two tests load from a file and
 * from the bundled resource instead of a literal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "core/GameTestSupport.h"
#include "services/AppConfigs.h"

using Orvane::GameOps::AppConfigs;
using Orvane::GameOps::ConfigValue;

namespace {

class AppConfigsTest : public game_test::GameTest {
protected:
    // The view is spelled out because `Load` also takes a file path, and a `std::string` converts
    // to either one. `Load` may throw on repeated names, in which case nothing is returned, so
    // tests that inspect the object after a throw call `Load` themselves.
    AppConfigs Parse(const std::string& text) {
        AppConfigs configs;
        configs.Load(std::string_view(text));
        return configs;
    }
    int Errors(const std::string& text) const { return CountLines(engine::LogType::Error, text); }
};

TEST_F(AppConfigsTest, KeyLinesGiveTheirKeyAndValue) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    // A line is split at its first "=", so "key = a=b" gives the key "key" and the value "a=b".
    // Blanks and tabs are trimmed around both halves but kept inside them. A ";" after the "="
    // belongs to the value and does not start a comment.
    const Case cases[] = {
        {"key = value", "key", "value"},
        {"key=", "key", ""},
        {"key = a=b", "key", "a=b"},
        {"name = x ; note", "name", "x ; note"},
        {"\tpadded\t=\t value  ", "padded", "value"},
        {"inner key = in ner", "inner key", "in ner"},
        {"semi=;", "semi", ";"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The section header is needed: a key line ahead of any section is an error.
        const AppConfigs configs = Parse(std::string("[S]\n") + c.line + "\n");
        EXPECT_EQ(configs.GetValue(c.key, "S"), c.value);
    }
}

TEST_F(AppConfigsTest, CommentsBlankLinesAndLineEndsAreSkipped) {
    // The text mixes three line ends: CRLF, a lone CR (after "[General]" and the note) and LF. It
    // opens with a UTF-8 byte order mark, which must be dropped or the first line would not be
    // seen as a comment. "[]" opens a section whose name is the empty string, and the last line
    // counts although no line end follows it.
    const AppConfigs configs =
        Parse("\xEF\xBB\xBF; top\r\n\r\n   \r\n[General]\r  ; note\rfirst=1\nsecond = 2\r\n;third=3\n[]\nempty=yes");
    EXPECT_EQ(configs.GetValue("first", "General"), "1");
    EXPECT_EQ(configs.GetValue("second", "General"), "2");
    EXPECT_FALSE(configs.HasKey("third", "General"));
    EXPECT_FALSE(configs.HasKey("; note", "General"));
    EXPECT_EQ(configs.GetValue("empty", ""), "yes");
    EXPECT_EQ(lines_.size(), 0u);
}

TEST_F(AppConfigsTest, SectionNamesAreExactAndCaseSensitive) {
    const AppConfigs configs = Parse("[ General ]\nkey=1\n[general]\nkey=2\n");
    // Blanks inside the brackets are part of the name, unlike the blanks around keys and values.
    EXPECT_TRUE(configs.HasSection(" General "));
    EXPECT_FALSE(configs.HasSection("General"));
    EXPECT_EQ(configs.GetValue("key", "general"), "2");
    // A missing section and a missing key give the same exception type, so a caller cannot tell
    // them apart by type.
    EXPECT_THROW(configs.GetValue("key", "General"), std::out_of_range);
    EXPECT_THROW(configs.GetValue("KEY", "general"), std::out_of_range);
}

TEST_F(AppConfigsTest, SyntaxErrorsAreLoggedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
        bool keepsSections;  // what was parsed before the error stays
    };
    const Case cases[] = {
        {"[General\nkey=1\n", "Parse configs failed at line 1. Expect ']'!", false},
        {"[A]\nk=1\n\n; c\n[B\n", "Parse configs failed at line 5. Expect ']'!", false},
        {"\n; c\nkey=1\n[A]\n", "Parse configs failed at line 3. Section not found!", false},
        {"[A]\nk=1\n[B]\nno equals here\nlater=2\n", "Parse configs failed at line 4. Key and value not found!",
         false},
        {"[A]\nk=1\n= orphan\nm=2\n", "Parse configs failed at line 3. Key not found!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log grows through the whole test, so it is emptied to count the errors of this case
        // alone.
        lines_.clear();
        const AppConfigs configs = Parse(c.text);
        EXPECT_EQ(Errors(c.error), 1);
        EXPECT_EQ(configs.Empty(), !c.keepsSections);
    }
    // A line without "=" leaves nothing parsed before it.
    EXPECT_THROW(Parse("[A]\nk=1\n[B]\nbroken\n").GetValue("k", "A"), std::out_of_range);
    // An empty key is left out; the lines after it still count.
    EXPECT_EQ(Parse("[A]\n=x\nm=2\n").GetValue("m", "A"), "2");
}

TEST_F(AppConfigsTest, RepeatedSectionsAndKeysFailTheLoadButKeepWhatCameBefore) {
    for (const char* text : {"[A]\nk=1\n[A]\nk=2\n", "[A]\nk=1\nk=2\n"}) {
        SCOPED_TRACE(text);
        // Declared outside the throwing call so that its contents can still be read afterwards. In
        // the first text the second "[A]" stops the load before "k=2" is reached; in the second
        // text "k=2" itself does. Either way "k" stays "1".
        AppConfigs configs;
        EXPECT_THROW(configs.Load(std::string_view(text)), std::invalid_argument);
        EXPECT_EQ(configs.GetValue("k", "A"), "1");
    }
}

TEST_F(AppConfigsTest, TypedViewsParseOrThrow) {
    struct BoolCase {
        const char* text;
        bool ok, value;
    };
    // Blanks around the word and its letter case are ignored, but only "true" and "false" are
    // accepted. For the cases with `ok` false, `value` is not looked at.
    for (const BoolCase& c : {BoolCase{"True", true, true}, BoolCase{"TRUE", true, true},
                              BoolCase{" false ", true, false}, BoolCase{"1", false, false},
                              BoolCase{"yes", false, false}, BoolCase{"", false, false}}) {
        SCOPED_TRACE(c.text);
        const ConfigValue v{c.text};
        if (c.ok)
            EXPECT_EQ(v.BooleanValue(), c.value);
        else
            EXPECT_THROW(v.BooleanValue(), std::invalid_argument);
    }
    EXPECT_DOUBLE_EQ(ConfigValue{"0.5"}.DoubleValue(), 0.5);
    EXPECT_DOUBLE_EQ(ConfigValue{" -2.25 "}.DoubleValue(), -2.25);
    // The decimal sign is a point, and the whole text has to be a number: "0,5" is refused instead
    // of being read as 0.
    EXPECT_THROW(ConfigValue{"0,5"}.DoubleValue(), std::invalid_argument);
    EXPECT_THROW(ConfigValue{"half"}.DoubleValue(), std::invalid_argument);

    const AppConfigs configs = Parse(
        "[N]\nlong= -42 \nbig=9999999999\nword=ten\nflag=TRUE\nlist=a;;b\nnone=\nsemi=;\nhalf=0.5\n");
    EXPECT_EQ(configs.GetLong("long", "N"), -42);
    EXPECT_EQ(configs.GetInt("long", "N"), -42);
    EXPECT_EQ(configs.GetLong("big", "N"), 9999999999LL);
    // 9999999999 is beyond the 2147483647 a 32-bit int can hold, so the read throws and does not
    // hand back a truncated number. `GetLong` reads the same text.
    EXPECT_THROW(configs.GetInt("big", "N"), std::invalid_argument);
    EXPECT_THROW(configs.GetLong("word", "N"), std::invalid_argument);
    EXPECT_THROW(configs.GetBoolean("word", "N"), std::invalid_argument);
    EXPECT_TRUE(configs.GetBoolean("flag", "N"));
    EXPECT_DOUBLE_EQ(configs.GetDouble("half", "N"), 0.5);
    // Splitting keeps empty pieces, so a list has one more item than it has ";". "a;;b" gives
    // three items, an empty value gives one empty item and ";" gives two.
    EXPECT_EQ(configs.GetList("list", "N"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(configs.GetList("none", "N"), (std::vector<std::string>{""}));
    EXPECT_EQ(configs.GetList("semi", "N"), (std::vector<std::string>{"", ""}));
    EXPECT_THROW(configs.GetList("missing", "N"), std::out_of_range);

    // The defaulting reads never throw.
    EXPECT_EQ(configs.GetIntOr("big", "N", 7), 7);
    // A readable value wins over the default, hence -42 and not 7. The default is used for a
    // number out of range, a text that does not parse, a missing key and a missing section alike.
    EXPECT_EQ(configs.GetIntOr("long", "N", 7), -42);
    EXPECT_EQ(configs.GetLongOr("word", "N", 3), 3);
    EXPECT_TRUE(configs.GetBooleanOr("missing", "N", true));
    EXPECT_FALSE(configs.GetBooleanOr("word", "Nope", false));
    EXPECT_DOUBLE_EQ(configs.GetDoubleOr("half", "N", 2.0), 0.5);
    EXPECT_EQ(configs.GetStringOr("word", "N", "x"), "ten");
    EXPECT_EQ(configs.GetStringOr("word", "M", "x"), "x");
}

TEST_F(AppConfigsTest, LoadsFromAFileAndReportsAMissingOne) {
    const auto file = dir_ / "configs.ini";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // `Load` opens the file.
    std::ofstream(file) << "[File]\nkey=value\n";
    AppConfigs configs;
    configs.Load(file);
    EXPECT_EQ(configs.GetValue("key", "File"), "value");
    AppConfigs missing;
    // A file that cannot be read does not throw; it leaves the object empty and logs one line.
    missing.Load(dir_ / "absent.ini");
    EXPECT_TRUE(missing.Empty());
    EXPECT_EQ(CountContaining("[AppConfigs] cannot read"), 1);
}

TEST_F(AppConfigsTest, TheShippedResourceHoldsEveryKeyTheKitReads) {
    const auto bytes = engine::Resources::LoadBytes("app_configs");
    ASSERT_TRUE(bytes);
    AppConfigs configs;
    configs.Load(*bytes);
    // Syntax errors are only logged, so an empty log is what shows that the resource parsed
    // without one. A repeated key would have thrown in `Load` already.
    EXPECT_EQ(lines_.size(), 0u);
    // Pairs are written section first, while `HasKey` takes the key first; the loop below swaps
    // them.
    const std::pair<const char*, const char*> keys[] = {
        {"General", "enable_fps_counter"}, {"General", "fps_update_interval"},
        {"Analytics", "social_app_id"}, {"Analytics", "duration_session_timeout"},
        {"Mediation", "banner_ad_unit_id"}, {"Mediation", "interstitial_ad_unit_id"},
        {"Mediation", "soft_launch_interstitial_ad_unit_id"}, {"Mediation", "cold_start_interstitial_ad_unit_id"},
        {"Mediation", "ad_break_interstitial_ad_unit_id"}, {"Mediation", "rewarded_ad_unit_id"},
        {"Mediation", "mediation_sdk_key"}, {"Mediation", "set_unified_consent_flow"},
        {"Mediation", "set_user_journey"}, {"Mediation", "show_mediation_debugger"},
        {"AdConfig", "enable_padding_banner"}, {"AdConfig", "use_adaptive_banner"},
        {"AdConfig", "ios_hide_banner_ad_when_app_low_perf"}, {"AdConfig", "test_devices"},
        {"RemoteConfigs", "duration_cache_expired"}, {"RemoteConfigs", "duration_retry_next_fetch"},
        {"RemoteConfigs", "auto_run_first_fetch"}, {"OVG", "backend_project_id"}, {"OVG", "ovg_root_api"},
        {"OVG", "ovg_api_users"}, {"OVG", "ovg_user_name"}, {"OVG", "ovg_password"}, {"OVG", "max_retry_count"},
        {"OVG", "time_to_next_register"}, {"Feedback", "api_endpoint"}, {"Attribution", "event_names"},
        {"Attribution", "android_app_token"}, {"Attribution", "android_event_tokens"},
        {"Attribution", "is_log_ad_revenue"}, {"Attribution", "enable_social_referrer"},
    };
    for (const auto& [section, key] : keys) EXPECT_TRUE(configs.HasKey(key, section)) << section << "/" << key;
    // Empty pieces count as items, so a stray ";" at the end of just one of these lists is enough
    // to break the match.
    EXPECT_EQ(configs.GetList("event_names", "Attribution").size(),
              configs.GetList("android_event_tokens", "Attribution").size());
}

}  // namespace
