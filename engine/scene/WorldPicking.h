#pragma once
// The world side of pointer input: the handler that finds the world object under
// a screen point when no UI element takes it. Physics registers its colliders'
// hit test here (physics/WorldPointer); the UI event system (ui/Pointers) asks it.
#include <functional>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class WorldPicking {
public:
    // Returns the world object under a screen point (origin bottom-left), or null.
    using Handler = std::function<GameObject*(Vector2 screenPoint)>;
    static void SetHandler(Handler handler);
    static bool HasHandler();
    // The handler's answer; null without a handler.
    static GameObject* Pick(Vector2 screenPoint);
};

}  // namespace engine
