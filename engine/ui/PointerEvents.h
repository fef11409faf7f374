#pragma once
// Pointer event data and the handler interfaces components implement to hear
// pointer events (a component may implement several).
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
    int pointerId = 0;              // mouse 0, touches 1 and up; never -1
    Vector2 position;               // screen pixels, origin bottom-left
    Vector2 delta;                  // since the previous event of this pointer
    Vector2 pressPosition;
    Handle<GameObject> pointerPress;        // object that took the down
    Handle<GameObject> pointerDrag;         // object that took the drag
    Handle<GameObject> pointerCurrentRaycast;  // what is under the pointer now
    Handle<GameObject> rawPointerPress;
    const Camera* pressEventCamera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    bool cancelled = false;         // drag ended because its object left the active hierarchy
    int clickCount = 0;
    bool fromWorld = false;         // the pointer went to a world collider, not the UI
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };

}  // namespace engine
