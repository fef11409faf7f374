#pragma once
// Screen <-> rect conversions. Screen points are pixels, origin bottom-left.
// camera == null means an overlay canvas (world space = screen pixels).
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // Uses the rect's own canvas for the mapping.
    static bool ScreenPointToLocal(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // On-screen rectangle (screen pixels) of a rect through its canvas.
    static Rect ScreenRect(const RectTransform* rect);
};

}  // namespace engine
