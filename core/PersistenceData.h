#pragma once
// A value bound to one preference key: read at construction when stored (else the
// default, and nothing is written), stored on every assignment, announced with the
// old and new value through OnValueChange on every assignment (also when the value
// does not change), after it is stored.
//
// Stored key: "PersistenceData_{type}_{key}" with {type} one of "System.Int32",
// "System.Boolean", "System.String", "System.Single". Only int, bool, std::string
// and float are supported; any other T does not compile.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/Storage.h"
#include "engine/scene/Event.h"

template <class T>
struct PersistenceTypeName;
template <>
struct PersistenceTypeName<int> {
    static constexpr std::string_view value = "System.Int32";
};
template <>
struct PersistenceTypeName<bool> {
    static constexpr std::string_view value = "System.Boolean";
};
template <>
struct PersistenceTypeName<std::string> {
    static constexpr std::string_view value = "System.String";
};
template <>
struct PersistenceTypeName<float> {
    static constexpr std::string_view value = "System.Single";
};

template <class T>
inline constexpr bool IsPersistenceType = std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                                          std::is_same_v<T, std::string> || std::is_same_v<T, float>;

template <class T>
class PersistenceData {
    static_assert(IsPersistenceType<T>, "PersistenceData<T> supports only int, bool, std::string and float");

public:
    // Handlers receive (old, new).
    engine::Event<T, T> OnValueChange;

    PersistenceData(std::string key, T defaultValue) : key_(std::move(key)), value_(std::move(defaultValue)) {
        const std::string stored = StoredKey();
        Storage& storage = Storage::Instance();
        if (!storage.HasKey(stored)) return;
        if constexpr (std::is_same_v<T, int>) value_ = storage.GetInt(stored, 0);
        else if constexpr (std::is_same_v<T, bool>) value_ = storage.GetBool(stored, false);
        else if constexpr (std::is_same_v<T, std::string>) value_ = storage.GetString(stored, "");
        else value_ = storage.GetFloat(stored, 0.0f);
    }
    PersistenceData(const PersistenceData&) = delete;
    PersistenceData& operator=(const PersistenceData&) = delete;

    const T& Value() const { return value_; }
    void SetValue(T value) {
        T old = std::move(value_);
        value_ = std::move(value);
        const std::string stored = StoredKey();
        Storage& storage = Storage::Instance();
        if constexpr (std::is_same_v<T, int>) storage.SetInt(stored, value_);
        else if constexpr (std::is_same_v<T, bool>) storage.SetBool(stored, value_);
        else if constexpr (std::is_same_v<T, std::string>) storage.SetString(stored, value_);
        else storage.SetFloat(stored, value_);
        OnValueChange.Invoke(old, value_);
    }

    // The caller's key, without prefix.
    const std::string& Key() const { return key_; }
    // The key in the preference store.
    std::string StoredKey() const { return MakeStoredKey(key_); }
    static std::string MakeStoredKey(std::string_view key) {
        std::string text = "PersistenceData_";
        text += PersistenceTypeName<T>::value;
        text += '_';
        text += key;
        return text;
    }

private:
    std::string key_;
    T value_;
};
