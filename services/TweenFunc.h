#pragma once
// Easing functions on a progress t from 0 to 1, and an eased interval that turns
// elapsed seconds into eased progress.
#include <span>
#include <vector>

namespace Orvane::GameOps::Common::Utils {

class TweenFunc {
public:
    enum class TweenType {
        CUSTOM_EASING = -1,
        Linear = 0,
        Sine_EaseIn = 1,
        Sine_EaseOut = 2,
        Sine_EaseInOut = 3,
        Quad_EaseIn = 4,
        Quad_EaseOut = 5,
        Quad_EaseInOut = 6,
        Cubic_EaseIn = 7,
        Cubic_EaseOut = 8,
        Cubic_EaseInOut = 9,
        Quart_EaseIn = 10,
        Quart_EaseOut = 11,
        Quart_EaseInOut = 12,
        Quint_EaseIn = 13,
        Quint_EaseOut = 14,
        Quint_EaseInOut = 15,
        Expo_EaseIn = 16,
        Expo_EaseOut = 17,
        Expo_EaseInOut = 18,
        Circ_EaseIn = 19,
        Circ_EaseOut = 20,
        Circ_EaseInOut = 21,
        Elastic_EaseIn = 22,
        Elastic_EaseOut = 23,
        Elastic_EaseInOut = 24,
        Back_EaseIn = 25,
        Back_EaseOut = 26,
        Back_EaseInOut = 27,
        Bounce_EaseIn = 28,
        Bounce_EaseOut = 29,
        Bounce_EaseInOut = 30,
        TWEEN_EASING_MAX = 10000,
    };

    TweenFunc() = delete;

    // An empty parameter list means none. Types without a case of their own (the
    // sine in-out among them) ease with the sine in-out.
    static float tweenTo(float time, TweenType type, std::span<const float> easingParam = {});

    static float linear(float time);
    static float sineEaseIn(float time);
    static float sineEaseOut(float time);
    static float sineEaseInOut(float time);
    static float quadEaseIn(float time);
    static float quadEaseOut(float time);
    static float quadEaseInOut(float time);
    static float cubicEaseIn(float time);
    static float cubicEaseOut(float time);
    static float cubicEaseInOut(float time);
    static float quartEaseIn(float time);
    static float quartEaseOut(float time);
    static float quartEaseInOut(float time);
    static float quintEaseIn(float time);
    static float quintEaseOut(float time);
    static float quintEaseInOut(float time);
    static float expoEaseIn(float time);
    static float expoEaseOut(float time);
    static float expoEaseInOut(float time);
    static float circEaseIn(float time);
    static float circEaseOut(float time);
    static float circEaseInOut(float time);
    static float elasticEaseIn(float time, float period);
    static float elasticEaseOut(float time, float period);
    // A period of 0 uses 0.45.
    static float elasticEaseInOut(float time, float period);
    static float backEaseIn(float time);
    static float backEaseOut(float time);
    static float backEaseInOut(float time);
    static float bounceTime(float time);
    static float bounceEaseIn(float time);
    static float bounceEaseOut(float time);
    static float bounceEaseInOut(float time);

    // Cubic Bezier over the y values of four control points given as
    // (x0, y0, x1, y1, x2, y2, x3, y3); with fewer than eight numbers: linear.
    static float customEase(float time, std::span<const float> easingParam);
    static float easeIn(float time, float rate);
    static float easeOut(float time, float rate);
    static float easeInOut(float time, float rate);
    static float quadraticIn(float time);
    static float quadraticOut(float time);
    static float quadraticInOut(float time);
    static float bezieratFunction(float a, float b, float c, float d, float t);
};

class ActionEaseInterval {
public:
    ActionEaseInterval() = default;
    ActionEaseInterval(float duration, TweenFunc::TweenType tweenType, std::vector<float> easingParam = {})
        : duration(duration), tweenType(tweenType), easingParam(std::move(easingParam)) {}

    // The first step after creation or Reset counts as time 0; later steps add dt.
    float Step(float dt);
    bool IsFinished() const { return _elapsed >= duration; }
    void Reset() {
        _firstTick = true;
        _elapsed = 0;
    }

    float duration = 0;
    TweenFunc::TweenType tweenType = TweenFunc::TweenType::Linear;
    std::vector<float> easingParam;  // empty = none

private:
    float _elapsed = 0;
    bool _firstTick = true;
};

}  // namespace Orvane::GameOps::Common::Utils
