/*
 * Implements the text helpers on plain bytes and code points, without consulting the process
 * locale. The UTF-8 readers share DecodeOne, which moves forward on every call, so their loops end
 * on malformed input too. The number parsers trim first, check the syntax themselves and report
 * failure as an empty optional; ParseDouble and ParseFloat hand only approved text to the C
 * library. Case-insensitive comparisons fold ASCII letters through LowerAscii and leave other
 * bytes alone, and the Unicode class tests search sorted range tables.
 */
#include "engine/formats/Text.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "engine/formats/NumberText.h"
#include "engine/formats/UnicodeTables.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[i]; advances i. Malformed -> U+FFFD and one byte consumed.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    // The caller must ensure i < text.size(); the lead byte is read without a check.
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    // Smallest code point that needs this sequence length. It exposes overlong forms: C0 80
    // decodes to 0, below 0x80, and is rejected.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte (80..BF) or a byte from F8 up cannot start a sequence.
        ++i;
        return kReplacement;
    }
    // The last continuation byte sits at i + extra and must lie inside the text. Only the lead
    // byte is consumed on failure, so a cut-off E2 82 yields two U+FFFD, one for each byte.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3, and (3 << 6) | 0x29 gives
        // 0xE9, "é".
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Binary search that relies on the ranges being sorted and not overlapping. upper_bound finds the
// first range starting after c, so only the one before it can hold c. With A-Z and a-z, '[' (0x5B)
// lands on a-z, steps back to A-Z and fails because 0x5B is above 0x5A.
bool InRanges(char32_t c, const unicode_tables::CodeRange* ranges, std::size_t count) {
    const auto* end = ranges + count;
    const auto* it = std::upper_bound(ranges, end, c,
                                      [](char32_t v, const unicode_tables::CodeRange& r) { return v < r.first; });
    if (it == ranges) return false;
    --it;
    return c >= it->first && c <= it->last;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Created on the first call and kept for later ones. Parsing with it keeps '.' as the decimal
// point even when the process locale uses a comma.
locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Checks the invariant-culture float syntax: sign, digits with an optional '.', exponent.
bool IsFloatSyntax(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsAsciiDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsAsciiDigit(s[i])) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" fail.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && IsAsciiDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // Anything left over, such as the comma in "1,5", makes the text invalid.
    return i == s.size();
}

// Matches these spellings exactly, case included; "infinity" is not found here and then fails the
// syntax check as well.
std::optional<double> SpecialValue(std::string_view s) {
    if (s == "NaN") return std::nan("");
    if (s == "Infinity" || s == "+Infinity") return HUGE_VAL;
    if (s == "-Infinity") return -HUGE_VAL;
    return std::nullopt;
}

}  // namespace

// ---- Encodings --------------------------------------------------------------------------

std::u32string Utf8Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) out.push_back(DecodeOne(utf8, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values above U+10FFFF have no valid UTF-8 form, so U+FFFD is written in their
    // place and the output stays well formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t before = i;
        const char32_t c = DecodeOne(text, i);
        // The decoder returns U+FFFD both for an error and for a real U+FFFD in the text, so the
        // number of bytes consumed has to tell them apart.
        if (c == kReplacement) {
            // A literal U+FFFD is three bytes; a decoding failure consumes one.
            if (i - before != 3) return false;
        }
    }
    return true;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = DecodeOne(utf8, i);
        // Malformed bytes arrive as U+FFFD and so become '?' one by one, whereas a valid "€" of
        // three bytes gives a single '?'.
        out.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() * 2);
    // The cast to unsigned char matters where char is signed: byte E9 would otherwise turn into a
    // huge code point and be written as U+FFFD instead of "é".
    for (char ch : latin1) AppendUtf8(out, static_cast<unsigned char>(ch));
    return out;
}

// ---- Parsing ----------------------------------------------------------------------------

