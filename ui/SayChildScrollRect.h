#pragma once
// A scroll view inside another: a drag that starts along this view's own axis is
// its own; any other drag (equal deltas included) goes wholly to the outer view.
#include "engine/scene/Handle.h"
#include "engine/ui/ScrollRect.h"

class SayChildScrollRect : public engine::ScrollRect {
    GF_COMPONENT(SayChildScrollRect, "SayChildScrollRect")
public:
    bool IsVertical = false;
    engine::Handle<engine::ScrollRect> _parentScroll;

    bool IsSelf() const { return _isSelf; }
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Start() override { IsVertical = vertical; }

private:
    bool _isSelf = false;
};
