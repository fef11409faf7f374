#pragma once
// Easing functions for tweens: map a linear fraction 0..1 of a tween's
// duration to the eased fraction of its value change.
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Custom,  // a curve or function supplied with the tween
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back eases' default overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

// A custom ease: fraction 0..1 in, eased fraction out (may leave 0..1).
using EaseFunction = std::function<float(float)>;

// Eased fraction for t in [0, 1] (t is clamped). `overshoot` shapes the Back
// eases (amount of overshoot) and the Elastic eases (amplitude, at least 1).
// Custom without a function evaluates as Linear.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "OutQuad" <-> Ease::OutQuad (exact names as in the enum), for content files.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
