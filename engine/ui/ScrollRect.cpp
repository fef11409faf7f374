/*
 * Moves a content rect inside a viewport by writing its anchored position, from drags, from Step
 * and from the normalized setters. View and content bounds are both measured in viewport space,
 * and CalculateOffset turns them into the correction that closes a gap at an edge; dragging,
 * springing and clamping all build on it. A drag records its start in OnBeginDrag, and OnDrag
 * places the content relative to that start. Step runs once per LateUpdate: it applies spring and
 * inertia when no drag is active, samples velocity while one is, and then reports a changed
 * normalized position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring step. The velocity is read and written back, so the caller must keep it
// between frames for the motion to stay smooth.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or crossed the target from either side; snapping there prevents
    // oscillation and leaves the velocity at 0.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::SetContent(RectTransform* c) { content_ = c; }
// Without an explicit viewport the component's own transform serves, and the result is null if
// that is not a RectTransform.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}
void ScrollRect::SetViewport(RectTransform* v) { viewport_ = v; }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    const Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    // Going through world corners accounts for scale, rotation and any transforms between content
    // and viewport.
    const auto corners = c->GetWorldCorners();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const auto& w : corners) {
        const Vector3 l = v->InverseTransformPoint(w);
        b.min.x = std::min(b.min.x, l.x); b.min.y = std::min(b.min.y, l.y);
        b.max.x = std::max(b.max.x, l.x); b.max.y = std::max(b.max.y, l.y);
    }
    // Content smaller than the view behaves as if it filled the view (around its pivot).
    const Bounds view = ViewBounds();
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // Padding keeps the content at least as large as the view, so at most one edge per axis
        // can show a gap. For a view 200 high and content 50 high with pivot y 1, the excess of
        // 150 all goes below, and the content rests at the top.
        const float excess = Axis(view.size(), a) - Axis(b.size(), a);
        if (excess > 0) {
            Axis(b.min, a) -= excess * Axis(pivot, a);
            Axis(b.max, a) += excess * (1 - Axis(pivot, a));
        }
    }
    return b;
}

// Tests the content as if already moved by delta, without moving it. With the view at 0..100 and
// the content at 20..220, the left gap gives an x offset of -20. Zero means the position is within
// bounds, the axis is disabled, or movement is unrestricted.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !content()) return offset;
    const Bounds view = ViewBounds();
    const Bounds cb = ContentBounds();
    if (horizontal) {
        const float mn = cb.min.x + delta.x, mx = cb.max.x + delta.x;
        if (mn > view.min.x) offset.x = view.min.x - mn;
        else if (mx < view.max.x) offset.x = view.max.x - mx;
    }
    if (vertical) {
        const float mn = cb.min.y + delta.y, mx = cb.max.y + delta.y;
        if (mx < view.max.y) offset.y = view.max.y - mx;
        else if (mn > view.min.y) offset.y = view.min.y - mn;
    }
    return offset;
}

// Disabled axes keep their current coordinate, and an unchanged position is not written, which
// spares the children a new placement.
void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
    return RectTransformUtility::ScreenPointToLocal(viewport(), e.position, out);
}

// Starts at the parent object so that a view never forwards a drag to itself; disabled scroll
// views are passed over.
ScrollRect* ScrollRect::ParentScroll() const {
    for (GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
        if (ScrollRect* s = o->GetComponent<ScrollRect>(); s && s->enabled()) return s;
    return nullptr;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // Forward drags this view cannot use: mostly along an axis it does not scroll.
    const Vector2 d = e.position - e.pressPosition;
    // An exact diagonal counts as vertical.
    const bool mostlyHorizontal = std::fabs(d.x) > std::fabs(d.y);
    const bool canUse = scrollingEnabled && ((mostlyHorizontal && horizontal) || (!mostlyHorizontal && vertical));
    if (!canUse) {
        // The parent gets both begin calls and may forward further up by the same test. With no
        // parent, dragging_ stays false and OnDrag ignores the rest of the gesture.
        if (ScrollRect* parent = ParentScroll()) {
            forwarding_ = true;
            forwardTarget_ = parent;
            parent->OnInitializePotentialDrag(e);
            parent->OnBeginDrag(e);
        }
        return;
    }
    forwarding_ = false;
    if (!content()) return;
    velocity_ = {};
    Vector2 cursor;
    if (!LocalCursor(e, cursor)) return;
    // The drag starts where the pointer went down, so the first move is not lost.
    PointerEventData start = e;
    start.position = e.pressPosition;
    if (!LocalCursor(start, pointerStart_)) pointerStart_ = cursor;
    contentStart_ = content()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (forwarding_) {
        if (ScrollRect* t = forwardTarget_.get()) t->OnDrag(e);
        return;
    }
    if (!dragging_ || !content()) return;
    Vector2 cursor;
    if (!LocalCursor(e, cursor)) return;
    // Local cursor of the viewport is in viewport units; content moves in its parent's units.
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    // The bounds reflect where the content is now, so the proposed position is passed as a
    // difference from the current one.
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    // Adding the offset put the content exactly on the edge; this lets a damped part of the
    // overshoot back in. An overshoot of +100 in a view of 200 has offset -100, so subtracting
    // RubberDelta (about -43) leaves the content 43 past the edge.
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (forwarding_) {
        forwarding_ = false;
        if (ScrollRect* t = forwardTarget_.get()) t->OnEndDrag(e);
        forwardTarget_.Reset();
        return;
    }
    dragging_ = false;
    // After a normal release the sampled velocity is kept, and Step continues with it as inertia.
    if (e.cancelled) velocity_ = {};
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    forwarding_ = false;
    velocity_ = {};
    // Forgetting the previous position stops the next drag from measuring a velocity across the
    // time spent disabled.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
    RectTransform* c = content();
    if (!c) return;
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if ((a == 0 && !horizontal) || (a == 1 && !vertical)) { Axis(velocity_, a) = 0; continue; }
            // The spring takes precedence over inertia on an axis that is out of bounds, and
            // starts from the current velocity, so a fling past the edge slows down and turns back
            // smoothly.
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float v = Axis(velocity_, a);
                Axis(position, a) = SmoothDamp(Axis(position, a), Axis(position, a) + Axis(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(velocity_, a) = v;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // velocity of 1000 drops to 135 after one second. Below 1 unit per second it is
                // cut to 0, since the decay alone would never get there.
                Axis(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Axis(velocity_, a)) < 1) Axis(velocity_, a) = 0;
                Axis(position, a) += Axis(velocity_, a) * dt;
            } else {
                Axis(velocity_, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Inertia may have carried the new position out of bounds, so it is checked again
            // before it is written.
            const Vector2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
        }
        SetContentPosition(position);
    }
    // Velocity comes from the content's actual movement, so rubber-banding and clamping are
    // included. The blend smooths out jitter: at dt 0.02 each new sample weighs 0.2, and from 0.1
    // upwards it replaces the old value.
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        const Vector2 now = c->anchoredPosition();
        const Vector2 newVelocity = (now - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
    // Comparing here catches every source of movement, including the setters and outside code, so
    // listeners hear of a change at the next Step rather than inside the setter.
    const Vector2 n = normalizedPosition();
    if (n != lastNotified_) {
        lastNotified_ = n;
        onValueChanged.Invoke(n);
    }
}

// 0 means the left or bottom edges of content and view meet, 1 the right or top edges. With the
// view at 0..100 and the content at -50..250, the result is 50 / 200 = 0.25. Elastic overshoot
// gives values outside 0..1.
float ScrollRect::Normalized(int a) const {
    const Bounds view = ViewBounds(), cb = ContentBounds();
    const float contentSize = Axis(cb.size(), a), viewSize = Axis(view.size(), a);
    // Nothing is hidden here, and dividing by the near-zero difference would blow up.
    if (contentSize <= viewSize + 1e-4f) return Axis(view.min, a) > Axis(cb.min, a) ? 1.0f : 0.0f;
    return (Axis(view.min, a) - Axis(cb.min, a)) / (contentSize - viewSize);
}

// Inverse of Normalized. With the view at 0..100 and the content at -50..250, a value of 0.5 puts
// the content's minimum at -100, a move of -50. The value is not clamped, and the position is
// written directly, so this also moves an axis that is disabled for dragging.
void ScrollRect::SetNormalized(int a, float value) {
    RectTransform* c = content();
    if (!c) return;
    const Bounds view = ViewBounds(), cb = ContentBounds();
    const float hidden = Axis(cb.size(), a) - Axis(view.size(), a);
    const float targetMin = Axis(view.min, a) - value * hidden;
    const float delta = targetMin - Axis(cb.min, a);
    if (std::fabs(delta) < 1e-4f) return;
    Vector2 p = c->anchoredPosition();
    Axis(p, a) += delta;
    c->SetAnchoredPosition(p);
    velocity_ = {};
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

}  // namespace engine
