/*
 * Converts between dates, texts, colours, version numbers and loosely typed values, raising on
 * input it cannot represent. Decimal texts pass through ParseDecimal32 or ParseDecimal64, and
 * counts of seconds or milliseconds then go through AddScaled, which bounds them before they
 * become a Date. Going the other way, ToUnixTimestamp first calls ToUniversalTime, so the kind
 * stored in a Date decides whether its ticks are shifted from local time. The scene shortcuts at
 * the end pass straight to the engine, and no state is kept between calls.
 */
#include "services/Utils.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/clock/Clock.h"
#include "engine/device/Device.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::GameOps {

namespace {

// One tick is 100 ns, so a millisecond is 10,000 of them.
constexpr int64_t kTicksPerMs = 10'000;
// Ticks from 0001-01-01 to 1970-01-01: added when Unix time becomes a Date, subtracted on the way
// back.
constexpr int64_t kEpochTicks = engine::Calendar::kDaysTo1970 * engine::Calendar::kTicksPerDay;

// Both ends are allowed: 0 and kMaxTicks pass, -1 and kMaxTicks + 1 raise.
int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > Date::kMaxTicks) throw std::out_of_range("date outside 0001-01-01 .. 9999-12-31");
    return ticks;
}

// ticks = base + count * unit, refusing what leaves the date range or overflows.
int64_t AddScaled(int64_t base, int64_t count, int64_t unit) {
    // The count is bounded before the multiplication, because a signed overflow could not be
    // detected afterwards. With a unit of 10,000,000 the limit is 315,537,897,600, so the product
    // exceeds kMaxTicks by at most one unit and still fits in 64 bits with the base added.
    // CheckedTicks then makes the exact test.
    const int64_t limit = Date::kMaxTicks / unit + 1;
    if (count > limit || count < -limit) throw std::out_of_range("date outside 0001-01-01 .. 9999-12-31");
    return CheckedTicks(base + count * unit);
}

// Turns the parser's empty result into an exception that quotes the text, so callers can use the
// number directly.
int64_t ParseDecimal64(std::string_view text) {
    const auto v = engine::ParseInt64(text);
    if (!v) throw std::invalid_argument("not a decimal integer: \"" + std::string(text) + "\"");
    return *v;
}

int ParseDecimal32(std::string_view text) {
    const auto v = engine::ParseInt32(text);
    if (!v) {
        // A second, wider parse tells the two failures apart: "3000000000" is a number that does
        // not fit and raises out_of_range, while "abc" raises invalid_argument.
        if (engine::ParseInt64(text)) throw std::out_of_range("integer outside 32 bits: " + std::string(text));
        throw std::invalid_argument("not a decimal integer: \"" + std::string(text) + "\"");
    }
    return *v;
}

// Gives 0 to 15 for either letter case and -1 for other characters, which HexPair turns into an
// exception.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two characters without a length check, so the caller must make sure that at + 1 lies
// inside the text. "80" gives 8 * 16 + 0 = 128.
int HexPair(std::string_view text, size_t at) {
    const int hi = HexDigit(text[at]), lo = HexDigit(text[at + 1]);
    if (hi < 0 || lo < 0) throw std::invalid_argument("not a hex colour: \"" + std::string(text) + "\"");
    return hi * 16 + lo;
}

std::string RemoveAll(std::string text, std::string_view what) {
    // The search resumes at the cut, so neighbouring repeats go too, but a match formed across the
    // cut stays: removing "0x" from "00xx" leaves "0x". The searched text must not be empty, or
    // the loop would never end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
    return text;
}

}  // namespace

// ---- Date --------------------------------------------------------------------------------

Date Date::FromParts(const engine::DateTime& parts, DateKind kind) {
    // The year is tested here as well as by the calendar, so that the ticks stay within the span a
    // Date covers.
    if (!engine::Calendar::IsValid(parts) || parts.year < 1 || parts.year > 9999)
        throw std::out_of_range("invalid date parts");
    return Date{engine::Calendar::Ticks(parts), kind};
}

Date Date::FromParts(int year, int month, int day, int hour, int minute, int second, DateKind kind) {
    return FromParts(engine::DateTime{year, month, day, hour, minute, second, 0}, kind);
}

