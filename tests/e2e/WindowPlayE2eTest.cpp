// The first level played through the tutorial in the window, under Xvfb: the same
// script as the headless play, on fixed 1/60 s frames (--fixed-step) so the
// level takes seconds, with screenshots of the shop, a round and the win dialog
// kept in the build folder's e2e-artefacts/ for a person to look at.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "e2e/E2e.h"
#include "e2e/TutorialScript.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

// The tail of a long log, enough to see why a run failed.
std::string Tail(const std::string& text, size_t n = 4000) {
    return text.size() <= n ? text : "..." + text.substr(text.size() - n);
}

// Runs the binary in a window under a fresh Xvfb. The X11 client libraries keep
// allocations until exit, so a sanitizer build checks no leaks in the child.
E2eRun RunInWindow(const fs::path& dataDir, const std::string& script) {
    const fs::path scriptFile = WriteScript(dataDir, script);
    const std::string cmd =
        std::string("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                    "xvfb-run -a -s '-screen 0 1280x1024x24' '") +
        GEARFRONT_BINARY + "' --fixed-step --seed 3 --data-dir '" + dataDir.string() + "' --script '" +
        scriptFile.string() + "' 2>&1";
    return RunCommand(cmd, dataDir);
}

// A picture is not blank when no single colour covers nearly all of it and it
// holds a fair number of colours (a screen of panels, gears, text and units).
void ExpectAPicture(const fs::path& png) {
    SCOPED_TRACE(png.string());
    ASSERT_TRUE(fs::exists(png));
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1080);
    EXPECT_EQ(rgba->h, 1920);
    std::map<uint32_t, int> counts;
    int samples = 0;
    for (int y = 0; y < rgba->h; y += 8)
        for (int x = 0; x < rgba->w; x += 8) {
            const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            ++counts[(uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]];
            ++samples;
        }
    SDL_FreeSurface(rgba);
    int top = 0;
    for (const auto& [colour, count] : counts) top = std::max(top, count);
    EXPECT_GE(counts.size(), 32u) << "too few colours";
    EXPECT_LT(top, samples * 9 / 10) << "one colour covers the picture";
}

TEST(WindowPlayE2e, TheTutorialLevelIsWonInTheWindowWithScreenshotsOfTheShopARoundAndTheWin) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path artefacts = GEARFRONT_ARTEFACT_DIR;
    fs::create_directories(artefacts);
    const TutorialShots shots{(artefacts / "window-shop.png").string(), (artefacts / "window-round.png").string(),
                              (artefacts / "window-win.png").string()};
    for (const auto& path : {shots.shop, shots.midRound, shots.winDialog}) fs::remove(path);

    E2eDataDir dir;
    const E2eRun run = RunInWindow(dir.path(), TutorialScript(shots));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    // The window back end drew the run, not the null one.
    EXPECT_NE(run.log.find("[Render] window 540x960"), std::string::npos) << Tail(run.log);
    EXPECT_EQ(run.log.find("[Render] no window"), std::string::npos);
    EXPECT_NE(run.log.find("FinishNowStepGuide 3 - 1"), std::string::npos);
    for (const auto& path : {shots.shop, shots.midRound, shots.winDialog}) ExpectAPicture(path);
}

}  // namespace
