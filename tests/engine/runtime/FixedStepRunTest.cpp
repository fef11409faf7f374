// A window run with fixedStep steps like a headless one: the fixed delta every
// frame, not the measured and paced one, while it still counts as a window run.
#include <gtest/gtest.h>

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
