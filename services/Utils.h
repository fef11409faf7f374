#pragma once
// The kit's small helpers: Unix-time and date conversions, colour hex texts, week
// numbers, version numbers, Base64 texts, install identifiers and a few scene
// shortcuts. All static; malformed input raises std::invalid_argument (not a number,
// not hex, bad Base64) or std::out_of_range (a value outside the date range, a
// version with more than three parts), and nothing is stored.
//
// `Date` is the kit's date-time value: 100 ns ticks since 0001-01-01 00:00 plus a
// kind. Converting an unmarked date to universal time reads it as local time.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock/Calendar.h"
#include "engine/formats/Json.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Orvane::GameOps {

enum class DateKind { Unspecified, Utc, Local };

struct Date {
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;

    // Out-of-range parts raise std::out_of_range.
    static Date FromParts(const engine::DateTime& parts, DateKind kind = DateKind::Unspecified);
    static Date FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                          DateKind kind = DateKind::Unspecified);
    static Date UtcNow();
    static Date Now();  // local

    engine::DateTime Parts() const;
    // Universal time: unmarked and local dates are read as local wall time.
    Date ToUniversalTime() const;

    friend bool operator==(const Date&, const Date&) = default;
};

// Fills an object from a parsed JSON value (nothing in the kit implements it).
class IFromJson {
public:
    virtual ~IFromJson() = default;
    virtual void FromJson(const engine::Json& jsonDict) = 0;
};

class Utils {
public:
    Utils() = delete;

    // --- dates --------------------------------------------------------------------------
    static std::string DateToString(const Date& date);       // Unix seconds as decimal text
    static Date StringToDate(std::string_view text);         // decimal Unix seconds -> unmarked date
    // The same for stored texts: nullopt (and an error line) instead of raising.
    static std::optional<Date> TryStringToDate(std::string_view text);
    static Date LongToDate(int64_t seconds);
    static Date ParseUnixTimestamp(int64_t seconds);         // unmarked 1970-01-01 + seconds
    static int64_t ToUnixTimestamp(const Date& date);        // whole seconds, truncated toward zero
    static Date MillisecondsToDate(std::string_view text);   // ms after 0001-01-01
    static Date MillisecondsToDate(int64_t milliseconds);
    // "en-US" week: week 1 holds 1 January, weeks begin on Sunday.
    static int GetWeekOfYear(const Date& date);

    // --- colours -------------------------------------------------------------------------
    static std::string ColorToHex(engine::Color32 colour);   // "RRGGBB", alpha dropped
    static engine::Color HexToColor(std::string_view text);  // "#RRGGBB", "0xRRGGBBAA", ...

    // --- texts and ids -----------------------------------------------------------------
    static std::string Base64Encode(std::string_view text);
    static std::string Base64Decode(std::string_view text);
    // An identifier for this install: Base64 of "platform_now_joindate_random". It is a
    // label, not a secret: its parts are guessable and the random part is small.
    static std::string GenerateUID();

    // --- versions ------------------------------------------------------------------------
    static int VersionCompare(std::string_view a, std::string_view b);
    static int VersionToInt(std::string_view version);  // 1.2.3 -> 10203, 1.2 -> 10200

    // Integer conversion of a loosely typed value (ints, floats rounded half to even,
    // bools, decimal texts); anything else raises std::invalid_argument.
    static int ConvertInt(const std::any& value);

    // --- scene shortcuts -------------------------------------------------------------------
    static void RemoveAllChildren(engine::GameObject* parent);
    static engine::SpritePtr GetSpriteAt(std::string_view path);
    // Changes the pivot and keeps the rectangle where it was; nothing for a null rect.
    static void SetPivot(engine::RectTransform* rect, engine::Vector2 pivot);

    // --- lists -----------------------------------------------------------------------------
    template <class T>
    static std::optional<std::vector<T>> ArrayFromJson(const std::vector<engine::Json>* list) {
        if (!list || list->empty()) return std::nullopt;
        std::vector<T> out;
        out.reserve(list->size());
        for (const engine::Json& element : *list) {
            T item{};
            static_cast<IFromJson&>(item).FromJson(element);
            out.push_back(std::move(item));
        }
        return out;
    }
    template <class T>
    static std::vector<std::any> ToListObject(const std::vector<T>* list) {
        std::vector<std::any> out;
        if (!list) return out;
        out.reserve(list->size());
        for (const T& item : *list) out.emplace_back(item);
        return out;
    }
};

}  // namespace Orvane::GameOps
