/*
 * Moves objects between child lists and scene roots, wakes and deactivates subtrees, and runs the
 * per-frame passes over the registered components. Refresh compares the state an object should
 * have with its stored flag and starts the matching walk. Waking queues a component for Start, and
 * the update passes leave it out until RunStarts has made that call. Component callbacks can
 * change the tree while it is being walked, so the walks use indexes, handles or control blocks
 * and check again after a call.
 */
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneGraphState.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/SceneDriver.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::G;

namespace {

// Puts o at `index` of a root or child list; an index out of range appends it.
void InsertAt(std::vector<std::unique_ptr<GameObject>>& list, std::unique_ptr<GameObject> o, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        list.push_back(std::move(o));
    else
        list.insert(list.begin() + index, std::move(o));
}

}  // namespace

Event<GameObject*>& SceneEvents::objectDeactivating() {
    static Event<GameObject*> e;
    return e;
}
Event<GameObject*>& SceneEvents::objectDestroying() {
    static Event<GameObject*> e;
    return e;
}

// ---- scenes ----
Scene* SceneGraph::ActiveScene() { return G().active.get(); }
Scene* SceneGraph::DdolScene() { return G().ddol.get(); }
Scene* SceneGraph::TemplateStore() { return G().templates.get(); }

Scene* SceneGraph::ResetActiveScene(std::string name) {
    // The old scene is still the active one while its objects run their last callbacks. The new
    // one starts unloaded, so nothing built in it wakes yet.
    DestroySceneNow(G().active.get());
    G().active = std::make_unique<Scene>(std::move(name), false);
    return G().active.get();
}

// Sets the flag only. Objects already in the scene wake when Refresh or ActivateTree next reaches
// them.
void SceneGraph::MarkLoaded(Scene* scene) { scene->loaded_ = true; }

// The innermost scene being built receives new objects, so builds can nest.
Scene* SceneGraph::CreationScene() { return G().staging.empty() ? G().active.get() : G().staging.back(); }
void SceneGraph::PushStaging(Scene* scene) { G().staging.push_back(scene); }
void SceneGraph::PopStaging() {
    if (!G().staging.empty()) G().staging.pop_back();
}

// A staged scene or the template store isn't live, whatever its loaded flag says.
bool SceneGraph::IsLive(const Scene* scene) {
    return scene && scene->loaded_ && (scene == G().active.get() || scene == G().ddol.get());
}

// Only roots carry rootScene_, so this climbs to the top first. The result is null for a null
// object or a tree placed in no scene.
Scene* SceneGraph::RootSceneOf(const GameObject* o) {
    while (o && o->parent_) o = o->parent_;
    return o ? o->rootScene_ : nullptr;
}

namespace {
// Starts at 1 and only goes up, so a stored 0 never matches it.
uint64_t g_hierarchyVersion = 1;
}
uint64_t SceneGraph::HierarchyVersion() { return g_hierarchyVersion; }
void SceneGraph::HierarchyChanged() { ++g_hierarchyVersion; }

// ---- containers ----
std::vector<std::unique_ptr<GameObject>>& SceneGraph::ContainerOf(GameObject* o) {
    if (o->parent_) return o->parent_->children_;
    // Needs a root that has a scene; Detach tests for that before it calls here.
    return o->rootScene_->roots_;
}

