#pragma once
// Scene-component singleton: the scene normally holds one component of T; the
// first access finds it (or creates a temporary one) and every later access
// returns it until it is destroyed with its scene. After the quit notice no
// instance is given any more.
//
//     class JobManager final : public MonoSingleton<JobManager> {
//         GF_COMPONENT(JobManager, "JobManager")
//     protected:
//         void HandleAwake() override { MonoSingleton::HandleAwake(); ... }
//     };
//
// HandleAwake runs exactly once per component, whichever comes first: the
// component's own Awake (when it becomes the instance) or Instance() adopting it.
// A type that overrides Awake or OnApplicationQuit must call the base's.
#include <string>

#include "core/SingletonCore.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

template <class T>
class MonoSingleton : public engine::Component {
    using Core = gearfront_singleton::SingletonCore<T, gearfront_singleton::Holding::Scene>;

public:
    // True once the quit notice reached a component of T.
    static inline bool IsQuiting = false;

    static T* Instance() {
        if (T* ready = Core::Peek()) return ready;
        if (IsQuiting) {
            engine::Log::Warning("Trying to get monosigleton when application is quitting");
            return nullptr;
        }
        T* adopted = Core::GetOrMake([]() -> T* {
            if (T* found = engine::FindObjectOfType<T>()) return found;
            const std::string name = engine::TypeOf<T>().fullName;
            engine::Log::Warning("No instance of " + name + ", a temporary one is created.");
            engine::GameObject* holder = engine::GameObject::Create("Temp Instance of " + name);
            // Its Awake runs inside AddComponent, adopts it and runs HandleAwake.
            T* made = holder ? holder->AddComponent<T>() : nullptr;
            if (!made) engine::Log::Error("Problem during the creation of " + name);
            return made;
        });
        if (adopted) static_cast<MonoSingleton&>(*adopted).RunHandleAwake();
        return adopted;
    }

    // Whether an instance is set; never creates one.
    static bool IsInited() { return Core::Peek() != nullptr; }

    // A new run after a full shutdown (tests): forget the instance and the quit state.
    static void ResetForNewRun() {
        Core::Reset();
        IsQuiting = false;
    }

protected:
    virtual void HandleAwake() {}
    virtual void HandleApplicationQuit() {}

    // An extra copy stays alive and is simply not the instance.
    void Awake() override {
        if (Core::Claim(static_cast<T*>(this))) RunHandleAwake();
    }

    void OnApplicationQuit() override {
        HandleApplicationQuit();
        Core::Reset();
        IsQuiting = true;
    }

private:
    void RunHandleAwake() {
        if (awakeHandled_) return;
        awakeHandled_ = true;
        HandleAwake();
    }

    bool awakeHandled_ = false;
};
