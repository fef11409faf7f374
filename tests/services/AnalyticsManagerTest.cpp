/*
 * Runs the analytics manager through launches, pauses, day changes and ad callbacks on a virtual
 * clock, with one attribution and one product agent attached. Counters and dates live in Prefs, so
 * a relaunch is a new manager over the same stored values. Tests usually launch, clear the record
 * files to drop the launch's own output, act, and compare what each agent wrote. Because sent
 * events pass through the agents' queues, a frame is run where a launch or a session has to be
 * flushed.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "engine/device/AdvertisingId.h"
#include "engine/formats/StringFormat.h"
#include "engine/prefs/Prefs.h"
#include "services/AnalyticsManager.h"

using namespace kit_test;
using Orvane::GameOps::AnalyticsManager;
using Orvane::GameOps::AttributionAnalyticsAgent;
using Orvane::GameOps::ProductAnalyticsAgent;

namespace {

// Sets the network and leaves the other attribution fields at their defaults.
engine::AttributionInfo Network(const std::string& network) {
    engine::AttributionInfo info;
    info.network = network;
    return info;
}

// Every attribution token is "t:" + the event name.
const std::vector<std::string> kUANames = {
    "loyal_users",         "open_2nd_session_d1", "open_2nd_session_d2", "start_10th_session", "start_15th_session",
    "start_20th_session",  "retained_user_day_1", "retained_user_day_3", "retained_user_day_7",
    "view_30_inters_in_3_days", "finish_1st_game_d1", "finish_2nd_game", "finish_3rd_game", "finish_5th_games",
    "finish_10th_games",   "finish_tutorial",     "show_ad",             "show_banner",        "show_interstitial",
    "complete_rewarded_ads", "click_ad",          "click_banner_ad"};

// UA() and Product() give the event names seen by the attribution and the product agent, so a test
// can state which of the two should get an event.
class ManagerTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        service = MakeService();
        // Both back ends are ready from the start, so agents do not hold events unless a test
        // turns a flag off again.
        service->analyticsReady = service->attributionReady = true;
        engine::AttributionStandIn::Instance().Start({});
        engine::AdvertisingId::Reload();
    }
    void TearDown() override {
        manager.reset();
        // Limited tracking is static state that would otherwise carry over into the next test.
        engine::AdvertisingId::SetLimitedTracking(false);
        KitTest::TearDown();
    }
    // Starts the manager as the game would: agents are added before Start so that they receive the
    // events of the launch itself, and one frame then lets those go out. The time-out is the
    // number of seconds away after which a return counts as a new session.
    AnalyticsManager& Launch(int timeout = 300) {
        // The old manager goes first, so two managers never listen to the same hub.
        manager.reset();
        manager = std::make_unique<AnalyticsManager>(timeout, service);
        std::vector<std::string> tokens;
        for (const auto& n : kUANames) tokens.push_back("t:" + n);
        manager->AddAgent(std::make_unique<AttributionAnalyticsAgent>("app", kUANames, tokens, service));
        manager->AddAgent(std::make_unique<ProductAnalyticsAgent>(service));
        manager->Start();
        Frames(1);
        return *manager;
    }
    // A relaunch `hours` after the last quit.
    AnalyticsManager& Relaunch(double hours) {
        // The quit is signalled while the old manager still exists and before the clock moves, so
        // the time away is measured from the quit.
        service->onQuit.Invoke();
        engine::Clock::Advance(hours * 3600.0);
        return Launch();
    }
    // Keeps just the records of kind "event", which leaves out ad revenue, and strips the two
    // characters "t:" to get back the event name. substr throws on a name shorter than that, so
    // tokens must keep the prefix.
    std::vector<std::string> UA() const {
        std::vector<std::string> out;
        for (const auto& r : Records("attribution.jsonl"))
            if (r["kind"] == "event") out.push_back(r["name"].get<std::string>().substr(2));
        return out;
    }
    std::vector<std::string> Product() const { return Names("analytics.jsonl", "event"); }
    // Deletes the written records only; the manager's counters and the stored Prefs stay as they
    // are.
    void ClearRecords() {
        std::filesystem::remove(dir_ / "data" / "analytics.jsonl");
        std::filesystem::remove(dir_ / "data" / "attribution.jsonl");
    }

    // Borrowed from MakeService, and used by the manager and both agents.
    FakeAppService* service = nullptr;
    std::unique_ptr<AnalyticsManager> manager;
};

TEST_F(ManagerTest, TheFirstLaunchCountsOneSessionAndReportsTheUserProperties) {
    int reported = 0;
    // Built by hand instead of through Launch, because the subscription must exist and the back
    // end must be off before Start.
    manager = std::make_unique<AnalyticsManager>(300, service);
    auto sub = manager->OnRequiredUserPropertiesReported.Add([&] { ++reported; });
    manager->AddAgent(std::make_unique<ProductAnalyticsAgent>(service));
    service->analyticsReady = false;
    manager->Start();
    Frames(2);
    EXPECT_EQ(manager->SessionCount(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("SESSION_COUNT"), 1);
    EXPECT_FALSE(engine::Prefs::GetString("FIRST_OPEN_DATE").empty());
    EXPECT_TRUE(Records("analytics.jsonl").empty());
    // The report waits for the properties to be sent, not just for Start.
    EXPECT_EQ(reported, 0);

    service->analyticsReady = true;
    Frames(2);
    EXPECT_EQ(Names("analytics.jsonl", "user_property"),
              (std::vector<std::string>{"Device", "JoinDate", "Version", "RetainedDays", "LimitedAdTracking"}));
    EXPECT_EQ(Last("analytics.jsonl", "Device")["value"], "Phone_360_640");
    // Year, month and day of the virtual clock's date at launch.
    EXPECT_EQ(Last("analytics.jsonl", "JoinDate")["value"], "20260310");
    EXPECT_EQ(Last("analytics.jsonl", "RetainedDays")["value"], "0");
    EXPECT_EQ(Last("analytics.jsonl", "LimitedAdTracking")["value"], "False");
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(manager->PlayerInfo().Device, "Phone_360_640");
    EXPECT_EQ(manager->PlayerInfo().JoinDate, "20260310");
    EXPECT_TRUE(Product().empty());

    // A relaunch inside the time-out is the same session, and the properties are
    // not sent again.
    ClearRecords();
    // 0.01 hours is 36 seconds, well inside the 300-second time-out.
    Relaunch(0.01);
    EXPECT_EQ(manager->SessionCount(), 1);
    // LimitedAdTracking is the exception to the rule above: it goes out again on the relaunch,
    // while the other four do not.
    EXPECT_EQ(Names("analytics.jsonl", "user_property"), std::vector<std::string>{"LimitedAdTracking"});
}

TEST_F(ManagerTest, LimitedTrackingIsReportedAsAUserProperty) {
    // Set before Launch, since the value is reported as part of the launch.
    engine::AdvertisingId::SetLimitedTracking(true);
    Launch();
    EXPECT_EQ(Last("analytics.jsonl", "LimitedAdTracking")["value"], "True");
    EXPECT_TRUE(manager->PlayerInfo().LimitedAdTracking);
    // The log line states the opposite sense: limited tracking on is written as tracking enabled
    // False.
    EXPECT_EQ(CountContaining("advertisingId:  - trackingEnabled: False"), 1);
}

TEST_F(ManagerTest, TheSecondSessionIsReportedByTheHoursSinceTheFirstLaunch) {
    struct Case {
        double hours;
        std::vector<std::string> events;
    };
    // 47 hours lies inside both windows, 60 hours is past the first but inside the second, and 72
    // hours is already outside both.
    const Case cases[] = {{47, {"open_2nd_session_d1", "open_2nd_session_d2"}},
                          {60, {"open_2nd_session_d2"}},
                          {72, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        // Wiping the stored values makes each case begin with a true first launch and a session
        // count of 1.
        engine::Prefs::DeleteAll();
        Launch();
        ClearRecords();
        Relaunch(c.hours);
        EXPECT_EQ(manager->SessionCount(), 2);
        auto ua = UA();
        // Retention milestones depend on the calendar day and also fall due at these distances, so
        // they are taken out before comparing.
        std::erase_if(ua, [](const std::string& e) { return e.rfind("retained_user_day", 0) == 0; });
        EXPECT_EQ(ua, c.events);
    }
}

// Walks one running manager from session 1 to session 31 by pausing and resuming, without any
// relaunch, and notes the session at which each event appeared.
TEST_F(ManagerTest, SessionMilestonesGoToTheirAgents) {
    Launch();
    std::vector<std::string> ua, product;
    // The launch was session 1. Going on to 31 shows that no further milestone follows the
    // twentieth.
    for (int session = 2; session <= 31; ++session) {
        ClearRecords();
        service->onPause.Invoke(true);
        engine::Clock::Advance(299);  // inside the time-out: no session
        service->onPause.Invoke(false);
        ASSERT_EQ(manager->SessionCount(), session - 1);
        service->onPause.Invoke(true);
        // One second over the time-out would be enough for a new session. The three extra days put
        // session 2 beyond 72 hours after the launch, so no open_2nd_session event mixes in.
        engine::Clock::Advance(301 + 3 * 86400.0);
        service->onPause.Invoke(false);
        Frames(1);
        ASSERT_EQ(manager->SessionCount(), session);
        // The session number goes in front of the name, so the final comparison checks when an
        // event came as well as whether it came.
        for (const auto& e : UA()) ua.push_back(std::to_string(session) + ":" + e);
        for (const auto& e : Product()) product.push_back(std::to_string(session) + ":" + e);
    }
    // Three days pass in each round, so retention events turn up as well and are dropped here.
    std::erase_if(ua, [](const std::string& e) { return e.find("retained_user_day") != std::string::npos; });
    // The same milestone has a different name in each agent: loyal_users for attribution and
    // LoyalUsers for product.
    EXPECT_EQ(ua, (std::vector<std::string>{"3:loyal_users", "10:start_10th_session", "15:start_15th_session",
                                            "20:start_20th_session"}));
    EXPECT_EQ(product, (std::vector<std::string>{"3:LoyalUsers", "10:start_10th_session", "15:start_15th_session",
                                                 "20:start_20th_session"}));
}

TEST_F(ManagerTest, ADayChangeResetsTodaysCountsAndSendsEachRetentionMilestoneOnce) {
    Launch();
    // The estimate of -1 stands for no value; the ad is counted all the same.
    manager->LogBIAdImpressionBanner("mediation", "banner_all", "banner_unit", "net", -1);
    manager->LogBIAdImpressionInterstitial("mediation", "complete_wave", "inter", "net", 0, -1);
    manager->LogFinishedGameCount();
    EXPECT_EQ(manager->BannerAdNumber(), 1);
    EXPECT_EQ(manager->InterstitialAdNumber(), 1);
    EXPECT_EQ(manager->DayMatchCount(), 1);

    ClearRecords();
    struct Day {
        int day;
        std::vector<std::string> ua;
    };
    const Day days[] = {{1, {"retained_user_day_1"}}, {2, {}}, {3, {"retained_user_day_3"}}};
    for (const Day& d : days) {
        SCOPED_TRACE(d.day);
        // The launch was on 10 March, so day 1 becomes "2026-03-11 10:00:00" and day 3 the 13th.
        engine::Clock::Set(engine::StringFormat("2026-03-{0:00} 10:00:00", 10 + d.day));
        service->onDate.Invoke();
        service->onDate.Invoke();  // checked again the same day
        Frames(1);
        // Both checks of the day ran before this, so a milestone sent twice would show up as a
        // second entry.
        EXPECT_EQ(UA(), d.ua);
        EXPECT_EQ(manager->RetainedDays(), d.day);
        EXPECT_EQ(Last("analytics.jsonl", "RetainedDays")["value"], std::to_string(d.day));
        // Each day is compared on its own, so the records of the previous one must be gone.
        ClearRecords();
    }
    EXPECT_EQ(manager->BannerAdNumber(), 0);
    EXPECT_EQ(manager->InterstitialAdNumber(), 0);
    EXPECT_EQ(manager->DayMatchCount(), 0);
    // The lifetime match count survives the day change; just the daily one returns to zero.
    EXPECT_EQ(manager->MatchCount(), 1);
    // This date is stored as day, month, year, the reverse of the order used for JoinDate.
    EXPECT_EQ(engine::Prefs::GetString("LAST_OPEN_DATE"), "13032026");
    EXPECT_EQ(engine::Prefs::GetInt("retained_user_day_1"), 1);
}

TEST_F(ManagerTest, ImpressionsAndValueReportsKeepTheCumulativeValueInUsDollars) {
    Launch();
    ClearRecords();
    manager->LogBIAdImpressionBanner("mediation", "Battlephase", "banner_unit", "net", 0.25f);
    auto p = Last("analytics.jsonl", "bi_ad_impression");
    // The parameters are compared as an ordered list, so moving one in the manager fails this test
    // even when the values are right.
    std::vector<std::string> keys;
    for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_format", "ad_platform_unit_id", "ad_source",
                                              "ad_number", "ad_placement", "est_value_usd", "cum_value_usd"}));
    EXPECT_EQ(p["ad_format"], "banner");
    EXPECT_EQ(p["ad_number"], 1);
    EXPECT_DOUBLE_EQ(p["cum_value_usd"].get<double>(), 0.25);
    // The impression also tells the attribution agent that an ad was shown, which gives the
    // general event and the banner one.
    EXPECT_EQ(UA(), (std::vector<std::string>{"show_ad", "show_banner"}));

    // No estimate: no totals change and neither value is sent.
    manager->LogBIAdImpressionBanner("mediation", "Battlephase", "banner_unit", "net", -1);
    p = Last("analytics.jsonl", "bi_ad_impression");
    EXPECT_FALSE(p.contains("est_value_usd"));
    EXPECT_FALSE(p.contains("cum_value_usd"));
    // The ad still counts, so the number rises to 2 while the sum of values stays at 0.25.
    EXPECT_EQ(p["ad_number"], 2);
    EXPECT_FLOAT_EQ(manager->AdCumSumValueUSD(), 0.25f);

    // The value report of the same ad adds too; another currency adds nothing.
    manager->LogBIAdValueBanner("mediation", "Battlephase", "banner_unit", "net", 0.5, "USD", 3);
    // The impression's 0.25 and this 0.5 add up to 0.75.
    p = Last("analytics.jsonl", "bi_ad_value");
    EXPECT_DOUBLE_EQ(p["est_value_usd"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(p["cum_value_usd"].get<double>(), 0.75);
    EXPECT_EQ(p["precision_type"], 3);
    // An amount in euros is left out of the event and of the sum, yet the unchanged sum of 0.75 is
    // still sent.
    manager->LogBIAdValueBanner("mediation", "Battlephase", "banner_unit", "net", 9, "EUR", 1);
    p = Last("analytics.jsonl", "bi_ad_value");
    EXPECT_FALSE(p.contains("est_value_usd"));
    EXPECT_DOUBLE_EQ(p["cum_value_usd"].get<double>(), 0.75);
    // The sum is stored twice, overall and for banners; they agree here because no other format
    // has earned anything.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AD_CUM_SUM_VALUE_USD"), 0.75f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("BANNER_AD_CUM_VALUE_USD"), 0.75f);

    // The totals survive a relaunch.
    Relaunch(1);
    EXPECT_FLOAT_EQ(manager->AdCumSumValueUSD(), 0.75f);
    EXPECT_EQ(manager->BannerAdNumber(), 2);
}

// The caller passes the count it read before the ad, and the event carries that count plus one.
// The impression raises the manager's own counter, so reading the counter anew for the click or
// the value report would number them 2.
TEST_F(ManagerTest, AllCallbacksOfOneFullScreenAdShareItsAdNumber) {
    Launch();
    const int prev = manager->InterstitialAdNumber();
    manager->LogBIAdImpressionInterstitial("mediation", "complete_wave", "inter", "net", prev, 0.1f);
    manager->LogBIAdClickInterstitial("mediation", "complete_wave", "inter", "net", prev);
    manager->LogBIAdValueInterstitial("mediation", "complete_wave", "inter", "net", prev, 0.1, "usd", 1);
    std::vector<int> numbers;
    // Events without an ad number are skipped, so what remains is the impression, the click and
    // the value report.
    for (const auto& r : Records("analytics.jsonl"))
        if (r["params"].contains("ad_number")) numbers.push_back(r["params"]["ad_number"].get<int>());
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 1}));
    // The next ad, after the hub refreshed its copy, counts on.
    manager->LogBIAdImpressionInterstitial("mediation", "complete_wave", "inter", "net",
                                           manager->InterstitialAdNumber(), 0.1f);
    EXPECT_EQ(Last("analytics.jsonl", "bi_ad_impression")["ad_number"], 2);
    EXPECT_EQ(manager->InterstitialAdViewCount(), 2);
    // Rewarded ads take their own previous count, here 0, and finish with the
    // complete_rewarded_ads event.
    manager->LogBIAdImpressionRewarded("mediation", "FailRevive", "rewarded", "net", 0, 0.2f);
    EXPECT_EQ(Last("analytics.jsonl", "bi_ad_impression")["ad_format"], "rewarded");
    EXPECT_EQ(UA().back(), "complete_rewarded_ads");
}

TEST_F(ManagerTest, TheThirtiethInterstitialInThreeDaysIsAMilestone) {
    Launch();
    ClearRecords();
    // The clock does not move during the loop, so all thirty impressions fall within the three
    // days.
    for (int i = 0; i < 30; ++i)
        manager->LogBIAdImpressionInterstitial("mediation", "complete_wave", "inter", "net",
                                               manager->InterstitialAdNumber(), -1);
    const auto ua = UA();
    // Found once and in last place, the milestone must have come from the thirtieth impression and
    // not from an earlier one.
    EXPECT_EQ(std::count(ua.begin(), ua.end(), "view_30_inters_in_3_days"), 1);
    EXPECT_EQ(ua.back(), "view_30_inters_in_3_days");
}

TEST_F(ManagerTest, FinishedMatchesSendTheirMilestones) {
    Launch();
    ClearRecords();
    // Ten matches on the launch day reach the marks at 1, 2, 3, 5 and 10; the other counts send
    // nothing.
    for (int i = 0; i < 10; ++i) manager->LogFinishedGameCount();
    manager->LogTutorialFinished();
    EXPECT_EQ(UA(), (std::vector<std::string>{"finish_1st_game_d1", "finish_2nd_game", "finish_3rd_game",
                                              "finish_5th_games", "finish_10th_games", "finish_tutorial"}));
    // The product agent gets the marks from the third match on, but neither the first two nor the
    // tutorial.
    EXPECT_EQ(Product(), (std::vector<std::string>{"finish_3rd_game", "finish_5th_games", "finish_10th_games"}));
    EXPECT_EQ(engine::Prefs::GetInt("MATCH_COUNT"), 10);
}

TEST_F(ManagerTest, TheFirstAttributionWithANetworkIsTheMediaSource) {
    Launch();
    ClearRecords();
    // An attribution without a network is passed over and does not use up the one chance to set
    // the source.
    manager->AttributionChangedDelegate(Network(""));
    Frames(2);
    EXPECT_TRUE(engine::Prefs::GetString("ATTRIBUTION_MEDIASOURCE").empty());
    manager->AttributionChangedDelegate(Network("AdNetworkOne"));
    // The first named network is already taken, so this later one changes neither the stored value
    // nor the property.
    manager->AttributionChangedDelegate(Network("AdNetworkTwo"));
    Frames(2);
    EXPECT_EQ(engine::Prefs::GetString("ATTRIBUTION_MEDIASOURCE"), "AdNetworkOne");
    EXPECT_EQ(Names("analytics.jsonl", "user_property"), std::vector<std::string>{"Mediasource"});
    EXPECT_EQ(Last("analytics.jsonl", "Mediasource")["value"], "AdNetworkOne");
}

TEST_F(ManagerTest, FanOutChoosesTheAgentsByKind) {
    Launch();
    ClearRecords();
    // With false an event goes to the product agent alone, even though show_ad has an attribution
    // token; with true, as in the next call, it goes to both.
    manager->TrackEvent("show_ad", false);
    manager->TrackEvent("show_banner", true);
    // The names used for attribution must be listed in kUANames, since the attribution agent drops
    // a name without a token.
    manager->TrackUAEvent("click_ad");
    manager->TrackUAEventWithParameters("click_banner_ad", {{"x", 1}});
    manager->TrackEventWithParameters("game_start", {{"level_id", std::string("1_1_1")}}, false);
    manager->LogRevenue(0.99, "USD", "tx", "gems");
    manager->LogAdRevenue(0.01, "net", "unit", "place");
    manager->SetUserProperty("Tier", "gold");
    manager->TrackSceneName("Home", "HomeScreen");
    EXPECT_EQ(Product(), (std::vector<std::string>{"show_ad", "show_banner", "game_start"}));
    EXPECT_EQ(UA(), (std::vector<std::string>{"show_banner", "click_ad", "click_banner_ad"}));
    // Ad revenue is recorded under a kind of its own, which is why it is missing from UA() above.
    EXPECT_EQ(Names("attribution.jsonl", "ad_revenue").size(), 1u);
    EXPECT_EQ(Names("analytics.jsonl", "user_property"), std::vector<std::string>{"Tier"});
    EXPECT_EQ(Names("analytics.jsonl", "screen"), std::vector<std::string>{"Home"});
}

}  // namespace
