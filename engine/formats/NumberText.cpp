/*
 * Turns numbers into text, mostly by way of Decimal, so that rounding works on decimal digits and
 * not on binary fractions. FormatNumber sends a letter with up to two digits to FormatStandard and
 * other non-empty formats to FormatCustom. The custom path splits the format into sections, lays
 * each out as tokens and counts, then scales, rounds and renders the value through one of them.
 * Rounding ends in RoundToDigitCount, which relies on digits having no zeros at either end.
 */
#include "engine/formats/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine::number_text {

namespace {

// Restores the rule that digits have no zero at either end. A dropped trailing zero leaves
// pointPos alone, since the point is counted from the first digit, but each leading zero moves it
// by one: "0050" with pointPos 3 becomes "5" with pointPos 1.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    if (lead > 0) {
        d.digits.erase(0, lead);
        d.pointPos -= static_cast<int>(lead);
    }
    if (d.digits.empty()) d.pointPos = 0;
}

// Keeps the first `keep` digits, rounding half to even on the digits dropped.
void RoundToDigitCount(Decimal& d, int keep) {
    if (d.nan || d.infinite) return;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last kept place, so it becomes zero: 0.04 to no decimals
    // has pointPos -1 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    const char next = d.digits[static_cast<std::size_t>(keep)];
    const bool moreAfter = d.digits.size() > static_cast<std::size_t>(keep) + 1;  // no trailing zeros
    bool up = false;
    if (next > '5') {
        up = true;
    } else if (next == '5') {
        if (moreAfter) {
            up = true;
        } else {
            // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With nothing kept the
            // neighbour is 0, so 0.5 gives 0.
            const int previous = keep > 0 ? d.digits[static_cast<std::size_t>(keep) - 1] - '0' : 0;
            up = (previous % 2) == 1;
        }
    }
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries leftwards through nines. Running off the front adds a leading 1 and one integer
        // place: 9.96 to one decimal keeps "99", becomes "100" with pointPos 2 and is stripped to
        // "1", which means 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    StripTrailingZeros(d);
}

// Supplies the zeros that stripping removed, on both sides. 0.05 is "5" with pointPos -1, so its
// two decimals sit at index -1 and 0 and read as 0 and 5.
char DigitAt(const Decimal& d, int index) {
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

std::string IntegerDigits(const Decimal& d) {
    if (d.pointPos <= 0 || d.digits.empty()) return "0";
    std::string out;
    for (int i = 0; i < d.pointPos; ++i) out.push_back(DigitAt(d, i));
    return out;
}

std::string Group(const std::string& digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::string SpecialText(const Decimal& d) {
    if (d.nan) return "NaN";
    return d.negative ? "-Infinity" : "Infinity";
}

std::string Fixed(Decimal d, int decimals, bool grouping) {
    if (d.nan || d.infinite) return SpecialText(d);
    RoundToFraction(d, decimals);
    std::string out;
    // The sign is decided after rounding, so -0.001 with two decimals gives 0.00 and not -0.00.
    if (d.negative && !d.IsZero()) out.push_back('-');
    const std::string integer = IntegerDigits(d);
    out += grouping ? Group(integer) : integer;
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 0; k < decimals; ++k) out.push_back(DigitAt(d, d.pointPos + k));
    }
    return out;
}

std::string ExponentText(int exponent, int minDigits, bool plusSign) {
    std::string out;
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (plusSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(exponent);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return out + digits;
}

std::string General(Decimal d, int precision, int defaultDigits, char expChar) {
    if (d.nan || d.infinite) return SpecialText(d);
    int maxDigits;
    if (precision > 0) {
        RoundToSignificant(d, precision);
        maxDigits = precision;
    } else {
        // Without rounding the limit grows with the digits present. 123456789 as a float has eight
        // digits and pointPos 9, which passes the limit of 8 and gives 1.2345679E+08.
        maxDigits = std::max(static_cast<int>(d.digits.size()), defaultDigits);
    }
    if (d.IsZero()) return "0";
    std::string out;
    if (d.negative) out.push_back('-');
    const int digitPos = d.pointPos;
    const int count = static_cast<int>(d.digits.size());
    // digitPos is the exponent plus one, so 0.0001 (digitPos -3) stays plain and 0.00001 becomes
    // 1E-05. At the upper end, 1234 with precision 2 gives 1.2E+03.
    if (digitPos > maxDigits || digitPos < -3) {
        out.push_back(d.digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back(expChar);
        out += ExponentText(digitPos - 1, 2, true);
        return out;
    }
    if (digitPos <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-digitPos), '0');
        out += d.digits;
        return out;
    }
    for (int i = 0; i < digitPos; ++i) out.push_back(DigitAt(d, i));
    if (count > digitPos) {
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(digitPos), std::string::npos);
    }
    return out;
}

