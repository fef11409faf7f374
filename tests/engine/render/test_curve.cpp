/*
 * Checks how a curve turns a time into a value, between its keys and beyond them. The wrap table
 * runs one ramp through the three wrap modes, and the single tests cover tangents, linear and
 * stepped construction, and degenerate curves. Expected values are worked out by hand from the key
 * times, so changing a curve's keys means recomputing them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Curve.h"

using engine::Curve;
using engine::CurveWrap;
using engine::Keyframe;

namespace {

// One row of the wrap table; the name also becomes part of the test name, so it must stay unique
// after its punctuation is replaced.
struct WrapCase {
    const char* name;
    CurveWrap wrap;
    float t;
    float expected;
};

class CurveWrapTest : public ::testing::TestWithParam<WrapCase> {};

// A ramp from 0 at t=1 to 10 at t=3 (length 2).
TEST_P(CurveWrapTest, EvaluatesOutsideTheKeysByWrapMode) {
    const WrapCase& c = GetParam();
    Curve curve = Curve::Linear(1.0f, 0.0f, 3.0f, 10.0f);
    // One call sets the mode for both sides, which is why the table can hold times before the
    // first key and after the last.
    curve.SetWrapMode(c.wrap);
    EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-4f) << c.name << " t=" << c.t;
}

// Loop shifts a time by whole periods of 2: t=3.5 becomes 1.5, a quarter of the ramp, so 2.5.
// Ping-pong mirrors it instead: 3.5 is 0.5 past the end and reads as 2.5, so 7.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveWrapTest,
    ::testing::Values(WrapCase{"clamp inside", CurveWrap::Clamp, 2.0f, 5.0f},
                      WrapCase{"clamp before", CurveWrap::Clamp, -5.0f, 0.0f},
                      WrapCase{"clamp after", CurveWrap::Clamp, 9.0f, 10.0f},
                      WrapCase{"loop after", CurveWrap::Loop, 3.5f, 2.5f},
                      WrapCase{"loop two periods on", CurveWrap::Loop, 6.0f, 5.0f},
                      WrapCase{"loop before", CurveWrap::Loop, 0.5f, 7.5f},
                      WrapCase{"loop far before", CurveWrap::Loop, -2.5f, 2.5f},
                      WrapCase{"ping-pong coming back", CurveWrap::PingPong, 3.5f, 7.5f},
                      WrapCase{"ping-pong at far turn", CurveWrap::PingPong, 5.0f, 0.0f},
                      WrapCase{"ping-pong going again", CurveWrap::PingPong, 5.5f, 2.5f},
                      WrapCase{"ping-pong before", CurveWrap::PingPong, 0.5f, 2.5f},
                      WrapCase{"ping-pong far before", CurveWrap::PingPong, -1.5f, 7.5f}),
    [](const auto& info) {
        // googletest accepts just letters, digits and underscores in parameter names, so "clamp
        // inside" becomes "clamp_inside".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Curve, PreAndPostWrapAreIndependent) {
    Curve curve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.preWrapMode = CurveWrap::Clamp;
    curve.postWrapMode = CurveWrap::Loop;
    // Swapped modes would show here: looping -0.75 would give 0.25, and clamping 1.25 would give
    // 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.75f), 0.0f);
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
}

TEST(Curve, HermiteUsesTangents) {
    // Flat ends: smoothstep between the keys, symmetric about the middle.
    Curve flat = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3s^2 - 2s^3
    // Tangent 1 at both ends of a 0->1 segment is the straight line.
    Curve line({Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 1}});
    EXPECT_NEAR(line.Evaluate(0.3f), 0.3f, 1e-5f);
    // A steep leaving tangent overshoots early.
    Curve steep({Keyframe{0, 0, 0, 4}, Keyframe{1, 1, 0, 0}});
    // At a quarter of the way the tangent adds 4 * 0.140625 = 0.5625 to the smoothstep value
    // 0.15625, about 0.72 in total.
    EXPECT_GT(steep.Evaluate(0.25f), 0.5f);
}

TEST(Curve, LinearThroughSeveralPointsAndSteps) {
    Curve c = Curve::Linear({{0, 0}, {1, 10}, {3, 0}});
    EXPECT_NEAR(c.Evaluate(0.5f), 5.0f, 1e-4f);
    EXPECT_NEAR(c.Evaluate(2.0f), 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 10.0f);

    // A stepped value starts exactly at its key time and holds until the next key, so 0.99 still
    // reads the first value and 1.0 already the second.
    Curve s = Curve::Stepped({{0, 1}, {1, 2}, {2, 3}});
    EXPECT_FLOAT_EQ(s.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(s.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(s.Evaluate(1.5f), 2.0f);
    EXPECT_FLOAT_EQ(s.Evaluate(5.0f), 3.0f);
}

TEST(Curve, EdgeCases) {
    Curve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(1.0f), 0.0f);
    Curve one;
    one.AddKey(2.0f, 7.0f);
    // With a single key the period is zero, so looping has nothing to wrap by; the key's value
    // must come back for any time.
    one.SetWrapMode(CurveWrap::Loop);
    EXPECT_FLOAT_EQ(one.Evaluate(-3.0f), 7.0f);
    EXPECT_FLOAT_EQ(one.Evaluate(100.0f), 7.0f);
    // NaN time must not propagate into positions.
    Curve c = Curve::Linear(0, 1, 1, 2);
    c.SetWrapMode(CurveWrap::Loop);
    EXPECT_FALSE(std::isnan(c.Evaluate(std::numeric_limits<float>::quiet_NaN())));
    // Keys added out of order are kept sorted; a key at an existing time replaces it.
    Curve k;
    k.AddKey(2.0f, 2.0f);
    k.AddKey(0.0f, 0.0f);
    // AddKey returns the index of the key in sorted order. The key at time 2 sits at index 1 after
    // the one at 0, and replacing it keeps the count at 2.
    EXPECT_EQ(k.AddKey(2.0f, 5.0f), 1);
    ASSERT_EQ(k.length(), 2);
    EXPECT_FLOAT_EQ(k.keys()[1].value, 5.0f);
    EXPECT_FLOAT_EQ(k.Duration(), 2.0f);
}

}  // namespace
