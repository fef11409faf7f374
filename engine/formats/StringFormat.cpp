/*
 * Turns a format text and its arguments into one string, and adds helpers for rounding half to
 * even. FormatComposite scans the text once from left to right and hands each placeholder's
 * argument and format to FormatArgText, which picks the text by the argument's kind and sends
 * numbers through FormatNumberText to number_text. An empty optional coming back up that path
 * means the format does not fit, and each caller has its own fallback: FormatComposite returns the
 * whole format text, FormatValue the default text.
 */
#include "engine/formats/StringFormat.h"

#include <climits>
#include <cmath>
#include <optional>

#include "engine/formats/NumberText.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// A number with a custom format that asks for what is not written here: the error is
// logged and the number shown in its default text, never a half-formatted one.
std::optional<std::string> FormatNumberText(const number_text::Number& n, std::string_view spec) {
    if (const std::string part = number_text::UnsupportedCustomPart(spec); !part.empty()) {
        Log::Error("[Format] custom format \"" + std::string(spec) + "\" uses " + part +
                   ", which is not supported; the number is shown in its default text");
        return number_text::FormatNumber(n, {});
    }
    return number_text::FormatNumber(n, spec);
}

std::optional<std::string> FormatArgText(const FormatArg& a, std::string_view spec) {
    switch (a.kind) {
        case FormatArg::Kind::String:
            return std::string(a.text);  // strings ignore number formats
        case FormatArg::Kind::Bool:
            return std::string(a.boolean ? "True" : "False");
        case FormatArg::Kind::Integer: {
            number_text::Number n;
            n.isInteger = true;
            n.integer = a.integer;
            n.bits = a.bits;
            return FormatNumberText(n, spec);
        }
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double: {
            number_text::Number n;
            // The argument holds a float widened to double; this flag keeps its origin, so 0.1f
            // prints as "0.1" and not with the extra digits of the double.
            n.isFloat = a.kind == FormatArg::Kind::Float;
            n.floating = a.floating;
            return FormatNumberText(n, spec);
        }
    }
    // Reached only by a kind outside the enumerators; callers handle it like a format that does
    // not fit.
    return std::nullopt;
}

// Returns the untouched format text so that FormatComposite can return it directly; output built
// up to that point is dropped.
std::string Fail(std::string_view format, std::string_view why) {
    std::string msg = "[Format] ";
    msg += why;
    msg += " in \"";
    msg += format;
    msg += "\"";
    Log::Error(msg);
    return std::string(format);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        // The '}' that closes a placeholder is consumed further down, so one met here is either
        // the first of a "}}" pair or an error.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return Fail(format, "unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        if (i >= n || !IsDigit(format[i])) return Fail(format, "bad placeholder index");
        std::size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Checked after each digit, so index cannot overflow however long the run of digits
            // is.
            if (index > 1000000) return Fail(format, "bad placeholder index");
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) return Fail(format, "bad alignment");
            while (i < n && IsDigit(format[i])) {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 100000) return Fail(format, "bad alignment");
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
            if (left) alignment = -alignment;
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            // The scan stops at '{' as well, so "{0:0{1}" fails as unterminated; a format cannot
            // contain braces.
            const std::size_t start = ++i;
            while (i < n && format[i] != '}' && format[i] != '{') ++i;
            spec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') return Fail(format, "unterminated placeholder");
        ++i;
        if (index >= args.size()) return Fail(format, "missing argument " + std::to_string(index));
        auto text = FormatArgText(args[index], spec);
        if (!text) return Fail(format, "format \"" + std::string(spec) + "\" does not fit argument " + std::to_string(index));
        // Alignment pads by code points so UTF-8 text lines up.
        std::size_t width = 0;
        // Continuation bytes (10xxxxxx) are not counted: "é" is two bytes but has width 1, so
        // "{0,5}" puts four spaces before it and "{0,-5}" four after it.
        for (char ch : *text)
            if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++width;
        const std::size_t want = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (alignment > 0 && width < want) out.append(want - width, ' ');
        out += *text;
        if (alignment < 0 && width < want) out.append(want - width, ' ');
    }
    return out;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    if (auto text = FormatArgText(value, format)) return *text;
    Log::Error("[Format] format \"" + std::string(format) + "\" does not fit the value");
    return FormatArgText(value, {}).value_or(std::string());
}

double RoundHalfToEven(double value, int digits) {
    if (!std::isfinite(value)) return value;
    number_text::Decimal d = number_text::FromDouble(value, false);
    number_text::RoundToFraction(d, digits);
    return number_text::ToDouble(d);
}

float RoundHalfToEven(float value, int digits) {
    if (!std::isfinite(value)) return value;
    // Passes true where the double overload passes false, so the midpoint is judged on the float's
    // own shortest text: 0.35f to one digit is a tie and gives 0.4, although its exact value lies
    // just below 0.35.
    number_text::Decimal d = number_text::FromDouble(value, true);
    number_text::RoundToFraction(d, digits);
    return static_cast<float>(number_text::ToDouble(d));
}

int RoundToIntHalfEven(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);  // default rounding mode: nearest, ties to even
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined; infinities end here too.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

}  // namespace engine
