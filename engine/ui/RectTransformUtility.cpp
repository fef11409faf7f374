/*
 * Maps between screen points, world points and a rect's local space, either through a camera given
 * by the caller or through the canvas found above the rect. Both local-point functions first get a
 * world point, give it the rect's own z, and then apply the rect's inverse transform. They return
 * false only for a null rect; a point outside the rect still succeeds, so callers do their own hit
 * test.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The search starts at the rect's own object and skips disabled canvases. The result is what
// DrawingCanvas() returns for the first enabled one, which need not be that canvas itself.
const Canvas* CanvasOf(const RectTransform* rt) {
    for (const GameObject* o = rt ? rt->gameObject() : nullptr; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return c->DrawingCanvas();
    return nullptr;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp, const Camera* camera,
                                                              Vector3& world) {
    if (!rect) return false;
    if (!camera) {
        world = {sp.x, sp.y, rect->position().z};
        return true;
    }
    world = camera->ScreenToWorldPoint({sp.x, sp.y, 0});
    world.z = rect->position().z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp, const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, sp, camera, world)) return false;
    const Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::ScreenPointToLocal(const RectTransform* rect, Vector2 sp, Vector2& local) {
    const Canvas* c = CanvasOf(rect);
    if (!rect) return false;
    if (!c) return ScreenPointToLocalPointInRectangle(rect, sp, nullptr, local);
    Vector3 world = c->ScreenToWorld(sp);
    world.z = rect->position().z;
    const Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (!rect) return {};
    const Canvas* c = CanvasOf(rect);
    // All four corners are needed because a rotated rect has its extremes at different corners;
    // the result is the axis-aligned box around them.
    const auto corners = rect->GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& w : corners) {
        const Vector2 s = c ? c->WorldToScreen(w) : Vector2{w.x, w.y};
        x0 = std::min(x0, s.x); y0 = std::min(y0, s.y); x1 = std::max(x1, s.x); y1 = std::max(y1, s.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
