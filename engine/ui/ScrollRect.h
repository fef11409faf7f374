#pragma once
// Scroll view: drags move `content` inside `viewport` (default: its own rect)
// along the enabled axes. Elastic edges rubber-band while dragging and spring
// back afterwards; Clamped never leaves the bounds; inertia keeps the release
// velocity and decays it (unscaled time). A drag mostly along an axis this view
// cannot scroll is forwarded to the nearest scroll view above.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    GF_COMPONENT(ScrollRect, "Engine.ScrollRect")
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* c);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v);

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Scrolling on/off as a whole (drags are then forwarded or ignored).
    bool scrollingEnabled = true;

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    UiEvent<Vector2> onValueChanged;

    bool IsDragging() const { return dragging_; }

    // Overridable drag handling; overrides call these bases.
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // Advances inertia and elastic return by dt seconds (LateUpdate uses the unscaled delta).
    void Step(float dt);
    // Offset that would bring the content back inside the view (after moving by delta).
    Vector2 CalculateOffset(Vector2 delta) const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    void SetContentPosition(Vector2 p);
    bool LocalCursor(const PointerEventData& e, Vector2& out) const;
    ScrollRect* ParentScroll() const;
    void SetNormalized(int axis, float value);
    float Normalized(int axis) const;

    Handle<RectTransform> content_, viewport_;
    Vector2 velocity_{};
    bool dragging_ = false;
    bool forwarding_ = false;
    Handle<ScrollRect> forwardTarget_;
    Vector2 pointerStart_{}, contentStart_{}, prevPosition_{};
    bool hasPrev_ = false;
    Vector2 lastNotified_{-1, -1};
};

}  // namespace engine
