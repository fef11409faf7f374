#pragma once
// Base of everything placed in a scene (GameObject, Component). Owns the control
// block its handles share; offers Instantiate / Destroy.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class Component;

class Object {
public:
    Object();
    // A copy is a new object with a new identity.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique, increasing in creation order.
    uint64_t instanceId() const { return id_; }
    // True once Destroy was requested (or the object is gone).
    bool IsDestroyed() const { return ctl_->pending || !ctl_->object; }

    // Deferred destroy: handles read null at once; OnDisable runs now, OnDestroy
    // (children first) and freeing at the end of the frame. Twice = no-op.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroy after `seconds` of scaled time.
    static void Destroy(GameObject* object, float seconds);
    // OnDestroy and free at once; deferred (with a log line) while the object's
    // own callbacks are on the stack.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);

    // Clones a (usually inactive) object tree. The clone keeps the source's
    // active flag; an active clone under an active parent wakes inside the call.
    // Handles into the cloned subtree are remapped to the clone.
    // parent == nullptr: root of the active scene. worldPositionStays=false keeps
    // the source's local placement under the new parent.
    static GameObject* Instantiate(const GameObject* source, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation,
                                   GameObject* parent = nullptr);
    // Builds a registered template (Templates::Register) by path.
    static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);
    // Clones the component's object; returns the clone's matching component.
    template <class T>
        requires std::is_class_v<T>
    static T* Instantiate(const T* component, GameObject* parent = nullptr, bool worldPositionStays = false);

protected:
    detail::ControlPtr ctl_;

private:
    friend detail::ControlPtr detail::ControlOf(const Object*);
    friend class SceneGraph;
    friend class Cloner;
    uint64_t id_;
};

}  // namespace engine
