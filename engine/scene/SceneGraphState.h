#pragma once
// Internal state shared by the scene graph's source files.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::detail {

struct TimedDestroy {
    ControlPtr target;
    double due;
};

struct GraphState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("", true);
    std::unique_ptr<Scene> ddol = std::make_unique<Scene>("DontDestroyOnLoad", true);
    std::unique_ptr<Scene> templates = std::make_unique<Scene>("", false);
    std::vector<Scene*> staging;
    std::vector<Component*> registry;
    size_t registryHoles = 0;
    // The components whose class has Update, FixedUpdate, LateUpdate (index 0, 1,
    // 2), in registry order; holes are null until the registry is compacted.
    std::vector<Component*> callbackLists[3];
    std::vector<Handle<Component>> startQueue;
    std::vector<ControlPtr> destroyQueue;
    std::vector<TimedDestroy> timedDestroys;
    std::vector<GameObject*> callbackStack;
};

// Never destroyed: objects freed by other files' static destructors still find it.
inline GraphState& G() {
    static GraphState* s = new GraphState();
    return *s;
}

}  // namespace engine::detail
