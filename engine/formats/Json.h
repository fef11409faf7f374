#pragma once
// JSON over nlohmann::ordered_json (members keep their written order). Parsing never
// throws to the caller: failures come back as an error result.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats/Result.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Parses one JSON document (surrounding blanks allowed, nothing else after it).
Result<Json> JsonParse(std::string_view text);
// Compact text ({"a":1,"b":[true]}); invalid UTF-8 in strings is replaced, never thrown.
std::string JsonWrite(const Json& value);

// Member `key` of an object as T, or `fallback` when absent, null or of another type
// (integers are range-checked; a float field accepts any number).
template <class T>
T JsonValueOr(const Json& object, std::string_view key, T fallback);

// A JSON object whose members keep the exact text they were written with, e.g. for a
// settings blob whose values are handed on as JSON strings without being re-printed.
class JsonRawObject {
public:
    using Member = std::pair<std::string, std::string>;  // key, raw JSON text of the value

    static Result<JsonRawObject> Parse(std::string_view text);

    const std::vector<Member>& Members() const { return members_; }
    bool Has(std::string_view key) const;
    // Raw text as written: "\"abc\"", "12", "{\"x\":1}".
    std::optional<std::string_view> Raw(std::string_view key) const;
    // Decoded content when the member is a JSON string; otherwise its raw text.
    std::optional<std::string> Text(std::string_view key) const;
    // Replaces or appends a member; rawJson must itself be valid JSON.
    bool SetRaw(std::string_view key, std::string_view rawJson);
    void SetString(std::string_view key, std::string_view value);
    bool Remove(std::string_view key);
    std::string Write() const;

private:
    std::vector<Member> members_;
};

// ---- implementation ---------------------------------------------------------------------

template <class T>
T JsonValueOr(const Json& object, std::string_view key, T fallback) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(std::string(key));
    if (it == object.end() || it->is_null()) return fallback;
    const Json& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
        return v.is_boolean() ? v.template get<bool>() : fallback;
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_unsigned()) {
            const auto u = v.template get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(u);
            return fallback;
        }
        if (v.is_number_integer()) {
            const auto s = v.template get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (s >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                    s <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    return static_cast<T>(s);
            } else {
                if (s >= 0 && static_cast<std::uint64_t>(s) <= std::numeric_limits<T>::max()) return static_cast<T>(s);
            }
        }
        return fallback;
    } else if constexpr (std::is_floating_point_v<T>) {
        return v.is_number() ? static_cast<T>(v.template get<double>()) : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.is_string() ? v.template get<std::string>() : fallback;
    } else {
        static_assert(std::is_same_v<T, Json>, "JsonValueOr takes bool, integers, floating types, std::string or Json");
        return v;
    }
}

}  // namespace engine
