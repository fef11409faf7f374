#pragma once
// Mapping plain records to JSON and back, in the order the fields are listed.
//
//   struct Reward {
//       std::string id;
//       int amount = 0;
//       GF_JSON_FIELDS(id, amount)
//   };
//   struct Chest {
//       std::int64_t openedAt = 0;        // int64 survives exactly
//       RewardKind kind = RewardKind::Gold; // enums travel as ints
//       std::vector<Reward> rewards;
//       std::map<std::string, std::string> tags;
//       GF_JSON_FIELDS(openedAt, kind, rewards, tags)
//   };
//   std::string text = RecordToJson(chest);            // {"openedAt":...,"kind":0,...}
//   Result<Chest> back = RecordFromJson<Chest>(text);  // missing -> default, unknown ignored
//
// List every public field that is saved, in declaration order (fields left out, such as
// date-times kept elsewhere, are neither written nor read). GF_JSON_FIELDS_AS("a,b", x, y)
// gives JSON keys that differ from the C++ names. A member whose JSON has the wrong type
// keeps its default and the reader reports it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/formats/Json.h"
#include "engine/formats/Result.h"

#define GF_JSON_FIELDS(...) GF_JSON_FIELDS_AS(#__VA_ARGS__, __VA_ARGS__)

#define GF_JSON_FIELDS_AS(keys, ...)                                            \
    static constexpr std::string_view JsonFieldKeys() { return keys; }         \
    template <class GfJsonVisitor>                                              \
    void JsonVisitFields(GfJsonVisitor&& gfVisit) { gfVisit(__VA_ARGS__); }     \
    template <class GfJsonVisitor>                                              \
    void JsonVisitFields(GfJsonVisitor&& gfVisit) const { gfVisit(__VA_ARGS__); }

namespace engine {

namespace json_detail {

// "a, b , c" -> {"a", "b", "c"}.
std::vector<std::string> SplitFieldKeys(std::string_view keys);
// Warns once per read about a member with an unexpected type.
void ReportMismatch(const std::string& path, const char* expected);

template <class T>
const std::vector<std::string>& FieldKeys() {
    static const std::vector<std::string> keys = SplitFieldKeys(T::JsonFieldKeys());
    return keys;
}

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(T::JsonFieldKeys())>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsList : std::false_type {};
template <class T, class A> struct IsList<std::list<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class V, class C, class A> struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

double FloatToJsonNumber(float value);  // 0.1f -> 0.1 (its shortest text), not 0.10000000149

template <class T>
Json Write(const T& value);

template <class T>
void WriteFields(const T& record, Json& out) {
    const auto& keys = FieldKeys<T>();
    std::size_t index = 0;
    record.JsonVisitFields([&](const auto&... fields) {
        ((out[keys[index++]] = Write(fields)), ...);
    });
}

template <class T>
Json Write(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Json>) {
        return value;
    } else if constexpr (std::is_same_v<U, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<U>) {
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<U>) {
        return Json(value);
    } else if constexpr (std::is_same_v<U, float>) {
        return Json(FloatToJsonNumber(value));
    } else if constexpr (std::is_floating_point_v<U>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<U, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<U>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsVector<U>::value || IsList<U>::value || IsArray<U>::value) {
        Json arr = Json::array();
        for (const auto& item : value) arr.push_back(Write(item));
        return arr;
    } else if constexpr (IsStringMap<U>::value) {
        Json obj = Json::object();
        if constexpr (std::is_same_v<U, std::map<std::string, typename U::mapped_type>>) {
            for (const auto& [k, v] : value) obj[k] = Write(v);
        } else {
            // Hash maps have no stable order: write keys sorted so the text is deterministic.
            std::vector<const typename U::value_type*> entries;
            for (const auto& e : value) entries.push_back(&e);
            std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* e : entries) obj[e->first] = Write(e->second);
        }
        return obj;
    } else if constexpr (IsRecord<U>::value) {
        Json obj = Json::object();
        WriteFields(value, obj);
        return obj;
    } else {
        static_assert(IsRecord<U>::value, "type is not JSON-mappable: add GF_JSON_FIELDS to it");
        return Json();
    }
}

template <class I>
bool ReadInteger(const Json& j, I& out) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto s = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                s > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
                return false;
        } else {
            if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<I>::max()) return false;
        }
        out = static_cast<I>(s);
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 for an integer field: accepted only when it is a whole number in range.
        const double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d >= static_cast<double>(std::numeric_limits<I>::max()) + 1.0)
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