std::string Scientific(Decimal d, int decimals, char expChar) {
    if (d.nan || d.infinite) return SpecialText(d);
    // One digit stands before the point, hence the extra 1. 1234.5 with two decimals keeps "123"
    // and exponent 4 - 1, which gives 1.23E+003.
    RoundToSignificant(d, decimals + 1);
    std::string out;
    if (d.negative && !d.IsZero()) out.push_back('-');
    out.push_back(DigitAt(d, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 1; k <= decimals; ++k) out.push_back(DigitAt(d, k));
    }
    out.push_back(expChar);
    // Zero has pointPos 0, which would otherwise print as exponent -1.
    out += ExponentText(d.IsZero() ? 0 : d.pointPos - 1, 3, true);
    return out;
}

Decimal ToDecimal(const Number& n) {
    return n.isInteger ? FromInt(n.integer) : FromDouble(n.floating, n.isFloat);
}

// ---- Standard formats ------------------------------------------------------------------

std::optional<std::string> FormatStandard(const Number& n, char letter, int precision) {
    const char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    switch (upper) {
        case 'D': {
            if (!n.isInteger) return std::nullopt;
            std::string digits = std::to_string(n.integer);
            // The sign comes off before padding, so precision counts digits alone: -5 with "D3"
            // gives -005.
            const bool negative = !digits.empty() && digits[0] == '-';
            if (negative) digits.erase(0, 1);
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return negative ? "-" + digits : digits;
        }
        case 'X': {
            if (!n.isInteger) return std::nullopt;
            std::uint64_t bitsValue = static_cast<std::uint64_t>(n.integer);
            // Cuts off the sign extension: -1 with bits 8 gives FF, not sixteen Fs. Width 64 skips
            // the mask because shifting a 64-bit value by 64 is undefined.
            if (n.bits > 0 && n.bits < 64) bitsValue &= (std::uint64_t{1} << n.bits) - 1;  // two's complement of its width
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, bitsValue, 16);
            std::string digits(buf, res.ptr);
            if (upper == letter)
                for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return digits;
        }
        case 'F':
            return Fixed(ToDecimal(n), precision < 0 ? 2 : precision, false);
        case 'N':
            return Fixed(ToDecimal(n), precision < 0 ? 2 : precision, true);
        case 'P': {
            Decimal d = ToDecimal(n);
            // Moving the point multiplies by 100 exactly, and before Fixed rounds: 0.12345 becomes
            // 12.345 and then, as a tie, 12.34 %.
            if (!d.IsZero()) d.pointPos += 2;
            return Fixed(d, precision < 0 ? 2 : precision, true) + " %";
        }
        case 'E':
            return Scientific(ToDecimal(n), precision < 0 ? 6 : precision, letter == 'e' ? 'e' : 'E');
        case 'G': {
            const char expChar = letter == 'g' ? 'e' : 'E';
            // An int64_t has at most 19 digits, so without a precision an integer never gets an
            // exponent, even when stripping leaves few digits, as with 1000000 held as "1".
            if (n.isInteger) return General(FromInt(n.integer), precision, 19, expChar);
            return General(ToDecimal(n), precision, n.isFloat ? 7 : 15, expChar);
        }
        case 'R':
            if (n.isInteger) return std::to_string(n.integer);
            return General(ToDecimal(n), -1, n.isFloat ? 7 : 15, 'E');
        default:
            return std::nullopt;
    }
}

// ---- Custom formats --------------------------------------------------------------------

enum class TokKind { Zero, Hash, Point, Comma, Percent, Literal };
struct Token {
    TokKind kind;
    std::string text;
};

