#pragma once
// Templates registered by resource path ("BasicComponent", "Dialogs/Gearfront.WinDialog").
// A builder creates an object tree with GameObject::Create and returns its root;
// while it runs nothing wakes. Instantiate places the result and wakes it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class GameObject;

class Templates {
public:
    using Builder = std::function<GameObject*()>;
    static void Register(std::string path, Builder builder);
    // Registers only when the path has no builder yet (a second start keeps the first).
    static void RegisterIfMissing(std::string path, Builder builder);
    static bool Has(std::string_view path);
    static void Unregister(std::string_view path);
    static void Clear();

    // Builds the template and places it under `parent` (null: active scene root).
    // Unknown path: logs an error, returns null.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);
    // The shared, never-woken prototype of a template (built once); clone it with
    // Object::Instantiate. Null for an unknown path.
    static Handle<GameObject> Load(std::string_view path);
    // First registered of prefix+fullName, prefix+shortName ("Dialogs/"); empty if none.
    static std::string Resolve(std::string_view prefix, std::string_view fullName, std::string_view shortName);
    static std::vector<std::string> Paths();
};

}  // namespace engine
