// Deferred and immediate destruction of objects and components.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneGraphState.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::G;

// Marks the whole subtree in one go, before any callback runs, so no OnDisable can still reach a
// doomed child through a handle.
void SceneGraph::MarkPending(GameObject* o) {
    o->ctl_->pending = true;
    for (auto& c : o->components_) c->ctl_->pending = true;
    for (auto& ch : o->children_) MarkPending(ch.get());
}

void SceneGraph::Destroy(GameObject* o) {
    if (!o || o->IsDestroyed()) return;
    const bool wasActive = o->activeInHierarchy_;
    MarkPending(o);
    // Only the top object is queued, since freeing it takes the subtree along. The entry is the
    // control block, which shows later whether the object still exists.
    G().destroyQueue.push_back(o->ctl_);
    if (wasActive) DeactivateTree(o);
}

void SceneGraph::Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    if (c->owner_ && c == c->owner_->transform_) {
        Log::Error("[Scene] a Transform cannot be destroyed on its own; destroy the object", c->owner_->path());
        return;
    }
    c->ctl_->pending = true;
    G().destroyQueue.push_back(c->ctl_);
    HierarchyChanged();
    if (c->enabledCalled_) {
        // Cleared before the call, so a nested disable or destroy can't run OnDisable a second
        // time.
        c->enabledCalled_ = false;
        Call(c, [](Component* x) { x->OnDisable(); });
    }
    // Checked after OnDisable, so a routine started in that callback is stopped too.
    if (c->RunningRoutineCount() > 0) detail::RoutineScheduler::Instance().StopOwner(c);
}

void SceneGraph::DestroyAfter(GameObject* o, double scaledSeconds) {
    if (!o || o->IsDestroyed()) return;
    if (scaledSeconds <= 0) {
        Destroy(o);
        return;
    }
    G().timedDestroys.push_back({o->ctl_, Time::timeAsDouble() + scaledSeconds});
}

void SceneGraph::RunTimedDestroys() {
    auto& list = G().timedDestroys;
    if (list.empty()) return;
    // With a due time of 2.0, a clock at 1.9999995 already counts as reached.
    const double now = Time::timeAsDouble() + 1e-6;  // float sums land a hair short
    std::vector<detail::ControlPtr> due;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const detail::TimedDestroy& t) {
                                  // Drops entries whose object was freed or destroyed by another
                                  // route in the meantime.
                                  if (!t.target->object || t.target->pending) return true;
                                  if (t.due <= now) {
                                      due.push_back(t.target);
                                      return true;
                                  }
                                  return false;
                              }),
               list.end());
    // Runs after the list is settled, because Destroy calls OnDisable, which may add timed
    // destroys. One due object may also destroy another.
    for (auto& c : due)
        if (c->object) Destroy(static_cast<GameObject*>(c->object));
}

void SceneGraph::CallOnDestroy(GameObject* o) {
    const detail::ControlPtr self = o->ctl_;
    // Control blocks and not handles, since the children are usually destroy-pending here and
    // their handles would read null.
    std::vector<detail::ControlPtr> kids;
    for (auto& ch : o->children_) kids.push_back(ch->ctl_);
    for (auto& k : kids)
        if (k->object) CallOnDestroy(static_cast<GameObject*>(k->object));
    if (!self->object) return;
    SceneEvents::objectDestroying().Invoke(o);
    for (size_t i = 0; i < o->components_.size() && self->object; ++i) {
        Component* c = o->components_[i].get();
        // A component that never ran Awake gets no OnDestroy. The flag is set before the call so
        // that it runs once at most.
        if (c->awoken_ && !c->destroyCalled_) {
            c->destroyCalled_ = true;
            Call(c, [](Component* x) { x->OnDestroy(); });
        }
    }
}

void SceneGraph::Free(GameObject* o) {
    // The object leaves its parent's or scene's list before its destructor runs. If it is in
    // neither, Detach returns null and nothing is freed.
    std::unique_ptr<GameObject> owned = Detach(o);
    owned.reset();  // children, then components
}

void SceneGraph::FinishComponent(Component* c) {
    if (c->awoken_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        Call(c, [](Component* x) { x->OnDestroy(); });
    }
    GameObject* o = c->owner_;
    if (!o || !c->ctl_->object) return;
    auto& v = o->components_;
    auto it = std::find_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; });
    if (it != v.end()) {
        // Moved out first, so the component's destructor runs when the list no longer holds its
        // slot.
        std::unique_ptr<Component> owned = std::move(*it);
        v.erase(it);
    }
}

