#pragma once
// A named node of the scene tree: tag, layer, active flag, parent and ordered
// children, a Transform (always its first component) and components.
//
// Ownership: a scene owns its root objects, an object owns its children and
// components. Everything else keeps Handle<T>; raw pointers returned here are
// valid for the current call only.
//
// Wake order: parent first, depth first, components in attach order, each
// Awake directly followed by that component's OnEnable. SetActive is
// synchronous; AddComponent on an active object runs Awake and OnEnable inside
// the call, on an inactive one Awake waits for the first activation.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates a root of the scene under construction (the active scene, or the
    // scene / template being built), or a child of `parent`. Active by default.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // Same, with a Transform subclass (e.g. a rect transform) as its transform.
    template <class TTransform>
    static GameObject* CreateWith(std::string name, GameObject* parent = nullptr);

    // `transform` must be a Transform (or subclass).
    static GameObject* CreateWithTransform(std::string name, GameObject* parent, std::unique_ptr<Component> transform);

    // Finds active objects in loaded scenes (creation order).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    // The owning scene; null for templates never placed in a scene.
    Scene* scene() const;
    // "Root/Child/Leaf".
    std::string path() const;

    // ---- hierarchy ----
    GameObject* parent() const { return parent_; }
    // worldPositionStays=true keeps the world placement, false the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Makes `child` a child of this object at `index` (clamped).
    void InsertChild(GameObject* child, int index, bool worldPositionStays = false);
    // Relative path "a/b" among descendants (inactive included), or null.
    GameObject* FindChild(std::string_view relativePath) const;
    bool IsChildOf(const GameObject* ancestor) const;  // true for itself

    // ---- components ----
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> T* GetOrAddComponent();
    template <class T> std::vector<T*> GetComponents() const;
    // Calls f(T*) for every live T on this object in order, building no list
    // (for walks that run every frame). Components added meanwhile are seen too.
    template <class T, class F> void ForEachComponent(F&& f) const;
    // Self first, then depth-first descendants; active ones unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Component of the first child, whether active or not.
    template <class T> T* GetComponentInFirstChild() const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Attaches an already constructed component (used by AddComponent and clones).
    Component* AttachComponent(std::unique_ptr<Component> component);

private:
    friend class SceneGraph;
    friend class Scene;
    friend class Cloner;
    GameObject(std::string name);
    template <class T, class U>
    static void CollectInChildren(const GameObject* o, bool includeInactive, std::vector<U*>& out, bool firstOnly);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Scene* rootScene_ = nullptr;  // set on roots only
    Transform* transform_ = nullptr;
    int callbackDepth_ = 0;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- finding components in loaded scenes (creation order; destroy-pending never found) ----
namespace detail {
// Every live component of loaded scenes (and kept objects), in creation order.
std::vector<Component*> LoadedComponents(bool includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : detail::LoadedComponents(includeInactive))
        if (T* t = detail::CachedCast<T>(c)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : detail::LoadedComponents(includeInactive))
        if (T* t = detail::CachedCast<T>(c)) out.push_back(t);
    return out;
}

// ---- template bodies ----
template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, GameObject* parent) {
    return CreateWithTransform(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (T* t = detail::CachedCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    return out;
}

template <class T, class F>
void GameObject::ForEachComponent(F&& f) const {
    // By index: f may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsDestroyed())
            if (T* t = detail::CachedCast<T>(c)) f(t);
    }
}

template <class T, class U>
void GameObject::CollectInChildren(const GameObject* o, bool includeInactive, std::vector<U*>& out, bool firstOnly) {
    if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy_)) return;
    for (const auto& c : o->components_)
        if (!c->IsDestroyed())
            if (T* t = detail::CachedCast<T>(c.get())) {
                out.push_back(t);
                if (firstOnly) return;
            }
    for (const auto& ch : o->children_) {
        CollectInChildren<T>(ch.get(), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInFirstChild() const {
    return children_.empty() ? nullptr : children_.front()->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return owner_ ? owner_->GetComponentInChildren<T>(inc) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return owner_ ? owner_->GetComponentsInChildren<T>(inc) : std::vector<T*>{};
}

template <class T>
    requires std::is_class_v<T>
T* Object::Instantiate(const T* component, GameObject* parent, bool worldPositionStays) {
    if (!component || !component->gameObject()) return nullptr;
    const GameObject* src = component->gameObject();
    GameObject* clone = Instantiate(src, parent, worldPositionStays);
    if (!clone) return nullptr;
    // Same attach position in the clone.
    const auto& sc = src->components();
    for (size_t i = 0; i < sc.size() && i < clone->components().size(); ++i)
        if (sc[i].get() == component) return dynamic_cast<T*>(clone->components()[i].get());
    return clone->GetComponent<T>();
}

}  // namespace engine
