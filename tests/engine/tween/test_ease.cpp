/*
 * The easing functions are checked as plain maths, without an engine: first the end points of
 * every curve, then known values in between, then clamping and the overshoot parameter.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EvaluateEase;

namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on Custom being the last enumerator and on the values having no gaps. An ease added
    // after Custom would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(e, 0.0f), 0.0f, 1e-5f) << engine::EaseName(e);
        EXPECT_NEAR(EvaluateEase(e, 1.0f), 1.0f, 1e-5f) << engine::EaseName(e);
        EXPECT_EQ(engine::ParseEase(engine::EaseName(e)), e);
    }
    EXPECT_FALSE(engine::ParseEase("Wobble").has_value());
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesTheStandardCurve) {
    const auto& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << engine::EaseName(c.ease);
}

// The values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
// InBounce mirrors OutBounce: 1 - 0.765625 = 0.234375.
INSTANTIATE_TEST_SUITE_P(
    Cases, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                      EaseCase{Ease::OutSine, 0.5f, 0.70710678f}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{Ease::OutCirc, 0.5f, 0.8660254f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      // Back with overshoot 1.70158: dips below 0 / rises above 1.
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f}));

TEST(Ease, OutOfRangeFractionsAreClamped) {
    // Without clamping, OutQuad would give 1 - 2 * 2 = -3 at -1, and at 2 it would fall back to 0.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 2.0f), 1.0f);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST(Ease, OvershootShapesBack) {
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-5f);  // no overshoot = cubic
    // At the halfway point the back curve is 0.25 * ((s + 1) * 0.5 - s): -0.25 for an overshoot of
    // 3 against about -0.088 for the default.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f, 3.0f), EvaluateEase(Ease::InBack, 0.5f));
}

}  // namespace
