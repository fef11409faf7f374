/*
 * Maps a progress value, normally 0 to 1, to an eased value. ActionEaseInterval::Step adds up
 * time, turns it into progress and calls tweenTo, which picks the curve by type; the curves
 * themselves are pure functions and can also be called directly. The back and elastic curves leave
 * the 0 to 1 range on their way, so a caller must not rely on the result staying inside it.
 */
#include "services/TweenFunc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Orvane::GameOps::Common::Utils {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;
constexpr float kHalfPi = kPi / 2;
constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootInOut = 2.5949094f;  // kOvershoot x 1.525

float PowIn(float t, float n) { return std::pow(t, n); }
// PowIn turned around both axes: with n = 2, 0.25 gives 1 - 0.75 x 0.75 = 0.4375.
float PowOut(float t, float n) { return 1 - std::pow(1 - t, n); }
// Two half-size curves that meet at 0.5. With n = 2, 0.25 gives u = 0.5 and 0.125, and 0.75 gives
// u = 1.5 and 0.875.
float PowInOut(float t, float n) {
    const float u = t * 2;
    return u < 1 ? 0.5f * std::pow(u, n) : 1 - 0.5f * std::pow(2 - u, n);
}

}  // namespace

float TweenFunc::tweenTo(float time, TweenType type, std::span<const float> easingParam) {
    // Only the elastic curves use this. The custom curve reads the same span as its coefficients,
    // so the meaning of the first entry depends on the type.
    const float period = easingParam.empty() ? 0.3f : easingParam[0];
    switch (type) {
        case TweenType::CUSTOM_EASING: return customEase(time, easingParam);
        case TweenType::Linear: return linear(time);
        case TweenType::Sine_EaseIn: return sineEaseIn(time);
        case TweenType::Sine_EaseOut: return sineEaseOut(time);
        case TweenType::Quad_EaseIn: return quadEaseIn(time);
        case TweenType::Quad_EaseOut: return quadEaseOut(time);
        case TweenType::Quad_EaseInOut: return quadEaseInOut(time);
        case TweenType::Cubic_EaseIn: return cubicEaseIn(time);
        case TweenType::Cubic_EaseOut: return cubicEaseOut(time);
        case TweenType::Cubic_EaseInOut: return cubicEaseInOut(time);
        case TweenType::Quart_EaseIn: return quartEaseIn(time);
        case TweenType::Quart_EaseOut: return quartEaseOut(time);
        case TweenType::Quart_EaseInOut: return quartEaseInOut(time);
        case TweenType::Quint_EaseIn: return quintEaseIn(time);
        case TweenType::Quint_EaseOut: return quintEaseOut(time);
        case TweenType::Quint_EaseInOut: return quintEaseInOut(time);
        case TweenType::Expo_EaseIn: return expoEaseIn(time);
        case TweenType::Expo_EaseOut: return expoEaseOut(time);
        case TweenType::Expo_EaseInOut: return expoEaseInOut(time);
        case TweenType::Circ_EaseIn: return circEaseIn(time);
        case TweenType::Circ_EaseOut: return circEaseOut(time);
        case TweenType::Circ_EaseInOut: return circEaseInOut(time);
        case TweenType::Elastic_EaseIn: return elasticEaseIn(time, period);
        case TweenType::Elastic_EaseOut: return elasticEaseOut(time, period);
        case TweenType::Elastic_EaseInOut: return elasticEaseInOut(time, period);
        case TweenType::Back_EaseIn: return backEaseIn(time);
        case TweenType::Back_EaseOut: return backEaseOut(time);
        case TweenType::Back_EaseInOut: return backEaseInOut(time);
        case TweenType::Bounce_EaseIn: return bounceEaseIn(time);
        case TweenType::Bounce_EaseOut: return bounceEaseOut(time);
        case TweenType::Bounce_EaseInOut: return bounceEaseInOut(time);
        // Any type without a case gets the sine in-out curve and no error, so a newly added type
        // needs its own case to have its own shape.
        default: return sineEaseInOut(time);
    }
}

