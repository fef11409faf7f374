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

#include "core/SingletonCore.h"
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

// Both templates: the asset loaded on first access (logged at MissingLevel and
// made with T's defaults when missing), its HandleOnEnable run after the load, or
// on every access.
template <class T, engine::LogType MissingLevel, bool EnableOnEveryAccess>
class ScriptableAsset {
    using Core = gearfront_singleton::SingletonCore<T, gearfront_singleton::Holding::Owned>;

public:
    virtual ~ScriptableAsset() = default;

    static T& Instance() {
        bool loaded = false;
        T& asset = *Core::GetOrMake([&loaded] {
            loaded = true;
            return gearfront_detail::LoadAssetOrDefault<T>(FileName(), MissingLevel);
        });
        if (loaded || EnableOnEveryAccess) static_cast<ScriptableAsset&>(asset).HandleOnEnable();
        return asset;
    }

    static std::string FileName() { return TypeShortName<T>(); }
    static std::string ResourcePath() { return TypeShortName<T>(); }

    // Drops the kept asset so the next Instance() loads it again (tests only).
    static void ClearCache() { Core::Reset(); }

protected:
    virtual void HandleOnEnable() {}
};

template <class T>
using ScriptableSingleton = ScriptableAsset<T, engine::LogType::Warning, false>;
template <class T>
using ScriptableResSingleton = ScriptableAsset<T, engine::LogType::Error, true>;
