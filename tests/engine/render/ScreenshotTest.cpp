// Screenshots: the headless one rasterises the draw list to PNG; under Xvfb the
// window shows the same picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// Blue camera background, a red world square at the centre, a green UI panel
// in the top-left corner (canvas units = screen pixels on the reference phone).
void BuildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0, 0, 200);
    GameObject* sq = GameObject::Create("Square");
    sq->transform()->SetLocalScale({50, 50, 1});  // the 4 px white sprite becomes 200 px
    auto* sr = sq->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprites::White());
    sr->SetColor(Color::Red());
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    Image* panel = UiFactory::CreateImage("Panel", canvas->gameObject(), "", {150, -150}, {200, 200}, Color::Green());
    panel->rectTransform()->SetAnchors({0, 1}, {0, 1});
    // A radial fill (triangles, not quads): three quarters clockwise from the top,
    // the top-left quarter stays empty. Centre at (880, 1700) from the top-left.
    Image* dial = UiFactory::CreateImage("Dial", canvas->gameObject(), "", {-200, 220}, {200, 200}, Color::Yellow());
    dial->rectTransform()->SetAnchors({1, 0}, {1, 0});
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 2;
    dial->SetFillAmount(0.75f);
}

Color32 PixelOf(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Color32 c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

bool Near(Color32 a, Color32 b, int tol = 6) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace

class Screenshot : public render_test::RenderTest {};

TEST_F(Screenshot, HeadlessWritesAPngOfTheDrawList) {
    Display::Open({});
    BuildScene();
    Application::StepFrames(2);
    const auto path = std::filesystem::temp_directory_path() / ("gf-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Display::Screenshot(path));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    EXPECT_TRUE(Near(PixelOf(png, 540, 960), {255, 0, 0, 255}));   // the world square
    EXPECT_TRUE(Near(PixelOf(png, 150, 150), {0, 255, 0, 255}));   // the UI panel, top-left
    EXPECT_TRUE(Near(PixelOf(png, 300, 1700), {0, 0, 200, 255}));  // camera background
    EXPECT_TRUE(Near(PixelOf(png, 930, 1750), Color::Yellow().ToColor32()));  // filled part of the dial
    EXPECT_TRUE(Near(PixelOf(png, 830, 1650), {0, 0, 200, 255}));             // its empty quarter
    SDL_FreeSurface(png);
    std::filesystem::remove(path);

    // A bad path fails with a logged error, not a crash.
    EXPECT_FALSE(Display::Screenshot("/proc/no/such/dir/x.png"));
    EXPECT_GT(Log::ErrorCount(), 0);
}

TEST_F(Screenshot, WindowUnderXvfbShowsTheSamePicture) {
    const char* inner = std::getenv("GF_WINDOW_TEST");
    const char* display = std::getenv("DISPLAY");
    if (!inner) {
        // Run this test again in a child under Xvfb (or on the present display).
        const bool haveXvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
        if (!(display && *display) && !haveXvfb) GTEST_SKIP() << "no display and no xvfb-run";
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string filter = "--gtest_filter=Screenshot.WindowUnderXvfbShowsTheSamePicture";
        // The X11 and GL driver libraries keep allocations until exit; leak checks
        // in the child would report them, not our code (the parent stays checked).
        std::string cmd = "GF_WINDOW_TEST=1 SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 ";
        cmd += (display && *display) ? "" : "xvfb-run -a -s '-screen 0 1280x1024x24' ";
        cmd += "'" + self + "' " + filter + " >/dev/null 2>&1";
        const int rc = std::system(cmd.c_str());
        if (WIFEXITED(rc) && WEXITSTATUS(rc) == 77) GTEST_SKIP() << "the window could not be opened";
        EXPECT_EQ(rc, 0) << "window screenshot test failed in the child: " << cmd;
        return;
    }
    DisplayOptions options;
    options.headless = false;
    Display::Open(options);
    if (!Display::IsWindowed()) std::exit(77);
    BuildScene();
    Application::StepFrames(3);
    auto window = Display::ReadWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Width(), 540);
    ASSERT_EQ(window->Height(), 960);
    auto soft = RenderSystem::RasteriseFrame();
    // Same picture at half size: compare probes in the middle of each area.
    const struct { int x, y; } probes[] = {{540, 960}, {150, 150}, {300, 1700}, {60, 1860}, {930, 1750}, {830, 1650}};
    for (auto p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_TRUE(Near(window->GetPixel(p.x / 2, p.y / 2), soft->GetPixel(p.x, p.y), 10));
    }
}