// Hands ownership to the caller: dropping the result frees the whole subtree. The active flag
// stays as it was, so after attaching the object elsewhere its state has to be refreshed.
std::unique_ptr<GameObject> SceneGraph::Detach(GameObject* o) {
    if (!o->parent_ && !o->rootScene_) return nullptr;
    auto& c = ContainerOf(o);
    auto it = std::find_if(c.begin(), c.end(), [o](const auto& p) { return p.get() == o; });
    if (it == c.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    c.erase(it);
    o->parent_ = nullptr;
    o->rootScene_ = nullptr;
    // The cached world placement was derived from the old parent.
    if (o->transform()) o->transform()->InvalidateWorld();
    return out;
}

GameObject* SceneGraph::AttachRoot(std::unique_ptr<GameObject> o, Scene* scene, int index) {
    // Taken first, because moving o into the list leaves it empty.
    GameObject* p = o.get();
    p->parent_ = nullptr;
    p->rootScene_ = scene;
    if (p->transform()) p->transform()->InvalidateWorld();
    InsertAt(scene->roots_, std::move(o), index);
    return p;
}

GameObject* SceneGraph::AttachChild(std::unique_ptr<GameObject> o, GameObject* parent, int index) {
    GameObject* p = o.get();
    p->parent_ = parent;
    p->rootScene_ = nullptr;
    if (p->transform()) p->transform()->InvalidateWorld();
    InsertAt(parent->children_, std::move(o), index);
    return p;
}

// ---- lifecycle ----
bool SceneGraph::ComputeActive(const GameObject* o) {
    if (!o->activeSelf_ || o->IsDestroyed()) return false;
    // Trusts the parent's stored flag, so a parent has to be updated before its children. An
    // object with activeSelf_ true under an inactive parent gives false.
    if (o->parent_) return o->parent_->activeInHierarchy_;
    return o->rootScene_ && o->rootScene_->loaded_;
}

void SceneGraph::Refresh(GameObject* o) {
    const bool should = ComputeActive(o);
    if (should && !o->activeInHierarchy_)
        ActivateTree(o);
    else if (!should && o->activeInHierarchy_)
        DeactivateTree(o);
}

void SceneGraph::ActivateTree(GameObject* o) {
    if (o->activeInHierarchy_ || !ComputeActive(o)) return;
    // Set before any callback, since ComputeActive for the children reads it, and so that a nested
    // activation of this object returns at once.
    o->activeInHierarchy_ = true;
    const Handle<GameObject> self(o);
    // By index, since Awake may attach components and reallocate the list. Those are reached here
    // too, and WakeComponent leaves out the calls they already had.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->IsDestroyed()) continue;
        WakeComponent(c);
        if (!self.get() || !o->activeInHierarchy_) return;  // deactivated or destroyed in a callback
    }
    // A snapshot, because waking one child may add, move or destroy its siblings.
    std::vector<Handle<GameObject>> kids;
    kids.reserve(o->children_.size());
    for (auto& ch : o->children_) kids.emplace_back(ch.get());
    for (auto& k : kids) {
        GameObject* ch = k.get();
        // A child that a callback moved to another parent is no longer this walk's business.
        if (ch && ch->parent_ == o) ActivateTree(ch);
        if (!self.get() || !o->activeInHierarchy_) return;
    }
}

void SceneGraph::WakeComponent(Component* c) {
    GameObject* o = c->owner_;
    if (!c->awoken_) {
        // Set before the call, so Awake runs once even if it causes another activation.
        c->awoken_ = true;
        Call(c, [](Component* x) { x->Awake(); });
        // If Awake deactivated the object, OnEnable waits for the next activation, which skips
        // Awake.
        if (c->IsDestroyed() || !o->activeInHierarchy_) return;
    }
    // A disabled component still gets Awake above. enabledCalled_ means that OnEnable was called
    // without its OnDisable yet, which keeps the two in pairs.
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        // Queued before OnEnable runs, so components added inside that callback start after this
        // one.
        QueueStart(c);
        Call(c, [](Component* x) { x->OnEnable(); });
    }
}

void SceneGraph::QueueStart(Component* c) {
    // Start runs once in a component's life, and switching it off and on before that must not
    // queue it twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    G().startQueue.emplace_back(c);
}

void SceneGraph::SetComponentEnabled(Component* c, bool value) {
    if (c->enabled_ == value) return;
    c->enabled_ = value;
    // The new value is kept even when no callback may run now; WakeComponent reads it on the next
    // activation.
    if (c->IsDestroyed() || !c->owner_ || !c->owner_->activeInHierarchy_ || !c->awoken_) return;
    if (value && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        QueueStart(c);
        Call(c, [](Component* x) { x->OnEnable(); });
    } else if (!value && c->enabledCalled_) {
        c->enabledCalled_ = false;
        Call(c, [](Component* x) { x->OnDisable(); });
    }
}

void SceneGraph::RaiseDeactivating(GameObject* o) {
    // An inactive object has no active descendants to announce, so its whole branch is skipped.
    if (!o->activeInHierarchy_) return;
    SceneEvents::objectDeactivating().Invoke(o);
    for (auto& ch : o->children_) RaiseDeactivating(ch.get());
}

void SceneGraph::DeactivateTree(GameObject* o) {
    if (!o->activeInHierarchy_) return;
    const Handle<GameObject> self(o);
    // Drag cancel and body removal see the whole subtree before any OnDisable.
    if (!SceneEvents::objectDeactivating().Empty()) RaiseDeactivating(o);
    if (!o->ctl_->object) return;
    DeactivateRecursive(o);
}

void SceneGraph::DeactivateRecursive(GameObject* o) {
    if (!o->activeInHierarchy_) return;
    // Cleared first, so the callbacks below see an inactive object and a nested deactivation
    // returns at once.
    o->activeInHierarchy_ = false;
    // The control block and not a handle, because Destroy marks the tree pending before it comes
    // here and a handle would read null.
    const detail::ControlPtr self = o->ctl_;
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Call(c, [](Component* x) { x->OnDisable(); });
            if (!self->object) return;
        }
        // Outside the enabled check, so routines of a disabled component stop as well.
        if (c->RunningRoutineCount() > 0) detail::RoutineScheduler::Instance().StopOwner(c);
    }
    std::vector<Handle<GameObject>> kids;
    kids.reserve(o->children_.size());
    for (auto& ch : o->children_) {
        Handle<GameObject> h;
        h.SetControl(ch->ctl_);  // pending children too
        kids.push_back(std::move(h));
    }
    for (auto& k : kids) {
        auto* ch = static_cast<GameObject*>(k.control()->object);
        if (ch && ch->parent_ == o) DeactivateRecursive(ch);
        if (!self->object) return;
    }
}