// The clock counts milliseconds, so the last four digits of the ticks relative to the epoch are
// zero.
Date Date::UtcNow() { return Date{kEpochTicks + engine::Clock::UtcNowMs() * kTicksPerMs, DateKind::Utc}; }

// The ticks hold the local wall-clock reading, not UTC; the Local kind is what tells
// ToUniversalTime to convert them.
Date Date::Now() {
    return FromParts(engine::Calendar::LocalParts(engine::Clock::UtcNowMs()), DateKind::Local);
}

engine::DateTime Date::Parts() const { return engine::Calendar::FromTicks(ticks); }

Date Date::ToUniversalTime() const {
    if (kind == DateKind::Utc) return *this;
    const int64_t utcMs = engine::Calendar::LocalToUtcMs(Parts());
    // The calendar conversion works in whole milliseconds, so the finer ticks are set aside and
    // added back. Ticks ending in 12,345 leave a remainder of 2,345.
    const int64_t subMs = ticks % kTicksPerMs;
    return Date{CheckedTicks(AddScaled(kEpochTicks, utcMs, kTicksPerMs) + subMs), DateKind::Utc};
}

// ---- dates -------------------------------------------------------------------------------

std::string Utils::DateToString(const Date& date) { return std::to_string(ToUnixTimestamp(date)); }

Date Utils::StringToDate(std::string_view text) { return ParseUnixTimestamp(ParseDecimal64(text)); }

// Catching std::exception covers both failures of StringToDate: text that is not a number and
// seconds outside the date range.
std::optional<Date> Utils::TryStringToDate(std::string_view text) {
    try {
        return StringToDate(text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Utils] stored date \"") + std::string(text) + "\" unreadable: " + e.what());
        return std::nullopt;
    }
}

Date Utils::LongToDate(int64_t seconds) { return ParseUnixTimestamp(seconds); }

// Negative seconds reach back before 1970, and 86,400 gives 1970-01-02 00:00. The result is left
// Unspecified, so a later ToUniversalTime reads it as local wall time.
Date Utils::ParseUnixTimestamp(int64_t seconds) {
    return Date{AddScaled(kEpochTicks, seconds, engine::Calendar::kTicksPerSecond), DateKind::Unspecified};
}

// Half seconds show the rounding: 1.5 s before 1970 is -15,000,000 ticks, which gives -1 and not
// -2.
int64_t Utils::ToUnixTimestamp(const Date& date) {
    // Integer division truncates toward zero, as the seconds count does before 1970.
    return (date.ToUniversalTime().ticks - kEpochTicks) / engine::Calendar::kTicksPerSecond;
}

Date Utils::MillisecondsToDate(std::string_view text) { return MillisecondsToDate(ParseDecimal64(text)); }

Date Utils::MillisecondsToDate(int64_t milliseconds) {
    // The base is 0 and not kEpochTicks, so 1,000 means one second after 0001-01-01 and a negative
    // count raises.
    return Date{AddScaled(0, milliseconds, kTicksPerMs), DateKind::Unspecified};
}

// The week is taken from the date's own parts with no zone conversion, so the same instant may
// give different weeks as UTC and as local time.
int Utils::GetWeekOfYear(const Date& date) { return engine::Calendar::WeekOfYearUS(date.Parts()); }

// ---- colours -----------------------------------------------------------------------------

