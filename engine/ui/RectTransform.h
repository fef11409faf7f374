#pragma once
// A transform with a rectangle: anchors (fractions of the parent rect), pivot
// (fraction of its own rect), anchored position (pivot relative to the anchor
// reference point) and size delta (size minus the anchor span). Changing any of
// them moves the transform and re-places rect-transform children at once.
#include <array>

#include "engine/render/Rect.h"
#include "engine/scene/Transform.h"

namespace engine {

// What a rect template sets up; a clone copies it as one.
struct RectTransformSettings {
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

class RectTransform : public Transform, private RectTransformSettings {
    GF_COMPONENT(RectTransform, "Engine.RectTransform")
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    Vector2 sizeDelta() const { return sizeDelta_; }

    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the rect where it is (changes the anchored position to compensate).
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);
    void SetSizeDelta(Vector2 v);

    // Offsets of the rect's corners from the anchor corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetOffsetMinX(float v) { auto o = offsetMin(); o.x = v; SetOffsetMin(o); }
    void SetOffsetMinY(float v) { auto o = offsetMin(); o.y = v; SetOffsetMin(o); }
    void SetOffsetMaxX(float v) { auto o = offsetMax(); o.x = v; SetOffsetMax(o); }
    void SetOffsetMaxY(float v) { auto o = offsetMax(); o.y = v; SetOffsetMax(o); }

    // Local rect relative to the pivot.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Size along an axis keeping the anchors (the other axis stays).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetWidth(float w) { SetSizeWithCurrentAnchors(Axis::Horizontal, w); }
    void SetHeight(float h) { SetSizeWithCurrentAnchors(Axis::Vertical, h); }
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // Parent rect (the parent's rect transform), or an empty rect at the origin.
    Rect ParentRect() const;
    // Re-places this transform and every rect-transform descendant (after a
    // parent resize or reparenting).
    void ApplyLayout();

protected:
    void OnTransformChanged() override;

private:
    Vector2 ReferencePoint(const Rect& parent) const;
    void PlaceSelf();
    void PlaceChildren();
    void SyncParent() const;

    mutable Vector2 anchoredPosition_{0, 0};
    mutable const void* knownParent_ = nullptr;
    bool placing_ = false;
    mutable bool synced_ = false;
};

}  // namespace engine
