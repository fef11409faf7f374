/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle rect.
 * Setters and pointer input end up in Set, which clamps, stores, updates the visuals and then
 * notifies. Pointer input takes the reverse path: screen point to local point, to a fraction of
 * the area, to a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// The value is clamped again to the new range and listeners hear of it only if it moved: lowering
// the maximum to 5 with a value of 8 sets 5 and fires the event.
void Slider::SetMinValue(float v) { min_ = v; Set(value_, true); UpdateVisuals(); }
void Slider::SetMaxValue(float v) { max_ = v; Set(value_, true); UpdateVisuals(); }

float Slider::Clamp(float v) const {
    // The limits may be given in either order, while std::clamp requires the lower one first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    if (c == value_) { UpdateVisuals(); return; }
    // Value and visuals are updated before the event, so listeners see the new state, and one that
    // sets the same value again stops at the equality check above.
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start of the slider.
    if (std::fabs(max_ - min_) < 1e-9f) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

RectTransform* Slider::fillRect() const { return fill_.get(); }
void Slider::SetFillRect(RectTransform* r) { fill_ = r; UpdateVisuals(); }
void Slider::SetHandleRect(RectTransform* r) { handle_ = r; UpdateVisuals(); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* f = fill_.get()) {
        // The fill spans from the starting side to the value: at n = 0.25 its x anchors are
        // 0..0.25 for LeftToRight and 0.75..1 for RightToLeft.
        Vector2 amin{0, 0}, amax{1, 1};
        if (horizontal) {
            if (reverse) amin.x = 1 - n; else amax.x = n;
        } else {
            if (reverse) amin.y = 1 - n; else amax.y = n;
        }
        f->SetAnchors(amin, amax);
    }
    if (RectTransform* h = handle_.get()) {
        Vector2 amin = h->anchorMin(), amax = h->anchorMax();
        const float p = reverse ? 1 - n : n;
        // Equal anchors on the sliding axis pin the handle to one point, and 0..1 on the other
        // axis stretches it across its parent.
        if (horizontal) { amin.x = amax.x = p; amin.y = 0; amax.y = 1; }
        else { amin.y = amax.y = p; amin.x = 0; amax.x = 1; }
        h->SetAnchors(amin, amax);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    // The handle's parent area when there is a handle, else the slider's own rect.
    RectTransform* area = nullptr;
    // Handle anchors are fractions of its parent, so measuring in that same rect puts the handle
    // under the pointer.
    if (RectTransform* h = handle_.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocal(area, e.position, local)) return;
    const Rect r = area->rect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // r.x is the left edge relative to the pivot: with r.x = -100, width 200 and local.x = 50, n
    // is 0.75, or 0.25 once reversed. A rect without size yields 0 instead of a division by zero.
    float n = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    n = std::clamp(n, 0.0f, 1.0f);
    if (reverse) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // A press jumps straight to the pointer, without waiting for a drag.
    if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    // Fires on each release, even if the value did not change or the slider is not interactable.
    onPointerUp.Invoke();
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