// Gives nullopt for a trailing backslash or an unclosed quote. Characters without a meaning of
// their own become literals byte by byte, so multi-byte UTF-8 passes through in order.
std::optional<std::vector<Token>> Tokenize(std::string_view s) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
            case '0': out.push_back({TokKind::Zero, {}}); break;
            case '#': out.push_back({TokKind::Hash, {}}); break;
            case '.': out.push_back({TokKind::Point, {}}); break;
            case ',': out.push_back({TokKind::Comma, {}}); break;
            case '%': out.push_back({TokKind::Percent, {}}); break;
            case '\\':
                if (i + 1 >= s.size()) return std::nullopt;
                out.push_back({TokKind::Literal, std::string(1, s[++i])});
                break;
            case '\'':
            case '"': {
                // A backslash is plain text between quotes, and only the same quote character
                // closes them. ForEachUnquoted has to follow the same rules, or SplitSections
                // would cut inside literal text.
                const std::size_t close = s.find(c, i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                out.push_back({TokKind::Literal, std::string(s.substr(i + 1, close - i - 1))});
                i = close;
                break;
            }
            default: out.push_back({TokKind::Literal, std::string(1, c)}); break;
        }
    }
    return out;
}

// Calls f(i) for every character of a custom format that is not quoted or escaped,
// until f returns false.
template <class F>
void ForEachUnquoted(std::string_view s, F&& f) {
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (!f(i)) {
            return;
        }
    }
}

// Keeps empty sections, because position gives a section its meaning: "0;;z" yields "0", "" and
// "z". There is at least one result, and the views point into s, whose text must outlive them.
std::vector<std::string_view> SplitSections(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    ForEachUnquoted(s, [&](std::size_t i) {
        if (s[i] == ';') {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
        return true;
    });
    out.push_back(s.substr(start));
    return out;
}

bool IsPlaceholder(TokKind k) { return k == TokKind::Zero || k == TokKind::Hash; }

// What one section of a custom format asks for.
struct SectionLayout {
    std::vector<Token> tokens;
    std::size_t point = 0;  // index of the decimal point token, tokens.size() when none
    int intPlaceholders = 0;
    int minInt = 0;
    bool grouping = false;
    int scaling = 0;  // commas right of the integer digits: each divides by 1000
    int fracPlaceholders = 0;
    int minFrac = 0;
    int percents = 0;
};

std::optional<SectionLayout> Layout(std::string_view section) {
    auto tokensOpt = Tokenize(section);
    if (!tokensOpt) return std::nullopt;
    SectionLayout l;
    l.tokens = std::move(*tokensOpt);
    const std::vector<Token>& tokens = l.tokens;
    l.point = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == TokKind::Point) {
            l.point = i;
            break;
        }

    // Integer part: placeholders, grouping and scaling commas.
    int firstZero = -1;
    int lastPlaceholderIndex = -1;
    // The last placeholder must be known first, as it decides what a comma means: before it
    // grouping, after it division by 1000. "#,##0," has one of each and shows 1234567 as 1,235.
    // Commas ahead of the first placeholder have no effect.
    for (std::size_t i = 0; i < l.point; ++i)
        if (IsPlaceholder(tokens[i].kind)) lastPlaceholderIndex = static_cast<int>(i);
    for (std::size_t i = 0; i < l.point; ++i) {
        if (IsPlaceholder(tokens[i].kind)) {
            if (tokens[i].kind == TokKind::Zero && firstZero < 0) firstZero = l.intPlaceholders;
            ++l.intPlaceholders;
        } else if (tokens[i].kind == TokKind::Comma) {
            if (static_cast<int>(i) > lastPlaceholderIndex) {
                if (l.intPlaceholders > 0) ++l.scaling;
            } else if (l.intPlaceholders > 0) {
                l.grouping = true;
            }
        }
    }
    // From the first 0 on, each integer placeholder forces a digit, even a #: "#,##0" gives 4 - 3
    // = 1 and "0##" gives 3.
    l.minInt = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokKind::Percent) ++l.percents;
        if (i > l.point && IsPlaceholder(tokens[i].kind)) {
            ++l.fracPlaceholders;
            // Ends as the position of the last 0, so a # to its left is forced too: "0.#0#" gives
            // 2 and shows 1.5 as 1.50.
            if (tokens[i].kind == TokKind::Zero) l.minFrac = l.fracPlaceholders;
        }
    }
    return l;
}

// The value as the section shows it: scaled by its percent signs and commas, rounded
// to its fraction digits.
Decimal Scaled(Decimal d, const SectionLayout& l) {
    if (d.nan || d.infinite) return d;
    // Scaling must precede rounding: 0.256 under "0%" moves from pointPos 0 to 2 and rounds to 26,
    // where rounding first would leave 0.
    if (!d.IsZero()) d.pointPos += 2 * l.percents - 3 * l.scaling;
    RoundToFraction(d, l.fracPlaceholders);
    return d;
}

