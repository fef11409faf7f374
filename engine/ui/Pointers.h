#pragma once
// The event system: turns this frame's pointer events (Input) into UI events
// at frame step 5. A down goes to the topmost raycast target under it (canvases
// by draw order, topmost first, then hierarchy; graphics that are not raycast
// targets never block); when no UI element takes it, the world handler (world
// colliders, registered by physics through WorldPicking) may claim it. Every later event of that
// pointer (drag begin/drag/end, up, click) goes to whatever took the down.
// Click: down and up on the same element within 10 reference pixels.
// A dragged object that is deactivated or destroyed gets OnEndDrag with
// cancelled = true inside that call, before its OnDisable.
// While the developer GUI wants the pointer (Gui::WantsPointer), no new press
// reaches the game; presses already held carry on to their up.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/WorldPicking.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class Pointers {
public:
    // The world handler (engine/scene/WorldPicking).
    using WorldHandler = WorldPicking::Handler;
    static void SetWorldHandler(WorldHandler handler);

    // Registers the Pointer frame hook and the deactivation listener (idempotent).
    static void Install();
    static void Uninstall();
    // Dispatches Input::FramePointerEvents() (what the hook runs).
    static void Process();

    // Topmost UI object under a screen point (the graphic's object), or null.
    static GameObject* RaycastUI(Vector2 screenPoint, Graphic** graphic = nullptr);
    // Every raycast target under the point, topmost first.

    static void SetEnabled(bool enabled);  // the event system switch
    static bool IsEnabled();
    // Full-screen ads: no pointer reaches the game while set.
    static void SetInputBlocked(bool blocked);
    static bool IsInputBlocked();

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    static bool IsPressed(int pointerId);
    static bool IsDragging(int pointerId);
    // Ends every drag (cancelled) and forgets every press.
    static void CancelAll();
    static void Reset();

    // Screen pixels per reference pixel (1 on the 1080 x 1920 reference phone).
    static float ReferenceScale();
    static constexpr float kClickSlop = 10.0f;      // reference pixels
    static constexpr float kDragThreshold = 10.0f;  // reference pixels
};

// Per-canvas switch: a canvas whose raycaster is disabled takes no pointers.
class GraphicRaycaster : public Component {
    GF_COMPONENT(GraphicRaycaster, "Engine.GraphicRaycaster")
};

}  // namespace engine
