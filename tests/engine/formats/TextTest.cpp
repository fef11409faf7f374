/*
 * Covers the text helpers: number and boolean parsing, splitting, UTF-8 conversion, character
 * classes, comparison and natural sorting, together with the line, byte and XML readers. Parsers
 * signal bad input with an empty optional and XML with a failed result, so many tables pair a text
 * with an optional value. The readers are stateful, and their checks depend on the order of calls
 * because each read moves the position forward. The remaining helpers are tested as plain calls on
 * their arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/Text.h"
#include "engine/formats/TextReader.h"
#include "engine/formats/Xml.h"

namespace engine {
namespace {

TEST(TextParseTest, Bool) {
    struct C {
        const char* text;
        std::optional<bool> expected;
    };
    // Surrounding blanks and letter case are ignored, but the rest must be the whole word; numbers
    // and "yes" do not count as booleans.
    const C cases[] = {{"true", true},   {"False", false}, {"  TRUE\t", true}, {"tRuE", true},
                       {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"true1", std::nullopt},
                       {"t rue", std::nullopt}};
    for (const C& c : cases) EXPECT_EQ(ParseBool(c.text), c.expected) << c.text;
}

TEST(TextParseTest, IntegersWithSignBlanksAndRange) {
    struct C {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    // The two limits are tried together with the next value beyond each. INT64_MIN needs care
    // because its magnitude is one more than INT64_MAX. Digits from other scripts, as in the last
    // case, are refused along with hex and decimal points.
    const C cases[] = {{"0", 0},
                       {"  42 ", 42},
                       {"+7", 7},
                       {"-13", -13},
                       {"9223372036854775807", INT64_MAX},
                       {"-9223372036854775808", INT64_MIN},
                       {"9223372036854775808", std::nullopt},
                       {"-9223372036854775809", std::nullopt},
                       {"", std::nullopt},
                       {"-", std::nullopt},
                       {"1.0", std::nullopt},
                       {"1 2", std::nullopt},
                       {"0x10", std::nullopt},
                       {"١٢", std::nullopt}};
    for (const C& c : cases) EXPECT_EQ(ParseInt64(c.text), c.expected) << c.text;

    EXPECT_EQ(ParseInt32("2147483647"), INT32_MAX);
    EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt32("2147483648"), std::nullopt);
    // Out-of-range values give an empty optional and are not wrapped or clamped.
    EXPECT_EQ(NarrowToInt32(3000000000LL), std::nullopt);
    EXPECT_EQ(NarrowToInt32(-5), -5);
}

TEST(TextParseTest, DoublesInInvariantCulture) {
    struct C {
        const char* text;
        std::optional<double> expected;
    };
    // The two extremes differ: 1e-400 is too small and becomes 0, while 1e400 is too large and is
    // refused. The comma is not accepted as a decimal point, and a dangling exponent such as "1e"
    // fails the whole text.
    const C cases[] = {{"1.5", 1.5},          {" -0.25 ", -0.25}, {"+3", 3.0},         {".5", 0.5},
                       {"5.", 5.0},           {"1e3", 1000.0},    {"1.5E-2", 0.015},   {"1e-400", 0.0},
                       {"1,5", std::nullopt}, {"1e", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
                       {"1e400", std::nullopt}, {"0x1p3", std::nullopt}, {"inf", std::nullopt}, {"1.2.3", std::nullopt}};
    for (const C& c : cases) EXPECT_EQ(ParseDouble(c.text), c.expected) << c.text;
    // NaN never equals itself, so it cannot sit in the table above. The full words "NaN" and
    // "-Infinity" are accepted although "inf" is not.
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    EXPECT_EQ(*ParseDouble("-Infinity"), -HUGE_VAL);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    // The largest float is about 3.4e38, so this text is valid as a double but has no float value.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);

    // Exact equality is intended: the formatted text must carry enough digits to give back the
    // identical double.
    for (double v : {0.1, 1.0 / 3.0, 1e300, -2.5e-7, 123456.789})
        EXPECT_EQ(*ParseDouble(FormatDouble(v)), v) << FormatDouble(v);
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatDouble(2.0), "2");
}

TEST(TextSplitTest, KeepsEmptyFields) {
    // Three separators always mean four fields, the last one empty here. By the same rule an empty
    // text gives one empty field, not none.
    EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    // Split treats "::" as one separator, whereas SplitAny cuts at either of the listed
    // characters.
    EXPECT_EQ(Split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SplitAny("a,b;c", ",;"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
}

TEST(TextEncodingTest, Utf8AndLatin1) {
    const std::string utf8 = "caf\xc3\xa9 \xe4\xb8\xad";  // "café 中"
    EXPECT_EQ(Utf8Decode(utf8), (std::u32string{U'c', U'a', U'f', 0xE9, U' ', 0x4E2D}));
    EXPECT_EQ(Utf8Encode(Utf8Decode(utf8)), utf8);
    // The two bytes of U+00E9 become the single byte E9. U+4E2D has no Latin-1 form and turns into
    // a question mark.
    EXPECT_EQ(Utf8ToLatin1(utf8), "caf\xe9 ?");
    EXPECT_EQ(Latin1ToUtf8("caf\xe9"), "caf\xc3\xa9");
    EXPECT_TRUE(IsValidUtf8(utf8));
    // In order: a byte never used in UTF-8, a lead byte without its follower, an overlong form of
    // "/", an encoded surrogate (U+D800), and a three-byte sequence cut short after "a".
    for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "a\xe4\xb8"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
        // The replacement character must stand where the damage begins: index 0, or 1 when a good
        // "a" comes first.
        EXPECT_EQ(Utf8Decode(bad).find(U'\uFFFD'), 0u + (bad[0] == 'a' ? 1u : 0u));
    }
    // Validity therefore cannot be judged by looking for U+FFFD in the decoded text.
    EXPECT_TRUE(IsValidUtf8("\xef\xbf\xbd"));  // a real U+FFFD
}

TEST(TextClassTest, LettersDigitsPunctuationAndCjk) {
    // Beyond ASCII this takes an accented Latin letter, a Chinese character, hiragana and
    // Cyrillic. The cast to unsigned prints the code point as a number on failure.
    for (char32_t c : {U'a', U'Z', char32_t(0xE9), char32_t(0x4E2D), char32_t(0x3042), char32_t(0x0416)})
        EXPECT_TRUE(IsLetter(c)) << unsigned(c);
    for (char32_t c : {U'1', U' ', U'_', U'$', char32_t(0x3002)}) EXPECT_FALSE(IsLetter(c)) << unsigned(c);
    for (char32_t c : {U'0', U'9', char32_t(0x0661), char32_t(0xFF15)}) EXPECT_TRUE(IsDigit(c)) << unsigned(c);
    // Superscript two and the Roman numeral six have numeric meaning but are not decimal digits,
    // unlike the Arabic-Indic and full-width digits above.
    for (char32_t c : {U'a', char32_t(0x00B2), char32_t(0x2165)}) EXPECT_FALSE(IsDigit(c)) << unsigned(c);
    for (char32_t c : {U'.', U',', U'!', U'-', U'_', U'(', char32_t(0x3002), char32_t(0x300C), char32_t(0xFF01)})
        EXPECT_TRUE(IsPunctuation(c)) << unsigned(c);
    // Unicode classes these ASCII characters as symbols, not punctuation, while the underscore
    // above does count as punctuation.
    for (char32_t c : {U'$', U'+', U'<', U'^', U'`', U'|', U'~', U'a'}) EXPECT_FALSE(IsPunctuation(c)) << unsigned(c);

    // Both ends of the range, 4E00 and 9FBB, are included, and their outer neighbours are not.
    EXPECT_TRUE(IsCjk(0x4E00));
    EXPECT_TRUE(IsCjk(0x9FBB));
    EXPECT_FALSE(IsCjk(0x4DFF));
    EXPECT_FALSE(IsCjk(0x9FBC));
    EXPECT_TRUE(ContainsCjk("gold \xe4\xb8\xad"));
    EXPECT_FALSE(ContainsCjk("\xe3\x81\x82"));  // hiragana is outside the range
}

TEST(TextCompareTest, OrdinalIgnoreCaseAndNatural) {
    // Ordinal order follows byte values, so "B" (0x42) comes before "a" (0x61); ignoring case puts
    // "apple" before "Banana".
    EXPECT_LT(CompareOrdinal("B", "a"), 0);
    EXPECT_EQ(CompareIgnoreCase("Hello", "hELLO"), 0);
    EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_TRUE(EqualsIgnoreCase("ABC", "abc"));
    EXPECT_FALSE(EqualsIgnoreCase("ABC", "abcd"));
    EXPECT_TRUE(StartsWithIgnoreCase("Dialogs/Shop", "dialogs/"));
    EXPECT_TRUE(EndsWithIgnoreCase("icon.PNG", ".png"));

    // Digit runs compare as numbers: a100b2 and a100b10 tie on 100, then 2 comes before 10. Item2
    // and item2 stay together despite their case, and item02, equal in value, follows because of
    // its leading zero.
    std::vector<std::string> items{"item10", "Item2", "item1", "item02", "item", "a100b2", "a100b10", "x", "item2"};
    NaturalSort(items);
    EXPECT_EQ(items, (std::vector<std::string>{"a100b2", "a100b10", "item", "item1", "Item2", "item2", "item02",
                                               "item10", "x"}));
    EXPECT_LT(CompareNatural("v9", "v10"), 0);
    EXPECT_LT(CompareNatural("99999999999999999999", "100000000000000000000"), 0);  // no overflow
    EXPECT_EQ(CompareNatural("same", "same"), 0);
}

TEST(TextReaderTest, LinesEndAtLfCrOrCrLf) {
    struct C {
        const char* text;
        std::vector<std::string> lines;
    };
    // A final line end closes the last line and does not open an empty one. In "\r\r\n" the first
    // CR ends a line and the CR LF pair ends another, giving two lines. The UTF-8 byte order mark
    // is dropped from the first line.
    const C cases[] = {{"", {}},
                       {"a", {"a"}},
                       {"a\n", {"a"}},
                       {"a\nb", {"a", "b"}},
                       {"a\r\nb\rc\n\nd", {"a", "b", "c", "", "d"}},
                       {"\n\n", {"", ""}},
                       {"\r\r\n", {"", ""}},
                       {"\xef\xbb\xbfkey=1\r\n", {"key=1"}}};
    for (const C& c : cases) EXPECT_EQ(LineReader::ReadAllLines(c.text), c.lines) << c.text;

    LineReader r("one\ntwo\nthree");
    EXPECT_EQ(r.ReadLine(), "one");
    EXPECT_EQ(r.LineNumber(), 1);
    // Continues where ReadLine stopped, after the line end. The next ReadLine then has no value,
    // which differs from an empty line.
    EXPECT_EQ(r.ReadToEnd(), "two\nthree");
    EXPECT_FALSE(r.ReadLine().has_value());

    // The literal is in two parts because a hex escape takes every hex digit after it, and would
    // swallow "ab".
    ByteReader b("\x01\xff" "ab");
    EXPECT_EQ(b.Peek(), 1);
    EXPECT_EQ(b.Read(), 1);
    // Byte FF must come back as 255, since -1 marks the end of the data.
    EXPECT_EQ(b.Read(), 255);
    // Asking for more than remains returns what is left.
    EXPECT_EQ(b.Read(5), "ab");
    EXPECT_EQ(b.Read(), -1);
    EXPECT_TRUE(b.AtEnd());
}

TEST(XmlTest, ElementsInOrderAndAttributes) {
    auto doc = XmlDocument::Parse(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Resources>\n"
        "  <string name=\"ok\" text=\"OK\"/>\n  <!-- note -->\n  <other/>\n"
        "  <string name=\"hello\" text=\"Hi &amp; bye\">body <b>bold</b></string>\n</Resources>");
    ASSERT_TRUE(doc.ok()) << doc.error();
    const XmlElement root = doc->Root();
    EXPECT_EQ(root.Name(), "Resources");
    // The comment and the blanks between tags are not counted, which leaves three elements.
    ASSERT_EQ(root.Children().size(), 3u);
    const auto strings = root.Children("string");
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0].Attribute("name"), "ok");
    EXPECT_EQ(strings[1].Attribute("text"), "Hi & bye");
    // The text of nested elements is joined in document order: "body " and then "bold".
    EXPECT_EQ(strings[1].Text(), "body bold");
    EXPECT_EQ(strings[1].Attribute("missing", "def"), "def");
    EXPECT_FALSE(strings[0].FindAttribute("missing").has_value());
    // A missing child is a null element that can still be queried, so lookups can be chained
    // without a check at each step.
    EXPECT_TRUE(root.Child("nothing").IsNull());
    EXPECT_TRUE(root.Child("nothing").Children().empty());
    EXPECT_EQ(strings[0].Parent().Name(), "Resources");

    // Covers empty input, an unclosed and a mismatched tag, text without a root element, and an
    // attribute whose quote never closes.
    for (const char* bad : {"", "<a>", "<a></b>", "just text", "<a x=\"1></a>"})
        EXPECT_FALSE(XmlDocument::Parse(bad).ok()) << bad;
}

}  // namespace
}  // namespace engine
