// What the display wires around the game's pointers (headless): a full-screen
// ad from the stand-in blocks them until it closes, and a press over a
// developer-GUI window never reaches the game. A headless screenshot shows what
// the window shows: the stand-in's banner and full-screen ad above the game.
#include <cfloat>
#include <filesystem>
#include <random>

#include "UiTestSupport.h"
#include "engine/clock/Clock.h"
#include "engine/device/Paths.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiKit.h"
#include "engine/sdk/AdsPlaceholder.h"
#include "engine/sdk/AdsStandIn.h"
#include "engine/device/StandInSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr Vector2 kCentre{540, 960};  // screen pixels, origin bottom-left

class DisplayWiring : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();  // the engine afresh, so the folder and clock below come after it
        dir_ = std::filesystem::temp_directory_path() / ("gf-wiring-" + std::to_string(std::random_device{}()));
        Paths::SetDataDir(dir_);
        Clock::UseVirtual("2026-01-02 03:04:05");
        AdsStandIn::Instance().Reset();
        StandIn::InstallFrameHook();  // the fixture cleared the hook table
        Gui::InjectPointer(-FLT_MAX, -FLT_MAX, false);
        Canvas* canvas = UiFactory::CreateCanvas("C", 0);
        Button* button = UiFactory::CreateButton("Target", canvas->gameObject(), "Target", {0, 0}, {400, 400});
        button->onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override {
        for (int id : drawers_) Gui::RemoveDrawer(id);
        Gui::InjectPointer(-FLT_MAX, -FLT_MAX, false);
        AdsStandIn::Instance().Reset();
        UiTest::TearDown();
        Gui::Shutdown();
        Clock::UseReal();
        Paths::SetDataDir({});
        std::filesystem::remove_all(dir_);
    }
    void ReadyInterstitial() {
        AdsStandIn& ads = AdsStandIn::Instance();
        ads.InitializeSdk();
        ads.LoadInterstitial("inter");
        Frame(3);
        ASSERT_TRUE(ads.IsInterstitialReady("inter"));
    }
    int clicks = 0;
    std::vector<int> drawers_;
    std::filesystem::path dir_;
};

TEST_F(DisplayWiring, FullScreenAdBlocksGamePointersUntilItClosesByItself) {
    ReadyInterstitial();
    AdsStandIn& ads = AdsStandIn::Instance();
    ads.SetShowDuration(0.5);
    Down(kCentre);  // held when the ad comes up
    ASSERT_TRUE(Pointers::IsPressed(0));

    ads.ShowInterstitial("inter", "test");
    Frame();
    EXPECT_TRUE(Pointers::IsInputBlocked());
    EXPECT_TRUE(AdsPlaceholder::IsBlockingInput());
    EXPECT_FALSE(Pointers::IsPressed(0)) << "the held press ends when the ad takes the screen";
    Up(kCentre);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0) << "nothing reaches the game under the ad";

    bool hidden = false;
    auto sub = ads.OnInterstitialHidden.Add([&](const std::string&, const AdInfo&) { hidden = true; });
    for (int i = 0; i < 60 && (ads.IsShowingFullScreen() || Pointers::IsInputBlocked()); ++i) Frame();
    EXPECT_FALSE(ads.IsShowingFullScreen()) << "headless, the stand-in closes the ad by itself";
    EXPECT_FALSE(Pointers::IsInputBlocked());
    Frame();
    EXPECT_TRUE(hidden);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << "released once the ad closed";
}