// Writes an already scaled value through the section.
std::string Render(const Decimal& d, const SectionLayout& l, bool withSign) {
    if (d.nan || d.infinite) return SpecialText(d);
    const std::vector<Token>& tokens = l.tokens;
    const std::size_t point = l.point;
    const int intPlaceholders = l.intPlaceholders;
    const int fracPlaceholders = l.fracPlaceholders;

    // A value below one has no integer digits here, so minInt decides whether a 0 appears: 0.5 is
    // .5 under "#.0" and 0.5 under "0.0".
    std::string integer = d.pointPos > 0 && !d.IsZero() ? IntegerDigits(d) : std::string();
    while (static_cast<int>(integer.size()) < l.minInt) integer.insert(integer.begin(), '0');
    std::string fraction;
    for (int k = 0; k < fracPlaceholders; ++k) fraction.push_back(DigitAt(d, d.pointPos + k));
    int fracEmit = l.minFrac;
    // Searches from the right for the last optional digit that is not 0: 1.25 under "0.0##" has
    // fraction "250", so two digits are written. If there is none, minFrac stands.
    for (int k = fracPlaceholders - 1; k >= fracEmit; --k)
        if (fraction[static_cast<std::size_t>(k)] != '0') {
            fracEmit = k + 1;
            break;
        }

    std::string out;
    if (withSign && d.negative && !d.IsZero()) out.push_back('-');
    const int intCount = static_cast<int>(integer.size());
    const int offset = intCount - intPlaceholders;  // digits beyond the placeholders go first
    int placeholder = 0;
    bool integerWritten = false;
    // Comma positions depend on the integer's full length, so with grouping it is written whole at
    // the first placeholder, and the flag stops later ones from repeating it.
    auto writeWholeInteger = [&]() {
        if (!integerWritten) out += l.grouping ? Group(integer) : integer;
        integerWritten = true;
    };
    int fracIndex = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (i < point) {
            if (IsPlaceholder(t.kind)) {
                if (l.grouping) {
                    writeWholeInteger();
                } else {
                    // Digits line up with placeholders from the right. 1234 under "00" has offset
                    // 2, so "12" goes out early; 5 under "##0" has offset -2, so the first two
                    // placeholders get a negative idx and write nothing.
                    if (placeholder == 0 && offset > 0) out.append(integer, 0, static_cast<std::size_t>(offset));
                    const int idx = placeholder + offset;
                    if (idx >= 0 && idx < intCount) out.push_back(integer[static_cast<std::size_t>(idx)]);
                }
                ++placeholder;
            } else if (t.kind == TokKind::Literal) {
                out += t.text;
            } else if (t.kind == TokKind::Percent) {
                out.push_back('%');
            }
        } else if (i == point) {
            // With no integer placeholder the digits still go out before the point: 12.5 under
            // ".00" gives 12.50.
            if (intPlaceholders == 0) out += integer;
            if (fracEmit > 0) out.push_back('.');
        } else {
            if (IsPlaceholder(t.kind)) {
                if (fracIndex < fracEmit) out.push_back(fraction[static_cast<std::size_t>(fracIndex)]);
                ++fracIndex;
            } else if (t.kind == TokKind::Literal) {
                out += t.text;
            } else if (t.kind == TokKind::Percent) {
                out.push_back('%');
            }
        }
    }
    if (point == tokens.size() && intPlaceholders == 0) out += integer;
    return out;
}

// Sections ";": positive and zero; negative (written without its sign); zero. An empty
// section gives way to the first. A value that rounds to zero in its section is written
// by the zero section when there is one, else by the first.
std::optional<std::string> FormatCustom(const Number& n, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    std::vector<SectionLayout> layouts;
    // Lays out all sections before choosing one, so a malformed section fails the format whichever
    // value is given.
    for (std::string_view section : sections) {
        auto layout = Layout(section);
        if (!layout) return std::nullopt;
        layouts.push_back(std::move(*layout));
    }
    const Decimal d = ToDecimal(n);
    const bool hasZeroSection = sections.size() >= 3 && !sections[2].empty();
    std::size_t index = 0;
    bool withSign = true;
    // The IsZero tests keep -0.0, whose negative flag is set, out of the negative section.
    if (d.IsZero() && hasZeroSection) {
        index = 2;
    } else if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        index = 1;
        withSign = false;
    }
    const Decimal shown = Scaled(d, layouts[index]);
    // The section was chosen by the unrounded value. -0.001 under "0.00;(0.00)" starts in the
    // negative section, rounds to zero and is written by the first as 0.00.
    if (!d.IsZero() && shown.IsZero()) {
        const Decimal zero;
        if (hasZeroSection) return Render(Scaled(zero, layouts[2]), layouts[2], true);
        if (index == 1) return Render(Scaled(zero, layouts[0]), layouts[0], true);
    }
    return Render(shown, layouts[index], withSign);
}

