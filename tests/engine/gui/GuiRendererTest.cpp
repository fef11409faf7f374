// The window back end over SDL's software renderer (dummy video driver): a
// 540 x 960 window showing the 1080 x 1920 device screen, with and without
// a logical size on the renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiKit.h"

using namespace engine;

// Draws one frame with the GUI over a black game frame, reads the pixels back and compares one
// point on the window's title strip with one above it. Both passes must put the strip on the same
// window pixels.
TEST(GuiRendererTest, GuiIsDrawnAboveTheGameInWindowPixels) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const bool logical : {false, true}) {
        SDL_Window* window = SDL_CreateWindow("gui", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        // With a logical size SDL scales drawing by itself, here by half, so a GUI that also
        // applied its own scale would land in the wrong place.
        if (logical) SDL_RenderSetLogicalSize(renderer, 1080, 1920);

        Gui::Init();
        Gui::SetDisplaySize(1080, 1920);
        Gui::AttachRenderer(window, renderer);
        EXPECT_TRUE(Gui::HasRenderer());
        const int id = Gui::AddDrawer([] {
            // The smaller of 1080 / 540 and 1920 / 960, both 2.
            GuiKit::SetScale(GuiKit::ScaleRatio(540, 960));  // 2
            GuiKit::Window(0, {0, 60, 540, 900}, "Debug Console", [] { GuiKit::Label("in the window"); });
        });
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        Gui::ProcessEvent(motion);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);  // the game's frame
        Gui::Frame(1.0f / 60);
        Gui::DrawOnRenderer();
        EXPECT_GT(Gui::LastVertexCount(), 0);

        // The drag strip spans device y 120..168, window pixels 60..84.
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(shot, nullptr);
        // Clears the logical size and scale so that the read below covers the plain 540 x 960
        // window and matches the surface.
        SDL_RenderSetLogicalSize(renderer, 0, 0);
        SDL_RenderSetScale(renderer, 1, 1);
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch), 0);
        // Four bytes a pixel: column 200 of row 70, inside the strip's 60..84. Row 40 below is
        // device y 80, above the window's top at 120.
        const auto* strip = static_cast<const Uint8*>(shot->pixels) + 70 * shot->pitch + 200 * 4;
        const auto* below = static_cast<const Uint8*>(shot->pixels) + 40 * shot->pitch + 200 * 4;
        const GuiColor title = GuiKit::Skin().titleBackground;
        // RGBA32 is a byte order, so index 0 is red and 2 is blue on any machine. The tolerance
        // absorbs rounding.
        EXPECT_NEAR(strip[0], title.r * 255, 3) << "logical " << logical;
        EXPECT_NEAR(strip[2], title.b * 255, 3) << "logical " << logical;
        EXPECT_EQ(below[2], 0) << "logical " << logical;  // above the window: the game shows
        SDL_FreeSurface(shot);
        SDL_RenderPresent(renderer);

        Gui::RemoveDrawer(id);
        // The GUI lets go of the renderer before SDL destroys it.
        Gui::Shutdown();
        EXPECT_FALSE(Gui::HasRenderer());
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
