// Cloning object trees (Object::Instantiate) with handle remapping.
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
using CloneMap = std::unordered_map<const detail::ObjectControl*, detail::ControlPtr>;
// Set only while Cloner::Build runs. RemapForClone reads it, so a handle resolved outside that
// window, or on another thread, is left as it is.
thread_local CloneMap* t_cloneMap = nullptr;

// Creates the control blocks of the whole tree before any object is built. A handle met early in
// the copy can then be pointed at an object or component that is built later.
void Reserve(const GameObject* src, CloneMap& map) {
    map[detail::ControlOf(src).get()] = std::make_shared<detail::ObjectControl>();
    for (auto& c : src->components()) map[detail::ControlOf(c.get()).get()] = std::make_shared<detail::ObjectControl>();
    for (auto& ch : src->children())
        if (!ch->IsDestroyed()) Reserve(ch.get(), map);
}

// Remembers which clone came from which source, so that OnCloned can run after the complete tree
// exists.
struct ClonePair {
    const Component* source;
    Component* clone;
};
}  // namespace

namespace detail {
bool CloneInProgress() { return t_cloneMap != nullptr; }
ControlPtr RemapForClone(const ControlPtr& ctl) {
    // A handle to something outside the cloned tree has no map entry and keeps its original
    // target.
    if (!t_cloneMap || !ctl) return ctl;
    auto it = t_cloneMap->find(ctl.get());
    return it == t_cloneMap->end() ? ctl : it->second;
}
}  // namespace detail

// Builds the clone of `src` (not yet placed anywhere, nothing woken).
class Cloner {
public:
    // Writes the flag directly, without SceneGraph::Refresh, so the source object's components get
    // no enable or disable callbacks.
    static void SetActiveFlag(const GameObject* g, bool v) { const_cast<GameObject*>(g)->activeSelf_ = v; }
    static std::unique_ptr<GameObject> Build(const GameObject* src, CloneMap& map, std::vector<ClonePair>& pairs) {
        std::unique_ptr<GameObject> o(new GameObject(src->name_));
        // at() relies on Reserve having visited the same children; both walks skip the destroyed
        // ones.
        o->ctl_ = map.at(detail::ControlOf(src).get());
        o->ctl_->object = o.get();
        o->tag_ = src->tag_;
        o->layer_ = src->layer_;
        o->activeSelf_ = src->activeSelf_;
        for (auto& sc : src->components_) {
            if (sc->IsDestroyed()) continue;
            std::unique_ptr<Component> cc = sc->CloneComponent();
            // The transform may not be skipped like other components, because Instantiate reads
            // o->transform() right after the build.
            if (!cc && sc.get() == src->transform_) cc = std::make_unique<Transform>(*src->transform_);
            if (!cc) {
                Log::Warning("[Scene] component not cloned: " + sc->GetTypeInfo().fullName, src->path());
                continue;
            }
            cc->ctl_ = map.at(detail::ControlOf(sc.get()).get());
            cc->ctl_->object = cc.get();
            cc->owner_ = o.get();
            Component* raw = cc.get();
            if (sc.get() == src->transform_) o->transform_ = static_cast<Transform*>(raw);
            o->components_.push_back(std::move(cc));
            SceneGraph::Register(raw);
            pairs.push_back({sc.get(), raw});
        }
        for (auto& ch : src->children_) {
            if (ch->IsDestroyed()) continue;
            auto child = Build(ch.get(), map, pairs);
            SceneGraph::AttachChild(std::move(child), o.get());
        }
        return o;
    }
};

GameObject* Object::Instantiate(const GameObject* source, GameObject* parent, bool worldPositionStays) {
    if (!source || source->IsDestroyed()) {
        Log::Error("[Scene] Instantiate: the source object is null or destroyed");
        return nullptr;
    }
    if (parent && parent->IsDestroyed()) parent = nullptr;
    CloneMap map;
    Reserve(source, map);
    std::vector<ClonePair> pairs;
    std::unique_ptr<GameObject> clone;
    // The map is a local, so the pointer to it has to be cleared on the throwing path as well as
    // the normal one.
    t_cloneMap = &map;
    try {
        clone = Cloner::Build(source, map, pairs);
    } catch (...) {
        t_cloneMap = nullptr;
        throw;
    }
    t_cloneMap = nullptr;
    // Unused reserved blocks (skipped components) read as null.
    GameObject* o = clone.get();
    // Without a parent the clone takes the source's world position and rotation whatever
    // worldPositionStays says. With a parent and false, it keeps its copied local values.
    const Vector3 wp = source->transform()->position();
    const Quaternion wr = source->transform()->rotation();
    if (parent)
        SceneGraph::AttachChild(std::move(clone), parent);
    else
        SceneGraph::AttachRoot(std::move(clone), SceneGraph::CreationScene());
    if (!parent || worldPositionStays) {
        o->transform()->SetPosition(wp);
        o->transform()->SetRotation(wr);
    }
    // Every OnCloned runs before the tree is activated, so components can repair their copied
    // state first.
    for (auto& p : pairs) p.clone->OnCloned(*p.source);
    SceneGraph::ActivateTree(o);
    return o;
}

GameObject* Object::Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, GameObject* parent) {
    GameObject* o = nullptr;
    // Passing a bad source on lets the other overload log the error and return null.
    if (!source || source->IsDestroyed()) return Instantiate(source, parent, false);
    // Place before waking: clone inactive, move, then restore the flag.
    const bool active = source->activeSelf();
    Cloner::SetActiveFlag(source, false);
    o = Instantiate(source, parent, false);
    Cloner::SetActiveFlag(source, active);
    if (!o) return nullptr;
    o->transform()->SetPosition(position);
    o->transform()->SetRotation(rotation);
    // Turns the clone on and refreshes it at its final place. For an inactive source the flags
    // already match and this does nothing.
    o->SetActive(active);
    return o;
}

}  // namespace engine
