/*
 * Builds scene objects and keeps the object tree consistent as they are renamed in place, moved,
 * reordered and searched. Ownership runs downwards through unique_ptr, from a scene or parent to
 * its children and from an object to its components, while raw pointers lead back up. Changes of
 * place go through SceneGraph, which detaches and attaches the owning pointer, and changes that
 * can affect the active state end in Refresh or ActivateTree.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components in reverse attach order (the transform last).
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
    transform_ = nullptr;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWithTransform(std::string name, GameObject* parent, std::unique_ptr<Component> transform) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* o = owned.get();
    // A parent whose control block no longer points at an object counts as none, and the new
    // object becomes a root.
    if (parent && !parent->ctl_->object) parent = nullptr;
    if (parent)
        SceneGraph::AttachChild(std::move(owned), parent);
    else
        SceneGraph::AttachRoot(std::move(owned), SceneGraph::CreationScene());
    // A null or foreign component is replaced by a plain Transform, which makes the static_cast
    // below valid.
    if (!dynamic_cast<Transform*>(transform.get())) transform = std::make_unique<Transform>();
    o->transform_ = static_cast<Transform*>(transform.get());
    // Keeps AttachComponent from waking the transform on its own; ActivateTree does the waking
    // once the object is complete.
    o->activeInHierarchy_ = false;
    o->AttachComponent(std::move(transform));
    SceneGraph::ActivateTree(o);
    return o;
}

// Takes ownership and returns a raw pointer for convenience. The owner is set before registering
// and waking, so callbacks can already reach their object.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    SceneGraph::Register(c);
    if (IsDestroyed()) {
        // A component added to a destroyed object is marked as pending too and is not woken here.
        c->ctl_->pending = true;
        return c;
    }
    if (activeInHierarchy_) SceneGraph::WakeComponent(c);
    return c;
}

// Looks only at transforms, so an object with many components is not tested once for each of them.
// The first match wins.
GameObject* GameObject::Find(std::string_view name) {
    for (Component* c : detail::LoadedComponents(false))
        if (auto* t = dynamic_cast<Transform*>(c); t && t->gameObject()->name() == name) return t->gameObject();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Component* c : detail::LoadedComponents(false))
        if (auto* t = dynamic_cast<Transform*>(c); t && t->gameObject()->CompareTag(tag)) return t->gameObject();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Component* c : detail::LoadedComponents(false))
        if (auto* t = dynamic_cast<Transform*>(c); t && t->gameObject()->CompareTag(tag)) out.push_back(t->gameObject());
    return out;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= 32) {
        Log::Error("[Scene] layer out of range: " + std::to_string(layer), path());
        return;
    }
    layer_ = layer;
}

// A layer outside 0 to 31 changes nothing but logs one error for every object in the subtree.
void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // A destroyed object still records the flag but triggers no callbacks.
    if (IsDestroyed()) return;
    SceneGraph::Refresh(this);
}

Scene* GameObject::scene() const {
    Scene* s = SceneGraph::RootSceneOf(this);
    // Objects kept in the template store report no scene.
    return s == SceneGraph::TemplateStore() ? nullptr : s;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // A null parent is "no change" only for an object that is already a scene root; one that is
    // attached nowhere goes on.
    if (parent == parent_ && (parent || rootScene_)) return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("[Scene] cannot parent an object under its own descendant", path());
        return;
    }
    Vector3 wp{};
    Quaternion wr{};
    Vector3 ws{};
    if (worldPositionStays && transform_) {
        // World values depend on the old parent chain, so they are read before detaching.
        wp = transform_->position();
        wr = transform_->rotation();
        ws = transform_->lossyScale();
    }
    Scene* scene = SceneGraph::RootSceneOf(this);
    std::unique_ptr<GameObject> owned = SceneGraph::Detach(this);
    if (!owned) return;
    SceneGraph::HierarchyChanged();
    // The detached object is owned only by this local pointer until one of the two branches hands
    // it over.
    if (parent)
        SceneGraph::AttachChild(std::move(owned), parent);
    else
        SceneGraph::AttachRoot(std::move(owned), scene && scene != SceneGraph::TemplateStore() ? scene
                                                                                               : SceneGraph::CreationScene());
    if (worldPositionStays && transform_) {
        transform_->SetPosition(wp);
        transform_->SetRotation(wr);
        const Vector3 ps = parent ? parent->transform()->lossyScale() : Vector3::one();
        // Local scale is world scale over parent scale: 6 under a parent of 2 gives 3. A zero
        // parent scale keeps the world value instead of dividing by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    // The new parent may be inactive where the old one was active, or the reverse.
    if (!IsDestroyed()) SceneGraph::Refresh(this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("[Scene] child index out of range: " + std::to_string(index), path());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    if (!parent_ && !rootScene_) return 0;
    auto& c = SceneGraph::ContainerOf(const_cast<GameObject*>(this));
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ && !rootScene_) return;
    auto& c = SceneGraph::ContainerOf(this);
    const int cur = GetSiblingIndex();
    // Out-of-range indices go to the nearest end: with four siblings, -5 becomes 0 and 99 becomes
    // 3.
    index = std::clamp(index, 0, static_cast<int>(c.size()) - 1);
    if (index == cur) return;
    // Moving the pointer out first leaves a null slot, so erase removes the slot without
    // destroying the object. The index counts places after removal: moving A to 2 in A B C D gives
    // B C A D.
    std::unique_ptr<GameObject> me = std::move(c[static_cast<size_t>(cur)]);
    c.erase(c.begin() + cur);
    c.insert(c.begin() + index, std::move(me));
}

void GameObject::InsertChild(GameObject* child, int index, bool worldPositionStays) {
    if (!child || child == this) return;
    child->SetParent(this, worldPositionStays);
    // SetParent can refuse, for instance when child is an ancestor of this object, and then its
    // order must not change.
    if (child->parent_ == this) child->SetSiblingIndex(index);
}

// Walks one name per level: "Arm/Hand" looks for Arm here, then Hand below it. Only the first
// living match on a level is followed, so a second Arm is not tried. An empty path gives null.
GameObject* GameObject::FindChild(std::string_view relativePath) const {
    const GameObject* cur = this;
    while (!relativePath.empty() && cur) {
        const size_t slash = relativePath.find('/');
        const std::string_view part = relativePath.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->IsDestroyed() && ch->name_ == part) {
                next = ch.get();
                break;
            }
        cur = next;
        relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

// True for the object itself; a null ancestor gives false, as the walk ends before comparing it.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

}  // namespace engine