// ---- registry ----
namespace {
// The position is the list number used by the passes: 0 is Update, 1 FixedUpdate, 2 LateUpdate.
// Reordering this array means changing those numbers too.
constexpr unsigned kListCallbacks[3] = {Component::kUpdate, Component::kFixedUpdate, Component::kLateUpdate};
}

void SceneGraph::Register(Component* c) {
    // Remembering the position lets Unregister clear the slot without a search.
    c->registryIndex_ = G().registry.size();
    G().registry.push_back(c);
    // Transforms have no per-frame callbacks.
    const unsigned callbacks = c == static_cast<Component*>(c->owner_->transform()) ? 0u : c->FrameCallbacks();
    for (int k = 0; k < 3; ++k)
        if (callbacks & kListCallbacks[k]) {
            c->callbackIndex_[k] = G().callbackLists[k].size();
            G().callbackLists[k].push_back(c);
        }
}

void SceneGraph::Unregister(Component* c) {
    auto& r = G().registry;
    if (c->registryIndex_ < r.size() && r[c->registryIndex_] == c) {
        // Leaves a hole instead of erasing, so the stored positions of other components and any
        // loop over the list stay valid. With the index then set to SIZE_MAX, a second call
        // changes nothing.
        r[c->registryIndex_] = nullptr;
        ++G().registryHoles;
    }
    c->registryIndex_ = SIZE_MAX;
    for (int k = 0; k < 3; ++k) {
        auto& list = G().callbackLists[k];
        if (c->callbackIndex_[k] < list.size() && list[c->callbackIndex_[k]] == c) list[c->callbackIndex_[k]] = nullptr;
        c->callbackIndex_[k] = SIZE_MAX;
    }
}

void SceneGraph::CompactRegistry() {
    auto& g = G();
    // Works only once a quarter of the registry is holes: 10 holes among 40 entries are enough, 10
    // among 41 are not. It shifts entries, so it must not run while a pass is walking these lists.
    if (g.registryHoles == 0 || g.registryHoles * 4 < g.registry.size()) return;
    size_t w = 0;
    for (size_t i = 0; i < g.registry.size(); ++i)
        if (Component* c = g.registry[i]) {
            // The write position never passes the read position, so creation order is kept and no
            // live entry is overwritten before it is read.
            c->registryIndex_ = w;
            g.registry[w++] = c;
        }
    g.registry.resize(w);
    g.registryHoles = 0;
    for (int k = 0; k < 3; ++k) {
        auto& list = g.callbackLists[k];
        size_t n = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (Component* c = list[i]) {
                c->callbackIndex_[k] = n;
                list[n++] = c;
            }
        list.resize(n);
    }
}

size_t SceneGraph::RegistrySize() { return G().registry.size() - G().registryHoles; }

std::vector<Component*> SceneGraph::LoadedComponents(bool includeInactive) {
    std::vector<Component*> out;
    for (Component* c : G().registry) {
        if (!c || c->IsDestroyed() || !c->owner_) continue;
        // With inactive objects included, the root's scene must be checked to leave out templates
        // and scenes being built. An active object already implies a loaded scene.
        if (includeInactive ? IsLive(RootSceneOf(c->owner_)) : c->owner_->activeInHierarchy_) out.push_back(c);
    }
    return out;
}

namespace detail {
std::vector<Component*> LoadedComponents(bool includeInactive) { return SceneGraph::LoadedComponents(includeInactive); }
}  // namespace detail

// ---- frame passes ----
void SceneGraph::RunStarts() {
    auto& g = G();
    for (int guard = 0; guard < 64 && !g.startQueue.empty(); ++guard) {
        std::vector<Handle<Component>> q;
        // Components woken by a Start call queue into the emptied list and start in a later round
        // of this call. After 64 rounds the rest wait for the next one.
        q.swap(g.startQueue);
        for (auto& h : q) {
            Component* c = h.get();
            if (!c) continue;
            // Cleared before the checks, so a component that was disabled before its first Start
            // can be queued again when it is enabled.
            c->startQueued_ = false;
            if (c->started_ || !c->enabled_ || !c->enabledCalled_ || !c->owner_->activeInHierarchy_) continue;
            c->started_ = true;
            Call(c, [](Component* x) { x->Start(); });
        }
    }
}

