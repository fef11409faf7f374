/*
 * Keeps a rect's anchored position and its transform's local position in agreement, whichever of
 * them changes. Setters update the stored anchors, pivot, size or position; PlaceSelf then writes
 * the local position and PlaceChildren carries a changed rect down the tree. Moves made through
 * the transform come back by OnTransformChanged, with placing_ marking the writes made here so
 * that they are not read back. Parent changes are noticed lazily by SyncParent, which has to run
 * before stored values are changed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

// Reads the source through its getter, so a parent change it has not yet absorbed is settled
// before the value is copied.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      RectTransformSettings(o),
      anchoredPosition_(o.anchoredPosition()) {}

Rect RectTransform::ParentRect() const {
    // Without a RectTransform parent the rect is empty, so anchors contribute nothing and
    // sizeDelta_ alone gives the size.
    if (auto* p = detail::CachedCast<const RectTransform>(parent())) return p->rect();
    return {};
}

// The point in the parent's space from which the anchored position is measured: the pivot's share
// of the way between the anchors. For a parent from -50 to 50, anchors 0 and 1 with pivot 0.5 give
// 0, and both anchors at 1 give 50.
Vector2 RectTransform::ReferencePoint(const Rect& pr) const {
    return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::SyncParent() const {
    const void* p = parent();
    // The parent pointer is only compared here, never followed.
    if (p == knownParent_ && synced_) return;
    auto* self = const_cast<RectTransform*>(this);
    if (!synced_) {
        // First placement (new or cloned object): the stored anchored position wins.
        self->synced_ = true;
        self->knownParent_ = p;
        self->PlaceSelf();
        return;
    }
    // Reparented: keep where the transform is, derive the anchored position.
    self->knownParent_ = p;
    const Vector3 lp = localPosition();
    const Vector2 ref = ReferencePoint(ParentRect());
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
}

Vector2 RectTransform::anchoredPosition() const {
    SyncParent();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::PlaceSelf() {
    const Vector2 ref = ReferencePoint(ParentRect());
    const Vector3 lp = localPosition();
    const Vector3 next{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
    // An unchanged position is not written, which avoids a needless change notification.
    if (next == lp) return;
    placing_ = true;
    SetLocalPosition(next);
    placing_ = false;
}

// Goes parent first, since each child's reference point depends on its parent's rect. A child
// without a RectTransform ends the walk for its branch.
void RectTransform::PlaceChildren() {
    GameObject* go = gameObject();
    if (!go) return;
    for (const auto& child : go->children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) {
            // Must come before PlaceSelf: a child that was just moved here would otherwise be
            // placed by an anchored position measured from its former parent.
            rt->SyncParent();
            rt->PlaceSelf();
            rt->PlaceChildren();
        }
    }
}

void RectTransform::ApplyLayout() {
    SyncParent();
    PlaceSelf();
    PlaceChildren();
}

// Something else moved the transform, so the anchored position is derived from it: with the
// reference at 50, a local x of 80 becomes 30. Marking the object as synced keeps a later first
// placement from undoing the move.
void RectTransform::OnTransformChanged() {
    if (placing_) return;
    if (!synced_) {
        synced_ = true;
        knownParent_ = parent();
    }
    knownParent_ = parent();
    const Vector3 lp = localPosition();
    const Vector2 ref = ReferencePoint(ParentRect());
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SyncParent();
    anchorMax_ = v;
    PlaceSelf();
    PlaceChildren();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncParent();
    anchorMin_ = min;
    anchorMax_ = max;
    PlaceSelf();
    PlaceChildren();
}

// With anchors at one point and width 100, moving the pivot from 0 to 0.5 adds 50 to the anchored
// x, and the edges stay where they were. When the anchors are spread, the reference point moves
// too, and that shift is subtracted.
void RectTransform::SetPivot(Vector2 v) {
    SyncParent();
    const Rect r = rect();
    const Vector2 delta{(v.x - pivot_.x) * r.width, (v.y - pivot_.y) * r.height};
    // The rect stays put: the pivot (and so the anchored position) moves by delta
    // in parent space, minus the shift of the anchor reference point.
    const Vector2 refOld = ReferencePoint(ParentRect());
    pivot_ = v;
    const Vector2 refNew = ReferencePoint(ParentRect());
    anchoredPosition_ = {anchoredPosition_.x + delta.x - (refNew.x - refOld.x),
                         anchoredPosition_.y + delta.y - (refNew.y - refOld.y)};
    PlaceSelf();
    PlaceChildren();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    SyncParent();
    anchoredPosition_ = v;
    // Children need no update, as their positions are relative to this object and its rect has not
    // changed.
    PlaceSelf();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SyncParent();
    anchoredPosition_ = {v.x, v.y};
    const Vector2 ref = ReferencePoint(ParentRect());
    // Writes all three axes at once, since PlaceSelf would keep the old z.
    placing_ = true;
    SetLocalPosition({ref.x + v.x, ref.y + v.y, v.z});
    placing_ = false;
}

void RectTransform::SetAnchoredPositionX(float x) {
    Vector2 a = anchoredPosition();
    a.x = x;
    SetAnchoredPosition(a);
}

void RectTransform::SetAnchoredPositionY(float y) {
    Vector2 a = anchoredPosition();
    a.y = y;
    SetAnchoredPosition(a);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SyncParent();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    // The object itself stays put because its reference point does not depend on size; it grows
    // around its pivot.
    PlaceChildren();
}

// Local space has its origin at the pivot. With a parent 200 wide, anchors 0.25 and 0.75,
// sizeDelta 20 and pivot 0.5, the width is 120 and x is -60. Nothing is cached: each call walks up
// the parent rects.
Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The lower-left corner measured from the anchorMin corner; offsetMax does the same for the
// upper-right corner and anchorMax.
Vector2 RectTransform::offsetMin() const {
    const Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner only. With sizeDelta 100, pivot 0.5 and anchored 0, raising the
// offset from -50 to -30 gives size 80 and anchored 10, so the other offset stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 off = v - offsetMin();
    sizeDelta_ = sizeDelta_ - off;
    anchoredPosition_ = anchoredPosition_ + Vector2{off.x * (1 - pivot_.x), off.y * (1 - pivot_.y)};
    PlaceSelf();
    PlaceChildren();
}

// The mirror case: size grows by the shift, and the pivot's share of it keeps the lower-left
// corner fixed.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 off = v - offsetMax();
    sizeDelta_ = sizeDelta_ + off;
    anchoredPosition_ = anchoredPosition_ + Vector2{off.x * pivot_.x, off.y * pivot_.y};
    PlaceSelf();
    PlaceChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncParent();
    const Rect pr = ParentRect();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

// Pins both anchors of one axis to the chosen edge, so the size no longer follows the parent; the
// other axis is untouched. From the top, inset 10, size 40 and pivot 0.5 give -30, so the rect
// spans 10 to 50 below the edge.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    SyncParent();
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const float end = (edge == Edge::Top || edge == Edge::Right) ? 1.0f : 0.0f;
    if (vertical) {
        anchorMin_.y = anchorMax_.y = end;
        sizeDelta_.y = size;
        anchoredPosition_.y = end == 0 ? inset + size * pivot_.y : -inset - size * (1 - pivot_.y);
    } else {
        anchorMin_.x = anchorMax_.x = end;
        sizeDelta_.x = size;
        anchoredPosition_.x = end == 0 ? inset + size * pivot_.x : -inset - size * (1 - pivot_.x);
    }
    PlaceSelf();
    PlaceChildren();
}

// Runs from bottom-left through top-left and top-right to bottom-right; GetWorldCorners keeps this
// order.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // May still place the object for the first time, so it has to come before the matrix is read.
    SyncParent();
    auto c = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& p : c) p = m.MultiplyPoint(p);
    return c;
}

}  // namespace engine
