// The DevServices developer screen, headless: it builds, its GUI overlay is
// drawn every frame, its buttons drive the ad stand-in and the network, and a
// shown interstitial is the placeholder that blocks the game's pointers until
// the stand-in closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/clock/Clock.h"
#include "engine/devscreens/DevServices.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Paths.h"
#include "engine/gui/Gui.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdsStandIn.h"
#include "engine/device/StandInSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Starts the whole engine without a window and loads the developer screen for each test. Since the
// engine's parts are shared by the process, the same Clean runs before and after, and a test may
// leave ads, input or scenes in any state.
class DevServicesScreen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("gf-devservices-" + std::to_string(std::random_device{}()));
        Paths::SetDataDir(dir_);
        Clock::UseVirtual("2026-01-02 03:04:05");
        Log::SetConsoleEnabled(false);
        // Comes before the start below because it shuts the application down and clears the frame
        // hooks and scene list that the following lines fill.
        Clean();
        DeviceProfile::Reset();
        Device::SetOnline(true);
        AppConfig config;
        config.headless = true;
        Application::Init(config);
        Display::Open({});
        StandIn::InstallFrameHook();
        DevServices::Register();
        // An empty scene to switch to, for the test that leaves the screen.
        SceneManager::Register("Blank", [] {});
        ASSERT_TRUE(SceneManager::LoadSceneNow(DevServices::kSceneName));
        // Also gives the screen's objects time to run before the page is looked up.
        Frame(5);  // sdk started, units filled
        page = FindObjectOfType<DevServices>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        Display::Close();
        Clean();
        // Moves the pointer off every window, so no hover or press is carried into the next test.
        Gui::InjectPointer(-FLT_MAX, -FLT_MAX, false);
        Gui::Shutdown();
        Device::SetOnline(true);
        Clock::UseReal();
        Paths::SetDataDir({});
        std::filesystem::remove_all(dir_);
    }
    static void Clean() {
        // The application goes first, so its objects end while the hooks, scenes and ads they may
        // use are still there.
        Application::Shutdown();
        FrameHooks::Clear();
        SceneManager::ClearRegistry();
        AdsStandIn::Instance().Reset();
        Input::SetBlocked(false);
        Input::Reset();
        Pointers::Reset();
    }
    // Steps at a fixed 1/60 s, so waits can be counted in frames: 0.5 s is 30 of them.
    static void Frame(int n = 1) { Application::StepFrames(n, 1.0 / 60.0); }
    // A GUI click: hover, press, release, one frame each (GUI pixels).
    static void GuiClick(float x, float y) {
        // The GUI sees the pointer once per frame, so hover, press and release each need a frame
        // of their own; changed within one frame, they would not make a click.
        Gui::InjectPointer(x, y, false);
        Frame();
        Gui::InjectPointer(x, y, true);
        Frame();
        Gui::InjectPointer(x, y, false);
        Frame();
        Gui::InjectPointer(-FLT_MAX, -FLT_MAX, false);
    }
    // Centre of the overlay's n-th button (0 = "Show interstitial") in GUI pixels.
    float ButtonX() const {
        const GuiRect r = page->OverlayRect();
        return (r.x + r.width / 2) * Scale();
    }
    // Works down from the window's top: the drag strip, the skin's padding, then 42 units per
    // button row and 20 more to reach the middle. Button 0 lies 20 units below the padding and
    // button 3 lies 3 * 42 + 20 = 146. The padding is added without scaling. A change to the
    // overlay's layout has to be followed here.
    float ButtonY(int n) const {
        const GuiRect r = page->OverlayRect();
        return (r.y + GuiKit::kDragStripHeight) * Scale() + GuiKit::Skin().padding + (n * 42 + 20) * Scale();
    }
    // Turns the screen's design units into GUI pixels; the overlay rectangle is in the former and
    // injected pointers are in the latter.
    static float Scale() { return GuiKit::ScaleRatio(DevServices::kDesignWidth, DevServices::kDesignHeight); }
    // Matches part of a line, so the log may put other text around the words looked for.
    bool Logged(const std::string& what) const {
        for (const std::string& line : page->EventLog())
            if (line.find(what) != std::string::npos) return true;
        return false;
    }

    // Belongs to the loaded scene, not to the fixture. After another scene load it has to be
    // looked up again.
    DevServices* page = nullptr;
    std::filesystem::path dir_;
};

TEST_F(DevServicesScreen, BuildsHeadlessWithItsOverlayAndBoard) {
    AdsStandIn& ads = AdsStandIn::Instance();
    EXPECT_EQ(SceneManager::ActiveSceneName(), DevServices::kSceneName);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(ads.IsInterstitialReady(DevServices::kInterstitialUnit));
    EXPECT_TRUE(ads.IsRewardedAdReady(DevServices::kRewardedUnit));
    EXPECT_GE(page->DrawerId(), 0);

    // Compared as a difference because SetUp has already built frames.
    const int built = Gui::FramesBuilt();
    Frame(2);
    EXPECT_EQ(Gui::FramesBuilt(), built + 2) << "the GUI frame builds headless";
    EXPECT_GT(Gui::LastVertexCount(), 0) << "the overlay window is in it";

    ASSERT_NE(page->statusText.get(), nullptr);
    EXPECT_NE(page->statusText.get()->text().find("Interstitial: ready"), std::string::npos)
        << page->statusText.get()->text();
    EXPECT_TRUE(Logged("sdk started"));
    EXPECT_TRUE(Display::Screenshot(dir_ / "devservices.png"));
}