std::string Utils::ColorToHex(engine::Color32 colour) {
    // Six digits and the terminating zero need seven characters.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

// The markers are removed wherever they occur, not just at the front. Only a lowercase "0x" is
// recognised: in "0XFF8800" the X stays and HexPair raises.
engine::Color Utils::HexToColor(std::string_view text) {
    const std::string hex = RemoveAll(RemoveAll(std::string(text), "0x"), "#");
    if (hex.size() < 6) throw std::invalid_argument("hex colour needs six digits: \"" + std::string(text) + "\"");
    const int r = HexPair(hex, 0), g = HexPair(hex, 2), b = HexPair(hex, 4);
    // Alpha is read only when exactly eight digits remain; at other lengths the colour is opaque
    // and characters after the sixth are ignored. "#FF800080" gives red 255, green 128, blue 0 and
    // alpha 128.
    const int a = hex.size() == 8 ? HexPair(hex, 6) : 255;
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// ---- texts and ids -------------------------------------------------------------------------

std::string Utils::Base64Encode(std::string_view text) { return engine::Base64Encode(text); }

std::string Utils::Base64Decode(std::string_view text) {
    auto decoded = engine::Base64DecodeText(text);
    if (!decoded) throw std::invalid_argument("bad Base64: " + decoded.error());
    return *decoded;
}

// Within one second, identifiers with the same platform and join date differ only by the random
// number.
std::string Utils::GenerateUID() {
    // Platforms other than Android are all labelled "ios".
    const std::string platform = engine::Device::PlatformName() == "Android" ? "android" : "ios";
    const std::string now = std::to_string(ToUnixTimestamp(Date::UtcNow()));
    const std::string joinDate = engine::Prefs::GetString("USER_PROPERTY_JOIN_DATE", "28071993");
    const std::string r = std::to_string(engine::Random::Range(1, 999999));
    return Base64Encode(platform + "_" + now + "_" + joinDate + "_" + r);
}

// ---- versions ------------------------------------------------------------------------------

int Utils::VersionCompare(std::string_view a, std::string_view b) { return VersionToInt(a) - VersionToInt(b); }

int Utils::VersionToInt(std::string_view version) {
    static constexpr int kWeights[] = {10000, 100, 1};
    const std::vector<std::string> parts = engine::Split(version, '.');
    // Must come before the loop, which indexes the three weights by part number.
    if (parts.size() > 3) throw std::out_of_range("version has more than three parts: " + std::string(version));
    // Summed in 64 bits so that the range test sees the true total: a first part of 300000
    // contributes 3,000,000,000, more than an int holds.
    int64_t total = 0;
    for (size_t i = 0; i < parts.size(); ++i) total += static_cast<int64_t>(ParseDecimal32(parts[i])) * kWeights[i];
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min())
        throw std::out_of_range("version number too large: " + std::string(version));
    return static_cast<int>(total);
}

// The pointer form of any_cast matches the exact stored type and gives null otherwise, so each
// accepted type needs its own line, and a type without one, such as unsigned int, reaches the
// final throw.
int Utils::ConvertInt(const std::any& value) {
    auto fromDouble = [](double d) {
        // NaN needs the isfinite test, because both comparisons are false for it.
        if (!std::isfinite(d) || d > std::numeric_limits<int>::max() + 0.5 || d < std::numeric_limits<int>::min() - 0.5)
            throw std::out_of_range("value outside 32 bits");
        return static_cast<int>(std::nearbyint(d));  // the default rounding mode: half to even
    };
    // An empty value counts as 0 and does not raise.
    if (!value.has_value()) return 0;
    if (const int* v = std::any_cast<int>(&value)) return *v;
    if (const int64_t* v = std::any_cast<int64_t>(&value)) {
        if (*v > std::numeric_limits<int>::max() || *v < std::numeric_limits<int>::min())
            throw std::out_of_range("value outside 32 bits");
        return static_cast<int>(*v);
    }
    if (const bool* v = std::any_cast<bool>(&value)) return *v ? 1 : 0;
    if (const double* v = std::any_cast<double>(&value)) return fromDouble(*v);
    if (const float* v = std::any_cast<float>(&value)) return fromDouble(*v);
    if (const std::string* v = std::any_cast<std::string>(&value)) return ParseDecimal32(*v);
    // A null pointer is replaced by an empty text, as a string_view cannot be built from null.
    if (const char* const* v = std::any_cast<const char*>(&value)) return ParseDecimal32(*v ? *v : "");
    throw std::invalid_argument("value has no integer conversion");
}

// ---- scene shortcuts -----------------------------------------------------------------------

void Utils::RemoveAllChildren(engine::GameObject* parent) {
    if (!parent) return;
    // Runs from last to first, so the indices still to visit stay right even if destroying a child
    // shortens the list.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i));
}

engine::SpritePtr Utils::GetSpriteAt(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts as an extension only after the last slash: "ui/icon.png" becomes "ui/icon", but
    // "ui.v2/icon" is left whole.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) path = path.substr(0, dot);
    return engine::Sprites::Get(path);
}

void Utils::SetPivot(engine::RectTransform* rect, engine::Vector2 pivot) {
    if (!rect) return;
    rect->SetPivot(pivot);  // the engine's pivot change already keeps the rectangle in place
}

}  // namespace Orvane::GameOps
