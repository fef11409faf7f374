// What the game-operations kit records while a new player plays the first level,
// and over the next starts: the product-analytics events in DATA_DIR/analytics.jsonl
// and the attribution events in DATA_DIR/attribution.jsonl, in the kit's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "e2e/TutorialScript.h"
#include "engine/formats/Text.h"
#include "engine/device/StandInSupport.h"
#include "services/AppConfigs.h"

namespace {

using Records = std::vector<nlohmann::ordered_json>;

// The records of a stand-in, without the ad relay's reports (the kit's ad events
// carry "ad_platform"; ads are followed by the ad plays' own tests).
Records Read(const std::filesystem::path& file) {
    Records out;
    for (auto& r : engine::StandIn::ReadJsonLines(file))
        if (!(r["params"].is_object() && r["params"].contains("ad_platform"))) out.push_back(std::move(r));
    return out;
}

std::vector<std::string> NamesOf(const Records& records, const std::string& kind) {
    std::vector<std::string> names;
    for (const auto& r : records)
        if (r["kind"] == kind) names.push_back(r["name"].get<std::string>());
    return names;
}

// The attribution SDK records events by token; the shipped configuration names them.
std::map<std::string, std::string> TokenNames() {
    Orvane::GameOps::AppConfigs configs;
    configs.Load(std::filesystem::path(GEARFRONT_RESOURCES_DIR) / "app_configs");
    const auto names = configs.GetList("event_names", "Attribution");
    const auto tokens = configs.GetList("android_event_tokens", "Attribution");
    std::map<std::string, std::string> byToken;
    for (size_t i = 0; i < std::min(names.size(), tokens.size()); ++i) byToken[tokens[i]] = names[i];
    return byToken;
}

// The attribution events by name, without the ad hooks' fixed events.
std::vector<std::string> AttributionEvents(const Records& records) {
    static const auto byToken = TokenNames();
    static const std::vector<std::string> adHooks = {"show_ad",  "show_banner",     "show_interstitial",
                                                     "click_ad", "click_banner_ad", "click_interstitial_ad",
                                                     "complete_rewarded_ads"};
    std::vector<std::string> names;
    for (const auto& token : NamesOf(records, "event")) {
        const auto it = byToken.find(token);
        const std::string name = it == byToken.end() ? "?" + token : it->second;
        if (std::find(adHooks.begin(), adHooks.end(), name) == adHooks.end()) names.push_back(name);
    }
    return names;
}

TEST(KitAnalyticsE2e, TheFirstLevelAndTheNextStartsLeaveTheKitsEventsInOrder) {
    E2eDataDir dir;
    const auto analytics = dir.path() / "analytics.jsonl";
    const auto attribution = dir.path() / "attribution.jsonl";

    // First start: the tutorial level, won.
    const E2eRun first = RunGearfront(dir.path(), TutorialScript(), "--seed 3 --clock \"2026-03-10 10:00:00\"");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    Records records = Read(analytics);
    ASSERT_FALSE(records.empty());
    // The user properties of the first report come before any game event.
    std::vector<std::string> kinds;
    for (const auto& r : records) kinds.push_back(r["kind"].get<std::string>());
    const auto firstEvent = std::find(kinds.begin(), kinds.end(), "event") - kinds.begin();
    std::vector<std::string> properties = NamesOf(Records(records.begin(), records.begin() + firstEvent),
                                                  "user_property");
    EXPECT_EQ(std::vector<std::string>(properties.begin(), properties.begin() + 5),
              (std::vector<std::string>{"Device", "JoinDate", "Version", "RetainedDays", "LimitedAdTracking"}));
    EXPECT_NE(std::find(properties.begin(), properties.end(), "Mediasource"), properties.end());

    // The level: its start, the tutorial's first step, the rounds' ends and rewards,
    // the tutorial's second step, in the order played.
    const auto events = NamesOf(records, "event");
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], "game_start");
    EXPECT_EQ(events[1], "tutorial");
    std::vector<int> steps;
    int wins = 0, rewards = 0;
    for (const auto& r : records) {
        if (r["name"] == "tutorial") steps.push_back(r["params"]["step"].get<int>());
        if (r["name"] == "game_over" && r["params"]["context"] == 1) ++wins;
        if (r["name"] == "bi_resource_event") {
            EXPECT_EQ(r["params"]["flow_type"], "source");
            EXPECT_TRUE(r["params"]["value"].is_number_integer());
            ++rewards;
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    EXPECT_GE(wins, 1);
    EXPECT_GE(rewards, 1);
    EXPECT_EQ(Read(analytics)[firstEvent]["params"]["game_mode"], "Normal");
    // Attribution: the SDK starts once the ad SDK has, then reports the install.
    records = Read(attribution);
    EXPECT_EQ(NamesOf(records, "start").size(), 1u);
    EXPECT_EQ(NamesOf(records, "attribution"), std::vector<std::string>{"Organic"});
    EXPECT_TRUE(AttributionEvents(records).empty());

    // Later starts: the second session within two days, the third (a loyal user), and
    // the next day's retention.
    struct Start {
        const char* clock;
        std::vector<std::string> attribution;
        std::vector<std::string> product;
    };
    const Start starts[] = {
        {"2026-03-10 12:00:00", {"open_2nd_session_d1", "open_2nd_session_d2"}, {}},
        {"2026-03-10 12:00:30", {}, {}},  // inside the session time-out: the same session
        {"2026-03-10 14:00:00", {"loyal_users"}, {"LoyalUsers"}},
        {"2026-03-11 14:00:00", {"retained_user_day_1"}, {}},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.clock);
        std::filesystem::remove(analytics);
        std::filesystem::remove(attribution);
        const E2eRun run =
            RunGearfront(dir.path(), "expect-scene Home 20\nwait 1\nquit\n", std::string("--seed 3 --clock \"") +
                                                                                 s.clock + "\"");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(AttributionEvents(Read(attribution)), s.attribution);
        EXPECT_EQ(NamesOf(Read(analytics), "event"), s.product);
    }
}

}  // namespace