TEST_F(DisplayWiring, DefaultHeadlessShowBlocksForItsFewFramesAndReleases) {
    ReadyInterstitial();
    AdsStandIn& ads = AdsStandIn::Instance();
    ads.ShowInterstitial("inter", "test");
    bool sawBlocked = false;
    for (int i = 0; i < 10; ++i) {
        Frame();
        sawBlocked |= Pointers::IsInputBlocked();
    }
    EXPECT_TRUE(sawBlocked);
    EXPECT_FALSE(ads.IsShowingFullScreen());
    EXPECT_FALSE(Pointers::IsInputBlocked());
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DisplayWiring, FailedShowNeverBlocks) {
    ReadyInterstitial();
    AdsStandIn& ads = AdsStandIn::Instance();
    ads.SetNextOutcome(AdOutcomeKind::DisplayFail);
    ads.ShowInterstitial("inter", "test");
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_FALSE(Pointers::IsInputBlocked()) << "frame " << i;
    }
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DisplayWiring, PressOverAGuiWindowStaysWithTheGui) {
    // A GUI window over the button's centre (GUI pixels: origin top-left).
    drawers_.push_back(Gui::AddDrawer([] {
        GuiKit::SetScale(1);
        GuiKit::Window(4401, {340, 760, 400, 400}, "Over the game", [] { GuiKit::Label("developer page"); });
    }));
    Gui::InjectPointer(540, 960, false);
    Frame(2);
    ASSERT_TRUE(Gui::WantsPointer());
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Pointers::IsPressed(0));

    // A press the game already holds carries on to its click when the GUI
    // takes the pointer afterwards.
    Gui::InjectPointer(-FLT_MAX, -FLT_MAX, false);
    Frame(2);
    ASSERT_FALSE(Gui::WantsPointer());
    Down(kCentre);
    Gui::InjectPointer(540, 960, false);
    Frame(2);
    ASSERT_TRUE(Gui::WantsPointer());
    Up(kCentre);
    EXPECT_EQ(clicks, 1);
}

// The picture Display::Screenshot writes, read back.
std::shared_ptr<Texture> Shot(const std::filesystem::path& dir, const char* name) {
    const auto path = dir / name;
    if (!Display::Screenshot(path)) return nullptr;
    return Texture::LoadFile(path);
}

bool Near(Color32 a, Color32 b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(DisplayWiring, HeadlessScreenshotsShowTheStandInBannerAndFullScreenAdAboveTheGame) {
    // A full-screen game picture of one colour under the stand-in's pictures.
    Canvas* canvas = UiFactory::CreateCanvas("Game", 5);
    Image* game = UiFactory::CreateImage("Fill", canvas->gameObject(), "", {0, 0}, {4000, 4000}, Color::FromBytes(200, 40, 40));
    game->raycastTarget = false;
    AdsStandIn& ads = AdsStandIn::Instance();
    ads.InitializeSdk();
    ads.CreateBanner("banner", BannerPosition::BottomCenter);
    ads.ShowBanner("banner");
    Frame(3);
    ASSERT_TRUE(ads.Banner("banner") && ads.Banner("banner")->visible);

    // The banner: 50 dp (150 px on the reference phone) along the bottom edge.
    auto withBanner = Shot(dir_, "banner.png");
    ASSERT_TRUE(withBanner);
    const Color32 game32 = Color::FromBytes(200, 40, 40).ToColor32();
    EXPECT_TRUE(Near(withBanner->GetPixel(540, 900), game32)) << "the game above the banner";
    EXPECT_FALSE(Near(withBanner->GetPixel(1000, 1900), game32)) << "the banner strip";
    EXPECT_TRUE(Near(withBanner->GetPixel(1000, 1900), Color::FromBytes(240, 240, 245).ToColor32(), 16));
    EXPECT_TRUE(Near(withBanner->GetPixel(1000, 1760), game32)) << "only 150 px high";

    // A full-screen ad held open covers all of it.
    ads.HideBanner("banner");
    ads.LoadInterstitial("inter");
    Frame(3);
    ASSERT_TRUE(ads.IsInterstitialReady("inter"));
    ads.SetShowDuration(-1);
    ads.ShowInterstitial("inter", "test");
    Frame(3);
    ASSERT_TRUE(ads.IsShowingFullScreen());
    auto withAd = Shot(dir_, "ad.png");
    ASSERT_TRUE(withAd);
    for (const auto& [x, y] : {std::pair{20, 20}, {540, 960}, {1060, 1900}})
        EXPECT_FALSE(Near(withAd->GetPixel(x, y), game32)) << x << "," << y << ": the game shows through the ad";
    ads.CloseFullScreen();
    Frame(3);
}

}  // namespace
