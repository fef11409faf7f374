#pragma once
// World pointer input: pointers no UI element takes go to the world collider
// under them. The UI event system (ui/Pointers) asks us through the world
// handler; the object found then receives the usual pointer handlers
// (IPointerDownHandler, IBeginDragHandler, IDragHandler, IEndDragHandler,
// IPointerUpHandler, IPointerClickHandler) from the event system, which also
// ends a drag with cancelled = true when the dragged object is deactivated or
// destroyed.
//
// Hit test: the screen point goes through the main camera (screen -> world at
// z 0); among the enabled colliders (triggers included) containing it, on
// layers the camera sees, the topmost by sorting wins: the object's renderers
// (own, else below it, else above it) by sorting group, sorting layer and
// order, later-created first on ties; objects with no renderer sort lowest.
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class GameObject;

class WorldPointer {
public:
    // Registers the world handler with the UI event system (idempotent).
    static void Install();
    // Installs unless another handler is already registered (the physics world does this).
    static void EnsureInstalled();

    // The topmost collider under a screen point (origin bottom-left), or null.
    static Collider2D* HitCollider(Vector2 screenPoint);
    // Its object: what the UI event system sends the pointer to.
    static GameObject* Hit(Vector2 screenPoint);
    // Screen point -> world point at z 0 through the main camera.
    static Vector2 ScreenToWorld(Vector2 screenPoint);
};

}  // namespace engine
