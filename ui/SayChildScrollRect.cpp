/*
 * Routes each drag either to this scroll view or to its parent. OnBeginDrag decides once from the
 * direction, and OnDrag and OnEndDrag follow _isSelf, so one view gets the whole gesture.
 */
#include "ui/SayChildScrollRect.h"

#include <cmath>

#include "engine/ui/Input.h"

void SayChildScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    // The first touch's movement in this frame (the pointer's own delta without touches).
    const engine::Vector2 d = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).deltaPosition : e.delta;
    const float dx = std::fabs(d.x), dy = std::fabs(d.y);
    // For a horizontal view a movement of (8, 3) is its own, while (3, 8) goes to the parent.
    _isSelf = IsVertical ? dx < dy : dx > dy;
    if (_isSelf)
        engine::ScrollRect::OnBeginDrag(e);
    else if (engine::ScrollRect* parent = _parentScroll.get())
        parent->OnBeginDrag(e);
}

void SayChildScrollRect::OnDrag(engine::PointerEventData& e) {
    if (_isSelf)
        engine::ScrollRect::OnDrag(e);
    else if (engine::ScrollRect* parent = _parentScroll.get())
        parent->OnDrag(e);
}

void SayChildScrollRect::OnEndDrag(engine::PointerEventData& e) {
    if (_isSelf)
        engine::ScrollRect::OnEndDrag(e);
    else if (engine::ScrollRect* parent = _parentScroll.get())
        parent->OnEndDrag(e);
}
