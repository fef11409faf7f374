#pragma once
// A keyframed float curve: Hermite segments between keys (tangents per key),
// or straight lines when built with Curve::Linear. Times outside the keys
// wrap by the pre/post wrap modes.
#include <vector>

namespace engine {

enum class CurveWrap { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at this key
    float outTangent = 0.0f;  // slope leaving this key
    // An infinite tangent (either side of a segment) makes the segment a step:
    // it holds the left key's value until the right key.
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // Straight lines through the points (time, value), tangents set to the slopes.
    static Curve Linear(const std::vector<std::pair<float, float>>& points);
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: a smooth ease in and out.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    // Values held from one key to the next (sprite-frame style).
    static Curve Stepped(const std::vector<std::pair<float, float>>& points);

    // Value at time t. No keys -> 0; one key -> its value.
    float Evaluate(float t) const;

    // Keeps keys ordered by time; a key at an existing time replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // Sets key i's tangents to the slopes to its neighbours (straight segments).
    void MakeLinear();

    // First and last key time (0 when empty).
    float StartTime() const;
    float EndTime() const;
    float Duration() const { return EndTime() - StartTime(); }

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;
    void SetWrapMode(CurveWrap mode) { preWrapMode = postWrapMode = mode; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
