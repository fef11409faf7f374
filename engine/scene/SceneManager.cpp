/*
 * Keeps scene builders by name and swaps the active scene for a freshly built one. Load requests
 * only fill a single pending slot, which ProcessPendingLoad later empties to run the switch;
 * LoadSceneNow switches directly when no component callback is running. Both paths end in
 * SwitchTo, which announces the outgoing scene, builds the new one asleep and then wakes its
 * roots.
 */
#include "engine/scene/SceneManager.h"

#include <map>
#include <optional>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

namespace {
struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
};
struct ManagerState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::optional<Pending> pending;
    Event<const std::string&> loaded;
    Event<const std::string&> unloading;
};
ManagerState& M() {
    return EngineContext::State<ManagerState>();
}

void SwitchTo(const std::string& name) {
    auto it = M().builders.find(name);
    if (it == M().builders.end()) return;
    SceneManager::Builder builder = it->second;  // the builder may re-register scenes
    if (Scene* outgoing = SceneGraph::ActiveScene(); outgoing && outgoing->isLoaded())
        M().unloading.Invoke(outgoing->name());
    Scene* scene = SceneGraph::ResetActiveScene(name);
    try {
        if (builder) builder();
    } catch (const std::exception& e) {
        // What the builder made before it threw stays in the scene and is woken like a complete
        // build.
        Log::Exception(std::string("[Scene] building scene ") + name + " failed: " + e.what());
    }
    // Must precede the activation below, since a scene counts as live only once it is loaded.
    SceneGraph::MarkLoaded(scene);
    Time::ResetLevelTime();
    // Held as handles because waking one root can run code that destroys another one further down
    // the list.
    std::vector<Handle<GameObject>> roots;
    for (GameObject* r : scene->GetRootGameObjects()) roots.emplace_back(r);
    for (auto& h : roots)
        if (GameObject* r = h.get()) SceneGraph::ActivateTree(r);
    M().loaded.Invoke(name);
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) { M().builders[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return M().builders.find(name) != M().builders.end(); }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[Scene] unknown scene: " + std::string(name));
        return;
    }
    if (M().pending && M().pending->op && !M().pending->op->done_) {
        Log::Warning("[Scene] load of " + M().pending->name + " replaced by " + std::string(name));
        // The replaced operation will not get its switch any more, so it is marked done for
        // callers that poll isDone.
        M().pending->op->done_ = true;
    }
    M().pending = Pending{std::string(name), nullptr};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    if (!HasScene(name)) {
        Log::Error("[Scene] unknown scene: " + std::string(name));
        op->done_ = true;
        return op;
    }
    if (M().pending && M().pending->op && !M().pending->op->done_) {
        Log::Warning("[Scene] load of " + M().pending->name + " replaced by " + std::string(name));
        M().pending->op->done_ = true;
    }
    M().pending = Pending{std::string(name), op};
    return op;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[Scene] unknown scene: " + std::string(name));
        return false;
    }
    // Switching here could destroy objects whose callback is still on the stack, so the load is
    // queued instead. False then means "not yet", not that the name was refused.
    if (SceneGraph::InCallback()) {
        Log::Warning("[Scene] immediate load requested inside a callback; loading at the end of the frame: " +
                     std::string(name));
        LoadScene(name);
        return false;
    }
    SwitchTo(std::string(name));
    return true;
}

void SceneManager::ProcessPendingLoad() {
    auto& m = M();
    if (!m.pending) return;
    if (auto op = m.pending->op) {
        if (op->progress_ < 0.9f) {
            // Two calls fill the bar: 0 becomes 0.45, then the next call reaches 0.9 and goes
            // straight on to the switch if activation is allowed.
            op->progress_ = op->progress_ + 0.45f >= 0.9f ? 0.9f : op->progress_ + 0.45f;
            if (op->progress_ < 0.9f) return;
        }
        if (!op->allowSceneActivation) return;
    }
    // Emptied before the switch, so that a load requested by the builder, a waking object or a
    // loaded handler lands in a free slot and waits for a later call.
    Pending p = std::move(*m.pending);
    m.pending.reset();
    SwitchTo(p.name);
    if (p.op) {
        p.op->progress_ = 1.0f;
        p.op->done_ = true;
        p.op->completed.Invoke();
    }
}

std::string SceneManager::ActiveSceneName() { return SceneGraph::ActiveScene()->name(); }
Scene* SceneManager::ActiveScene() { return SceneGraph::ActiveScene(); }
Scene* SceneManager::DontDestroyOnLoadScene() { return SceneGraph::DdolScene(); }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    if (root != object)
        Log::Warning("[Scene] DontDestroyOnLoad works on root objects only; keeping its root " + root->name(),
                     object->path());
    Scene* s = SceneGraph::RootSceneOf(root);
    if (s == SceneGraph::DdolScene()) return;
    if (s == SceneGraph::TemplateStore() || !s) {
        Log::Error("[Scene] DontDestroyOnLoad on a template", root->path());
        return;
    }
    // Read before the move. A root taken from a scene still being built has not been woken, and
    // SwitchTo will not find it among the new scene's roots any more, so Refresh has to bring its
    // active state in line.
    const bool wasLoaded = s->isLoaded();
    auto owned = SceneGraph::Detach(root);
    SceneGraph::AttachRoot(std::move(owned), SceneGraph::DdolScene());
    if (!wasLoaded) SceneGraph::Refresh(root);
}

Event<const std::string&>& SceneManager::sceneLoaded() { return M().loaded; }
Event<const std::string&>& SceneManager::sceneUnloading() { return M().unloading; }

void SceneManager::UnloadAll() {
    M().pending.reset();
    SceneGraph::UnloadAll();
}

void SceneManager::ClearRegistry() { M().builders.clear(); }

}  // namespace engine