std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view t = Trim(text);
    if (EqualsIgnoreCase(t, "true")) return true;
    if (EqualsIgnoreCase(t, "false")) return false;
    return std::nullopt;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    const std::string_view t = Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    // Rejects empty or blank text and a lone sign.
    if (i == t.size()) return std::nullopt;
    // Accumulate as a negative number so INT64_MIN parses.
    std::int64_t value = 0;
    for (; i < t.size(); ++i) {
        if (!IsAsciiDigit(t[i])) return std::nullopt;
        const int d = t[i] - '0';
        // Tests for overflow before it happens. Division truncates toward zero, which for these
        // negative numbers rounds up to the smallest value that still fits: after
        // 922337203685477580 a next digit of 8 passes and 9 fails.
        if (value < (INT64_MIN + d) / 10) return std::nullopt;
        value = value * 10 - d;
    }
    if (!negative) {
        // INT64_MIN has no positive counterpart, so "9223372036854775808" without a minus sign is
        // out of range.
        if (value == INT64_MIN) return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<std::int32_t> NarrowToInt32(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto v = ParseInt64(text);
    if (!v) return std::nullopt;
    return NarrowToInt32(*v);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::string_view t = Trim(text);
    if (auto special = SpecialValue(t)) return special;
    if (!IsFloatSyntax(t)) return std::nullopt;
    // The C function needs a terminating zero, which a string_view does not promise.
    const std::string copy(t);
    errno = 0;
    char* end = nullptr;
    const double v = strtod_l(copy.c_str(), &end, CLocale());
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    if (std::isinf(v)) return std::nullopt;  // overflow; underflow reads as (signed) zero
    return v;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::string_view t = Trim(text);
    if (auto special = SpecialValue(t)) return static_cast<float>(*special);
    if (!IsFloatSyntax(t)) return std::nullopt;
    const std::string copy(t);
    char* end = nullptr;
    // Parses straight to float; going through double would round twice and could miss the nearest
    // float.
    const float v = strtof_l(copy.c_str(), &end, CLocale());
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Infinity written as a word has already returned above, so an infinite result here means
    // overflow.
    if (std::isinf(v)) return std::nullopt;
    return v;
}

// ---- Formatting -------------------------------------------------------------------------

std::string FormatDouble(double value) { return number_text::FormatGeneral(value, false, -1); }
std::string FormatFloat(float value) { return number_text::FormatGeneral(value, true, -1); }

// ---- Splitting and trimming -------------------------------------------------------------

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    // An empty separator would match at start forever without advancing, so the text comes back as
    // a single field.
    if (separator.empty()) {
        out.emplace_back(text);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(separator, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, pos - start));
        // Continues after the whole separator, so matches never overlap: "aaa" split at "aa" gives
        // "" and "a".
        start = pos + separator.size();
    }
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = separators.empty() ? std::string_view::npos : text.find_first_of(separators, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, pos - start));
        // Each separator character ends a field by itself, so "a, b" split at ", " gives "a", ""
        // and "b".
        start = pos + 1;
    }
}

std::string_view TrimStart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return text.substr(i);
}

// Like TrimStart, returns a view into the caller's text, which must stay alive as long as the
// result is used.
std::string_view TrimEnd(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsBlank(text[n - 1])) --n;
    return text.substr(0, n);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

// ---- Unicode classes --------------------------------------------------------------------

bool IsLetter(char32_t c) {
    return InRanges(c, unicode_tables::kLetterRanges, unicode_tables::kLetterRangesCount);
}
bool IsDigit(char32_t c) {
    return InRanges(c, unicode_tables::kDigitRanges, unicode_tables::kDigitRangesCount);
}
bool IsPunctuation(char32_t c) {
    return InRanges(c, unicode_tables::kPunctuationRanges, unicode_tables::kPunctuationRangesCount);
}
bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }

bool IsCjk(char32_t c) { return c >= 0x4E00 && c <= 0x9FBB; }

bool ContainsCjk(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size())
        if (IsCjk(DecodeOne(utf8, i))) return true;
    return false;
}

// ---- Case and comparison ----------------------------------------------------------------

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    // Bytes from 0x80 up pass unchanged, so multi-byte UTF-8 characters stay intact.
    for (char& c : out) c = LowerAscii(c);
    return out;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned so that non-ASCII bytes sort after ASCII, as they do in
        // CompareOrdinal.
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // With the common part equal, the shorter text comes first.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

int CompareNatural(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    int zerosTie = 0;  // fewer leading zeros first when the numbers are equal
    while (i < a.size() && j < b.size()) {
        if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j])) {
            // Leading zeros are skipped, then the digit runs are compared by length and only then
            // by characters. This gives numeric order without converting, so runs of any length
            // work: "item2" against "item10" is decided by 1 digit against 2.
            std::size_t ia = i, jb = j;
            while (ia < a.size() && a[ia] == '0') ++ia;
            while (jb < b.size() && b[jb] == '0') ++jb;
            std::size_t ea = ia, eb = jb;
            while (ea < a.size() && IsAsciiDigit(a[ea])) ++ea;
            while (eb < b.size() && IsAsciiDigit(b[eb])) ++eb;
            const std::size_t lenA = ea - ia, lenB = eb - jb;
            if (lenA != lenB) return lenA < lenB ? -1 : 1;
            const int r = a.substr(ia, lenA).compare(b.substr(jb, lenB));
            if (r != 0) return r < 0 ? -1 : 1;
            // Only the first difference in zeros is kept, and it counts only if nothing later
            // differs: "a1" sorts before "a01", yet "a01b" sorts before "a1c".
            if (zerosTie == 0 && (ia - i) != (jb - j)) zerosTie = (ia - i) < (jb - j) ? -1 : 1;
            i = ea;
            j = eb;
            continue;
        }
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[j]));
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    const bool aDone = i >= a.size(), bDone = j >= b.size();
    if (aDone != bDone) return aDone ? -1 : 1;
    if (zerosTie != 0) return zerosTie;
    // Reached when the texts differ at most in ASCII case; the byte order then puts "A" before
    // "a", and only identical texts return 0.
    return CompareOrdinal(a, b);
}

void NaturalSort(std::vector<std::string>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& x, const std::string& y) { return CompareNatural(x, y) < 0; });
}

}  // namespace engine
