#pragma once
// The scene's object pools, one per string id, built from the authored pool
// definitions when the singleton is set up. The game keeps it on the persistent
// "BasicComponent" object with the definitions of the pool list asset
// ("PoolListConfig": id, template path, initial capacity).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MonoSingleton.h"
#include "core/ObjectRecycler.h"
#include "core/ScriptableSingleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

// One pool definition.
struct ObjectPoolInfo {
    std::string ID;
    engine::Handle<engine::GameObject> Template;
    int InitialCapacity = 0;
};

// One row of the pool list asset: the template is named by its registered path.
struct PoolListEntry {
    std::string ID;
    std::string Template;
    int InitialCapacity = 0;
};

// The pool list asset (resources/tables/PoolListConfig.json).
class PoolListConfig final : public ScriptableSingleton<PoolListConfig> {
public:
    std::vector<PoolListEntry> Pools;

    // Definitions with each template path resolved to its registered template; a
    // path that names no template leaves the definition's Template null.
    std::vector<ObjectPoolInfo> ToPoolInfos() const;
};
void from_json(const nlohmann::ordered_json& j, PoolListEntry& entry);
void from_json(const nlohmann::ordered_json& j, PoolListConfig& config);

class PoolManager final : public MonoSingleton<PoolManager> {
    GF_COMPONENT(PoolManager, "PoolManager")

public:
    PoolManager() = default;
    // A clone carries the authored definitions only; it builds its own pools.
    PoolManager(const PoolManager& other);

    const std::vector<ObjectPoolInfo>& PoolInfos() const { return _poolInfos; }
    // Authoring: the definitions, set before the component wakes.
    void SetPoolInfos(std::vector<ObjectPoolInfo> infos) { _poolInfos = std::move(infos); }

    // Builds every pool from the definitions (once, when the singleton is set up).
    void InitPool();
    // A free copy of the pool, made active; null for an unknown id.
    engine::GameObject* CreateObject(std::string_view id);
    // The same; the copy goes back to the pool after `duration` seconds of scaled
    // time, unless by then it was freed (and perhaps handed out again) already.
    engine::GameObject* CreateObject(std::string_view id, float duration);
    void FreeObject(std::string_view id, engine::GameObject* sceneObject);
    void FreeAllOfID(std::string_view id);
    void FreeAll();
    engine::Transform* GetRootTransform(std::string_view id) const;
    ObjectRecycler* GetPool(std::string_view id) const;

protected:
    void HandleAwake() override;
    // Pending timed frees stop with the component; their copies stay handed out.
    void OnDisable() override;

private:
    engine::Routine TimedFree(std::string id, engine::Handle<RecyclableObject> copy, uint64_t serial,
                              float duration);

    std::vector<ObjectPoolInfo> _poolInfos;
    std::map<std::string, std::unique_ptr<ObjectRecycler>, std::less<>> _pools;
    std::map<std::string, engine::Handle<engine::Transform>, std::less<>> _idToParentTransform;
};