TEST_F(DevServicesScreen, OverlayButtonShowsThePlaceholderInterstitialWhichBlocksPointersUntilItCloses) {
    AdsStandIn& ads = AdsStandIn::Instance();
    // 0.2 s is 12 frames at 1/60 s, and the loop below runs 40, so the ad opens and closes well
    // inside it.
    ads.SetShowDuration(0.2);  // up for a few frames, so it is drawn, then closed by the stand-in
    // Taken before the click, as the size of the page with no ad over it.
    const int idleVertices = Gui::LastVertexCount();
    GuiClick(ButtonX(), ButtonY(0));
    bool shown = false, blocked = false;
    int adVertices = 0;
    for (int i = 0; i < 40; ++i) {
        Frame();
        // Remembers a block seen in any frame. It has to be gathered during the loop, because the
        // block is over by the time the checks run.
        blocked |= Pointers::IsInputBlocked();
        if (ads.IsShowingFullScreen()) {
            shown = true;
            // Keeps the largest frame, since the placeholder may not be drawn in the first frame
            // that reports it as showing.
            adVertices = std::max(adVertices, Gui::LastVertexCount());
        }
    }
    EXPECT_TRUE(shown) << "the button shows the interstitial";
    EXPECT_GT(adVertices, idleVertices) << "the full-screen placeholder is drawn over the page";
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(ads.IsShowingFullScreen()) << "headless, the stand-in closes it by itself";
    EXPECT_FALSE(Pointers::IsInputBlocked());
    EXPECT_TRUE(Logged("interstitial displayed"));
    EXPECT_TRUE(Logged("interstitial hidden"));
    // Closing an interstitial starts the next load, so the unit is ready for another show without
    // a call from the test.
    EXPECT_TRUE(ads.IsInterstitialReady(DevServices::kInterstitialUnit)) << "reloaded after it closed";
}

TEST_F(DevServicesScreen, EachOverlayButtonDoesItsJob) {
    AdsStandIn& ads = AdsStandIn::Instance();
    struct Case {
        const char* name;
        int button;
        std::function<bool()> done;
    };
    // The order matters: the cases share one page, and buttons 2 and 3 are switches. The second
    // press undoes the first, which also leaves the network on at the end.
    const Case cases[] = {
        {"rewarded, watched to the end", 1, [&] { return page->RewardsReceived() == 1 && !ads.IsShowingFullScreen(); }},
        {"banner shown", 2, [&] { return ads.Banner(DevServices::kBannerUnit)->visible; }},
        {"banner hidden again", 2, [&] { return !ads.Banner(DevServices::kBannerUnit)->visible; }},
        {"network off", 3, [] { return !Device::IsOnline(); }},
        {"network on again", 3, [] { return Device::IsOnline(); }},
    };
    for (const Case& c : cases) {
        GuiClick(ButtonX(), ButtonY(c.button));
        // Ten frames let the rewarded ad run to its end and pay out before the check.
        Frame(10);
        EXPECT_TRUE(c.done()) << c.name;
    }
}

TEST_F(DevServicesScreen, NotReadyUnitIsLoadedThenShown) {
    AdsStandIn& ads = AdsStandIn::Instance();
    // Applies to loads from now on; the interstitial filled during SetUp is still ready, so the
    // next call can show it.
    ads.SetDefaultFillDelay(0.5);
    page->ShowInterstitial();  // shown and closed: the reload takes 0.5 s now
    // Enough for the ad to show and close, but far short of the 30 frames its reload takes, so the
    // unit is not ready.
    Frame(3);
    ASSERT_FALSE(ads.IsInterstitialReady(DevServices::kInterstitialUnit));
    // Asked for while the unit is still loading: the page logs that, and shows the ad once it has
    // filled, with no further call.
    page->ShowInterstitial();
    EXPECT_TRUE(Logged("not ready"));
    bool shown = false;
    for (int i = 0; i < 60 && !shown; ++i) {
        Frame();
        shown = ads.IsShowingFullScreen();
    }
    EXPECT_TRUE(shown);
}

TEST_F(DevServicesScreen, LeavingTheScreenRemovesItsOverlay) {
    const int drawers = Gui::DrawerCount();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Blank"));
    Frame();
    // Exactly one drawer less: the screen took its own overlay away and left the others.
    EXPECT_EQ(Gui::DrawerCount(), drawers - 1);
    EXPECT_EQ(FindObjectOfType<DevServices>(), nullptr);
}

TEST_F(DevServicesScreen, AddedActionsBecomeButtonsOnThePageAndReportIntoItsLog) {
    int runs = 0;
    // Added while the screen is already open. The page makes its buttons when it is built, so the
    // scene is loaded again below.
    DevServices::AddAction("Do the thing", [&] {
        ++runs;
        DevServices::Report("thing done");
    });
    DevServices::AddAction("Do the thing", [&] { runs += 10; });  // the same label replaces
    ASSERT_TRUE(SceneManager::LoadSceneNow(DevServices::kSceneName));
    Frame(2);
    // The reload replaced the page that SetUp found, so the old pointer must not be used for the
    // log checks.
    page = FindObjectOfType<DevServices>();
    ASSERT_NE(page, nullptr);
    GameObject* button = GameObject::Find("Action Do the thing");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Button>()->Press();
    // The second action adds 10 and the first adds 1, so 10 means the first was replaced; 11 would
    // mean both ran and 1 that the old one stayed.
    EXPECT_EQ(runs, 10);
    EXPECT_TRUE(Logged("> Do the thing"));
    // An unknown label is answered with false.
    EXPECT_FALSE(page->RunAction("Unknown"));
    // A static call that reaches the open page's log, so code without a pointer to the page can
    // report too.
    DevServices::Report("from outside");
    EXPECT_TRUE(Logged("from outside"));
    // The actions outlive the scene and hold this test's runs by reference, so they must go before
    // it returns.
    DevServices::ClearActions();
}

}  // namespace