float TweenFunc::linear(float time) { return time; }

float TweenFunc::sineEaseIn(float time) { return 1 - std::cos(time * kHalfPi); }
float TweenFunc::sineEaseOut(float time) { return std::sin(time * kHalfPi); }
float TweenFunc::sineEaseInOut(float time) { return -0.5f * (std::cos(kPi * time) - 1); }

float TweenFunc::quadEaseIn(float time) { return PowIn(time, 2); }
float TweenFunc::quadEaseOut(float time) { return PowOut(time, 2); }
float TweenFunc::quadEaseInOut(float time) { return PowInOut(time, 2); }
float TweenFunc::cubicEaseIn(float time) { return PowIn(time, 3); }
float TweenFunc::cubicEaseOut(float time) { return PowOut(time, 3); }
float TweenFunc::cubicEaseInOut(float time) { return PowInOut(time, 3); }
float TweenFunc::quartEaseIn(float time) { return PowIn(time, 4); }
float TweenFunc::quartEaseOut(float time) { return PowOut(time, 4); }
float TweenFunc::quartEaseInOut(float time) { return PowInOut(time, 4); }
float TweenFunc::quintEaseIn(float time) { return PowIn(time, 5); }
float TweenFunc::quintEaseOut(float time) { return PowOut(time, 5); }
float TweenFunc::quintEaseInOut(float time) { return PowInOut(time, 5); }

float TweenFunc::expoEaseIn(float time) { return time == 0 ? 0 : std::pow(2.0f, 10 * (time - 1)) - 0.001f; }
// The test at 1 makes the curve land on exactly 1; the formula alone would stop at about 0.999.
float TweenFunc::expoEaseOut(float time) { return time == 1 ? 1 : 1 - std::pow(2.0f, -10 * time); }
float TweenFunc::expoEaseInOut(float time) {
    const float u = time * 2 - 1;
    return time * 2 < 1 ? 0.5f * std::pow(2.0f, 10 * u) : 0.5f * (2 - std::pow(2.0f, -10 * u));
}

// The root needs time between -1 and 1; beyond that the result is NaN. Step clamps its progress,
// but direct callers must keep the range themselves. For example, 0.6 gives 1 - 0.8 = 0.2.
float TweenFunc::circEaseIn(float time) { return -(std::sqrt(1 - time * time) - 1); }
float TweenFunc::circEaseOut(float time) { return std::sqrt(1 - (time - 1) * (time - 1)); }
float TweenFunc::circEaseInOut(float time) {
    const float u = time * 2;
    if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
    // In the second half u - 2 runs from -1 to 0, so the root stays real. For 0.7, u is 1.4, the
    // root is 0.8 and the result 0.9.
    return 0.5f * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);
}

float TweenFunc::elasticEaseIn(float time, float period) {
    if (time == 0 || time == 1) return time;
    return std::pow(2.0f, 10 * (time - 1)) * std::sin(-(time - 1 - period / 4) * kTwoPi / period);
}

float TweenFunc::elasticEaseOut(float time, float period) {
    // With a period of 0.3 the formula alone would end at about 1.0005, so the end points are
    // returned as they are.
    if (time == 0 || time == 1) return time;
    // The quarter-period shift starts the sine at -1, which the added 1 turns into a start at 0.
    return std::pow(2.0f, -10 * time) * std::sin((time - period / 4) * kTwoPi / period) + 1;
}

float TweenFunc::elasticEaseInOut(float time, float period) {
    if (time == 0 || time == 1) return time;
    // The period is a divisor below, so 0 is replaced by 0.45.
    const float p = period == 0 ? 0.45f : period;
    const float s = p / 4;
    // Recentres time to -1..1: negative values are the swing in, the rest the swing out, and both
    // formulas give 0.5 at u = 0.
    const float u = time * 2 - 1;
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p);
    return std::pow(2.0f, -10 * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1;
}

