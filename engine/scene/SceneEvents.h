#pragma once
// Notices other facilities hook into (pointer drags, physics bodies, tweens).
#include "engine/scene/Event.h"

namespace engine {

class GameObject;

class SceneEvents {
public:
    // Raised for each object of a subtree that leaves the active hierarchy
    // (SetActive(false), Destroy), parent first, before any OnDisable of the
    // subtree runs. Drag cancel and body removal listen here.
    static Event<GameObject*>& objectDeactivating();
    // Raised for each object right before its OnDestroy calls (children first).
    static Event<GameObject*>& objectDestroying();
};

}  // namespace engine
