/*
 * Checks how a device profile is built from defaults, locale text and INI text, and how the
 * current profile is replaced. Parse returns a profile without making it current, while LoadNamed,
 * LoadFile and Set change the one that the shortcuts such as Dpi and SafeArea read. A load that
 * fails must leave the current profile as it was. That profile is shared by the whole process, so
 * the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Paths.h"

using namespace engine;

namespace {

class DeviceProfileTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceProfile::Reset(); }
};

TEST_F(DeviceProfileTest, DefaultsAreThePortraitPhone) {
    const DeviceProfileData p = DeviceProfile::Defaults();
    EXPECT_EQ(p.screenWidth, 1080);
    EXPECT_EQ(p.screenHeight, 1920);
    EXPECT_FLOAT_EQ(p.dpi, 480);
    // Density follows from the dpi against a base of 160: 480 / 160 = 3.
    EXPECT_FLOAT_EQ(p.density, 3);
    EXPECT_EQ(p.safeArea, (ScreenRect{0, 0, 1080, 1920}));
    EXPECT_EQ(p.orientation, ScreenOrientation::Portrait);
    EXPECT_FALSE(p.model.empty());
    EXPECT_FALSE(p.countryCode.empty());
}

TEST_F(DeviceProfileTest, LocaleTextGivesLanguageCountryAndRegion) {
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
        const char* region;
    };
    // The parts are cut at an underscore or a dash, and whatever follows a dot or an at sign is
    // dropped: en_GB.UTF-8@euro leaves en and GB.
    const Case cases[] = {
        {"de_DE.UTF-8", "German", "DE", "Germany"},
        {"ja_JP", "Japanese", "JP", "Japan"},
        {"en_GB.UTF-8@euro", "English", "GB", "United Kingdom"},
        {"fr", "French", "US", "United States"},        // no country: fallback US
        {"C", "English", "US", "United States"},
        {"", "English", "US", "United States"},
        {"pt-BR", "Portuguese", "BR", "Brazil"},
        {"en_ZZ", "English", "ZZ", "ZZ"},               // unknown region: the code
    };
    for (const Case& c : cases) {
        // A new profile for each case, so a country or region from the case before cannot stand in
        // for one that was not set.
        DeviceProfileData p;
        DeviceProfile::ApplyLocale(p, c.locale);
        EXPECT_EQ(p.systemLanguage, c.language) << c.locale;
        EXPECT_EQ(p.countryCode, c.country) << c.locale;
        EXPECT_EQ(p.regionName, c.region) << c.locale;
    }
}

TEST_F(DeviceProfileTest, ParsesScreenSafeAreaAndLocale) {
    // Leaves out density and the safe area's x on purpose, to see what Parse fills in.
    const auto p = DeviceProfile::Parse(R"(
[device]
name = notch
model = Test Tablet X
width = 1080
height = 2340
dpi = 0
orientation = landscape_left
[safe_area]
y = 132
width = 1080
height = 2068
[locale]
locale = ko_KR
)");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->model, "Test Tablet X");
    EXPECT_EQ(p->screenHeight, 2340);
    EXPECT_FLOAT_EQ(p->dpi, 0);      // kept for guard tests
    EXPECT_FLOAT_EQ(p->xdpi, 0);
    EXPECT_FLOAT_EQ(p->density, 1);  // no dpi: density 1, never 0
    // The missing x became 0. The area ends at 132 + 2068 = 2200, inside the height of 2340.
    EXPECT_EQ(p->safeArea, (ScreenRect{0, 132, 1080, 2068}));
    EXPECT_EQ(p->orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(p->systemLanguage, "Korean");
    EXPECT_EQ(p->countryCode, "KR");
    EXPECT_EQ(p->regionName, "South Korea");
}

TEST_F(DeviceProfileTest, ExplicitKeysWinOverDerivedOnes) {
    // Gives density, country and region next to the dpi and locale they would otherwise come from.
    // From 320 dpi alone the density would be 320 / 160 = 2.
    const auto p = DeviceProfile::Parse(
        "[device]\nwidth=720\nheight=1280\ndpi=320\ndensity=2.5\n[locale]\nlocale=es_ES\ncountry=mx\nregion=Mexico City\n");
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->density, 2.5f);
    EXPECT_EQ(p->safeArea, (ScreenRect{0, 0, 720, 1280}));  // follows the screen
    EXPECT_EQ(p->countryCode, "MX");
    // The country key is put in upper case and also replaces the country half of the locale, so
    // es_ES with mx becomes es_MX. The language half stays, hence Spanish below.
    EXPECT_EQ(p->locale, "es_MX");
    EXPECT_EQ(p->regionName, "Mexico City");
    EXPECT_EQ(p->systemLanguage, "Spanish");
}

TEST_F(DeviceProfileTest, BrokenProfilesAreRefusedWithAReason) {
    // One fault per text: a width that is no number, a negative width, a negative dpi, an unknown
    // orientation, a safe area of 4000 on a screen 1920 high, and a section header that is not
    // closed.
    const char* broken[] = {
        "[device]\nwidth = wide\n",
        "[device]\nwidth = -5\n",
        "[device]\ndpi = -1\n",
        "[device]\norientation = sideways\n",
        "[device]\nwidth=1080\nheight=1920\n[safe_area]\nheight = 4000\n",
        "[device\nwidth=1\n",
    };
    for (const char* text : broken) {
        // Declared inside the loop so that a reason left by one text cannot pass for the reason of
        // the next.
        std::string error;
        EXPECT_FALSE(DeviceProfile::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(DeviceProfileTest, ShippedProfilesLoadByName) {
    ASSERT_TRUE(DeviceProfile::LoadNamed("tablet"));
    EXPECT_EQ(DeviceProfile::ScreenWidth(), 1600);
    EXPECT_FLOAT_EQ(DeviceProfile::Density(), 2);
    EXPECT_EQ(DeviceProfile::CountryCode(), "GB");
    ASSERT_TRUE(DeviceProfile::LoadNamed("phone-notch"));
    // Only the sign is checked, so the notch height in the shipped profile can change without
    // touching this test.
    EXPECT_GT(DeviceProfile::SafeArea().y, 0);
    ASSERT_TRUE(DeviceProfile::LoadNamed("phone-1080x1920"));
    EXPECT_EQ(DeviceProfile::ScreenHeight(), 1920);
    EXPECT_FLOAT_EQ(DeviceProfile::Dpi(), 480);
}

TEST_F(DeviceProfileTest, BadFileOrNameKeepsTheCurrentProfile) {
    // Loads something other than the default first; otherwise a failed load that fell back to the
    // defaults would go unnoticed.
    ASSERT_TRUE(DeviceProfile::LoadNamed("tablet"));
    // A name with path parts in it is refused, so a name cannot lead out of the profile folder.
    EXPECT_FALSE(DeviceProfile::LoadNamed("../secrets"));
    EXPECT_FALSE(DeviceProfile::LoadNamed("no-such-device"));
    EXPECT_FALSE(DeviceProfile::LoadFile("/nonexistent/device.ini"));
    EXPECT_EQ(DeviceProfile::Current().name, "tablet");
}

TEST_F(DeviceProfileTest, SetInTestsIsVisibleThroughTheShortcuts) {
    DeviceProfileData p;
    p.model = "Slate 10";
    p.dpi = 0;
    p.safeArea = {0, 100, 1080, 1700};
    DeviceProfile::Set(p);
    EXPECT_EQ(DeviceProfile::Model(), "Slate 10");
    // Zero comes through as set, so code that divides by the dpi can be tested against it.
    EXPECT_FLOAT_EQ(DeviceProfile::Dpi(), 0);
    EXPECT_FLOAT_EQ(DeviceProfile::SafeArea().y, 100);
}

}  // namespace
