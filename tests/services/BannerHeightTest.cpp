/*
 * Sets up a device profile for each screen in the table and checks the default banner height
 * computed from it.
 */
#include <gtest/gtest.h>

#include "engine/device/DeviceProfile.h"
#include "services/OrvaneGameOpsUtils.h"

using Orvane::GameOps::OrvaneGameOpsUtils;

namespace {

struct BannerCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int width, height;
    float density, dpi;
    int points;
};

class DefaultBannerHeight : public ::testing::TestWithParam<BannerCase> {
protected:
    // The profile is shared by the whole process and would otherwise leak into later tests.
    void TearDown() override { engine::DeviceProfile::Reset(); }
};

TEST_P(DefaultBannerHeight, FollowsTheScreenInPointsAndItsDiagonal) {
    const BannerCase& c = GetParam();
    engine::DeviceProfileData profile = engine::DeviceProfile::Defaults();
    profile.screenWidth = c.width;
    profile.screenHeight = c.height;
    profile.density = c.density;
    profile.dpi = c.dpi;
    engine::DeviceProfile::Set(profile);
    EXPECT_EQ(OrvaneGameOpsUtils::DefaultBannerHeight(false), c.points);
    EXPECT_EQ(OrvaneGameOpsUtils::DefaultBannerHeight(true), c.points);  // the flag is not read
}

// Points are the pixel height divided by the density. Below 400 the banner is 32 high (1197 / 3 =
// 399), and from 400 it is 50 (1200 / 3). From 720 the diagonal decides: 1080x1440 is 1800 pixels
// across, which is 7.2 inches at 250 dpi and gives 90, but 3.6 inches at 500 dpi and gives 50.
INSTANTIATE_TEST_SUITE_P(
    Screens, DefaultBannerHeight,
    ::testing::Values(
        // 800 points high, a diagonal of about 5.5 inches.
        BannerCase{"Phone1080x2400", 1080, 2400, 3.0f, 480.0f, 50},
        BannerCase{"Reference1080x1920", 1080, 1920, 3.0f, 480.0f, 50},
        BannerCase{"Short360Points", 720, 1080, 3.0f, 320.0f, 32},
        BannerCase{"Exactly400Points", 720, 1200, 3.0f, 320.0f, 50},
        BannerCase{"Just399Points", 720, 1197, 3.0f, 320.0f, 32},  // 399
        // 720 points: measured by the diagonal (7.2 inches here, then 3.6).
        BannerCase{"Exactly720PointsLarge", 1080, 1440, 2.0f, 250.0f, 90},
        BannerCase{"Exactly720PointsSmall", 1080, 1440, 2.0f, 500.0f, 50},
        BannerCase{"Tablet", 1600, 2560, 2.0f, 320.0f, 90},
        // No density: pixels count as points; no dpi: the diagonal has no finite size.
        BannerCase{"NoDensity", 600, 1000, 0.0f, 160.0f, 90},
        BannerCase{"NoDpi", 1080, 2400, 2.0f, 0.0f, 90}),
    [](const ::testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.name); });

}  // namespace
