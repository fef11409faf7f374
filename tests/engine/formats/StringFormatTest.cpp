/*
 * Pins down the text that StringFormat and its rounding helpers produce for numbers, strings and
 * booleans. Most tests run a table of format, value and expected text, then check the shared error
 * counter, because a format problem is logged and not thrown. There are two kinds of fallback: a
 * malformed format returns the whole format unchanged, and an unsupported numeric pattern shows
 * the argument in its default text. The fixture clears the counter before each test, and loops
 * that expect errors clear it again for each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Quiet the console and count the errors a case logs.
class FormatLog : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        Log::ResetCounts();
    }
    // The console switch is static as well, so it is turned back on for tests that run afterwards.
    void TearDown() override { Log::SetConsoleEnabled(true); }
};

using StringFormatTest = FormatLog;

TEST_F(StringFormatTest, DefaultTextOfFloatsIsShortestRoundTrip) {
    struct F {
        float value;
        const char* text;
    };
    // The default text uses the fewest digits that read back as the same float. Exponents appear
    // for large round values and very small ones: 1e7f gives "1E+07", while 12345678 needs all
    // eight digits and stays plain. The lower switch lies between 0.0001 and 0.00001.
    const F floats[] = {{2.0f, "2"},         {1.5f, "1.5"},         {7.5f, "7.5"},      {0.1f, "0.1"},
                        {-0.25f, "-0.25"},   {1234567.0f, "1234567"}, {12345678.0f, "12345678"},
                        {1e7f, "1E+07"},     {1e20f, "1E+20"},      {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
                        {0.0f, "0"},         {1.0f / 3.0f, "0.33333334"}};
    for (const F& f : floats) EXPECT_EQ(StringFormat("{0}", f.value), f.text) << f.text;

    struct D {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 differs from 0.3 in its last bits, so it needs 17 digits. Doubles stay plain up to
    // 15 digits here, and 1e15 is the first power of ten shown with an exponent.
    const D doubles[] = {{0.1 + 0.2, "0.30000000000000004"}, {1e15, "1E+15"},
                         {123456789012345.0, "123456789012345"}, {2.0, "2"}, {-1.5, "-1.5"}, {1e-5, "1E-05"}};
    for (const D& d : doubles) EXPECT_EQ(StringFormat("{0}", d.value), d.text) << d.text;
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(StringFormatTest, NumericFormatsRoundHalfToEven) {
    struct C {
        const char* format;
        double value;
        const char* expected;
    };
    // Ties go to the even digit of the decimal text, not of the binary value. So 2.675, stored
    // slightly lower, still counts as a tie and becomes 2.68 because 7 is odd, while 1.005 becomes
    // 1.00 because 0 is even. 9.995 carries through to 10.00, and 0.255 as a percentage is 25.5,
    // giving 26%. A negative value that rounds to zero loses its minus sign.
    const C cases[] = {
        {"{0:0}", 12.5, "12"},        {"{0:0}", 37.5, "38"},         {"{0:0}", 13.5, "14"},
        {"{0:0}", -12.5, "-12"},      {"{0:0}", -0.4, "0"},          {"{0:0}", 0.5, "0"},
        {"{0:0}", 1.5, "2"},          {"{0:0.00}", 2.5, "2.50"},     {"{0:0.00}", 0.125, "0.12"},
        {"{0:0.00}", 0.375, "0.38"},  {"{0:0.00}", 1.005, "1.00"},   {"{0:0.00}", 2.675, "2.68"},
        {"{0:0.00}", 0.0, "0.00"},    {"{0:0.00}", -0.001, "0.00"},  {"{0:0.00}", 9.995, "10.00"},
        {"{0:00}", 7.5, "08"},        {"{0:00}", 6.5, "06"},         {"{0:F1}", 2.25, "2.2"},
        {"{0:F1}", 2.35, "2.4"},      {"{0:F1}", -0.05, "0.0"},      {"{0:F0}", 2.5, "2"},
        {"{0:N0}", 1234.5, "1,234"},  {"{0:N0}", 1235.5, "1,236"},   {"{0:N0}", 999.5, "1,000"},
        {"{0:N2}", 1234.565, "1,234.56"}, {"{0:G7}", 3.14159265, "3.141593"},
        {"{0:G7}", 1234567.89, "1234568"}, {"{0:G7}", 12345678.9, "1.234568E+07"},
        {"{0:0.##}", 1.5, "1.5"},     {"{0:0.##}", 2.0, "2"},        {"{0:#,##0}", 1234567.0, "1,234,567"},
        {"{0:0%}", 0.255, "26%"},     {"{0:P0}", 0.25, "25 %"},      {"{0:0.0}", 0.05, "0.0"},
        {"{0:#}", 0.0, ""},           {"{0:0;(0)}", -3.0, "(3)"},    {"{0:E2}", 12345.0, "1.23E+004"},
    };
    for (const C& c : cases) EXPECT_EQ(StringFormat(c.format, c.value), c.expected) << c.format << " " << c.value;
    // Floats round on their own shortest text: 2.675f is stored as 2.67499995 but reads "2.675".
    EXPECT_EQ(StringFormat("{0:0.00}", 2.675f), "2.68");
    // 1.15f is stored just below 1.15, so rounding the stored value would give 1.1. Its text
    // "1.15" is a tie after an odd digit and goes up.
    EXPECT_EQ(StringFormat("{0:0.0}", 1.15f), "1.2");
    EXPECT_EQ(StringFormat("${0:0.00}", 4.99f), "$4.99");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(StringFormatTest, IntegersAndOtherArguments) {
    EXPECT_EQ(StringFormat("{0}", 5), "5");
    EXPECT_EQ(StringFormat("{0:D1}", 5), "5");
    EXPECT_EQ(StringFormat("{0:D2}", 5), "05");
    // The digit count excludes the sign, so -5 becomes -05, and it is a minimum: 123 is not cut to
    // two digits.
    EXPECT_EQ(StringFormat("{0:D2}", -5), "-05");
    EXPECT_EQ(StringFormat("{0:D2}", 123), "123");
    EXPECT_EQ(StringFormat("{0:00}", 5), "05");
    EXPECT_EQ(StringFormat("{0:0.00}", 3), "3.00");
    EXPECT_EQ(StringFormat("{0:F1}", 3), "3.0");
    EXPECT_EQ(StringFormat("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(StringFormat("{0:N0}", -1234567), "-1,234,567");
    EXPECT_EQ(StringFormat("{0:N0}", 999), "999");
    EXPECT_EQ(StringFormat("{0:X}", 255), "FF");
    EXPECT_EQ(StringFormat("{0:x4}", 255), "00ff");
    // An int is 32 bits wide, so -1 shows eight F digits.
    EXPECT_EQ(StringFormat("{0:X}", -1), "FFFFFFFF");
    // 2^53 + 1 would lose its last digit if integers were formatted by way of double.
    EXPECT_EQ(StringFormat("{0}", std::int64_t{9007199254740993}), "9007199254740993");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so simply negating it
    // before printing the digits would overflow.
    EXPECT_EQ(StringFormat("{0}", INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(StringFormat("{0:N0}", INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(StringFormat("x{0}", 3), "x3");
    EXPECT_EQ(StringFormat("{0} {1}", "a", true), "a True");
    EXPECT_EQ(StringFormat("{0}", std::string("text")), "text");
    EXPECT_EQ(StringFormat("{0:0.00}", "text"), "text");  // strings ignore number formats
    EXPECT_EQ(StringFormat("{1}{0}{1}", "a", "b"), "bab");
    // Doubled braces stand for one literal brace, so this reads as a literal "{", the item {0},
    // and a literal "}".
    EXPECT_EQ(StringFormat("{{{0}}}", "x"), "{x}");
    EXPECT_EQ(StringFormat("{{0}}"), "{0}");
    // A positive width aligns right and a negative one aligns left: 42 gets three leading blanks
    // in width 5, and "ab" two trailing blanks in width 4.
    EXPECT_EQ(StringFormat("{0,5}|{1,-4}|", 42, "ab"), "   42|ab  |");
    EXPECT_EQ(StringFormat("no items"), "no items");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(StringFormatTest, SectionsPercentAndHexFollowTheRuntime) {
    struct C {
        const char* format;
        double value;
        const char* expected;
    };
    // A negative value in its own section loses the automatic minus, so -2 with "(0)" gives "(2)".
    // When that section is empty, the first is used and the minus returns, as in "-1235". The
    // percent formats multiply by 100 before they round and group.
    const C cases[] = {
        // Sign-chosen sections; a value that rounds to zero takes the zero section, or the first.
        {"{0:0;(0)}", 1234.5678, "1235"},        {"{0:0;(0)}", -1234.5678, "(1235)"},
        {"{0:0;(0)}", -0.001, "0"},              {"{0:0;(0);zero}", 0.0, "zero"},
        {"{0:0;(0);zero}", -0.001, "zero"},      {"{0:0;(0);zero}", 0.001, "zero"},
        {"{0:0;(0);zero}", -2.0, "(2)"},         {"{0:0;;zero}", -1234.5678, "-1235"},
        {"{0:0;;zero}", -0.001, "zero"},         {"{0:#,##0.00;(#,##0.00)}", -1234.5678, "(1,234.57)"},
        {"{0:#,##0.00;(#,##0.00)}", -0.001, "0.00"},
        // "P" groups its thousands like "N".
        {"{0:P}", 1234.5678, "123,456.78 %"},   {"{0:P0}", -1234.5678, "-123,457 %"},
        {"{0:P1}", 0.5, "50.0 %"},
    };
    for (const C& c : cases) EXPECT_EQ(StringFormat(c.format, c.value), c.expected) << c.format << " " << c.value;
    // "X" writes the two's complement of the value's own width.
    EXPECT_EQ(StringFormat("{0:X}", std::int16_t{-1}), "FFFF");
    // Widening to int before printing would give eight digits here; the argument's own 8-bit type
    // must decide.
    EXPECT_EQ(StringFormat("{0:X}", std::int8_t{-1}), "FF");
    EXPECT_EQ(StringFormat("{0:X}", std::int8_t{-128}), "80");
    EXPECT_EQ(StringFormat("{0:x}", std::uint16_t{0xBEEF}), "beef");
    EXPECT_EQ(StringFormat("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(StringFormatTest, UnsupportedCustomFormatsLogAndShowTheDefaultText) {
    struct C {
        const char* format;
        double value;
        const char* expected;
    };
    // An exponent or per mille sign in a custom pattern gives up on that item alone: the text
    // around it, such as "Score " and "!", is kept and the value appears unrounded.
    const C cases[] = {
        {"{0:0.00E+00}", 1234.5678, "1234.5678"},
        {"Score {0:0.0e0}!", -1234.5, "Score -1234.5!"},
        {"{0:0\u2030}", 1.5, "1.5"},
        {"{0:#,##0.0E-0;(0)}", 12.0, "12"},
    };
    for (const C& c : cases) {
        Log::ResetCounts();
        EXPECT_EQ(StringFormat(c.format, c.value), c.expected) << c.format;
        EXPECT_EQ(Log::ErrorCount(), 1) << c.format;
        // Checking the message as well as the count tells this case apart from a malformed format,
        // which also logs one error.
        EXPECT_NE(Log::LastError().find("not supported"), std::string::npos) << Log::LastError();
    }
    Log::ResetCounts();
    // Quoted or escaped, the letters are literals.
    EXPECT_EQ(StringFormat("{0:0 'E0'}", 3.0), "3 E0");
    // The format holds a backslash before E, so E is a literal between two digit places. The value
    // 3 fills them as 0 and 3, giving "0E3".
    EXPECT_EQ(StringFormat("{0:0\\E0}", 3.0), "0E3");
    // E followed by a letter is no exponent, so it needs no quoting.
    EXPECT_EQ(StringFormat("{0:0 EUR}", 3.0), "3 EUR");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(StringFormatTest, MalformedFormatReturnsRawTextAndLogs) {
    // Covers unclosed and stray braces, a bad index or width, a blank before the index, an index
    // beyond the single argument, and an unknown specifier.
    const char* bad[] = {"{0", "{a}", "}", "a } b", "{0:D2", "{-1}", "{0,}", "{ 0}", "{1}", "{0:Q}", "{0:D2}"};
    for (const char* format : bad) {
        Log::ResetCounts();
        // "{0:D2}" is bad only for a fractional argument.
        EXPECT_EQ(StringFormat(format, 1.5), format);
        EXPECT_EQ(Log::ErrorCount(), 1) << format;
    }
    Log::ResetCounts();
    // Although {0} could be filled, the missing second argument returns the whole format
    // untouched, never a half-filled text.
    EXPECT_EQ(StringFormat("{0} and {1}", 1), "{0} and {1}");
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(StringFormatTest, FormatValueAndRoundingHelpers) {
    // Here the format is just the part after the colon, without braces or index.
    EXPECT_EQ(FormatValue(2.5, "0.00"), "2.50");
    EXPECT_EQ(FormatValue(1.5f), "1.5");
    EXPECT_EQ(FormatValue(7, "D3"), "007");

    EXPECT_EQ(RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfToEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfToEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfToEven(12.5f), 12.0f);
    EXPECT_EQ(RoundHalfToEven(37.5f), 38.0f);
    // 0.12 has no exact binary form, so these compare with a tolerance of a few units in the last
    // place, while the results above are exact.
    EXPECT_DOUBLE_EQ(RoundHalfToEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfToEven(0.135, 2), 0.14);
    // Negative digits round to the left of the decimal point: 1234.5 to tens is 1230.
    EXPECT_DOUBLE_EQ(RoundHalfToEven(1234.5, -1), 1230.0);
    EXPECT_EQ(RoundToIntHalfEven(37.5), 38);
    EXPECT_EQ(RoundToIntHalfEven(12.5), 12);
    EXPECT_EQ(RoundToIntHalfEven(-0.5), 0);
    // A value beyond the int range is clamped to the limit, since converting it directly would be
    // undefined behaviour.
    EXPECT_EQ(RoundToIntHalfEven(1e300), INT32_MAX);
}

}  // namespace
}  // namespace engine
