// The window back end hands every SDL event to the developer GUI first: a
// click over a GUI window never becomes a game pointer, one beside it does.
// Runs on SDL's dummy video driver with its software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cfloat>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiKit.h"
#include "engine/render/SdlBackend.h"

using namespace engine;

namespace {

class GuiCapture : public ::testing::Test {
protected:
    void SetUp() override {
        backend = SdlBackend::Open("capture", 540, 960, 1080, 1920, &Gui::Overlay());
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        ASSERT_TRUE(Gui::HasRenderer()) << "opening the window attaches the GUI";
        drawer = Gui::AddDrawer([] {
            GuiKit::SetScale(1);
            // Screen pixels 0..600, window pixels 0..300.
            GuiKit::Window(4501, {0, 0, 600, 600}, "Developer page", [] { GuiKit::Label("over the game"); });
        });
    }
    void TearDown() override {
        Gui::RemoveDrawer(drawer);
        Gui::InjectPointer(-FLT_MAX, -FLT_MAX, false);
        backend.reset();
        EXPECT_FALSE(Gui::HasRenderer()) << "closing the window detaches the GUI";
        Gui::Shutdown();
    }
    // Puts the pointer at a GUI point (SDL's dummy driver has no mouse focus,
    // so the test pointer stands in for the OS mouse), lets the GUI see two
    // frames, then sends a real click at the matching window pixel.
    std::vector<WindowEvent> ClickAt(float guiX, float guiY) {
        std::vector<WindowEvent> events;
        Gui::InjectPointer(guiX, guiY, false);
        for (int i = 0; i < 2; ++i) {
            backend->PollEvents(events);
            Gui::Frame(1.0f / 60);
        }
        events.clear();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(backend->window());
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(guiX / 2);  // window pixels
            e.button.y = static_cast<int>(guiY / 2);
            SDL_PushEvent(&e);
        }
        backend->PollEvents(events);
        Gui::Frame(1.0f / 60);
        backend->Present(DrawList{});  // the GUI draws above an empty game frame
        return events;
    }
    static int Count(const std::vector<WindowEvent>& events, WindowEvent::Kind kind) {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const WindowEvent& e) { return e.kind == kind; }));
    }
    std::unique_ptr<SdlBackend> backend;
    int drawer = -1;
};

TEST_F(GuiCapture, ClickOverAGuiWindowIsKeptFromTheGame) {
    const auto over = ClickAt(300, 300);
    EXPECT_TRUE(Gui::WantsPointer());
    EXPECT_EQ(Count(over, WindowEvent::Kind::PointerDown), 0);
    EXPECT_EQ(Count(over, WindowEvent::Kind::PointerUp), 0);

    const auto beside = ClickAt(800, 1600);
    EXPECT_FALSE(Gui::WantsPointer());
    EXPECT_EQ(Count(beside, WindowEvent::Kind::PointerDown), 1);
    EXPECT_EQ(Count(beside, WindowEvent::Kind::PointerUp), 1);
    EXPECT_GT(Gui::LastVertexCount(), 0);
}

}  // namespace
