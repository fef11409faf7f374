/*
 * Reads and writes preferences through templates that choose the storage form from T at compile
 * time, with ToText and FromText as the pair that converts plain values other than int and float.
 * A key therefore has to be read with the type it was written with. Writes and deletions flush the
 * preferences before they return. JSON records have their own pair of methods but live in the same
 * store, so they share its key space.
 */
#pragma once
// Typed and JSON values over the stored preferences. Ints and floats are stored
// as such; every other type is stored as its text. A stored text that does not
// convert back (or JSON that does not map) is logged and the default is returned,
// so a damaged value never stops a caller.
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/formats/JsonRecord.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace Orvane::GameOps::Common {

class LocalDatabase {
public:
    LocalDatabase() = delete;

    static bool ContainKey(std::string_view key) { return engine::Prefs::HasKey(key); }
    static void Delete(std::string_view key) {
        engine::Prefs::DeleteKey(key);
        engine::Prefs::Flush();
    }

    template <class T>
    static T GetValue(std::string_view key, const T& defaultValue) {
        if constexpr (std::is_same_v<T, int>) {
            return engine::Prefs::GetInt(key, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::Prefs::GetFloat(key, defaultValue);
        } else {
            // A missing key yields the default's own text, which then goes through FromText like a
            // stored one.
            const std::string text = engine::Prefs::GetString(key, ToText(defaultValue));
            T value{};
            if (FromText(text, value)) return value;
            engine::Log::Error("[LocalDatabase] stored value of \"" + std::string(key) +
                               "\" does not convert; using the default");
            return defaultValue;
        }
    }

    // T comes from the argument when it is not named: 5 is stored as an int, int64_t{5} as the
    // text "5".
    template <class T>
    static void SetValue(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            engine::Prefs::SetInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            engine::Prefs::SetFloat(key, value);
        } else {
            engine::Prefs::SetString(key, ToText(value));
        }
        engine::Prefs::Flush();
    }

    template <class T>
    static T GetJSONData(std::string_view key, const T& defaultData) {
        const std::string text = engine::Prefs::GetString(key, "");
        // A missing key and a stored empty text look the same here; both give the default without
        // an error in the log.
        if (text.empty()) return defaultData;
        auto parsed = engine::RecordFromJson<T>(text);
        if (parsed) return std::move(*parsed);
        engine::Log::Error("[LocalDatabase] stored JSON of \"" + std::string(key) + "\" unreadable (" +
                           parsed.error() + "); using the default");
        return defaultData;
    }

    template <class T>
    static void SetJSONData(std::string_view key, const T& data) {
        engine::Prefs::SetString(key, engine::RecordToJson(data));
        engine::Prefs::Flush();
    }

private:
    template <class T>
    static std::string ToText(const T& value) {
        // bool is an integral type too, so it has to be tested first; otherwise true would be
        // stored as "1" instead of "True".
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::FormatDouble(static_cast<double>(value));
        } else {
            return std::string(value);
        }
    }

    template <class T>
    static bool FromText(const std::string& text, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            const auto v = engine::ParseBool(text);
            if (v) out = *v;
            return v.has_value();
        } else if constexpr (std::is_integral_v<T>) {
            const auto v = engine::ParseInt64(text);
            // Comparing as long double keeps a negative number from turning into a large unsigned
            // one: "-1" is refused for an unsigned T, and "70000" for a 16-bit short, whose
            // maximum is 32767.
            if (!v || *v < static_cast<long double>(std::numeric_limits<T>::min()) ||
                *v > static_cast<long double>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(*v);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            const auto v = engine::ParseDouble(text);
            if (v) out = static_cast<T>(*v);
            return v.has_value();
        } else {
            out = T(text);
            return true;
        }
    }
};

}  // namespace Orvane::GameOps::Common
