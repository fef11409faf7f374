#pragma once
// Behaviour attached to a GameObject. Lifecycle (see GameObject.h for order):
// Awake once at first activation (even when disabled), OnEnable/OnDisable on
// each change of active-in-hierarchy AND enabled, Start once before the first
// Update, Update/FixedUpdate/LateUpdate while enabled, OnDestroy at the end of
// the frame it was destroyed in, OnApplicationPause/Focus/Quit on active objects.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineOwner.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object, public RoutineOwner {
public:
    Component() = default;
    Component(const Component& other);  // copies `enabled`; identity and lifecycle are fresh
    ~Component() override;

    virtual const TypeInfo& GetTypeInfo() const;
    virtual std::unique_ptr<Component> CloneComponent() const;
    // Called on the clone after a whole tree was cloned (handles already remapped).
    virtual void OnCloned(const Component& /*source*/) {}

    // Which per-frame callbacks the component's class declares (GF_COMPONENT
    // answers for its type; all three when unknown).
    static constexpr unsigned kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4;
    static constexpr unsigned kAllFrameCallbacks = kUpdate | kFixedUpdate | kLateUpdate;
    virtual unsigned FrameCallbacks() const { return kAllFrameCallbacks; }

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // ---- routines and delayed calls (end when the object leaves the active hierarchy) ----
    // Runs the routine to its first wait, then returns its handle. On an inactive
    // object: logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    // The object's path.
    std::string RoutineContext() const override;

    // Calls fn after `seconds` of scaled time; cancel by name.
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Routine steps run as callbacks of this component's object.
    void ResumeRoutine(std::coroutine_handle<> step) override;

private:
    friend class SceneGraph;
    friend class GameObject;
    friend class Cloner;
    GameObject* owner_ = nullptr;
    size_t registryIndex_ = SIZE_MAX;
    size_t callbackIndex_[3] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};  // in the Update, FixedUpdate, LateUpdate lists
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyCalled_ = false;
};

namespace detail {
template <class T>
std::unique_ptr<Component> CloneAs(const T& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(source);
    } else if constexpr (std::is_default_constructible_v<T>) {
        Log::Warning(std::string("[Scene] component is not copyable, cloned as new: ") + T::StaticType().fullName);
        return std::make_unique<T>();
    } else {
        Log::Error(std::string("[Scene] component cannot be cloned: ") + T::StaticType().fullName);
        return nullptr;
    }
}
}  // namespace detail

}  // namespace engine