// Dips below 0 before rising: at 0.5 it gives 0.25 x (1.35079 - 1.70158), about -0.088.
float TweenFunc::backEaseIn(float time) { return time * time * ((kOvershoot + 1) * time - kOvershoot); }
float TweenFunc::backEaseOut(float time) {
    const float v = time - 1;
    return v * v * ((kOvershoot + 1) * v + kOvershoot) + 1;
}
float TweenFunc::backEaseInOut(float time) {
    const float u = time * 2;
    if (u < 1) return 0.5f * u * u * ((kOvershootInOut + 1) * u - kOvershootInOut);
    const float w = u - 2;
    return 0.5f * w * w * ((kOvershootInOut + 1) * w + kOvershootInOut) + 1;
}

// Four parabolas of equal steepness. Each later one is shifted in time and raised, so its low
// point is 0.75, 0.9375 and then 0.984375, and neighbours meet at 1. Changing one constant alone
// would make the curve jump.
float TweenFunc::bounceTime(float time) {
    const double t = time;
    if (t < 1 / 2.75) return 7.5625f * time * time;
    if (t < 2 / 2.75) {
        const float u = time - 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (t < 2.5 / 2.75) {
        const float u = time - 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = time - 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

float TweenFunc::bounceEaseIn(float time) { return 1 - bounceTime(1 - time); }
float TweenFunc::bounceEaseOut(float time) { return bounceTime(time); }
float TweenFunc::bounceEaseInOut(float time) {
    // Plays the bounce backwards at half height, then forwards from 0.5 up; both halves meet at
    // 0.5.
    if (time < 0.5f) return 0.5f * (1 - bounceTime(1 - time * 2));
    return 0.5f * bounceTime(time * 2 - 1) + 0.5f;
}

float TweenFunc::customEase(float time, std::span<const float> easingParam) {
    if (easingParam.size() < 8) return time;
    const float u = 1 - time;
    return easingParam[1] * u * u * u + 3 * easingParam[3] * u * u * time + 3 * easingParam[5] * u * time * time +
           easingParam[7] * time * time * time;
}

float TweenFunc::easeIn(float time, float rate) { return std::pow(time, rate); }
// Uses the inverse power, not the mirrored curve of PowOut: at rate 2, 0.25 gives 0.5 here but
// 0.4375 there. The rate must not be 0.
float TweenFunc::easeOut(float time, float rate) { return std::pow(time, 1 / rate); }
float TweenFunc::easeInOut(float time, float rate) {
    const float u = time * 2;
    return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
}

float TweenFunc::quadraticIn(float time) { return quadEaseIn(time); }
float TweenFunc::quadraticOut(float time) { return quadEaseOut(time); }
float TweenFunc::quadraticInOut(float time) { return quadEaseInOut(time); }

// The value starts at a for t = 0 and ends at d for t = 1; b and c only bend the path between
// them.
float TweenFunc::bezieratFunction(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return a * u * u * u + 3 * b * t * u * u + 3 * c * t * t * u + d * t * t * t;
}

float ActionEaseInterval::Step(float dt) {
    // The first tick ignores dt, so the motion starts at progress 0 however long that frame took.
    // With a duration of 1 and steps of 0.5, progress runs 0, 0.5, 1 and then stays at 1.
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0;
    } else {
        _elapsed += dt;
    }
    // The tiny lower bound avoids 0 / 0 when the duration is 0: the first tick gives 0, and any
    // later positive time is clamped to 1. The clamp also keeps progress in range while _elapsed
    // goes on growing.
    const float progress = std::clamp(_elapsed / std::max(duration, std::numeric_limits<float>::denorm_min()), 0.0f, 1.0f);
    return TweenFunc::tweenTo(progress, tweenType, easingParam);
}

}  // namespace Orvane::GameOps::Common::Utils
