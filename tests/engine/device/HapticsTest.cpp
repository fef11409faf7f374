/*
 * Plays three impacts under a virtual clock and checks that the list in memory and the JSON lines
 * file in the data folder agree on their order, strength and time. The folder and clock must be
 * set before the first impact, because both the file's place and the time stamps depend on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/clock/Clock.h"
#include "engine/device/Haptics.h"
#include "engine/device/Paths.h"
#include "engine/device/StandInSupport.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(HapticsTest, ImpactsAreRecordedInOrderWithTheirTime) {
    const fs::path dir = fs::temp_directory_path() / ("gf-haptics-" + std::to_string(std::random_device{}()));
    Paths::SetDataDir(dir);
    Clock::UseVirtual("2026-03-07 10:00:00");
    Haptics::ClearRecorded();
    Haptics::Init();
    Haptics::LightImpact();
    // Half a second of virtual time, with no real waiting, gives the exact 500 ms difference
    // checked below.
    Clock::Advance(0.5);
    Haptics::HeavyImpact();
    Haptics::Impact(HapticStrength::Medium);
    Haptics::Release();

    const auto impacts = Haptics::Recorded();
    ASSERT_EQ(impacts.size(), 3u);
    EXPECT_EQ(impacts[0].strength, HapticStrength::Light);
    EXPECT_EQ(impacts[1].strength, HapticStrength::Heavy);
    EXPECT_EQ(impacts[2].strength, HapticStrength::Medium);
    EXPECT_EQ(impacts[1].timeMs - impacts[0].timeMs, 500);
    EXPECT_EQ(impacts[0].clock, "2026-03-07 10:00:00.000");

    // One JSON object per impact, oldest first, with the strength in lower case.
    const auto lines = StandIn::ReadJsonLines(dir / "haptics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["strength"], "light");
    EXPECT_EQ(lines[1]["strength"], "heavy");
    EXPECT_EQ(lines[1]["clock"], "2026-03-07 10:00:00.500");

    // Recorder, clock and folder are shared by the process, so they are put back for the tests
    // that follow.
    Haptics::ClearRecorded();
    Clock::UseReal();
    Paths::SetDataDir({});
    fs::remove_all(dir);
}
