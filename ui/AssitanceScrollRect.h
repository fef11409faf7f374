#pragma once
// A horizontal scroll view that classifies each finished swipe: its direction,
// whether it crossed half the viewport (long) and whether it was quick (fast).
#include "engine/scene/Event.h"
#include "engine/ui/ScrollRect.h"

class AssitanceScrollRect : public engine::ScrollRect {
    GF_COMPONENT(AssitanceScrollRect, "AssitanceScrollRect")
public:
    AssitanceScrollRect() { Init(); }
    AssitanceScrollRect(const AssitanceScrollRect& other) : engine::ScrollRect(other) { Init(); }

    // Raised at the end of every drag.
    engine::Event<bool, bool, bool> OnSlideEnd;  // isSlideLeft, isDragLong, isFast
    // Raised at the start of every drag.
    engine::Event<> OnTouch;

    bool IsDragging() const { return isDragging_; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The horizontal normalised position is within [0, 1].
    bool CanDrag() const;
    // The swipe covered more than half the viewport's width.
    bool CheckDragLong() const;
    bool CheckSlideDirctionIsLeft() const { return _endDragX - _startDragX < 0.0f; }
    // At least 50 px in under 0.1 s of dragging.
    bool IsFast() const;

    float _startDragX = 0.0f;
    float _endDragX = 0.0f;
    float _holdTime = 0.0f;

private:
    void Init() {
        OnSlideEnd.Listen([](bool, bool, bool) {});
        OnTouch.Listen([] {});
    }
    bool isDragging_ = false;
};
