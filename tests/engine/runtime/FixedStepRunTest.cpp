// A window run with fixedStep steps like a headless one: the fixed delta every
// frame, not the measured and paced one, while it still counts as a window run.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/runtime/Application.h"

using namespace engine;

TEST(FixedStepRun, AWindowRunStepsTheFixedDeltaEveryFrameUnpaced) {
    Application::Shutdown();
    std::vector<double> deltas;
    Application::SetClockAdvance([&deltas](double dt) { deltas.push_back(dt); });
    AppConfig config;
    config.headless = false;
    config.fixedStep = true;
    Application::Init(config);
    EXPECT_FALSE(Application::IsHeadless());
    EXPECT_EQ(Application::Run(120), 0);
    Application::SetClockAdvance(nullptr);
    ASSERT_EQ(deltas.size(), 120u);
    for (double dt : deltas) EXPECT_DOUBLE_EQ(dt, config.headlessDelta);  // a measured delta would jitter
}

namespace {
int framesInFlight = 0;
bool WorkInFlight() {
    if (framesInFlight == 0) return false;
    --framesInFlight;
    return true;
}
}  // namespace

// While outside work is in flight the virtual clock may not outrun the wall clock
// (a request's time-out counted in frame time would fire before any answer could
// come); once it is done the run races again. Same delta either way.
TEST(FixedStepRun, AHeadlessRunKeepsPaceWithTheWallClockOnlyWhileWorkIsInFlight) {
    using clock = std::chrono::steady_clock;
    Application::Shutdown();
    std::vector<double> deltas;
    Application::SetClockAdvance([&deltas](double dt) { deltas.push_back(dt); });
    Application::SetRealTimeWork(&WorkInFlight);
    AppConfig config;
    config.headless = true;
    config.headlessDelta = 0.02;
    Application::Init(config);
    framesInFlight = 15;
    const auto start = clock::now();
    EXPECT_EQ(Application::Run(15 + 2000), 0);
    const double wall = std::chrono::duration<double>(clock::now() - start).count();
    Application::SetRealTimeWork(nullptr);
    Application::SetClockAdvance(nullptr);
    EXPECT_EQ(framesInFlight, 0);
    ASSERT_EQ(deltas.size(), 2015u);
    for (double dt : deltas) EXPECT_DOUBLE_EQ(dt, config.headlessDelta);
    // Fourteen paced gaps of 20 ms at least (the first frame has nothing to keep pace with).
    EXPECT_GE(wall, 14 * 0.02);
}