namespace {
// The enabled, active components of one callback list (registered before the pass began).
template <class F>
void ForEachUpdatable(int list, F&& f) {
    auto& r = G().callbackLists[list];
    const size_t n = r.size();
    // By index, since a callback may register components and reallocate the list; a component
    // freed during the pass leaves a null slot.
    for (size_t i = 0; i < n; ++i) {
        Component* c = r[i];
        if (c && c->enabled() && !c->IsDestroyed() && c->gameObject()->activeInHierarchy()) f(c);
    }
}
}  // namespace

void SceneGraph::RunFixedUpdate() {
    ForEachUpdatable(1, [](Component* c) {
        // A component woken after the last RunStarts is already in the list but has not had its
        // Start yet.
        if (c->started_) Call(c, [](Component* x) { x->FixedUpdate(); });
    });
}
void SceneGraph::RunUpdate() {
    ForEachUpdatable(0, [](Component* c) {
        if (c->started_) Call(c, [](Component* x) { x->Update(); });
    });
}
void SceneGraph::RunLateUpdate() {
    ForEachUpdatable(2, [](Component* c) {
        if (c->started_) Call(c, [](Component* x) { x->LateUpdate(); });
    });
}

namespace {
// Unlike the update passes, this doesn't look at the enabled flag, so disabled components on
// active objects hear about pause, focus and quit too.
template <class F>
void ForEachAwakeActive(F&& f) {
    auto& r = G().registry;
    const size_t n = r.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = r[i];
        if (c && !c->IsDestroyed() && c->gameObject()->activeInHierarchy()) f(c);
    }
}
}  // namespace

void SceneGraph::BroadcastPause(bool paused) {
    ForEachAwakeActive([paused](Component* c) { Call(c, [paused](Component* x) { x->OnApplicationPause(paused); }); });
}
void SceneGraph::BroadcastFocus(bool focused) {
    ForEachAwakeActive([focused](Component* c) { Call(c, [focused](Component* x) { x->OnApplicationFocus(focused); }); });
}
void SceneGraph::BroadcastQuit() {
    ForEachAwakeActive([](Component* c) { Call(c, [](Component* x) { x->OnApplicationQuit(); }); });
}

// ---- callbacks ----
SceneGraph::CallbackScope::CallbackScope(GameObject* o) { G().callbackStack.push_back(o); }
// Also runs when an exception leaves the scope, so no stale entry stays behind to make
// DestroyImmediate defer later calls.
SceneGraph::CallbackScope::~CallbackScope() { G().callbackStack.pop_back(); }
bool SceneGraph::InCallback() { return !G().callbackStack.empty(); }

void SceneGraph::LogCallbackException(Component* c, const char* what) {
    std::string ctx = c->owner_ ? c->owner_->path() : std::string();
    Log::Exception(std::string("[Scene] ") + c->GetTypeInfo().fullName + ": " + what, ctx);
}

// ---------------------------------------------------------------- the frame loop's scene side

namespace {

// Lets the frame loop drive the graph through the SceneDriver interface. It holds no state;
// loading and unloading go through SceneManager, the rest straight to SceneGraph.
class GraphDriver final : public SceneDriver {
public:
    void LoadFirstScene(const std::string& name) override { SceneManager::LoadSceneNow(name); }
    void RunStarts() override { SceneGraph::RunStarts(); }
    void RunFixedUpdate() override { SceneGraph::RunFixedUpdate(); }
    void RunUpdate() override { SceneGraph::RunUpdate(); }
    void RunTimedDestroys() override { SceneGraph::RunTimedDestroys(); }
    void RunLateUpdate() override { SceneGraph::RunLateUpdate(); }
    void ProcessDestroys() override { SceneGraph::ProcessDestroys(); }
    void ProcessPendingLoad() override { SceneManager::ProcessPendingLoad(); }
    void CompactRegistry() override { SceneGraph::CompactRegistry(); }
    void BroadcastPause(bool paused) override { SceneGraph::BroadcastPause(paused); }
    void BroadcastFocus(bool focused) override { SceneGraph::BroadcastFocus(focused); }
    void BroadcastQuit() override { SceneGraph::BroadcastQuit(); }
    size_t RegistrySize() override { return SceneGraph::RegistrySize(); }
    void UnloadAll() override { SceneManager::UnloadAll(); }
};

// Defined above the flag whose initialiser registers it, because statics in one file are
// initialised in order. Its static storage keeps the registered pointer valid while the program
// runs.
GraphDriver g_driver;
// At start-up: a program that has scenes links this file (every object lives in the graph).
[[maybe_unused]] const bool g_driverInstalled = (Application::SetSceneDriver(&g_driver), true);

}  // namespace

}  // namespace engine