void SceneGraph::ProcessDestroys() {
    auto& g = G();
    for (int guard = 0; guard < 64 && !g.destroyQueue.empty(); ++guard) {
        std::vector<detail::ControlPtr> q;
        // Destroys requested by the callbacks land in the emptied queue and are handled in the
        // next round of this same call. The limit of 64 rounds ends a chain that keeps feeding
        // itself.
        q.swap(g.destroyQueue);
        for (auto& ctl : q) {
            Object* obj = ctl->object;
            // Already freed, for example along with an ancestor queued earlier.
            if (!obj) continue;
            if (auto* o = dynamic_cast<GameObject*>(obj)) {
                CallOnDestroy(o);
                if (ctl->object) Free(o);
            } else if (auto* c = dynamic_cast<Component*>(obj)) {
                FinishComponent(c);
            }
        }
    }
    if (!g.destroyQueue.empty()) Log::Error("[Scene] destroys kept queueing more destroys; the rest run next frame");
}

int SceneGraph::PendingDestroyCount() { return static_cast<int>(G().destroyQueue.size()); }

namespace {
// Looks at the whole stack of running callbacks, not just the innermost. While a callback of
// Root/A/B runs, this is true for B, A and Root, but false for a sibling Root/A/C.
bool CallbackWithin(const GameObject* o) {
    for (const GameObject* s : G().callbackStack)
        if (s && s->IsChildOf(o)) return true;
    return false;
}
}  // namespace

void SceneGraph::DestroyImmediate(GameObject* o) {
    // Tests for a freed object and not for a pending one, so an object already waiting in the
    // queue can be freed now.
    if (!o || !o->ctl_->object) return;
    if (CallbackWithin(o)) {
        Log::Warning("[Scene] DestroyImmediate inside the object's own callback; destroying at the end of the frame",
                     o->path());
        Destroy(o);
        return;
    }
    // A pending object was marked and deactivated by the earlier Destroy, so only OnDestroy and
    // the freeing remain.
    if (!o->IsDestroyed()) {
        const bool wasActive = o->activeInHierarchy_;
        MarkPending(o);
        if (wasActive) DeactivateTree(o);
    }
    const detail::ControlPtr ctl = o->ctl_;
    if (ctl->object) CallOnDestroy(o);
    if (ctl->object) Free(o);
}

void SceneGraph::DestroyImmediate(Component* c) {
    if (!c || !c->ctl_->object) return;
    if (c->owner_ && c == c->owner_->transform_) {
        Log::Error("[Scene] a Transform cannot be destroyed on its own; destroy the object", c->owner_->path());
        return;
    }
    if (c->owner_ && CallbackWithin(c->owner_)) {
        Log::Warning("[Scene] DestroyImmediate inside the object's own callback; destroying at the end of the frame",
                     c->owner_->path());
        Destroy(c);
        return;
    }
    // Destroy also queues the control block. Once FinishComponent has freed the component,
    // ProcessDestroys finds that entry empty and skips it.
    if (!c->IsDestroyed()) Destroy(c);
    FinishComponent(c);
}

void SceneGraph::DestroySceneNow(Scene* scene) {
    if (!scene) return;
    // OnDestroy callbacks may create new roots, so the scene is emptied in rounds. Roots left
    // after the sixteenth are freed without going through the queue.
    for (int guard = 0; guard < 16 && !scene->roots_.empty(); ++guard) {
        // Handles, because the OnDisable of one root may destroy a later one, which then reads
        // null and is skipped.
        std::vector<Handle<GameObject>> roots;
        for (auto& r : scene->roots_) roots.emplace_back(r.get());
        for (auto& h : roots)
            if (auto* o = h.get()) Destroy(o);
        // Pending (already destroyed) roots are queued too; run the queue now.
        ProcessDestroys();
        // Roots that were destroy-pending before (not in `roots`) are freed by the queue;
        // anything left is force-freed.
        if (guard == 15) scene->roots_.clear();
    }
}

void SceneGraph::UnloadAll() {
    auto& g = G();
    // With no staging scene left, CreationScene falls back to the active scene for objects that
    // callbacks create during the unload.
    g.staging.clear();
    DestroySceneNow(g.active.get());
    DestroySceneNow(g.ddol.get());
    DestroySceneNow(g.templates.get());
    ProcessDestroys();
    // The fresh active scene counts as loaded, so objects created in it wake at once; the new
    // template store doesn't, so its objects stay asleep.
    g.active = std::make_unique<Scene>("", true);
    g.ddol = std::make_unique<Scene>("DontDestroyOnLoad", true);
    g.templates = std::make_unique<Scene>("", false);
    g.startQueue.clear();
    g.destroyQueue.clear();
    g.timedDestroys.clear();
    CompactRegistry();
}

}  // namespace engine
