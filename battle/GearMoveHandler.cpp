/*
 * Turns pointer events into world points and passes them to the bound callbacks. GearMoveHandler
 * adds ownership: beginning a drag records the pointer both in the battle and in pointerId_, later
 * events must match, and an end, a cancel or a disable gives it back. GearRecycleItem stands
 * apart, with a sprite switch and a hit test.
 */
#include "battle/GearMoveHandler.h"

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/render/Camera.h"

using engine::PointerEventData;
using engine::Vector3;

namespace {
// Null once the app does not exist, which callers must expect, since OnDisable can also run during
// teardown.
InGameSystem* Game() { return App::IsCreated() ? &App::Instance().GetSystem<InGameSystem>() : nullptr; }
}  // namespace

void DragHandler::BindAction(std::function<void(Vector3)> begin, std::function<void(Vector3)> drag,
                             std::function<void()> end, std::function<void()> cancel) {
    onBeginDrag = std::move(begin);
    onDrag = std::move(drag);
    onEndDrag = std::move(end);
    onCancelDrag = std::move(cancel);
}

Vector3 DragHandler::GetMouseWorldPoint(engine::Vector2 screenPoint) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) cam = &engine::Camera::Fallback();
    Vector3 p = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    p.z = 0.0f;
    return p;
}

void DragHandler::OnBeginDrag(PointerEventData& e) {
    if (onBeginDrag) onBeginDrag(GetMouseWorldPoint(e.position));
}
void DragHandler::OnDrag(PointerEventData& e) {
    if (onDrag) onDrag(GetMouseWorldPoint(e.position));
}
void DragHandler::OnEndDrag(PointerEventData& e) {
    if (e.cancelled) {
        if (onCancelDrag) onCancelDrag();
        return;
    }
    if (onEndDrag) onEndDrag();
}

void GearMoveHandler::OnBeginDrag(PointerEventData& e) {
    InGameSystem* game = Game();
    // Any id from 0 up means a gear is already held, so a second finger is ignored, even on the
    // same gear.
    if (!game || game->gearDragEventPointerId >= 0) return;
    if (onBeginDrag) onBeginDrag(GetMouseWorldPoint(e.position));
    game->gearDragEventPointerId = e.pointerId;
    pointerId_ = e.pointerId;
}

void GearMoveHandler::OnDrag(PointerEventData& e) {
    InGameSystem* game = Game();
    // The battle's lock is compared as well: once it names another pointer, moves stop here
    // although pointerId_ is still set.
    if (!game || pointerId_ < 0 || e.pointerId != pointerId_ || game->gearDragEventPointerId != e.pointerId) return;
    if (onDrag) onDrag(GetMouseWorldPoint(e.position));
}

void GearMoveHandler::OnEndDrag(PointerEventData& e) {
    InGameSystem* game = Game();
    if (!game || pointerId_ < 0 || e.pointerId != pointerId_) return;
    if (e.cancelled) {
        Cancel();
        return;
    }
    // Cleared before the callback, so if the drop deactivates this gear, OnDisable finds -1 and
    // does not cancel a finished drag.
    pointerId_ = -1;
    game->ReleaseGearDrag(e.pointerId);
    if (onEndDrag) onEndDrag();
}

void GearMoveHandler::OnDisable() {
    if (pointerId_ >= 0) Cancel();
}

void GearMoveHandler::Cancel() {
    // The release needs the old id, so it comes before the reset. Without a battle the callback
    // still runs.
    if (InGameSystem* game = Game()) game->ReleaseGearDrag(pointerId_);
    pointerId_ = -1;
    if (onCancelDrag) onCancelDrag();
}

void GearRecycleItem::SetHighlight(bool on) {
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetSprite(on ? spriteHighlight : spriteNormal);
}

// Tests x and y alone; without a box no point is in range.
bool GearRecycleItem::IsInRange(Vector3 point) const {
    const engine::BoxCollider2D* box = boxCollider2DRange.get();
    return box && box->OverlapPoint({point.x, point.y});
}