// Returns false when this value (or something inside it) had the wrong type.
template <class T>
bool Read(const Json& j, T& out, const std::string& path);

template <class T>
bool ReadFields(const Json& j, T& record, const std::string& path) {
    const auto& keys = FieldKeys<T>();
    std::size_t index = 0;
    bool ok = true;
    record.JsonVisitFields([&](auto&... fields) {
        auto one = [&](auto& field) {
            const std::string& key = keys[index++];
            const auto it = j.find(key);
            if (it == j.end()) return;  // missing -> keeps its default
            if (!Read(*it, field, path.empty() ? key : path + "." + key)) ok = false;
        };
        (one(fields), ...);
    });
    return ok;
}

template <class T>
bool Read(const Json& j, T& out, const std::string& path) {
    using U = std::remove_cvref_t<T>;
    auto mismatch = [&](const char* expected) {
        ReportMismatch(path, expected);
        return false;
    };
    if constexpr (std::is_same_v<U, Json>) {
        out = j;
        return true;
    } else if constexpr (IsOptional<U>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename U::value_type v{};
        if (!Read(j, v, path)) return false;
        out = std::move(v);
        return true;
    } else {
        if (j.is_null()) return true;  // null reads as "not set": the default stays
        if constexpr (std::is_same_v<U, bool>) {
            if (!j.is_boolean()) return mismatch("a boolean");
            out = j.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<U>) {
            std::underlying_type_t<U> raw{};
            if (!ReadInteger(j, raw)) return mismatch("an integer");
            out = static_cast<U>(raw);
            return true;
        } else if constexpr (std::is_integral_v<U>) {
            if (!ReadInteger(j, out)) return mismatch("an integer in range");
            return true;
        } else if constexpr (std::is_floating_point_v<U>) {
            if (!j.is_number()) return mismatch("a number");
            out = static_cast<U>(j.get<double>());
            return true;
        } else if constexpr (std::is_same_v<U, std::string>) {
            if (!j.is_string()) return mismatch("a string");
            out = j.get<std::string>();
            return true;
        } else if constexpr (IsVector<U>::value || IsList<U>::value) {
            if (!j.is_array()) return mismatch("an array");
            U items;
            bool ok = true;
            std::size_t i = 0;
            for (const Json& e : j) {
                typename U::value_type item{};
                if (!Read(e, item, path + "[" + std::to_string(i++) + "]")) ok = false;
                items.push_back(std::move(item));
            }
            out = std::move(items);
            return ok;
        } else if constexpr (IsArray<U>::value) {
            if (!j.is_array()) return mismatch("an array");
            bool ok = true;
            for (std::size_t i = 0; i < out.size() && i < j.size(); ++i)
                if (!Read(j[i], out[i], path + "[" + std::to_string(i) + "]")) ok = false;
            return ok;
        } else if constexpr (IsStringMap<U>::value) {
            if (!j.is_object()) return mismatch("an object");
            U map;
            bool ok = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename U::mapped_type v{};
                if (!Read(it.value(), v, path + "." + it.key())) ok = false;
                map[it.key()] = std::move(v);
            }
            out = std::move(map);
            return ok;
        } else if constexpr (IsRecord<U>::value) {
            if (!j.is_object()) return mismatch("an object");
            return ReadFields(j, out, path);
        } else {
            static_assert(IsRecord<U>::value, "type is not JSON-mappable: add GF_JSON_FIELDS to it");
            return false;
        }
    }
}

}  // namespace json_detail

// Value -> JSON (records become objects with members in listed order).
template <class T>
Json ToJson(const T& value) {
    return json_detail::Write(value);
}

// JSON -> value, over the defaults already in `out`. Returns false when some member had
// the wrong type (those keep their defaults; the rest is still read; each is logged).
template <class T>
bool FromJson(const Json& json, T& out) {
    return json_detail::Read(json, out, std::string());
}

template <class T>
std::string RecordToJson(const T& value) {
    return JsonWrite(ToJson(value));
}

// Parses text into a default-constructed T. Unparsable text or a non-object for a record
// is an error; members of the wrong type are logged and keep their defaults.
template <class T>
Result<T> RecordFromJson(std::string_view text) {
    auto parsed = JsonParse(text);
    if (!parsed) return Result<T>::Fail(parsed.error());
    if constexpr (json_detail::IsRecord<T>::value) {
        if (!parsed->is_object()) return Result<T>::Fail("JSON value is not an object");
    }
    T value{};
    FromJson(*parsed, value);
    return Result<T>::Ok(std::move(value));
}

}  // namespace engine
