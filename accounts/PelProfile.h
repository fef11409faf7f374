#pragma once
// A flat key-value profile kept as one JSON object in the stored preferences
// ("PelProfile_LocalJson") and handed to the user service on every change.
// Values are typed by their JSON type: booleans, 32-bit integers, other numbers
// as 32-bit floats, and strings stay strings ("007" stays "007").
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/PersistenceData.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"

using PelProfileValue = std::variant<bool, int, float, std::string>;

template <class T>
inline constexpr bool IsPelProfileType =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

class PelProfileUnit {
public:
    PelProfileUnit() = default;
    // An empty text gives an empty map; text that is not a JSON object too, with an error line.
    explicit PelProfileUnit(const std::string& json);

    // Insertion-ordered.
    std::vector<std::pair<std::string, PelProfileValue>> KeyToObj;

    // A missing key: warning, the default. A value of another type: error "Parse
    // error. check type" and T's empty value (false, 0, "").
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        static_assert(IsPelProfileType<T>, "profile values are bool, int, float or std::string");
        const PelProfileValue* value = Find(key);
        if (!value) {
            engine::Log::Warning("You use key:" + key + " get profile is not exist");
            return defaultValue;
        }
        if (const T* typed = std::get_if<T>(value)) return *typed;
        engine::Log::Error("Parse error. check type");
        return T{};
    }
    template <class T>
    void Set(const std::string& key, T value) {
        static_assert(IsPelProfileType<std::decay_t<T>>, "profile values are bool, int, float or std::string");
        Put(key, PelProfileValue(std::move(value)));
    }
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    // The map as one compact JSON object, members in map order.
    std::string DicToJsonString() const;

private:
    const PelProfileValue* Find(const std::string& key) const;
    void Put(const std::string& key, PelProfileValue value);
};

class PelProfile {
public:
    static constexpr const char* InitKey = "init";
    static constexpr const char* LocalJsonKey = "PelProfile_LocalJson";
    static constexpr const char* DefaultJson = "{\"init\":false}";

    static bool IsInit() { return Get<bool>(InitKey, false); }
    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        return State().unit.Get<T>(key, std::move(defaultValue));
    }
    // Replaces or adds the key, stores the whole profile and sends it to the user service.
    template <class T>
    static void Set(const std::string& key, T value) {
        State().unit.Set(key, std::move(value));
        Store();
    }
    // Replaces the stored profile with `data` and parses it again.
    static void UpdateLocalJsonData(const std::string& data);
    static std::string LocalJson() { return State().localJson.Value(); }

    // Forgets what was loaded, so the next use reads the store again (tests).
    static void Reload();

private:
    struct Loaded {
        PersistenceData<std::string> localJson{LocalJsonKey, DefaultJson};
        PelProfileUnit unit{localJson.Value()};
    };
    static Loaded& State();
    static void Store();
    static inline std::unique_ptr<Loaded> state_;
};

// A component for trying the profile by hand; its operations are meant for buttons.

class PelProfileTest final : public engine::Component {
    GF_COMPONENT(PelProfileTest, "PelProfileTest")
public:
    std::string Key;
    void LogInit();
    void Set();
    void LogValue();
};
