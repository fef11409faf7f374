/*
 * Sends analytics calls to the simulated SDK and reads them back from the log it writes, checking
 * order, field layout, value types and timestamps. Calls are logged as they are made, while the
 * dependency check answers through a callback on a later Step. The object is a singleton, so SetUp
 * resets it for each test.
 */
#include "StandInFixture.h"

#include "engine/sdk/AnalyticsStandIn.h"

using namespace engine;

namespace {

class AnalyticsStandInTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        AnalyticsStandIn::Instance().Reset();
    }
    AnalyticsStandIn& analytics = AnalyticsStandIn::Instance();
};

TEST_F(AnalyticsStandInTest, CallsReachTheRecorderInOrderWithTypedParameters) {
    analytics.LogEvent("game_start", {{"game_mode", "Normal"}, {"attempts", 1}, {"time_spent", 12.5},
                                      {"big", int64_t{1} << 40}});
    Advance(0.25);
    analytics.LogEvent("LoyalUsers");
    analytics.SetUserProperty("Device", "Phone_360_640");
    analytics.SetUserId("u-42");
    analytics.SetCrashReporterUserId("u-42");
    analytics.LogScreenView("Home", "HomeScreen");
    analytics.CrashLog("boss wave started");

    const auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 7u);
    // Both user id calls are logged under the same kind; the scope parameter, checked further
    // down, tells them apart.
    const char* kinds[] = {"event", "event", "user_property", "user_id", "user_id", "screen", "crash_log"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["kind"], kinds[i]) << i;
        std::vector<std::string> keys;
        for (auto it = lines[i].begin(); it != lines[i].end(); ++it) keys.push_back(it.key());
        // Compares the keys in written order, which isn't alphabetical ("ts_ms" comes before
        // "clock"), so Lines must return JSON objects that keep insertion order. The parameter
        // check below depends on this too.
        EXPECT_EQ(keys, (std::vector<std::string>{"ts_ms", "clock", "kind", "name", "params"}));
    }
    const auto& first = lines[0];
    EXPECT_EQ(first["name"], "game_start");
    EXPECT_EQ(first["clock"], "2026-01-02 03:04:05.000");
    EXPECT_EQ(lines[1]["clock"], "2026-01-02 03:04:05.250");
    // The 0.25 s advance must show up as exactly 250 ms in the numeric stamp, matching the text
    // clock.
    EXPECT_EQ(lines[1]["ts_ms"].get<int64_t>() - first["ts_ms"].get<int64_t>(), 250);
    std::vector<std::string> order;
    for (auto it = first["params"].begin(); it != first["params"].end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{"game_mode", "attempts", "time_spent", "big"}));
    EXPECT_TRUE(first["params"]["attempts"].is_number_integer());
    EXPECT_TRUE(first["params"]["time_spent"].is_number_float());
    // 1 << 40 doesn't fit in 32 bits, so a narrower integer anywhere on the way would change it.
    EXPECT_EQ(first["params"]["big"].get<int64_t>(), int64_t{1} << 40);
    EXPECT_TRUE(first["params"]["game_mode"].is_string());
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["params"]["value"], "Phone_360_640");
    EXPECT_EQ(lines[3]["params"]["scope"], "analytics");
    EXPECT_EQ(lines[4]["params"]["scope"], "crash_reporter");
    EXPECT_EQ(lines[5]["params"]["screen_class"], "HomeScreen");
}

TEST_F(AnalyticsStandInTest, DependencyCheckAnswersLaterNeverInline) {
    struct Case {
        DependencyStatus scripted;
        bool available;
    };
    for (const Case c : {Case{DependencyStatus::Available, true}, Case{DependencyStatus::UnavailableMissing, false}}) {
        analytics.Reset();
        analytics.SetDependencyStatus(c.scripted);
        std::optional<DependencyStatus> answer;
        analytics.CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
        // The optional stays empty until the callback runs, which shows that the call itself
        // didn't answer.
        EXPECT_FALSE(answer);
        Step();
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.scripted);
        EXPECT_EQ(analytics.DefaultApp(), c.available);
    }
}

TEST_F(AnalyticsStandInTest, DisabledCollectionRecordsNothing) {
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("dropped");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("kept");
    const auto lines = Lines("analytics.jsonl");
    // Events logged while collection is off are lost, not held back until it is on again. The two
    // switch calls leave no line in this log either.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "kept");
}

}  // namespace
