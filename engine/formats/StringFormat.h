#pragma once
// Composite formatting with numbered placeholders, invariant culture:
//   StringFormat("{0} of {1}", 3, 10)          -> "3 of 10"
//   StringFormat("${0:0.00}", 2.5)             -> "$2.50"
//   StringFormat("{0:N0}", 1234567)            -> "1,234,567"
//   StringFormat("{{{0}}}", "x")               -> "{x}"
// Items are {index[,alignment][:format]}. Formats: standard D, X, F, N, P, E, G, R with an
// optional precision ("D2", "F1", "G7"), or custom patterns of 0 # . , % ; and literals
// ("0.00", "00", "#,##0"). Midpoints round half to even on the value's shortest decimal
// text (12.5 -> "12", 37.5 -> "38", 2.675 -> "2.68"). A float/double without a format prints
// its shortest round-trip text (2.0f -> "2", 1.5f -> "1.5", 0.1f -> "0.1").
// Sections ";" follow the usual rules (a value rounding to zero takes the zero section, or
// the first). A custom format with what is not supported here (an exponent "E+00", the
// per-mille sign) logs an error and shows that number in its default text. A malformed
// format, a format that does not fit its argument or a missing argument logs an error and
// returns the format text unchanged; it never throws.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct FormatArg {
    enum class Kind { Integer, Float, Double, String, Bool };
    Kind kind = Kind::String;
    std::int64_t integer = 0;
    int bits = 64;
    double floating = 0.0;
    std::string_view text;
    bool boolean = false;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
    FormatArg a;
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        a.kind = FormatArg::Kind::Bool;
        a.boolean = value;
    } else if constexpr (std::is_same_v<U, char>) {
        a.kind = FormatArg::Kind::String;
        a.text = std::string_view(&value, 1);
    } else if constexpr (std::is_enum_v<U>) {
        a.kind = FormatArg::Kind::Integer;
        a.integer = static_cast<std::int64_t>(value);
        a.bits = static_cast<int>(sizeof(U) * 8);
    } else if constexpr (std::is_integral_v<U>) {
        if constexpr (std::is_unsigned_v<U> && sizeof(U) >= 8) {
            if (value > static_cast<U>(INT64_MAX)) {
                a.kind = FormatArg::Kind::Double;
                a.floating = static_cast<double>(value);
                return a;
            }
        }
        a.kind = FormatArg::Kind::Integer;
        a.integer = static_cast<std::int64_t>(value);
        a.bits = static_cast<int>(sizeof(U) * 8);  // "X" writes the value's own width
    } else if constexpr (std::is_same_v<U, float>) {
        a.kind = FormatArg::Kind::Float;
        a.floating = value;
    } else if constexpr (std::is_floating_point_v<U>) {
        a.kind = FormatArg::Kind::Double;
        a.floating = static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        a.kind = FormatArg::Kind::String;
        a.text = std::string_view(value);
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>,
                      "StringFormat takes integers, enums, float, double, bool and strings");
    }
    return a;
}

// The formatter behind StringFormat; args must outlive the call.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string StringFormat(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatComposite(format, std::span<const FormatArg>(list.data(), list.size()));
}

// One value with one format ("F2", "0.00", ...) as in "{0:F2}"; an empty format gives
// the default text. A bad format logs an error and gives the default text.
std::string FormatValue(const FormatArg& value, std::string_view format);
template <class T>
std::string FormatValue(const T& value, std::string_view format = {}) {
    return FormatValue(MakeFormatArg(value), format);
}

// Rounding with the formatter's rule: half to even on the shortest decimal text of the
// value. RoundHalfToEven(2.5) == 2, RoundHalfToEven(3.5) == 4, RoundHalfToEven(0.125, 2) == 0.12.
double RoundHalfToEven(double value, int digits = 0);
float RoundHalfToEven(float value, int digits = 0);
// Nearest integer, half to even; saturates at the int range, NaN -> 0.
int RoundToIntHalfEven(double value);

}  // namespace engine
