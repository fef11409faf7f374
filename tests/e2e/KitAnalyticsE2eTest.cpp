// What the game-operations kit records while a new player plays the first level,
// and over the next starts: the product-analytics events in DATA_DIR/analytics.jsonl
// and the attribution events in DATA_DIR/attribution.jsonl, in the kit's order; and
// after two sessions of play with ads, every record a user or a test reads: those
// two files, the ad SDK's DATA_DIR/sdk/ads.jsonl and the stored counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "e2e/AdPlayScripts.h"
#include "e2e/KitRecords.h"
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

namespace {

using kit_records::CountOf;
using kit_records::Expected;
using kit_records::ExpectInOrder;

// One new player's first two sessions, played headless: the tutorial level won and
// its reward doubled through a rewarded ad; two hours later, at chapter 2 level 1
// (stored as a guided player leaves it), the level won and the way home through
// the interstitial, then a talent bought with the green coins the level left.
TEST(KitAnalyticsE2e, TwoSessionsOfPlayLeaveEveryRecordWhereItIsRead) {
    E2eDataDir dir;
    const E2eRun first = RunGearfront(dir.path(), ad_play::InDataDir(ad_play::DoubledWinScript(0), dir.path()),
                                      "--seed 3 --clock \"2026-03-10 10:00:00\"");
    ASSERT_EQ(first.exitCode, 0) << Tail(first.output);
    SeedProgress(dir.path(), 2, 1);
    std::string second = ad_play::InterstitialScript(0, false);
    second.erase(second.rfind("quit\n"));
    second += "wait 2\n"
              "tap-name TabTalent\n"
              "wait 1\n"
              "tap-name TalentNode1/TalentSmallNode1/UnlockPanel/ClaimBtn\n"
              "wait 1\n"
              "quit\n";
    const E2eRun run = RunGearfront(dir.path(), second, "--seed 3 --clock \"2026-03-10 12:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);

    // Product analytics: the properties, the levels with their rounds, the tutorial's
    // steps, the rewards, the ads and the talent's price, in the order played.
    const Records analytics = engine::StandIn::ReadJsonLines(dir.path() / "analytics.jsonl");
    ASSERT_FALSE(analytics.empty());
    EXPECT_EQ(analytics.front()["kind"], "user_property");
    using J = nlohmann::ordered_json;
    ExpectInOrder(analytics,
                  {
                      {"user_property", "Device"},
                      {"event", "bi_ad_impression", J{{"ad_format", "banner"}}},
                      {"event", "game_start", J{{"level_id", "1_1_1"}, {"attempts", 1}}},
                      {"event", "tutorial", J{{"step", 0}}},
                      {"event", "game_over", J{{"level_id", "1_1_1"}, {"context", 1}, {"level_abandoned", 0}}},
                      {"event", "bi_resource_event", J{{"flow_type", "source"}, {"from", "Level"}, {"value", 20}}},
                      {"event", "tutorial", J{{"step", 1}}},
                      {"event", "game_over", J{{"level_id", "1_1_4"}, {"context", 1}}},
                      {"event", "bi_resource_event", J{{"from", "Level"}, {"value", 50}, {"balance", 70}}},
                      {"event", "bi_resource_event", J{{"from", "Ads"}, {"value", 50}, {"balance", 120}}},
                      {"event", "bi_ad_impression", J{{"ad_format", "rewarded"}, {"ad_placement", "WinDoubleClaim"}}},
                      {"user_property", "LimitedAdTracking"},  // the second session: only what is not kept
                      {"event", "game_start", J{{"level_id", "2_1_1"}}},
                      {"event", "game_over", J{{"level_id", "2_1_3"}, {"context", 1}}},
                      {"event", "bi_resource_event",
                       J{{"from", "Level"}, {"virtual_currency_name", "common_2"}, {"value", 60}, {"balance", 60}}},
                      {"event", "bi_ad_impression", J{{"ad_format", "interstitial"}, {"ad_placement", "complete_wave"}}},
                      {"event", "bi_resource_event",
                       J{{"flow_type", "sink"}, {"to", "Skills"}, {"value", 20}, {"balance", 40}}},
                  },
                  "analytics.jsonl");
    EXPECT_EQ(CountOf(analytics, {"event", "game_start"}), 2u);  // one per level, not per round
    EXPECT_EQ(CountOf(analytics, {"event", "game_over", J{{"level_abandoned", 1}}}), 0u);

    // Attribution: one start a session, the install's source, the second session
    // within a day, the ad hooks and the revenue of every ad shown.
    static const auto byToken = TokenNames();
    const Records byTokens = engine::StandIn::ReadJsonLines(dir.path() / "attribution.jsonl");
    Records attribution = byTokens;
    for (auto& r : attribution)
        if (r["kind"] == "event" && byToken.count(r["name"].get<std::string>())) r["name"] = byToken.at(r["name"]);
    ExpectInOrder(attribution,
                  {
                      {"start", ""},
                      {"attribution", "Organic"},
                      {"ad_revenue", "ad_mediation", J{{"unit", "banner_unit"}}},
                      {"ad_revenue", "ad_mediation", J{{"unit", "rewarded_unit"}, {"placement", "WinDoubleClaim"}}},
                      {"event", "complete_rewarded_ads"},
                      {"event", "open_2nd_session_d1"},
                      {"event", "open_2nd_session_d2"},
                      {"event", "show_interstitial"},
                      {"ad_revenue", "ad_mediation", J{{"unit", "interstitial_unit"}, {"placement", "complete_wave"}}},
                  },
                  "attribution.jsonl");
    EXPECT_EQ(NamesOf(attribution, "start").size(), 2u);
    EXPECT_EQ(AttributionEvents(byTokens), (std::vector<std::string>{"open_2nd_session_d1", "open_2nd_session_d2"}));

    // The ad SDK's own record: the two rewarded shows at the doubled win, then the interstitial.
    const Records ads = engine::StandIn::ReadJsonLines(dir.path() / "sdk" / "ads.jsonl");
    ExpectInOrder(ads,
                  {
                      {"call", "initialize"},
                      {"call", "show_rewarded", J{{"placement", "WinDoubleClaim"}}},
                      {"event", "rewarded_hidden"},
                      {"event", "rewarded_load_failed"},
                      {"call", "show_rewarded", J{{"placement", "WinDoubleClaim"}}},
                      {"event", "rewarded_received_reward"},
                      {"call", "initialize"},
                      {"call", "show_interstitial", J{{"placement", "complete_wave"}}},
                      {"event", "interstitial_hidden"},
                  },
                  "sdk/ads.jsonl");

    // The stored counters of the kit and the game.
    engine::Prefs::Open(dir.path() / "prefs.sqlite");
    EXPECT_EQ(engine::Prefs::GetInt("SESSION_COUNT", -1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("VIEW_INTERSTITIAL_COUNT", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("SHOW_BANNER_NUMBER_TODAY", -1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("SHOW_INTERSTITIAL_NUMBER_TODAY", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("SHOW_REWARDED_NUMBER_TODAY", -1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_GameStatic_SumWatchAD", -1), 2);
    const float banner = engine::Prefs::GetFloat("BANNER_AD_CUM_VALUE_USD", -1);
    const float interstitial = engine::Prefs::GetFloat("INTERSTITIAL_AD_CUM_VALUE_USD", -1);
    const float rewarded = engine::Prefs::GetFloat("REWARDED_AD_CUM_VALUE_USD", -1);
    EXPECT_GT(banner, 0.0f);
    EXPECT_GT(interstitial, 0.0f);
    EXPECT_GT(rewarded, 0.0f);
    EXPECT_NEAR(engine::Prefs::GetFloat("AD_CUM_SUM_VALUE_USD", -1), banner + interstitial + rewarded, 1e-6);
    EXPECT_EQ(engine::Prefs::GetString("ATTRIBUTION_MEDIASOURCE", ""), "Organic");
    EXPECT_EQ(engine::Prefs::GetString("PersistenceData_System.String_LatestWinChapterLevel", ""), "2_1_3");
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_InGameSystem_UnlockLevel", -1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_AppCurrencyModel_GreenCoin", -1), 40);
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_TalentSystemModel_DamageBuff", -1), 3);  // 2 + 1
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Boolean_TalentModel_Reward1isClaimed_1", -1), 1);
    engine::Prefs::Close();
}

}  // namespace
