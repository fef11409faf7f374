#pragma once
// Single configuration assets, loaded once by the type's short name from
// resources/tables/<T>.json (a JSON object read with T's from_json) and kept.
//
// ScriptableSingleton<T>: a missing or unreadable asset gives a warning (once) and
// an asset made in memory with T's own field defaults.
// ScriptableResSingleton<T>: the asset is required content; when it is missing the
// error is logged once and an asset with T's defaults stands in, so callers never
// meet a null asset. Its HandleOnEnable runs on every access.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace gearfront_detail {

template <class T>
std::unique_ptr<T> LoadAsset(const std::string& name) {
    auto asset = engine::Resources::LoadTable(name);
    if (!asset) return nullptr;
    auto made = std::make_unique<T>();
    try {
        if constexpr (requires { asset->get_to(*made); })
            asset->get_to(*made);
        else
            nlohmann::json(*asset).get_to(*made);
    } catch (const std::exception& e) {
        engine::Log::Error("Asset " + name + " is broken: " + e.what());
        return nullptr;
    }
    return made;
}

// The asset, or (logged at `level`) one made with T's own field defaults.
template <class T>
std::unique_ptr<T> LoadAssetOrDefault(const std::string& name, engine::LogType level) {
    if (auto made = LoadAsset<T>(name)) return made;
    engine::Log::Write(level, "No instance of " + name + " found, using default values");
    return std::make_unique<T>();
}

}  // namespace gearfront_detail

template <class T>
class ScriptableSingleton {
public:
    virtual ~ScriptableSingleton() = default;

    static T& Instance() {
        if (!cachedInstance_) {
            cachedInstance_ = gearfront_detail::LoadAssetOrDefault<T>(FileName(), engine::LogType::Warning);
            static_cast<ScriptableSingleton&>(*cachedInstance_).HandleOnEnable();
        }
        return *cachedInstance_;
    }

    static std::string FileName() { return TypeShortName<T>(); }
    static std::string ResourcePath() { return TypeShortName<T>(); }

    // Drops the kept asset so the next Instance() loads it again (tests only).
    static void ClearCache() { cachedInstance_.reset(); }

protected:
    virtual void HandleOnEnable() {}

private:
    static inline std::unique_ptr<T> cachedInstance_;
};

template <class T>
class ScriptableResSingleton {
public:
    virtual ~ScriptableResSingleton() = default;

    static T& Instance() {
        if (!cachedInstance_) {
            cachedInstance_ = gearfront_detail::LoadAssetOrDefault<T>(FileName(), engine::LogType::Error);
        }
        static_cast<ScriptableResSingleton&>(*cachedInstance_).HandleOnEnable();
        return *cachedInstance_;
    }

    static std::string FileName() { return TypeShortName<T>(); }
    static std::string ResourcePath() { return TypeShortName<T>(); }

    static void ClearCache() { cachedInstance_.reset(); }

protected:
    virtual void HandleOnEnable() {}

private:
    static inline std::unique_ptr<T> cachedInstance_;
};
