// The window back end over SDL's software renderer (dummy video driver).
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiKit.h"

using namespace engine;

TEST(GuiRendererTest, FrameDrawsThroughAnAttachedRenderer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("gui", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();

    Gui::Init();
    Gui::SetDisplaySize(1080, 1920);
    Gui::AttachRenderer(window, renderer);
    EXPECT_TRUE(Gui::HasRenderer());
    const int id = Gui::AddDrawer([] {
        GuiKit::SetScale(GuiKit::ScaleRatio(540, 960));
        GuiKit::Window(0, {0, 60, 540, 900}, "Debug Console", [] { GuiKit::Label("in the window"); });
    });
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    Gui::ProcessEvent(motion);
    SDL_RenderClear(renderer);
    Gui::Frame(1.0f / 60);
    Gui::Frame(1.0f / 60);
    SDL_RenderPresent(renderer);
    EXPECT_GT(Gui::LastVertexCount(), 0);

    Gui::RemoveDrawer(id);
    Gui::Shutdown();
    EXPECT_FALSE(Gui::HasRenderer());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
