/*
 * Checks the kit's small helpers against literal answers: dates, versions, colours, ids,
 * conversions, JSON lists, typed preferences, natural sorting, folder copies and easing curves.
 * Where a helper has many inputs, a local Case table is looped over and SCOPED_TRACE names the
 * failing row. The helpers are called directly and answer at once; frames are run only where scene
 * children have to be removed. Tests that depend on process-wide state (time zone, platform name,
 * preferences, data folder, log) set or read it through the engine's static classes and the base
 * fixture.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "core/GameTestSupport.h"
#include "engine/clock/TimeZone.h"
#include "engine/device/Device.h"
#include "engine/formats/Base64.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/LocalDatabase.h"
#include "services/OrvaneUtils.h"
#include "services/TweenFunc.h"
#include "services/Utils.h"

using Orvane::GameOps::Date;
using Orvane::GameOps::DateKind;
using Orvane::GameOps::Utils;
using Orvane::GameOps::Common::LocalDatabase;
using Orvane::GameOps::Common::Utils::ActionEaseInterval;
using Orvane::GameOps::Common::Utils::NaturalSortString;
using Orvane::GameOps::Common::Utils::OrvaneUtils;
using Orvane::GameOps::Common::Utils::TweenFunc;
using TweenType = TweenFunc::TweenType;

// An empty derivation: it gives the suite its name, while Run, CountContaining and dir_ come from
// the base fixture.
class KitUtils : public game_test::GameTest {};

TEST_F(KitUtils, UnixSecondsAndDatesConvertBothWays) {
    EXPECT_EQ(Utils::DateToString(Date::FromParts(1970, 1, 1, 0, 0, 0, DateKind::Utc)), "0");
    EXPECT_EQ(Utils::StringToDate("60"), Date::FromParts(1970, 1, 1, 0, 1, 0));
    // The parsed date carries no zone mark, so DateToString has to choose a zone for it; the
    // local-time test further down depends on this kind.
    EXPECT_EQ(Utils::StringToDate("60").kind, DateKind::Unspecified);

    struct Case {
        const char* text;
        engine::DateTime parts;
    };
    // "-1" has to borrow through minute, hour, day, month and year at once. The last row lies
    // above 2147483647, so it fails if the seconds pass through a signed 32-bit number.
    const Case cases[] = {
        {"0", {1970, 1, 1, 0, 0, 0, 0}},
        {"-1", {1969, 12, 31, 23, 59, 59, 0}},
        {"1700000000", {2023, 11, 14, 22, 13, 20, 0}},
        {"4102444800", {2100, 1, 1, 0, 0, 0, 0}},  // past 2038
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Date d = Utils::StringToDate(c.text);
        EXPECT_EQ(d.Parts(), c.parts);
        EXPECT_EQ(Utils::DateToString(d), c.text);  // round trip where local time is universal
    }
    // 86400 is 24 * 60 * 60, exactly one day after the epoch.
    EXPECT_EQ(Utils::LongToDate(86400), Date::FromParts(1970, 1, 2));
}

TEST_F(KitUtils, UnmarkedDatesAreReadAsLocalTime) {
    // Local time has to differ from UTC here; with a zero offset the three readings below would
    // give the same number and the test would prove nothing.
    engine::TimeZone::SetCurrent(engine::RuleTimeZone::Fixed(3600, "UTC+1"));
    const Date unmarked = Utils::StringToDate("3600");  // 01:00 on the wall
    EXPECT_EQ(Utils::DateToString(unmarked), "0");      // read as local 01:00 = 00:00 UTC
    // The same wall time, 01:00, gives 3600 when marked Utc and 0 when marked Local: the kind
    // alone decides whether the hour of offset is taken off.
    EXPECT_EQ(Utils::DateToString(Date::FromParts(1970, 1, 1, 1, 0, 0, DateKind::Utc)), "3600");
    EXPECT_EQ(Utils::DateToString(Date::FromParts(1970, 1, 1, 1, 0, 0, DateKind::Local)), "0");
}

TEST_F(KitUtils, SecondsBeforeTheEpochTruncateTowardZero) {
    Date d = Date::FromParts(1969, 12, 31, 23, 59, 59, DateKind::Utc);
    // A tick is 100 ns, so 5000000 ticks are half a second: -1 + 0.5 = -0.5. Truncation gives 0,
    // where rounding down would give -1.
    d.ticks += 5'000'000;  // half a second later: -0.5 s
    EXPECT_EQ(Utils::ToUnixTimestamp(d), 0);
}

TEST_F(KitUtils, MalformedDateTextsRaiseAndStoreNothing) {
    // "12x" and "1.5" begin with a valid number, so the parser must insist on using the whole
    // text. The Try form reports the same inputs as an empty optional instead of raising.
    for (const char* text : {"", "abc", "12x", "1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Utils::StringToDate(text), std::invalid_argument);
        EXPECT_THROW(Utils::MillisecondsToDate(std::string_view(text)), std::invalid_argument);
        EXPECT_FALSE(Utils::TryStringToDate(text).has_value());
    }
    // The number itself fits in 64 bits, but it is over 12000 years of seconds, so this is a range
    // error and not a format error.
    EXPECT_THROW(Utils::ParseUnixTimestamp(400'000'000'000), std::out_of_range);  // past year 9999
    // Twenty digits do not fit a signed 64-bit number, whose largest value has nineteen. The text
    // form reports that as an invalid argument, unlike the range error above.
    EXPECT_THROW(Utils::StringToDate("99999999999999999999"), std::invalid_argument);
}

TEST_F(KitUtils, MillisecondsCountFromYearOne) {
    // The origin here is the first day of year 1, not 1970 as for the seconds functions, so the
    // two families of values must not be mixed.
    EXPECT_EQ(Utils::MillisecondsToDate(int64_t{0}).Parts(), (engine::DateTime{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Utils::MillisecondsToDate(int64_t{86'400'000}).Parts(), (engine::DateTime{1, 1, 2, 0, 0, 0, 0}));
    // 62135596800000 ms is 719162 days of 86400000 ms, the distance from year 1 to the Unix epoch.
    EXPECT_EQ(Utils::MillisecondsToDate("62135596800000").Parts(), (engine::DateTime{1970, 1, 1, 0, 0, 0, 0}));
    // Nothing before year 1 can be represented, so a negative count raises.
    EXPECT_THROW(Utils::MillisecondsToDate(int64_t{-1}), std::out_of_range);
}

TEST_F(KitUtils, WeekOfYearStartsOnSundayWithJanuaryFirst) {
    struct Case {
        int y, m, d, week;
    };
    // Week 1 is whatever part of a week holds January 1, and each Sunday starts the next. In 2022
    // January 1 is a Saturday, so six weekdays come before it: for day 365, (365 + 6 - 1) / 7 = 52
    // whole weeks, plus 1 gives 53.
    const Case cases[] = {
        {2023, 1, 1, 1},    // a Sunday
        {2023, 1, 7, 1},    // Saturday
        {2023, 1, 8, 2},    // next Sunday
        {2022, 1, 1, 1},    // a Saturday: week 1 of one day
        {2022, 1, 2, 2},
        {2022, 12, 31, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(Utils::GetWeekOfYear(Date::FromParts(c.y, c.m, c.d)), c.week);
    }
}

TEST_F(KitUtils, VersionsCompareByWeightedParts) {
    struct Case {
        const char* version;
        int value;
    };
    // The parts weigh 10000, 100 and 1, and missing parts count as 0: "1.2.3" is 1 * 10000 + 2 *
    // 100 + 3 = 10203.
    const Case cases[] = {{"1.2.3", 10203}, {"1.2", 10200}, {"1", 10000}, {"1.10.0", 11000}, {"0.0.7", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(Utils::VersionToInt(c.version), c.value);
    }
    // 11000 against 10909. A plain text comparison would order these the other way, because '1'
    // sorts before '9'.
    EXPECT_GT(Utils::VersionCompare("1.10.0", "1.9.9"), 0);
    EXPECT_EQ(Utils::VersionCompare("2.0", "2.0.0"), 0);
    EXPECT_LT(Utils::VersionCompare("1.2.3", "1.2.4"), 0);
    // There is no weight for a fourth part, so it raises instead of being dropped; text that is
    // not a number raises a different type.
    EXPECT_THROW(Utils::VersionToInt("1.2.3.4"), std::out_of_range);
    EXPECT_THROW(Utils::VersionToInt("1.b.3"), std::invalid_argument);
    EXPECT_THROW(Utils::VersionToInt(""), std::invalid_argument);
}

TEST_F(KitUtils, ColoursAndHexTexts) {
    // The alpha of 17 leaves no trace in the text; the result has six upper-case digits, with 128
    // becoming 80.
    EXPECT_EQ(Utils::ColorToHex({255, 128, 0, 17}), "FF8000");
    EXPECT_EQ(Utils::ColorToHex({0, 0, 0, 255}), "000000");

    struct Case {
        const char* text;
        engine::Color colour;
    };
    // The prefixes "#" and "0x" are stripped, also one after the other. Alpha is read only from
    // exactly eight digits: the seven-digit row uses 11, 22 and 33, ignores the final 4 and comes
    // out opaque.
    const Case cases[] = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"0x00FF00", {0, 1, 0, 1}},
        {"0000ff", {0, 0, 1, 1}},
        {"#0x336699", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"1122334", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}},  // not 8 digits: opaque
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Color got = Utils::HexToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.colour.r);
        EXPECT_FLOAT_EQ(got.g, c.colour.g);
        EXPECT_FLOAT_EQ(got.b, c.colour.b);
        EXPECT_FLOAT_EQ(got.a, c.colour.a);
    }
    // "#FFF" shows that the three-digit short form is not expanded. "#12345Z" has the right
    // length, so it is the digit check that must reject it.
    for (const char* bad : {"#FFF", "", "GG0000", "#12345Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Utils::HexToColor(bad), std::invalid_argument);
    }
}

TEST_F(KitUtils, Base64OfUtf8Texts) {
    EXPECT_EQ(Utils::Base64Encode("user:pass"), "dXNlcjpwYXNz");
    // The characters outside ASCII take several bytes each, so the round trip shows that bytes,
    // not characters, are encoded.
    EXPECT_EQ(Utils::Base64Decode(Utils::Base64Encode("日本 ok")), "日本 ok");
    // '@' is not in the Base64 alphabet.
    EXPECT_THROW(Utils::Base64Decode("@@@"), std::invalid_argument);
}

TEST_F(KitUtils, GeneratedIdsCarryPlatformTimeJoinDateAndARandomPart) {
    // Undoes an id: Base64 first, then a split at the underscores into platform, Unix seconds,
    // join date and random number. A join date containing an underscore would break the count of
    // four.
    auto parts = [](const std::string& uid) { return engine::Split(Utils::Base64Decode(uid), '_'); };
    const auto first = parts(Utils::GenerateUID());
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "ios");  // not an Android device
    // The clock is read a second time here, so the check relies on no second passing between the
    // two readings.
    EXPECT_EQ(first[1], std::to_string(engine::Clock::UtcNowSeconds()));
    // With no join date stored the id carries this fixed text; the second id below shows the
    // stored preference taking its place.
    EXPECT_EQ(first[2], "28071993");
    // The random part lies in 1 to 999998; the upper bound is exclusive.
    const int r = std::stoi(first[3]);
    EXPECT_GE(r, 1);
    EXPECT_LT(r, 999999);

    engine::Device::SetPlatformName("Android");
    engine::Prefs::SetString("USER_PROPERTY_JOIN_DATE", "01022026");
    const auto second = parts(Utils::GenerateUID());
    // The platform name is static state on Device, so the override covers just the one call above.
    engine::Device::SetPlatformName("");
    EXPECT_EQ(second[0], "android");
    EXPECT_EQ(second[2], "01022026");
}

TEST_F(KitUtils, ConvertIntTakesNumbersBoolsAndDecimalTexts) {
    EXPECT_EQ(Utils::ConvertInt(std::any(7)), 7);
    EXPECT_EQ(Utils::ConvertInt(std::any(int64_t{-9})), -9);
    // A tie goes to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4. Rounding halves up
    // would give 3 for the first.
    EXPECT_EQ(Utils::ConvertInt(std::any(2.5)), 2);  // half to even
    EXPECT_EQ(Utils::ConvertInt(std::any(3.5f)), 4);
    EXPECT_EQ(Utils::ConvertInt(std::any(true)), 1);
    EXPECT_EQ(Utils::ConvertInt(std::any(std::string(" 42 "))), 42);
    // An empty any counts as 0 and does not raise, unlike a held type that cannot be converted,
    // such as the vector below.
    EXPECT_EQ(Utils::ConvertInt(std::any()), 0);
    EXPECT_THROW(Utils::ConvertInt(std::any(std::string("x"))), std::invalid_argument);
    // 2 to the power 40 does not fit an int; it raises instead of being cut to its low bits, which
    // are all zero.
    EXPECT_THROW(Utils::ConvertInt(std::any(int64_t{1} << 40)), std::out_of_range);
    EXPECT_THROW(Utils::ConvertInt(std::any(std::vector<int>{})), std::invalid_argument);
}

TEST_F(KitUtils, SceneShortcuts) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Child" + std::to_string(i), parent);
    Utils::RemoveAllChildren(parent);
    // The count is read only after some frames, so the removal need not take effect inside the
    // call.
    Run(0.05);
    EXPECT_EQ(parent->childCount(), 0);
    // A null parent must be accepted without a crash; the call itself is the check.
    Utils::RemoveAllChildren(nullptr);

    auto* rect = engine::GameObject::CreateWith<engine::RectTransform>("Rect")->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    rect->SetSizeDelta({200, 100});
    // Changing a pivot alone would shift a 200 by 100 rectangle about its position. The corner
    // taken before and after shows that SetPivot moves the object to make up for it.
    const auto before = rect->GetWorldCorners();
    Utils::SetPivot(rect, {0, 1});
    EXPECT_FLOAT_EQ(rect->pivot().x, 0);
    const auto after = rect->GetWorldCorners();
    EXPECT_FLOAT_EQ(after[0].x, before[0].x);
    EXPECT_FLOAT_EQ(after[0].y, before[0].y);
    Utils::SetPivot(nullptr, {0, 0});

    // A path with the file extension and one without must lead to the same sprite.
    EXPECT_EQ(Utils::GetSpriteAt("icons/coin.png"), Utils::GetSpriteAt("icons/coin"));
}

// A minimal element for ArrayFromJson. A missing "id" reads as -1, which tells it apart from the 0
// of a row whose FromJson did not run.
struct Row final : Orvane::GameOps::IFromJson {
    int id = 0;
    void FromJson(const engine::Json& j) override { id = j.value("id", -1); }
};

TEST_F(KitUtils, ListsFromJsonAndToObjects) {
    const std::vector<engine::Json> empty;
    // A null list and an empty one both give no value rather than an empty vector, so callers must
    // test the optional first. ToListObject differs: null gives it an empty list.
    EXPECT_FALSE(Utils::ArrayFromJson<Row>(nullptr).has_value());
    EXPECT_FALSE(Utils::ArrayFromJson<Row>(&empty).has_value());
    const std::vector<engine::Json> rows{engine::Json{{"id", 3}}, engine::Json{{"id", 5}}};
    const auto read = Utils::ArrayFromJson<Row>(&rows);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].id, 5);

    const std::vector<int> values{4, 2};
    const auto objects = Utils::ToListObject(&values);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(objects[0]), 4);
    EXPECT_TRUE(Utils::ToListObject<int>(nullptr).empty());
}

// GF_JSON_FIELDS names the members to write and read; their order shows in the stored text checked
// below.
struct Profile {
    std::string name;
    int level = 0;
    GF_JSON_FIELDS(name, level)
};

TEST_F(KitUtils, LocalDatabaseStoresTypedAndJsonValues) {
    LocalDatabase::SetValue("i", 5);
    LocalDatabase::SetValue("f", 1.5f);
    LocalDatabase::SetValue("b", true);
    LocalDatabase::SetValue("l", int64_t{1} << 40);
    LocalDatabase::SetValue("s", std::string("text"));
    EXPECT_EQ(LocalDatabase::GetValue("i", 0), 5);
    // The value sits in Prefs under the same key with no prefix, so code that reads Prefs directly
    // sees it too.
    EXPECT_EQ(engine::Prefs::GetInt("i"), 5);
    EXPECT_FLOAT_EQ(LocalDatabase::GetValue("f", 0.0f), 1.5f);
    EXPECT_TRUE(LocalDatabase::GetValue("b", false));
    // A bool is kept as the text "True", not as a number, so Prefs::GetInt is not the way to read
    // it.
    EXPECT_EQ(engine::Prefs::GetString("b"), "True");
    EXPECT_EQ(LocalDatabase::GetValue("l", int64_t{0}), int64_t{1} << 40);
    EXPECT_EQ(LocalDatabase::GetValue("s", std::string()), "text");
    // The type of the default picks the type that is read, here double; a missing key gives the
    // default back.
    EXPECT_EQ(LocalDatabase::GetValue("missing", 9.25), 9.25);
    EXPECT_TRUE(LocalDatabase::ContainKey("s"));
    LocalDatabase::Delete("s");
    EXPECT_FALSE(LocalDatabase::ContainKey("s"));

    LocalDatabase::SetJSONData("p", Profile{"ann", 3});
    EXPECT_EQ(engine::Prefs::GetString("p"), R"({"name":"ann","level":3})");
    EXPECT_EQ(LocalDatabase::GetJSONData("p", Profile{}).level, 3);
    EXPECT_EQ(LocalDatabase::GetJSONData("none", Profile{"def", 1}).name, "def");
}

TEST_F(KitUtils, LocalDatabaseGivesTheDefaultForADamagedValue) {
    engine::Prefs::SetString("b", "maybe");
    engine::Prefs::SetString("p", "{broken");
    // The default is true on purpose: treating every text other than "True" as false would fail
    // here.
    EXPECT_TRUE(LocalDatabase::GetValue("b", true));
    EXPECT_EQ(LocalDatabase::GetJSONData("p", Profile{"def", 1}).name, "def");
    // One log line for each of the two damaged reads above.
    EXPECT_EQ(CountContaining("[LocalDatabase]"), 2);
    EXPECT_EQ(engine::Prefs::GetString("p"), "{broken");  // left as it was
}

TEST_F(KitUtils, NaturalOrder) {
    struct Case {
        const char* x;
        const char* y;
        int sign;
    };
    // Runs of digits compare by value, so 2 comes before 10 and "01" equals "1". Digits come
    // before letters, a prefix comes before the longer text, and "a" comes before "B".
    const Case cases[] = {
        {"item2", "item10", -1}, {"a", "a1", -1},   {"x5", "xy", -1},     {"01", "1", 0},
        {"item10", "item2", 1},  {"abc", "abc", 0}, {"a2b", "a2c", -1},   {"10", "a", -1},
        {"", "a", -1},           {"B", "a", 1},     {"file9z", "file10", -1},
    };
    NaturalSortString order;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " vs " + c.y);
        const int r = order.Compare(c.x, c.y);
        // Reduces the result to -1, 0 or 1, so the table depends only on its sign.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
    std::vector<std::string> names{"level10", "level2", "level1", "Level3"};
    std::sort(names.begin(), names.end(), NaturalSortString());
    // "level" and "Level" differ as pieces: lower case first decides before the numbers.
    EXPECT_EQ(names, (std::vector<std::string>{"level1", "level2", "level10", "Level3"}));
    // A number of a thousand digits fits no built-in integer either, so the run cannot be compared
    // by converting it to one.
    const std::string longRun(1000, '7');  // beyond 256 characters: still ordered, no overrun
    EXPECT_EQ(order.Compare(longRun, longRun + "a"), -1);
}

TEST_F(KitUtils, OrvaneDatesAreYearMonthDay) {
    // Four digits of year, two of month, two of day; anything after the eighth character is
    // ignored, as the next line shows.
    EXPECT_EQ(OrvaneUtils::ParseOrvaneDate("20240307"), Date::FromParts(2024, 3, 7));
    EXPECT_EQ(OrvaneUtils::ParseOrvaneDate("20240307xx"), Date::FromParts(2024, 3, 7));
    // Seven characters are too few for the day and give a range error, as does month 13 below,
    // while a letter among the digits gives an invalid argument.
    EXPECT_THROW(OrvaneUtils::ParseOrvaneDate("2024037"), std::out_of_range);
    EXPECT_THROW(OrvaneUtils::ParseOrvaneDate("2024a307"), std::invalid_argument);
    EXPECT_THROW(OrvaneUtils::ParseOrvaneDate("20241307"), std::out_of_range);
}

TEST_F(KitUtils, CopyDirectoryStaysInsideTheDataFolder) {
    const auto data = engine::Paths::DataDir();
    std::filesystem::create_directories(data / "src" / "sub");
    std::ofstream(data / "src" / "a.txt") << "a";
    std::ofstream(data / "src" / "sub" / "b.txt") << "b";
    std::filesystem::create_directories(data / "flat");
    std::ofstream(data / "flat" / "a.txt") << "old";

    // Without recursion just the files directly in src are copied, so flat gets a.txt but no sub
    // folder.
    EXPECT_TRUE(OrvaneUtils::CopyDirectory(data / "src", data / "flat", false));
    EXPECT_EQ(engine::Paths::ReadLines(data / "flat" / "a.txt"), std::vector<std::string>{"a"});  // overwritten
    EXPECT_FALSE(std::filesystem::exists(data / "flat" / "sub"));

    EXPECT_TRUE(OrvaneUtils::CopyDirectory("src", "deep/copy", true));  // relative: from the data folder
    EXPECT_TRUE(std::filesystem::exists(data / "deep" / "copy" / "sub" / "b.txt"));
    // One line for each copied file: a.txt from the flat copy, then a.txt and b.txt from the
    // recursive one.
    EXPECT_EQ(CountContaining("Copied: "), 3);

    const auto outside = dir_ / "outside";
    std::filesystem::create_directories(outside);
    // Both ends are checked: the destination here, the source in the next call. The third path
    // starts in the data folder but leaves it through "..", so comparing the beginning of the text
    // is not enough.
    EXPECT_FALSE(OrvaneUtils::CopyDirectory(data / "src", outside / "x", true));
    EXPECT_FALSE(OrvaneUtils::CopyDirectory(outside, data / "x", true));
    EXPECT_FALSE(OrvaneUtils::CopyDirectory(data / ".." / "outside", data / "x", true));
    // A refusal must come before any folder is created, so neither destination exists afterwards.
    EXPECT_FALSE(std::filesystem::exists(outside / "x"));
    EXPECT_FALSE(std::filesystem::exists(data / "x"));

    // The link's own path lies inside the data folder and only its target lies outside, so links
    // have to be resolved before the decision.
    std::filesystem::create_directory_symlink(outside, data / "link");
    EXPECT_FALSE(OrvaneUtils::CopyDirectory(data / "link", data / "y", true));

    // A missing source inside the data folder raises, so a caller can tell it from a refusal,
    // which returns false.
    EXPECT_THROW(OrvaneUtils::CopyDirectory(data / "nope", data / "z", false), std::filesystem::filesystem_error);
}

TEST_F(KitUtils, EasingCurves) {
    struct Case {
        TweenType type;
        float t, expected;
    };
    // Most rows pin the ends or the middle of a curve; the others are worked by hand. Cubic in-out
    // at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and quad in-out at 0.25 is 2 * 0.25^2 = 0.125.
    // Expo_EaseIn ends at 0.999, so its last value is not exactly 1.
    const Case cases[] = {
        {TweenType::Linear, 0.25f, 0.25f},
        {TweenType::Sine_EaseIn, 1, 1},
        {TweenType::Sine_EaseOut, 0.5f, std::sin(0.25f * 3.14159265f)},
        {TweenType::Sine_EaseInOut, 0.5f, 0.5f},
        {TweenType::TWEEN_EASING_MAX, 0.25f, TweenFunc::sineEaseInOut(0.25f)},  // unlisted: sine in-out
        {TweenType::Quad_EaseIn, 0.5f, 0.25f},
        {TweenType::Quad_EaseOut, 0.5f, 0.75f},
        {TweenType::Quad_EaseInOut, 0.25f, 0.125f},
        {TweenType::Cubic_EaseInOut, 0.75f, 0.9375f},
        {TweenType::Quart_EaseIn, 0.5f, 0.0625f},
        {TweenType::Quint_EaseOut, 0.5f, 1 - 0.03125f},
        {TweenType::Expo_EaseIn, 0, 0},
        {TweenType::Expo_EaseIn, 1, 0.999f},
        {TweenType::Expo_EaseOut, 1, 1},
        {TweenType::Expo_EaseInOut, 0.5f, 0.5f},
        {TweenType::Circ_EaseIn, 1, 1},
        {TweenType::Circ_EaseOut, 0, 0},
        {TweenType::Circ_EaseInOut, 0.5f, 0.5f},
        {TweenType::Elastic_EaseOut, 1, 1},
        {TweenType::Elastic_EaseIn, 0, 0},
        {TweenType::Elastic_EaseInOut, 0.5f, 0.5f},
        {TweenType::Back_EaseIn, 1, 1},
        {TweenType::Back_EaseOut, 0, 0},
        {TweenType::Back_EaseInOut, 0.5f, 0.5f},
        {TweenType::Bounce_EaseOut, 1, 1},
        {TweenType::Bounce_EaseIn, 0, 0},
        {TweenType::Bounce_EaseInOut, 0.5f, 0.5f},
        {TweenType::Bounce_EaseOut, 0.2f, 7.5625f * 0.04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(TweenFunc::tweenTo(c.t, c.type), c.expected, 1e-5f);
    }
    // 0.25 * (1.35079 - 1.70158) is about -0.088, so code that uses the result must cope with
    // values outside 0 to 1.
    EXPECT_NEAR(TweenFunc::backEaseIn(0.5f), 0.25f * (2.70158f * 0.5f - 1.70158f), 1e-6f);  // overshoots below 0
    // A period of 0 selects the built-in one. At the midpoint both periods give 0.5, so the
    // difference is checked at 0.3.
    EXPECT_NEAR(TweenFunc::elasticEaseInOut(0.5f, 0), 0.5f, 1e-6f);
    EXPECT_NEAR(TweenFunc::elasticEaseInOut(0.5f, 0.3f), 0.5f, 1e-6f);
    EXPECT_NE(TweenFunc::elasticEaseInOut(0.3f, 0), TweenFunc::elasticEaseInOut(0.3f, 0.3f));  // 0.45 vs 0.3
    // For the elastic curves the first number of the list is the period; without a list 0.3 is
    // used.
    const std::vector<float> period{0.6f};
    EXPECT_FLOAT_EQ(TweenFunc::tweenTo(0.4f, TweenType::Elastic_EaseOut, period), TweenFunc::elasticEaseOut(0.4f, 0.6f));
    EXPECT_FLOAT_EQ(TweenFunc::tweenTo(0.4f, TweenType::Elastic_EaseOut), TweenFunc::elasticEaseOut(0.4f, 0.3f));
}

TEST_F(KitUtils, CustomAndRateEases) {
    // Four points as x, y pairs, of which only the y values 0, 1, 1, 1 count. At 0.5 the cubic
    // gives (0 + 3 * 1 + 3 * 1 + 1) / 8 = 0.875; the x values do not bend the time.
    const std::vector<float> curve{0, 0, 0.3f, 1, 0.6f, 1, 1, 1};
    EXPECT_FLOAT_EQ(TweenFunc::tweenTo(0.5f, TweenType::CUSTOM_EASING, curve), 0.875f);
    EXPECT_FLOAT_EQ(TweenFunc::tweenTo(0.3f, TweenType::CUSTOM_EASING), 0.3f);
    const std::vector<float> shortCurve{0, 1};
    EXPECT_FLOAT_EQ(TweenFunc::customEase(0.3f, shortCurve), 0.3f);  // too few numbers: linear
    EXPECT_FLOAT_EQ(TweenFunc::easeIn(0.5f, 3), 0.125f);
    // easeOut takes the root where easeIn takes the power: 0.25^(1/2) = 0.5, against 0.5^3 = 0.125
    // above.
    EXPECT_FLOAT_EQ(TweenFunc::easeOut(0.25f, 2), 0.5f);
    // The second half mirrors the first: 1 - 0.5 * (2 - 1.5)^2 = 0.875.
    EXPECT_FLOAT_EQ(TweenFunc::easeInOut(0.75f, 2), 0.875f);
    EXPECT_FLOAT_EQ(TweenFunc::quadraticInOut(0.75f), TweenFunc::quadEaseInOut(0.75f));
    EXPECT_FLOAT_EQ(TweenFunc::bezieratFunction(0, 1, 1, 0, 0.5f), 0.75f);
}

TEST_F(KitUtils, EasedIntervalSteps) {
    // Two seconds long: the first step's 0.5 is discarded, so the second gives 0.5 / 2 = 0.25.
    ActionEaseInterval linear(2, TweenType::Linear);
    EXPECT_FLOAT_EQ(linear.Step(0.5f), 0);  // the first step is time 0
    EXPECT_FLOAT_EQ(linear.Step(0.5f), 0.25f);
    EXPECT_FALSE(linear.IsFinished());
    EXPECT_FLOAT_EQ(linear.Step(5), 1);  // clamped
    EXPECT_TRUE(linear.IsFinished());
    linear.Reset();
    EXPECT_FALSE(linear.IsFinished());
    // Reset also restores the first-step rule, so a step of 1 s gives 0 and not 0.5.
    EXPECT_FLOAT_EQ(linear.Step(1), 0);

    // A length of 0 must not divide by zero: the first step still gives 0, and the next ones give
    // the end value.
    ActionEaseInterval instant(0, TweenType::Quad_EaseIn);
    EXPECT_FLOAT_EQ(instant.Step(0.1f), 0);
    EXPECT_FLOAT_EQ(instant.Step(0.1f), 1);
    EXPECT_FLOAT_EQ(instant.Step(0.1f), 1);
}
