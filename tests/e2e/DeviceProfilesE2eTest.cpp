// The battle on each shipped device profile (resources/devices/): the tutorial is
// played by object names up to the full round shop, and its screenshot and dump
// show the HUD, the board and the shop inside the screen and its safe area, above
// the stand-in banner, which the headless picture shows as the window does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "e2e/TutorialScript.h"
#include "engine/device/DeviceProfile.h"
#include "engine/render/Texture.h"
#include "services/OrvaneGameOpsUtils.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error here; for the dump, json::parse
// then throws.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Screen pixels, origin top left (the dump's rects).
struct Box {
    float x0, y0, x1, y1;
};

// The name serves three times: as the .ini file to load, in the name of the kept picture and, with
// dashes replaced, as the test's name.
struct ProfileCase {
    const char* name;
};

class DeviceProfiles : public ::testing::TestWithParam<ProfileCase> {
protected:
    // The profile set by the test is shared by the whole process. TearDown also runs after a
    // failed ASSERT, so the next test does not inherit it.
    void TearDown() override { engine::DeviceProfile::Reset(); }
};

TEST_P(DeviceProfiles, HudBoardAndShopStayInsideTheSafeAreaAboveTheBanner) {
    const fs::path ini = fs::path(GEARFRONT_RESOURCES_DIR) / "devices" / (std::string(GetParam().name) + ".ini");
    std::string error;
    const auto profile = engine::DeviceProfile::Parse(ReadFile(ini), &error);
    ASSERT_TRUE(profile) << error;
    // The banner's height as the game keeps it free: the kit's default height on this screen.
    engine::DeviceProfile::Set(*profile);
    // The call is given no profile, so Set has to come before it. The density turns its result
    // into pixels: a height of 50 at density 3 takes 150.
    const float banner =
        static_cast<float>(Orvane::GameOps::OrvaneGameOpsUtils::DefaultBannerHeight(false)) * profile->density;
    const float w = static_cast<float>(profile->screenWidth), h = static_cast<float>(profile->screenHeight);
    // The safe area counts y from the bottom and Box from the top, so the two edges swap. With a
    // screen 1920 high, a safe area at y 100 and 1700 high runs from 1920 - 100 - 1700 = 120 down
    // to 1820.
    const Box safe{profile->safeArea.x, h - profile->safeArea.y - profile->safeArea.height,
                   profile->safeArea.x + profile->safeArea.width, h - profile->safeArea.y};
    // The banner stands on the bottom edge of the safe area, so only that edge moves: 1820 less a
    // banner of 150 leaves 1670.
    const Box allowed{safe.x0, safe.y0, safe.x1, safe.y1 - banner};

    E2eDataDir dir;
    const fs::path shot = dir.path() / "shop.png", dump = dir.path() / "shop.json";
    // Picture and dump are taken one after the other with no command between them, so both show
    // the shop as the tutorial left it.
    const std::string script = TutorialScriptByNames() + "screenshot \"" + shot.string() + "\"\ndump \"" +
                               dump.string() + "\"\nquit\n";
    const E2eRun run = RunGearfront(dir.path(), script, "--seed 3 --device '" + ini.string() + "'");
    // The start is worked out only for long output, as the unsigned subtraction would wrap below
    // 3000 characters. Output of 5000 is cut to start at 2000.
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);

    const nlohmann::json doc = nlohmann::json::parse(ReadFile(dump));
    const std::vector<std::string> watched = {"InGameViews/InGameUICanvas/PlayArea/", "Board/PlaceItemRoot/",
                                              "Board/GearItemRoot/", "InGameGearStoreDialog/PlayArea/Panel"};
    int checked = 0;
    bool sawFight = false, sawReroll = false, sawPrice = false, sawMoney = false, sawSetting = false;
    for (const auto& o : doc.at("objects")) {
        const std::string path = o.at("path");
        if (!o.at("active").get<bool>() || !o.at("rect").is_array()) continue;
        bool match = false;
        // A watched part may stand anywhere in the path, not just at its start, so the parents
        // above it do not matter.
        for (const std::string& prefix : watched) match = match || path.find(prefix) != std::string::npos;
        if (!match) continue;
        const auto& r = o.at("rect");
        // The dump gives x, y, width and height: 10, 20, 100, 50 becomes the box from 10,20 to
        // 110,70.
        const Box b{r[0].get<float>(), r[1].get<float>(), r[0].get<float>() + r[2].get<float>(),
                    r[1].get<float>() + r[3].get<float>()};
        if (b.x1 - b.x0 <= 1.0f || b.y1 - b.y0 <= 1.0f) continue;  // points (flight starts)
        ++checked;
        // Set after the filters above, so a flag means that the object was active, had a real size
        // and went through the bounds check.
        sawFight |= path.find("BtnFight") != std::string::npos;
        sawReroll |= path.find("BtnReroll") != std::string::npos;
        sawPrice |= path.find("Slot2/PriceBG") != std::string::npos;
        sawMoney |= path.find("MoneyPanel/MoneyIcon") != std::string::npos;
        sawSetting |= path.find("BtnSetting") != std::string::npos;
        constexpr float kSlack = 1.0f;  // rounding of the dump
        EXPECT_TRUE(b.x0 >= allowed.x0 - kSlack && b.x1 <= allowed.x1 + kSlack && b.y0 >= allowed.y0 - kSlack &&
                    b.y1 <= allowed.y1 + kSlack)
            << path << " at " << b.x0 << "," << b.y0 << " to " << b.x1 << "," << b.y1 << " leaves " << allowed.x0 << ","
            << allowed.y0 << " to " << allowed.x1 << "," << allowed.y1;
    }
    // Without this count and the flags, a renamed object tree would match nothing and the loop
    // would pass without checking a single box.
    EXPECT_GT(checked, 60);
    EXPECT_TRUE(sawFight && sawReroll && sawPrice && sawMoney && sawSetting) << "the whole shop and HUD were looked at";

    // The picture: the banner strip at the bottom of the safe area, the size of the screen.
    const auto picture = engine::Texture::LoadFile(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), profile->screenWidth);
    EXPECT_EQ(picture->Height(), profile->screenHeight);
    // Samples 20 pixels in from the right edge, halfway up the strip: with a bottom edge of 1820
    // and a banner of 150, at y 1745.
    const engine::Color32 strip = picture->GetPixel(static_cast<int>(w) - 20, static_cast<int>(safe.y1 - banner * 0.5f));
    EXPECT_GT(strip.r, 220);
    EXPECT_GT(strip.b, 220) << "the stand-in banner's light strip";
    const fs::path kept = fs::path(GEARFRONT_ARTEFACT_DIR) / ("profile-" + std::string(GetParam().name) + ".png");
    // The screenshot goes away with the temporary data folder, so a copy is kept. Errors land in
    // ec and are not looked at: failing to keep the picture does not fail the test.
    std::error_code ec;
    fs::create_directories(kept.parent_path(), ec);
    fs::copy_file(shot, kept, fs::copy_options::overwrite_existing, ec);
}

INSTANTIATE_TEST_SUITE_P(Shipped, DeviceProfiles,
                         ::testing::Values(ProfileCase{"phone-1080x1920"}, ProfileCase{"phone-notch"},
                                           ProfileCase{"tablet"}),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so phone-1080x1920 becomes phone_1080x1920.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
