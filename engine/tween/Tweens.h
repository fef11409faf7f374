#pragma once
// Tween factories. Each creates a tween that starts on the next Tweens phase,
// reads its start value when its delay has passed, and is killed silently when
// its target is destroyed. Defaults: ease OutQuad, one loop, scaled time.
#include <functional>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class GameObject;
class Transform;
class RectTransform;
class CanvasGroup;
class Image;
class Text;
class ScrollRect;
class SpriteRenderer;

// How a z-rotation reaches its angle: the shortest way round, or the angle as
// given with full turns kept (0 -> 720 turns twice, 0 -> -360 once backwards).
enum class RotateMode { Fast, FastBeyond360 };

class Tweens {
public:
    // ---- transforms ----
    static Tween Move(Transform* t, Vector3 to, float duration);      // world position
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    // Local z angle in degrees (x and y kept).
    static Tween LocalRotateZ(Transform* t, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween RotateZ(Transform* t, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);  // world
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);  // all three axes
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    // Shakes the local scale by `strength` and returns to it (linear by default).
    static Tween PunchScale(Transform* t, Vector3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchPosition(Transform* t, Vector3 strength, float duration, int vibrato = 10,
                               float elasticity = 1.0f);  // local position

    // ---- UI ----
    static Tween AnchorPos(RectTransform* r, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform* r, float to, float duration);
    static Tween AnchorPosY(RectTransform* r, float to, float duration);
    static Tween SizeDelta(RectTransform* r, Vector2 to, float duration);
    static Tween Fade(CanvasGroup* g, float to, float duration);
    static Tween Fade(Image* image, float to, float duration);
    static Tween Color(Image* image, engine::Color to, float duration);
    static Tween FillAmount(Image* image, float to, float duration);
    static Tween Fade(Text* text, float to, float duration);
    static Tween Color(Text* text, engine::Color to, float duration);
    static Tween NormalizedPos(ScrollRect* s, Vector2 to, float duration);
    static Tween VerticalNormalizedPos(ScrollRect* s, float to, float duration);
    static Tween HorizontalNormalizedPos(ScrollRect* s, float to, float duration);

    // ---- sprites ----
    static Tween Fade(SpriteRenderer* sprite, float to, float duration);
    static Tween Color(SpriteRenderer* sprite, engine::Color to, float duration);

    // ---- generic values (no target unless SetTarget/SetLink is called) ----
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
    static Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
                    float duration);
    // from -> to, calling onValue on every update.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls fn once after `seconds` (scaled unless ignoreTimeScale).
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);
    static Sequence NewSequence();

    // ---- control by target ----
    // Tweens whose target is exactly `target` (the transform, image, canvas group...).
    static int Kill(const Object* target, bool complete = false);
    // Tweens of any component of the object.
    static int KillAllOf(const GameObject* object, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);
    static int ActiveCount();
    // Drops every tween without callbacks (tests, shutdown).
    static void Clear();
};

}  // namespace engine
