/*
 * Builds object trees from builders registered by path. Instantiate runs the builder in a
 * temporary scene, moves the resulting roots to their destination and only then wakes them. Load
 * instead builds into the template store and hands out a shared handle to that sleeping prototype,
 * building again only when the handle no longer resolves.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
struct TemplateState {
    std::map<std::string, Templates::Builder, std::less<>> builders;
    std::map<std::string, Handle<GameObject>, std::less<>> prototypes;
};
TemplateState& T() {
    return EngineContext::State<TemplateState>();
}

// Runs a builder in a scene that never wakes; returns the root (others are moved along).
GameObject* Build(std::string_view path, Scene& staging, const Templates::Builder& builder) {
    // Redirects GameObject::Create into the given scene while the builder runs. The pop sits after
    // the catch, so a builder that throws a std::exception still leaves the stack balanced.
    SceneGraph::PushStaging(&staging);
    GameObject* root = nullptr;
    try {
        root = builder ? builder() : nullptr;
    } catch (const std::exception& e) {
        Log::Exception("[Templates] building " + std::string(path) + " failed: " + e.what());
        root = nullptr;
    }
    SceneGraph::PopStaging();
    return root;
}
}  // namespace

void Templates::Register(std::string path, Builder builder) {
    // The cached prototype came from the old builder; dropping it makes the next Load build anew.
    // This has to happen before path is moved from below.
    T().prototypes.erase(path);
    T().builders[std::move(path)] = std::move(builder);
}
void Templates::RegisterIfMissing(std::string path, Builder builder) {
    if (!Has(path)) Register(std::move(path), std::move(builder));
}
bool Templates::Has(std::string_view path) { return T().builders.find(path) != T().builders.end(); }
void Templates::Unregister(std::string_view path) {
    if (auto it = T().builders.find(path); it != T().builders.end()) T().builders.erase(it);
    if (auto it = T().prototypes.find(path); it != T().prototypes.end()) T().prototypes.erase(it);
}
void Templates::Clear() {
    T().builders.clear();
    T().prototypes.clear();
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent, bool worldPositionStays) {
    auto it = T().builders.find(path);
    if (it == T().builders.end()) {
        Log::Error("[Templates] no template at " + std::string(path));
        return nullptr;
    }
    // Copied because the builder may register or unregister templates, which could destroy the
    // stored function while it runs.
    Builder builder = it->second;
    Scene staging("", false);
    GameObject* root = Build(path, staging, builder);
    Scene* target = SceneGraph::CreationScene();
    std::vector<Handle<GameObject>> placed;
    for (GameObject* r : staging.GetRootGameObjects()) {
        auto owned = SceneGraph::Detach(r);
        if (r == root && parent && !parent->IsDestroyed()) {
            // Still a root here, so local values equal world values. With worldPositionStays, a
            // root at (1,0,0) put under an unrotated, unscaled parent at (5,0,0) stays at world
            // (1,0,0), which makes its local position (-4,0,0). Scale is not restored.
            Vector3 wp = r->transform()->localPosition();
            Quaternion wr = r->transform()->localRotation();
            SceneGraph::AttachChild(std::move(owned), parent);
            if (worldPositionStays) {
                r->transform()->SetPosition(wp);
                r->transform()->SetRotation(wr);
            }
        } else {
            if (r != root) Log::Warning("[Templates] " + std::string(path) + " built an extra root: " + r->name());
            SceneGraph::AttachRoot(std::move(owned), target);
        }
        placed.emplace_back(r);
    }
    if (!root) {
        Log::Error("[Templates] template " + std::string(path) + " built nothing");
        return nullptr;
    }
    // Waking waits until every root is placed, and goes through handles since one root's callbacks
    // may destroy another.
    for (auto& h : placed)
        if (GameObject* o = h.get()) SceneGraph::ActivateTree(o);
    return Handle<GameObject>(root).get();
}

Handle<GameObject> Templates::Load(std::string_view path) {
    if (auto p = T().prototypes.find(path); p != T().prototypes.end() && p->second.get()) return p->second;
    auto it = T().builders.find(path);
    if (it == T().builders.end()) {
        Log::Error("[Templates] no template at " + std::string(path));
        return {};
    }
    Builder builder = it->second;
    GameObject* root = Build(path, *SceneGraph::TemplateStore(), builder);
    Handle<GameObject> h(root);
    // After a failed build this stores an empty handle, which the check at the top rejects, so the
    // next Load tries again.
    T().prototypes[std::string(path)] = h;
    return h;
}

// With prefix "Dialogs/", full name "Shop.Buy" and short name "Buy", this tries "Dialogs/Shop.Buy"
// first, then "Dialogs/Buy".
std::string Templates::Resolve(std::string_view prefix, std::string_view fullName, std::string_view shortName) {
    std::string a = std::string(prefix) + std::string(fullName);
    if (Has(a)) return a;
    std::string b = std::string(prefix) + std::string(shortName);
    if (Has(b)) return b;
    return {};
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [k, v] : T().builders) out.push_back(k);
    return out;
}

}  // namespace engine
