#pragma once
// The persistent template "BasicComponent": one object holding what must outlive
// every scene load — the JobManager (so delayed calls survive a load), the
// PoolManager with the pools of the pool list asset ("PoolListConfig"), and
// whatever other subsystems add with AddPart.
//
// The boot scene instantiates it once per process; the copy is kept across scene
// loads. Pool templates named by the pool list must be registered before the
// template is instantiated (a missing one is reported and its pool left out).
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

class BasicComponentTemplate {
public:
    static constexpr const char* Path = "BasicComponent";
    // Builds more of the template's root object (components of other subsystems).
    using Part = std::function<void(engine::GameObject& root)>;

    // Registers (or re-registers) the builder under "BasicComponent".
    static void Register();
    // Adds a part to every later build, after the ones before it. A part of the
    // same name replaces the earlier one.
    static void AddPart(const std::string& name, Part part);
    static void ClearParts();

    // Instantiates the template at the world origin and keeps it across scene
    // loads; null (with an error) when the template is not registered.
    static engine::GameObject* Instantiate();
};
