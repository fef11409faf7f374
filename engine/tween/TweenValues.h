#pragma once
// Helpers shared by the tween factories (internal to engine/tween).
#include <cmath>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

inline float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
inline int LerpInt(const int& a, const int& b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
inline Vector2 LerpVector2(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 LerpVector3(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color LerpColor(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
inline Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

namespace detail_tween {

template <class T>
auto LerpFor() {
    if constexpr (std::is_same_v<T, float>) return &LerpFloat;
    else if constexpr (std::is_same_v<T, int>) return &LerpInt;
    else if constexpr (std::is_same_v<T, Vector2>) return &LerpVector2;
    else if constexpr (std::is_same_v<T, Vector3>) return &LerpVector3;
    else return &LerpColor;
}

// What a factory gives for a null target: a logged warning and an invalid tween.
Tween NoTarget(const char* what);

// Registers a new top-level core (duration clamped to >= 0) bound to `target`.
Tween Register(std::unique_ptr<TweenCore> core, float duration, const Object* target);

template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration,
                const Object* target) {
    auto core = std::make_unique<ValueCore<T>>(TweenManager::Instance().NextId(), std::move(getter), std::move(setter),
                                               to, LerpFor<T>());
    return Register(std::move(core), duration, target);
}

// A value tween on one property of the component `target`: `get(C&)` reads it and
// `set(C&, value)` writes it; once the component is gone reads give `gone` and
// writes do nothing. A null target gives NoTarget(what).
template <class T, class C, class Get, class Set>
Tween Property(const char* what, C* target, T gone, Get get, Set set, T to, float duration) {
    if (!target) return NoTarget(what);
    Handle<C> h(target);
    return MakeValue<T>([h, gone, get] { C* p = h.get(); return p ? static_cast<T>(get(*p)) : gone; },
                        [h, set](const T& v) { if (C* p = h.get()) set(*p, v); }, to, duration, target);
}

}  // namespace detail_tween
}  // namespace engine