// Two digits at most keep precision within 99, and -1 marks a letter alone, as distinct from "F0".
// On a false result precision may already have been changed, but letter has not.
bool IsStandardFormat(std::string_view f, char& letter, int& precision) {
    if (f.empty()) return false;
    const char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    if (f.size() > 3) return false;
    precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (std::size_t i = 1; i < f.size(); ++i) {
            if (f[i] < '0' || f[i] > '9') return false;
            precision = precision * 10 + (f[i] - '0');
        }
    }
    letter = c;
    return true;
}

}  // namespace

Decimal FromDouble(double value, bool asFloat) {
    Decimal d;
    if (std::isnan(value)) {
        d.nan = true;
        return d;
    }
    d.negative = std::signbit(value);
    if (std::isinf(value)) {
        d.infinite = true;
        return d;
    }
    char buf[64];
    // Given no precision, to_chars writes the shortest digits for the argument's type, so the cast
    // matters: 0.1f widened to double would give 0.10000000149011612.
    std::to_chars_result res = asFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(std::fabs(value)),
                                                       std::chars_format::scientific)
                                       : std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                                       std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    // to_chars writes a plus sign, as in 1.25e+02, but from_chars does not accept one.
    if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // Scientific text has one digit before the point and Decimal has none, so 1.25e+02 becomes
    // "125" with pointPos 3.
    d.pointPos = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

Decimal FromInt(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negates in unsigned arithmetic, because the smallest int64_t has no positive counterpart and
    // signed negation would overflow.
    const std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.pointPos = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// pointPos is the number of integer digits for values of 1 and up, so 123.456 to two decimals
// keeps 3 + 2 digits.
void RoundToFraction(Decimal& d, int decimals) { RoundToDigitCount(d, d.pointPos + decimals); }

void RoundToSignificant(Decimal& d, int significant) { RoundToDigitCount(d, std::max(significant, 1)); }

double ToDouble(const Decimal& d) {
    if (d.nan) return std::nan("");
    if (d.infinite) return d.negative ? -HUGE_VAL : HUGE_VAL;
    if (d.digits.empty()) return d.negative ? -0.0 : 0.0;
    // Spells out the Decimal form, so "125" with pointPos 3 is parsed as 0.125e3. from_chars
    // expects a point whatever the locale.
    std::string text = "0." + d.digits + "e" + std::to_string(d.pointPos);
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return d.negative ? -v : v;
}

std::string FormatGeneral(double value, bool asFloat, int precision) {
    return General(FromDouble(value, asFloat), precision, asFloat ? 7 : 15, 'E');
}

std::optional<std::string> FormatNumber(const Number& n, std::string_view format) {
    if (format.empty()) {
        if (n.isInteger) return std::to_string(n.integer);
        return FormatGeneral(n.floating, n.isFloat, -1);
    }
    char letter = 0;
    int precision = -1;
    // An unknown letter such as "Z" ends here with nullopt and is not retried as a custom format,
    // where it would be a literal.
    if (IsStandardFormat(format, letter, precision)) return FormatStandard(n, letter, precision);
    return FormatCustom(n, format);
}

std::string UnsupportedCustomPart(std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (format.empty() || IsStandardFormat(format, letter, precision)) return {};
    std::string part;
    ForEachUnquoted(format, [&](std::size_t i) {
        const char c = format[i];
        if (c == 'E' || c == 'e') {
            std::size_t j = i + 1;
            if (j < format.size() && (format[j] == '+' || format[j] == '-')) ++j;
            // An e counts only when a 0 follows, directly or after a sign. The reported text ends
            // at that first 0, so "0.0E+00" names E+0.
            if (j < format.size() && format[j] == '0') part = "the exponent \"" + std::string(format.substr(i, j + 1 - i)) + "\"";
        } else if (format.substr(i, 3) == "\xE2\x80\xB0") {
            part = "the per-mille sign";
        }
        // Stops the walk at the first finding, so at most one part is named.
        return part.empty();
    });
    return part;
}

}  // namespace engine::number_text
