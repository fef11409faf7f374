#pragma once
// Content tables: one data asset per table type R, loaded once by R's short name
// from resources/tables/<R>.json and kept for the process.
//
// File format: a JSON array of rows, or an object whose "_configs" member is that
// array (other members are left to R::OnLoad). Rows are read with the row type's
// from_json (nlohmann conventions; for nlohmann::json or nlohmann::ordered_json).
// A null row, or one that does not read as T, is reported and left out; a second
// row with an id already taken is reported and kept out of the id map (it stays
// in All()).
//
//     class GoodsConfig final : public ScriptableConfigGroup<GoodsData, GoodsConfig> {};
//     const GoodsData* row = GoodsConfig::Instance().GetConfigByID(3);
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IConfig.h"
#include "core/SingletonCore.h"
#include "core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

template <class T, class R>
class ScriptableConfigGroup {
    using Core = gearfront_singleton::SingletonCore<R, gearfront_singleton::Holding::Owned>;

public:
    virtual ~ScriptableConfigGroup() = default;

    // The loaded table; an empty one (with a warning, once) when the asset is missing.
    static R& Instance() {
        bool madeEmpty = false;
        R& table = *Core::GetOrMake([&madeEmpty] {
            std::unique_ptr<R> loaded = Load();
            if (!loaded) {
                engine::Log::Warning("No instance of " + FileName() + " found, using default values");
                loaded = std::make_unique<R>();
                madeEmpty = true;
            }
            return loaded;
        });
        auto& group = static_cast<ScriptableConfigGroup&>(table);
        if (madeEmpty) group.OnCreate();
        group.BuildIdMap();
        return table;
    }

    // Both the table type's short name: the asset is tables/<name>.json.
    static std::string FileName() { return TypeShortName<R>(); }
    static std::string ResourcePath() { return TypeShortName<R>(); }

    // The row with that id, or nullptr (no log).
    const T* GetConfigByID(int id) const {
        auto it = idToConfig_.find(id);
        return it == idToConfig_.end() ? nullptr : &configs_[it->second];
    }
    bool TryGetConfigByID(int id, const T*& row) const {
        row = GetConfigByID(id);
        return row != nullptr;
    }
    bool HasConfigByID(int id) const { return idToConfig_.count(id) != 0; }

    // Rows in authored order, rows left out of the id map included.
    const std::vector<T>& All() const { return configs_; }

    // The largest row id; 0 when the table is empty or no id is above 0.
    int GetIDMax() const {
        int best = 0;
        for (const T& row : configs_) best = std::max(best, row.ID());
        return best;
    }

    // Drops the loaded table so the next Instance() loads it again (tests only).
    static void ClearCache() { Core::Reset(); }

protected:
    ScriptableConfigGroup() = default;
    virtual void OnCreate() {}
    virtual void OnInit() {}
    // Table-level members of an object-form asset, for tables that have any.
    virtual void OnLoad(const nlohmann::ordered_json& /*asset*/) {}
    // Once, after the asset's rows were read (a table checks and mends its rows here).
    virtual void OnRowsLoaded() {}

    std::vector<T> configs_;

private:
    static std::unique_ptr<R> Load() {
        auto asset = engine::Resources::LoadTable(ResourcePath());
        if (!asset) return nullptr;
        const nlohmann::ordered_json* rows = nullptr;
        if (asset->is_array()) {
            rows = &*asset;
        } else if (asset->is_object() && asset->contains("_configs") && (*asset)["_configs"].is_array()) {
            rows = &(*asset)["_configs"];
        } else {
            engine::Log::Error("ScriptableConfigGroup [" + FileName() + "] is not a table of rows.");
            return nullptr;
        }
        auto table = std::make_unique<R>();
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const auto& item = (*rows)[i];
            if (item.is_null()) {
                static_cast<ScriptableConfigGroup&>(*table).missingRows_.push_back(i);
                continue;
            }
            try {
                static_cast<ScriptableConfigGroup&>(*table).configs_.push_back(ReadRow(item));
            } catch (const std::exception& e) {
                engine::Log::Error("ScriptableConfigGroup [" + FileName() + "]'s " + std::to_string(i) +
                                   " item is broken: " + e.what());
            }
        }
        if (asset->is_object()) {
            try {
                static_cast<ScriptableConfigGroup&>(*table).OnLoad(*asset);
            } catch (const std::exception& e) {
                engine::Log::Error("ScriptableConfigGroup [" + FileName() + "] has broken members: " + e.what());
            }
        }
        static_cast<ScriptableConfigGroup&>(*table).OnRowsLoaded();
        return table;
    }

    // Rows may define from_json for either JSON flavour.
    static T ReadRow(const nlohmann::ordered_json& item) {
        if constexpr (requires { item.template get<T>(); })
            return item.template get<T>();
        else
            return nlohmann::json(item).template get<T>();
    }

    // Works only while the map is empty, so a table without usable rows walks (and
    // reports its missing rows) again on every access.
    void BuildIdMap() {
        if (!idToConfig_.empty()) return;
        for (std::size_t i : missingRows_)
            engine::Log::Error("ScriptableConfigGroup [" + FileName() + "]'s " + std::to_string(i) + " item is null.");
        for (std::size_t i = 0; i < configs_.size(); ++i) {
            const int id = configs_[i].ID();
            if (idToConfig_.count(id) != 0) {
                engine::Log::Error(TypeFullName<T>() + " config with same ID: " + std::to_string(id));
                continue;
            }
            idToConfig_.emplace(id, i);
        }
    }

    std::unordered_map<int, std::size_t> idToConfig_;
    std::vector<std::size_t> missingRows_;  // authored indexes of null rows
};
