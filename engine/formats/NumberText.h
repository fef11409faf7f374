#pragma once
// Invariant-culture number text shared by Text.h and StringFormat.h: decimal digits of
// a value, half-to-even rounding on those digits, and the standard ("F2", "N0", "G7",
// "D2", ...) and custom ("0.00", "#,##0", "00") numeric formats.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::number_text {

// |value| = 0.DIGITS x 10^pointPos. digits has no leading or trailing zeros; empty = zero.
struct Decimal {
    bool negative = false;
    bool nan = false;
    bool infinite = false;
    std::string digits;
    int pointPos = 0;

    bool IsZero() const { return !nan && !infinite && digits.empty(); }
};

// Shortest digits that read back as the same double (asFloat: the same 32-bit float).
Decimal FromDouble(double value, bool asFloat);
Decimal FromInt(std::int64_t value);
// Half-to-even rounding on the decimal digits, keeping `decimals` digits after the point
// (may be negative: -1 rounds to tens).
void RoundToFraction(Decimal& d, int decimals);
void RoundToSignificant(Decimal& d, int significant);
double ToDouble(const Decimal& d);

// What a number is: an integer (with its bit width, for hex) or a floating value.
struct Number {
    bool isInteger = false;
    bool isFloat = false;  // 32-bit floating value (affects default digits and "G")
    int bits = 64;
    std::int64_t integer = 0;
    double floating = 0.0;
};

// "G" layout; precision -1 = shortest round-trip text with the scientific switch at
// 7 (float) or 15 (double) integer digits.
std::string FormatGeneral(double value, bool asFloat, int precision);
// Formats with a standard or custom numeric format; nullopt when the format does not
// apply (e.g. "D2" on a fractional value, an unknown letter).
std::optional<std::string> FormatNumber(const Number& n, std::string_view format);
// What a custom format asks for that FormatNumber does not write (an exponent such as
// "E+00", the per-mille sign); empty when the format is standard or fully supported.
std::string UnsupportedCustomPart(std::string_view format);

}  // namespace engine::number_text
