#pragma once
// Text helpers that never depend on the process locale: encodings, invariant-culture
// number parsing and formatting, splitting, Unicode class tests, comparisons.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// ---- Encodings --------------------------------------------------------------------------
// Decodes UTF-8; each malformed sequence becomes U+FFFD.
std::u32string Utf8Decode(std::string_view utf8);
std::string Utf8Encode(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
bool IsValidUtf8(std::string_view text);
// UTF-8 -> ISO-8859-1 bytes; code points above U+00FF (and malformed input) become '?'.
std::string Utf8ToLatin1(std::string_view utf8);
// ISO-8859-1 bytes -> UTF-8 (every byte is a code point).
std::string Latin1ToUtf8(std::string_view latin1);

// ---- Parsing (invariant culture) ----------------------------------------------------------
// "true"/"false" in any case, surrounding blanks allowed; anything else is a failure.
std::optional<bool> ParseBool(std::string_view text);
// Decimal integer with optional sign and surrounding blanks; out of range -> failure.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
// Checked narrowing: nullopt when the value does not fit.
std::optional<std::int32_t> NarrowToInt32(std::int64_t value);
// '.' decimal point, optional sign and exponent, surrounding blanks; "Infinity", "-Infinity"
// and "NaN" are accepted; no thousands separators. Out-of-range magnitudes -> failure.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// ---- Formatting (invariant culture) -------------------------------------------------------
// Shortest text that parses back to the same value: "2", "1.5", "0.1", "1E+20", "NaN".
std::string FormatDouble(double value);
std::string FormatFloat(float value);

// ---- Splitting and trimming ---------------------------------------------------------------
// Keeps empty fields: Split("a,,b", ',') -> {"a", "", "b"}; Split("", ',') -> {""}.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Splits at any of the given characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
// Blanks are space, tab, CR, LF, vertical tab and form feed.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

// ---- Unicode classes ----------------------------------------------------------------------
bool IsLetter(char32_t c);       // general categories Lu Ll Lt Lm Lo
bool IsDigit(char32_t c);        // Nd (every script's decimal digits)
bool IsPunctuation(char32_t c);  // Pc Pd Ps Pe Pi Pf Po (not symbols such as '$' or '+')
bool IsLetterOrDigit(char32_t c);
// CJK unified ideographs U+4E00..U+9FBB.
bool IsCjk(char32_t c);
// True when any code point of the UTF-8 text is in the CJK range.
bool ContainsCjk(std::string_view utf8);

// ---- Case and comparison ------------------------------------------------------------------
std::string ToLowerAscii(std::string_view text);
// Byte-wise comparison: <0, 0, >0.
int CompareOrdinal(std::string_view a, std::string_view b);
// Byte-wise with ASCII letters folded; other bytes compare as they are.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
// Natural order: runs of ASCII digits compare by numeric value ("item2" < "item10"), the
// rest ASCII-case-insensitively; ties fall back to ordinal order so the order is total.
int CompareNatural(std::string_view a, std::string_view b);
void NaturalSort(std::vector<std::string>& items);

}  // namespace engine
