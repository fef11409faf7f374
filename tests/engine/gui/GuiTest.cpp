/*
 * Runs the GUI without a window or renderer: drawers are registered, the pointer is injected,
 * frames are built by hand, and the tests look at the state left behind. The GUI is one static
 * instance shared by all tests in the process, so the fixture starts and shuts it down around each
 * of its tests. The last test works outside the fixture because it checks when the GUI starts at
 * all.
 */
#include <gtest/gtest.h>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiKit.h"
#include "engine/runtime/FrameHooks.h"

using namespace engine;

namespace {

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gui::Init();
        Gui::SetDisplaySize(1080, 1920);
        // Parks the pointer off the screen, so nothing is hovered or pressed unless a test moves
        // it.
        Gui::InjectPointer(-1, -1, false);
        GuiKit::SetScale(1);
    }
    void TearDown() override {
        for (int id : drawers) Gui::RemoveDrawer(id);
        Gui::Shutdown();
    }
    // Drawers capture locals of the test body by reference. Those are gone when TearDown runs, so
    // it must remove the drawers without building another frame.
    void Draw(std::function<void()> fn) { drawers.push_back(Gui::AddDrawer(std::move(fn))); }
    std::vector<int> drawers;
};

TEST_F(GuiTest, HeadlessFrameBuildsEveryHelper) {
    GuiRect rect{0, 60, 540, 900};
    int page = 0;
    GuiVec2 scroll{};
    std::string filter = "warn";
    Draw([&] {
        GuiKit::SetScale(GuiKit::ScaleRatio(540, 960));
        rect = GuiKit::Window(0, rect, "Debug Console", [&] {
            page = GuiKit::SelectionGrid(page, {"Player", "AD", "GoldenKey", "Level"});
            GuiKit::Space(5);
            GuiKit::BeginHorizontal();
            GuiKit::Button("Clear", 100, 40);
            GuiKit::TextField("filter", filter, 200);
            GuiKit::FlexibleSpace(50);
            GuiKit::EndHorizontal();
            GuiKit::BeginScrollArea("pages", scroll, 500, 600);
            GuiKit::PushContentColor(GuiColor::Red());
            GuiKit::Label("Pass Round", GuiLabelStyle{true, true, GuiColor::Red(), 20, 400});
            GuiKit::PopContentColor();
            GuiKit::ButtonAt({10, 10, 150, 50}, "Pass Level");
            GuiKit::EndScrollArea();
            GuiKit::DrawBox({0, 0, 50, 50}, GuiColor::Grey());
        });
        GuiKit::ButtonAt({0, 0, 250, 50}, "                debug");
    });
    Gui::Frame(1.0f / 60);
    Gui::Frame(1.0f / 60);
    EXPECT_EQ(Gui::FramesBuilt(), 2);
    EXPECT_GT(Gui::LastVertexCount(), 0);
    // The drawer's scale of 2 replaced the 1 from SetUp and stays set after the frame. With no
    // clicks or typing, page and filter keep their values.
    EXPECT_FLOAT_EQ(GuiKit::Scale(), 2);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(filter, "warn");
}

TEST_F(GuiTest, ScaleRatioIsTheSmallerOfTheTwoFits) {
    EXPECT_FLOAT_EQ(GuiKit::ScaleRatio(540, 960), 2.0f);
    // On the 1080 x 1920 display the fits are 1080 / 960 = 1.125 and 1920 / 540 = 3.56, and the
    // smaller one keeps the whole layout visible.
    EXPECT_FLOAT_EQ(GuiKit::ScaleRatio(960, 540), 1.125f);
    Gui::SetDisplaySize(1920, 1080);
    EXPECT_FLOAT_EQ(GuiKit::ScaleRatio(960, 540), 2.0f);
    // A design size of zero gives a ratio of 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(GuiKit::ScaleRatio(0, 540), 1.0f);
}

TEST_F(GuiTest, PointerOverAWindowIsTheGuis) {
    Draw([] { GuiKit::Window(1, {100, 100, 300, 300}, "Log Console", [] { GuiKit::Label("hello"); }); });
    Gui::InjectPointer(200, 200, false);
    // The first frame lays the window out, so the second can test the pointer against it. The
    // window covers 100..400 both ways.
    Gui::Frame();
    Gui::Frame();
    EXPECT_TRUE(Gui::WantsPointer());
    Gui::InjectPointer(800, 1500, false);
    Gui::Frame();
    Gui::Frame();
    EXPECT_FALSE(Gui::WantsPointer());
}

TEST_F(GuiTest, DragStripMovesTheWindowAndButtonsClick) {
    GuiRect rect{100, 100, 300, 300};
    int clicks = 0;
    Draw([&] {
        rect = GuiKit::Window(2, rect, "Drag me", [&] {
            if (GuiKit::ButtonAt({20, 100, 120, 50}, "Press")) ++clicks;
        });
    });
    // Hover, press, drag and release each get a frame of their own, because the GUI sees a change
    // of the pointer by comparing one frame with the next.
    Gui::InjectPointer(200, 110, false);  // on the 24-px strip
    Gui::Frame();
    Gui::InjectPointer(200, 110, true);
    Gui::Frame();
    Gui::InjectPointer(260, 150, true);
    Gui::Frame();
    Gui::InjectPointer(260, 150, false);
    Gui::Frame();
    // The pointer moved by 60 and 40 while held, so the corner goes from 100, 100 to 160, 140.
    EXPECT_FLOAT_EQ(rect.x, 160);
    EXPECT_FLOAT_EQ(rect.y, 140);

    // Taken from the moved rect, giving 220, 265, so the click also shows that the button
    // travelled with its window.
    const float bx = rect.x + 60, by = rect.y + 125;  // inside the button
    Gui::InjectPointer(bx, by, false);
    Gui::Frame();
    Gui::InjectPointer(bx, by, true);
    Gui::Frame();
    Gui::InjectPointer(bx, by, false);
    Gui::Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace

TEST(GuiWishes, AnOverlayWithNothingToShowLeavesTheGuiUnstartedUntilItHas) {
    // Earlier tests may have left static state behind. The hooks are cleared before AddDrawer,
    // since the frames below are driven through FrameHooks alone.
    Gui::Shutdown();
    FrameHooks::Clear();
    bool wants = false;
    int draws = 0;
    const int id = Gui::AddDrawer([&] { ++draws; }, [&] { return wants; });
    EXPECT_FALSE(Gui::IsInitialized());
    for (int i = 0; i < 3; ++i) FrameHooks::Run(FramePhase::Render);
    EXPECT_FALSE(Gui::IsInitialized()) << "no context, no font atlas, no frame while nothing is shown";
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(Gui::FramesBuilt(), 0);

    wants = true;
    // One run both starts the GUI and draws, so the frame in which the wish turns true is not
    // lost.
    FrameHooks::Run(FramePhase::Render);
    EXPECT_TRUE(Gui::IsInitialized());
    EXPECT_EQ(draws, 1);
    wants = false;  // once started the GUI builds every frame, as for any drawer
    FrameHooks::Run(FramePhase::Render);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Gui::FramesBuilt(), 2);

    // A drawer without a wish starts the GUI at once.
    Gui::RemoveDrawer(id);
    Gui::Shutdown();
    const int plain = Gui::AddDrawer([] {});
    EXPECT_TRUE(Gui::IsInitialized());
    Gui::RemoveDrawer(plain);
    Gui::Shutdown();
    FrameHooks::Clear();
}
