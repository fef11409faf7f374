/*
 * Builds one ObjectRecycler per configured id and routes each request to it by that id. InitPool
 * fills two maps under the same ids, one for the pools and one for the root transforms their
 * copies live under. An id without a pool yields null on creation and is ignored on freeing. A
 * hand-out with a duration also starts a routine that gives the copy back later.
 */
#include "core/PoolManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Templates.h"

std::vector<ObjectPoolInfo> PoolListConfig::ToPoolInfos() const {
    std::vector<ObjectPoolInfo> infos;
    infos.reserve(Pools.size());
    for (const PoolListEntry& e : Pools) {
        ObjectPoolInfo info;
        info.ID = e.ID;
        info.InitialCapacity = e.InitialCapacity;
        // An empty or unknown template name leaves Template null; the entry stays in the list, and
        // InitPool warns about such an entry and skips it.
        if (!e.Template.empty() && engine::Templates::Has(e.Template)) info.Template = engine::Templates::Load(e.Template);
        infos.push_back(std::move(info));
    }
    return infos;
}

void from_json(const nlohmann::ordered_json& j, PoolListEntry& entry) {
    // The fallbacks apply when a key is absent; a value of the wrong type still throws.
    entry.ID = j.value("ID", std::string());
    entry.Template = j.value("Template", std::string());
    entry.InitialCapacity = j.value("InitialCapacity", 0);
}

void from_json(const nlohmann::ordered_json& j, PoolListConfig& config) {
    // Cleared first, so that reading JSON without "Pools" into a used config leaves it empty
    // instead of keeping old entries.
    config.Pools.clear();
    if (j.contains("Pools")) config.Pools = j.at("Pools").get<std::vector<PoolListEntry>>();
}

// Takes over only the definitions, so the new instance builds its own pools and roots in
// HandleAwake.
PoolManager::PoolManager(const PoolManager& other) : MonoSingleton<PoolManager>(other), _poolInfos(other._poolInfos) {}

void PoolManager::HandleAwake() {
    MonoSingleton::HandleAwake();
    InitPool();
}

// Timed frees still waiting are cancelled too, so their copies stay handed out until something
// else frees them.
void PoolManager::OnDisable() { StopAllRoutines(); }

void PoolManager::InitPool() {
    for (const ObjectPoolInfo& info : _poolInfos) {
        const engine::GameObject* source = info.Template.get();
        if (source == nullptr) {
            engine::Log::Warning("pool info prefab :" + info.ID + " is null!");
            continue;
        }
        // Checked before the root is created, so an ignored definition leaves no empty object in
        // the scene.
        if (_pools.count(info.ID) != 0) {
            // The first definition of an id wins; the rest of the list is still built.
            engine::Log::Error("pool id " + info.ID + " is defined twice, the second definition is ignored");
            continue;
        }
        engine::GameObject* root = engine::GameObject::Create(info.ID);
        root->SetParent(gameObject(), true);
        _pools.emplace(info.ID, std::make_unique<ObjectRecycler>(source, info.InitialCapacity, root));
        _idToParentTransform.emplace(info.ID, engine::Handle<engine::Transform>(root->transform()));
    }
}

ObjectRecycler* PoolManager::GetPool(std::string_view id) const {
    auto it = _pools.find(id);
    return it == _pools.end() ? nullptr : it->second.get();
}

engine::GameObject* PoolManager::CreateObject(std::string_view id) {
    ObjectRecycler* pool = GetPool(id);
    return pool ? pool->GetNextFree(false) : nullptr;
}

engine::GameObject* PoolManager::CreateObject(std::string_view id, float duration) {
    engine::GameObject* copy = CreateObject(id);
    if (copy == nullptr) return nullptr;
    RecyclableObject* r = copy->GetComponent<RecyclableObject>();
    // The component is there because MakeCopy adds it to every copy. The serial is read after the
    // hand-out it belongs to, and the id is copied into a string because the routine can outlive
    // the caller's view.
    StartRoutine(TimedFree(std::string(id), engine::Handle<RecyclableObject>(r), r->HandOutSerial(), duration));
    return copy;
}

engine::Routine PoolManager::TimedFree(std::string id, engine::Handle<RecyclableObject> copy, uint64_t serial,
                                       float duration) {
    co_await engine::WaitForSeconds{duration};
    // Only the hand-out this free was armed for: a copy freed by hand in between
    // (and perhaps handed out to someone else) is left alone.
    RecyclableObject* r = copy.get();
    // The three tests cover a copy that was destroyed, one that is already free and one handed out
    // again under another serial.
    if (r == nullptr || r->IsAvailabe() || r->HandOutSerial() != serial) co_return;
    FreeObject(id, r->gameObject());
}

void PoolManager::FreeObject(std::string_view id, engine::GameObject* sceneObject) {
    // The copy keeps its current parent here; PoolAbstractObject::Free moves it under the pool
    // root before calling this.
    if (ObjectRecycler* pool = GetPool(id)) pool->FreeObject(sceneObject);
}

void PoolManager::FreeAllOfID(std::string_view id) {
    if (ObjectRecycler* pool = GetPool(id)) pool->FreeAllObjects();
}

void PoolManager::FreeAll() {
    for (auto& [id, pool] : _pools) pool->FreeAllObjects();
}

engine::Transform* PoolManager::GetRootTransform(std::string_view id) const {
    auto it = _idToParentTransform.find(id);
    // Null means either an unknown id or a root that has since been destroyed.
    return it == _idToParentTransform.end() ? nullptr : it->second.get();
}
