/*
 * Exercises JSON parsing and writing, the mapping between records and JSON, and an object type
 * that keeps each member's source text. The sample records declare their fields through macros,
 * and RecordToJson and RecordFromJson then use that list in both directions. Malformed text comes
 * back as an error result, while a field of the wrong type keeps its default and logs a warning.
 * The fixture therefore resets the shared log counters before each test, and several tests assert
 * on the warning count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/formats/Json.h"
#include "engine/formats/JsonRecord.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Values are pinned because the number is what gets written: Epic appears as 2 in the expected
// JSON, so renumbering would change the meaning of stored data.
enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

struct Reward {
    std::string id;
    int amount = 0;
    GF_JSON_FIELDS(id, amount)
};

struct Chest {
    std::int64_t openedAt = 0;
    Rarity rarity = Rarity::Common;
    float weight = 1.0f;
    double ratio = 0.0;
    bool locked = true;
    std::vector<Reward> rewards;
    std::vector<int> slots;
    std::map<std::string, std::string> tags;
    Reward bonus;
    std::optional<int> limit;
    std::string note = "none";
    // The order of this list is the order of keys in the output, which the round-trip test
    // compares as exact text.
    GF_JSON_FIELDS(openedAt, rarity, weight, ratio, locked, rewards, slots, tags, bonus, limit, note)
};

// The JSON key "default" is a C++ keyword and cannot name a member, so the key is given separately
// from the field.
struct Renamed {
    int defaultValue = 0;
    GF_JSON_FIELDS_AS("default", defaultValue)
};

class JsonTest : public ::testing::Test {
protected:
    // The log state is static and outlives a test, so counts left by an earlier case would spoil
    // the warning checks.
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        Log::ResetCounts();
    }
    void TearDown() override { Log::SetConsoleEnabled(true); }
};

TEST_F(JsonTest, ParseReportsFailureWithoutThrowing) {
    // Apart from cut-off input, this includes text after a complete value and single-quoted keys,
    // both of which strict JSON forbids.
    const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "{\"a\":1} trailing", "nul", "{'a':1}"};
    for (const char* text : bad) {
        auto r = JsonParse(text);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_FALSE(r.error().empty());
    }
    auto ok = JsonParse("  {\"b\":1,\"a\":[true,null]}  ");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(JsonWrite(*ok), "{\"b\":1,\"a\":[true,null]}");  // compact, written order kept
}

TEST_F(JsonTest, WriteNeverThrowsOnInvalidUtf8) {
    // The byte 0xFF cannot occur in UTF-8. The result is discarded because the check is about the
    // absence of an exception, not about the replacement text.
    Json j = {{"name", std::string("bad\xff")}};
    EXPECT_NO_THROW((void)JsonWrite(j));
}

TEST_F(JsonTest, RecordRoundTripKeepsDeclarationOrderAndValues) {
    Chest c;
    // This is 2^53 + 1; passing through a double would turn it into 9007199254740992.
    c.openedAt = 9007199254740993;  // not representable as a double
    c.rarity = Rarity::Epic;
    // Widened to double, this float is about 0.10000000149, yet the output must read 0.1, so
    // floats need to be written with their own shortest digits.
    c.weight = 0.1f;
    c.ratio = 0.25;
    c.locked = false;
    c.rewards = {{"gold", 50}, {"gem", 2}};
    c.slots = {3, 1};
    // std::map orders its keys, so "a" comes first in the output although "b" is given first here.
    c.tags = {{"b", "2"}, {"a", "1"}};
    c.bonus = {"key", 1};
    c.limit = 7;
    c.note = "Ünïcode ✓";

    const std::string text = RecordToJson(c);
    EXPECT_EQ(text,
              "{\"openedAt\":9007199254740993,\"rarity\":2,\"weight\":0.1,\"ratio\":0.25,\"locked\":false,"
              "\"rewards\":[{\"id\":\"gold\",\"amount\":50},{\"id\":\"gem\",\"amount\":2}],\"slots\":[3,1],"
              "\"tags\":{\"a\":\"1\",\"b\":\"2\"},\"bonus\":{\"id\":\"key\",\"amount\":1},\"limit\":7,"
              "\"note\":\"Ünïcode ✓\"}");

    auto back = RecordFromJson<Chest>(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->openedAt, 9007199254740993);
    EXPECT_EQ(back->rarity, Rarity::Epic);
    EXPECT_EQ(back->weight, 0.1f);
    EXPECT_EQ(back->locked, false);
    ASSERT_EQ(back->rewards.size(), 2u);
    EXPECT_EQ(back->rewards[1].id, "gem");
    EXPECT_EQ(back->rewards[1].amount, 2);
    EXPECT_EQ(back->slots, (std::vector<int>{3, 1}));
    EXPECT_EQ(back->tags.at("a"), "1");
    EXPECT_EQ(back->bonus.id, "key");
    EXPECT_EQ(back->limit, 7);
    EXPECT_EQ(back->note, "Ünïcode ✓");
    // Writing the copy again also covers what is not compared one by one above, such as ratio and
    // the second tag.
    EXPECT_EQ(RecordToJson(*back), text);
    EXPECT_EQ(Log::WarningCount(), 0);
}

TEST_F(JsonTest, MissingFieldsKeepDefaultsAndUnknownAreIgnored) {
    // Both unknown members, one of them nested, have to be skipped without a warning; rarity is
    // the one known key, so the other fields show their defaults.
    auto r = RecordFromJson<Chest>("{\"unknown\":{\"deep\":[1,2]},\"rarity\":1,\"extra\":\"x\"}");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->rarity, Rarity::Rare);
    EXPECT_EQ(r->weight, 1.0f);
    EXPECT_TRUE(r->locked);
    EXPECT_EQ(r->note, "none");
    EXPECT_FALSE(r->limit.has_value());
    EXPECT_TRUE(r->rewards.empty());
    EXPECT_EQ(Log::WarningCount(), 0);
}

TEST_F(JsonTest, WrongTypesKeepDefaultsAndAreReported) {
    struct C {
        const char* json;
        const char* field;
    };
    const C cases[] = {
        {"{\"locked\":\"yes\"}", "locked"},
        {"{\"note\":5}", "note"},
        {"{\"slots\":{}}", "slots"},
        {"{\"bonus\":[1]}", "bonus"},
        {"{\"openedAt\":1.5}", "openedAt"},
        {"{\"rewards\":[{\"amount\":3000000000}]}", "rewards[0].amount"},  // beyond int32
        {"{\"openedAt\":18446744073709551615}", "openedAt"},             // beyond int64
    };
    for (const C& c : cases) {
        // Resetting inside the loop makes the count of 1 below apply to a single case.
        Log::ResetCounts();
        Chest chest;
        auto parsed = JsonParse(c.json);
        // The text itself is valid JSON, so the failure that follows comes from converting the
        // field.
        ASSERT_TRUE(parsed.ok());
        EXPECT_FALSE(FromJson(*parsed, chest)) << c.json;
        EXPECT_EQ(Log::WarningCount(), 1) << c.json;
        EXPECT_TRUE(chest.locked);
        EXPECT_EQ(chest.note, "none");
        EXPECT_EQ(chest.openedAt, 0);
    }
    // A whole-number float is accepted for an integer.
    Chest chest;
    // 3.0 has no fraction and converts to 3, unlike the 1.5 refused above. A null is accepted for
    // the optional field.
    EXPECT_TRUE(FromJson(*JsonParse("{\"openedAt\":3.0,\"limit\":null}"), chest));
    EXPECT_EQ(chest.openedAt, 3);
    // An array is valid JSON but cannot fill a record, so it fails as a whole, as unparsable text
    // does.
    EXPECT_FALSE(RecordFromJson<Chest>("[1,2]").ok());
    EXPECT_FALSE(RecordFromJson<Chest>("{").ok());
}

TEST_F(JsonTest, RenamedKeysAndHashMapsWriteDeterministically) {
    Renamed r;
    r.defaultValue = 4;
    EXPECT_EQ(RecordToJson(r), "{\"default\":4}");
    EXPECT_EQ(RecordFromJson<Renamed>("{\"default\":9}")->defaultValue, 9);

    // An unordered_map has no defined iteration order, so the keys must be sorted to give the same
    // text on each run.
    std::unordered_map<std::string, std::string> m{{"z", "1"}, {"a", "2"}, {"m", "3"}};
    EXPECT_EQ(JsonWrite(ToJson(m)), "{\"a\":\"2\",\"m\":\"3\",\"z\":\"1\"}");
}

TEST_F(JsonTest, ValueOrReadsTypedMembers) {
    // 3000000000 fits in 64 bits but is above the int limit of 2147483647, so the same member
    // serves both the success and the fallback case.
    const Json j = *JsonParse("{\"i\":3000000000,\"s\":\"x\",\"f\":1.5,\"b\":true,\"n\":null}");
    EXPECT_EQ(JsonValueOr<std::int64_t>(j, "i", 0), 3000000000);
    EXPECT_EQ(JsonValueOr<int>(j, "i", -1), -1);  // out of int range
    EXPECT_EQ(JsonValueOr<std::string>(j, "s", ""), "x");
    EXPECT_EQ(JsonValueOr<double>(j, "f", 0.0), 1.5);
    EXPECT_EQ(JsonValueOr<bool>(j, "b", false), true);
    // Null, an absent key and a value of another type each yield the fallback.
    EXPECT_EQ(JsonValueOr<int>(j, "n", 5), 5);
    EXPECT_EQ(JsonValueOr<int>(j, "missing", 6), 6);
    EXPECT_EQ(JsonValueOr<std::string>(j, "f", "def"), "def");
}

TEST_F(JsonTest, RawObjectKeepsMemberTextsExactly) {
    auto r = JsonRawObject::Parse(
        "{ \"a\" : 1.50 , \"s\":\"q\\\"x\", \"o\":{\"k\":[1, {\"z\":\"}\"}]}, \"e\\u00e9\":true,\"n\":null }");
    ASSERT_TRUE(r.ok()) << r.error();
    const auto& m = r->Members();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].first, "a");
    // A round trip through a number would drop the trailing zero and give 1.5.
    EXPECT_EQ(*r->Raw("a"), "1.50");
    EXPECT_EQ(*r->Raw("s"), "\"q\\\"x\"");
    // Raw returns the text with quotes and escapes, while Text returns the decoded string.
    EXPECT_EQ(*r->Text("s"), "q\"x");
    // The brace inside the string "}" must not end the object, so the scan has to track strings as
    // well as nesting.
    EXPECT_EQ(*r->Raw("o"), "{\"k\":[1, {\"z\":\"}\"}]}");
    EXPECT_EQ(m[3].first, "e\xc3\xa9");
    EXPECT_EQ(*r->Raw("n"), "null");
    EXPECT_FALSE(r->Raw("zz").has_value());

    // The blanks around the new value are trimmed, as the written object below shows.
    EXPECT_TRUE(r->SetRaw("a", " [1,2] "));
    EXPECT_FALSE(r->SetRaw("bad", "{"));
    r->SetString("new", "v\"");
    EXPECT_TRUE(r->Remove("o"));
    // The replaced "a" keeps its place, "new" goes last, and the refused "bad" leaves no trace.
    // The escaped key comes out as UTF-8 bytes.
    EXPECT_EQ(r->Write(), "{\"a\":[1,2],\"s\":\"q\\\"x\",\"e\xc3\xa9\":true,\"n\":null,\"new\":\"v\\\"\"}");
    EXPECT_TRUE(JsonParse(r->Write()).ok());

    EXPECT_FALSE(JsonRawObject::Parse("[1]").ok());
    EXPECT_FALSE(JsonRawObject::Parse("{\"a\":").ok());
    EXPECT_TRUE(JsonRawObject::Parse("{}")->Members().empty());
}

}  // namespace
}  // namespace engine
