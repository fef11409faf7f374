/*
 * Starts the game through the shell and hands back its exit code, output and log. Both launchers
 * write the script into the data folder, build a command line around it and pass that to
 * RunCommand. The data folder carries the state: several runs on one folder continue the same
 * player, until its E2eDataDir is destroyed. The picture check works apart from this, on a
 * screenshot already saved.
 */
#include "e2e/E2e.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include "TestPaths.h"

namespace fs = std::filesystem;

E2eDataDir::E2eDataDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("gearfront-e2e-" + std::to_string(rd()));
    fs::create_directories(path_);
}

E2eDataDir::~E2eDataDir() {
    // With an error code, remove_all reports a failure without throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path WriteScript(const fs::path& dataDir, const std::string& script) {
    const fs::path scriptFile = dataDir / "script.txt";
    std::ofstream out(scriptFile);
    out << script;
    return scriptFile;
}

E2eRun RunCommand(const std::string& commandLine, const fs::path& dataDir) {
    E2eRun run;
    // popen captures stdout only, which is why the command lines end in 2>&1. If it fails, the
    // caller gets exit code -1 and empty texts.
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    // Waits for the command to end, so the log read below is complete. The status is still
    // encoded: the macros unpack it, and a shell ended by a signal gives -1.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream log(dataDir / "logs" / "gearfront.log");
    std::stringstream text;
    text << log.rdbuf();
    run.log = text.str();
    return run;
}

E2eRun RunGearfront(const fs::path& dataDir, const std::string& script, const std::string& extraArgs) {
    const fs::path scriptFile = WriteScript(dataDir, script);
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + GEARFRONT_BINARY +
                            "' --headless --data-dir '" + dataDir.string() + "' --script '" + scriptFile.string() +
                            "' " + extraArgs + " 2>&1";
    return RunCommand(cmd, dataDir);
}

E2eRun RunGearfrontInWindow(const fs::path& dataDir, const std::string& script, const std::string& extraArgs) {
    const fs::path scriptFile = WriteScript(dataDir, script);
    // The -a lets xvfb-run pick a free display number, so a display already in use does not stop
    // the run.
    const std::string cmd =
        std::string("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                    "xvfb-run -a -s '-screen 0 1280x1024x24' '") +
        GEARFRONT_BINARY + "' --fixed-step " + extraArgs + " --data-dir '" + dataDir.string() + "' --script '" +
        scriptFile.string() + "' 2>&1";
    return RunCommand(cmd, dataDir);
}

std::string Tail(const std::string& text, size_t n) {
    return text.size() <= n ? text : "..." + text.substr(text.size() - n);
}

void ExpectAPicture(const fs::path& png) {
    SCOPED_TRACE(png.string());
    ASSERT_TRUE(fs::exists(png));
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, the
    // order in which p is read below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1080);
    EXPECT_EQ(rgba->h, 1920);
    std::map<uint32_t, int> counts;
    int samples = 0;
    for (int y = 0; y < rgba->h; y += 8)
        for (int x = 0; x < rgba->w; x += 8) {
            // Rows are stepped by pitch, as a surface may pad them beyond w * 4 bytes.
            const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            ++counts[(uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]];
            ++samples;
        }
    SDL_FreeSurface(rgba);
    int top = 0;
    // At 1080 x 1920 every eighth pixel gives 135 * 240 = 32400 samples, so the commonest colour
    // must stay below 29160.
    for (const auto& [colour, count] : counts) top = std::max(top, count);
    EXPECT_GE(counts.size(), 32u) << "too few colours";
    EXPECT_LT(top, samples * 9 / 10) << "one colour covers the picture";
}
