/*
 * Measures a horizontal drag on top of the base scrolling: the start x, the summed frame time of
 * the drag events and the end x together give the three verdicts raised when the drag ends.
 */
#include "ui/AssitanceScrollRect.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

void AssitanceScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    engine::ScrollRect::OnBeginDrag(e);
    OnTouch.Invoke();
    _startDragX = e.position.x;
}

void AssitanceScrollRect::OnDrag(engine::PointerEventData& e) {
    if (CanDrag()) engine::ScrollRect::OnDrag(e);
    isDragging_ = true;
    _holdTime += engine::Time::deltaTime();
}

void AssitanceScrollRect::OnEndDrag(engine::PointerEventData& e) {
    engine::ScrollRect::OnEndDrag(e);
    _endDragX = e.position.x;
    OnSlideEnd.Invoke(CheckSlideDirctionIsLeft(), CheckDragLong(), IsFast());
    isDragging_ = false;
    // Cleared only after the event, because IsFast reads it while the arguments are built.
    _holdTime = 0.0f;
}

bool AssitanceScrollRect::CanDrag() const {
    const float p = horizontalNormalizedPosition();
    return p >= 0.0f && p <= 1.0f;
}

bool AssitanceScrollRect::CheckDragLong() const {
    engine::RectTransform* view = viewport();
    const float width = view ? view->width() : 0.0f;
    // With a 1000 wide viewport 501 is long and 500 is not.
    return std::fabs(_endDragX - _startDragX) > width / 2.0f;
}

bool AssitanceScrollRect::IsFast() const { return std::fabs(_endDragX - _startDragX) >= 50.0f && _holdTime < 0.1f; }
