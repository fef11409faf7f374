/*
 * Builds and evaluates keyframed curves. The factories and AddKey fill keys_ in time order;
 * Evaluate brings a time outside the keys back by the wrap mode, finds the two keys around it and
 * lets Hermite blend them. The search and the segment maths depend on that order.
 */
#include "engine/render/Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float Wrap(float t, float start, float length, CurveWrap mode) {
    if (length <= 0.0f) return start;
    float offset = t - start;
    switch (mode) {
        case CurveWrap::Clamp: return std::clamp(t, start, start + length);
        case CurveWrap::Loop: {
            offset = std::fmod(offset, length);
            // fmod keeps the sign, so times before start need one length added: with length 2, an
            // offset of -0.5 becomes 1.5.
            if (offset < 0.0f) offset += length;
            return start + offset;
        }
        case CurveWrap::PingPong: {
            const float period = 2.0f * length;
            offset = std::fmod(offset, period);
            if (offset < 0.0f) offset += period;
            // The second half of the period runs back: with length 2, an offset of 3 gives 4 - 3 =
            // 1.
            return start + (offset <= length ? offset : period - offset);
        }
    }
    return t;
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // Steps are handled before the polynomial, where an infinite tangent times a zero weight would
    // give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return t < b.time ? a.value : b.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

Curve Curve::Linear(const std::vector<std::pair<float, float>>& points) {
    Curve c;
    for (const auto& [t, v] : points) c.AddKey(t, v);
    c.MakeLinear();
    return c;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) { return Linear({{t0, v0}, {t1, v1}}); }

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

Curve Curve::Stepped(const std::vector<std::pair<float, float>>& points) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Curve c;
    for (const auto& [t, v] : points) c.AddKey(Keyframe{t, v, inf, inf});
    return c;
}

void Curve::Sort() {
    // Stable, so keys given at the same time keep their order; they are not merged here as in
    // AddKey.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int Curve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

int Curve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void Curve::MakeLinear() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        float in = 0.0f, out = 0.0f;
        if (i > 0) {
            const float dt = keys_[i].time - keys_[i - 1].time;
            in = dt > 0.0f ? (keys_[i].value - keys_[i - 1].value) / dt : 0.0f;
        }
        if (i + 1 < n) {
            const float dt = keys_[i + 1].time - keys_[i].time;
            out = dt > 0.0f ? (keys_[i + 1].value - keys_[i].value) / dt : 0.0f;
        }
        // An end key has one neighbour and uses that slope on both sides; a lone key gets 0. For
        // (0, 0) and (2, 4) all tangents are 2, and Hermite becomes a straight line.
        keys_[i].inTangent = i > 0 ? in : out;
        keys_[i].outTangent = i + 1 < n ? out : in;
    }
}

float Curve::StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
float Curve::EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // NaN would fail every comparison below and leave the search with no key to the right.
    if (keys_.size() == 1 || std::isnan(t)) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    if (t < start) t = Wrap(t, start, end - start, preWrapMode);
    else if (t > end) t = Wrap(t, start, end - start, postWrapMode);
    if (t <= start) return keys_.front().value;
    if (t >= end) return keys_.back().value;
    // t now lies strictly between the first and last key, so both it and it - 1 are valid.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    return Hermite(a, b, t);
}

}  // namespace engine
