/*
 * Drives the tracking calls and judges them by what lands in the back end's record and in the log.
 * The fixture starts the SDK wrapper, a test calls the tracker and lets frames run, and Events()
 * then reads the recorded events back from "analytics.jsonl". Calls made before the back end is
 * ready are held until frames have passed, so a test must run Frames() before it reads. Parameters
 * are compared as ordered JSON, where the key order counts as well as the values.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "services/OrvaneApp.h"
#include "services/TrackingManager.h"

using namespace kit_test;

namespace {

class TrackingTest : public KitTest {
protected:
    // The base fixture comes first, then the wrapper, then the tracker. A failed ASSERT here makes
    // GoogleTest skip the test body, so the tests may use the pointer without checking it.
    void SetUp() override {
        KitTest::SetUp();
        OrvaneWrapper::Initialize();
        tracking = TrackingManager::Instance();
        ASSERT_NE(tracking, nullptr);
    }
    // The product-analytics events in the back end's record, without the user
    // properties and the ad relay's reports.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> out;
        // The file is read afresh at each call, so a list taken earlier does not grow with later
        // events.
        for (const auto& r : RecordsWithoutAds("analytics.jsonl"))
            if (r["kind"] == "event") out.push_back(r);
        return out;
    }
    TrackingManager* tracking = nullptr;
};

TEST_F(TrackingTest, EventsWaitForTheBackEndAndLandInCallOrderWithTheirParameters) {
    tracking->TrackGameStart("Normal", "x", "1-1", 0);
    // The two std::nullopt arguments are the context and the lose cause. Both keys stay in the
    // event with an empty string instead of being dropped.
    tracking->TrackGameOver("Normal", "x", "1-1", 42, std::nullopt, 1, 3, std::nullopt);
    tracking->TrackTutorial(1);
    tracking->TrackSinkResourceEvent("Shop", "premium", 10, std::nullopt, 15);
    tracking->TrackSourceResourceEvent("Level", "common_1", 20, "1_1_3", 35);
    EXPECT_TRUE(Events().empty());  // the back end is not ready yet
    Frames(3);

    const auto events = Events();
    // This has to be an ASSERT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["name"], "game_start");
    EXPECT_EQ(events[0]["params"],
              (nlohmann::ordered_json{{"game_mode", "Normal"}, {"ID", "x"}, {"level_id", "1-1"}, {"attempts", 1}}));
    // The log keeps the raw argument, attempts 0, while the event above carries the raised value
    // 1.
    EXPECT_EQ(CountContaining("========= TrackGameStart  gameMode: Normal - id: x - levelId: 1-1 - attempts: 0"), 1);
    EXPECT_EQ(events[1]["params"], (nlohmann::ordered_json{{"game_mode", "Normal"},
                                                           {"ID", "x"},
                                                           {"level_id", "1-1"},
                                                           {"time_spent", 42},
                                                           {"context", ""},
                                                           {"level_abandoned", 1},
                                                           {"attempts", 3},
                                                           {"lose_cause", ""}}));
    EXPECT_EQ(events[2]["params"], (nlohmann::ordered_json{{"step", 1}}));
    EXPECT_EQ(events[3]["name"], "bi_resource_event");
    EXPECT_EQ(events[3]["params"], (nlohmann::ordered_json{{"flow_type", "sink"},
                                                           {"to", "Shop"},
                                                           {"virtual_currency_name", "premium"},
                                                           {"value", 10},
                                                           {"level_id", ""},
                                                           {"balance", 15}}));
    // Sink and source share one event name and differ in flow_type; here the level was given, so
    // level_id is filled.
    EXPECT_EQ(events[4]["params"]["flow_type"], "source");
    EXPECT_EQ(events[4]["params"]["level_id"], "1_1_3");
    EXPECT_EQ(CountContaining("======== TrackSinkResourceEvent :  to : Shop - currency : premium - value : 10 - "
                              "levelID :  - balance : 15"),
              1);
    // Game events never reach the attribution SDK.
    EXPECT_TRUE(AttributionEventsWithoutAdHooks().empty());
}

TEST_F(TrackingTest, TheMetaFeatureEventsHaveTheirNamesAndTypes) {
    // The back end is made ready first, so these events do not depend on the waiting shown in the
    // test above.
    Frames(3);
    // The context is a real 0 here, not std::nullopt, and must arrive as the number 0 rather than
    // as an empty string.
    tracking->TrackGameOver("Normal", "x", "2_1_1", 30, 0, 0, 1, std::string("NO HP"));
    tracking->TrackRate("rated4", "good", 1);
    tracking->TrackEventNormalGameStartDetail("3", "m-1", "home");
    // The longer overload of the same method sends a different event, bi_normal_game_over_detail.
    // Its 12.5 must stay a floating-point number in time_spent.
    tracking->TrackEventNormalGameStartDetail("3", "m-1", 12.5, "win", 20, "no", 2);
    tracking->TrackEventCheckin(1, 2, 3, 4, 5, 6, 7, 8, 9);
    tracking->TrackEventDailyCoin(1, 2, 3);
    tracking->TrackEventLeaderboard("top10", 4);
    tracking->TrackEventSpend("gem_pack", 2, 99, "shop", "premium", "2026-03-10 10:00:00");
    tracking->TrackEventShop("gem_pack", 99, 5, "yes");
    // The last two arguments, 7 and "ignored", do not reach the event, which holds just the format
    // and the placement.
    tracking->TrackAdImpression("rewarded", 3, 7, "ignored");
    std::vector<std::string> names;
    for (const auto& e : Events()) names.push_back(e["name"].get<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"game_over", "bi_rate", "bi_normal_game_start_detail",
                                               "bi_normal_game_over_detail", "bi_checkin", "bi_dailyCoin",
                                               "bi_leaderboard", "bi_spend", "bi_shop", "bi_ad_impression"}));
    const auto events = Events();
    EXPECT_EQ(events[0]["params"]["context"], 0);
    EXPECT_EQ(events[0]["params"]["lose_cause"], "NO HP");
    EXPECT_TRUE(events[3]["params"]["time_spent"].is_number_float());
    EXPECT_EQ(events[3]["params"]["retry"], "no");
    // The nine arguments are 1 to 9, so a 9 under this key shows that the last one was not swapped
    // with another.
    EXPECT_EQ(events[4]["params"]["checkpoint3_amt"], 9);
    EXPECT_EQ(events[8]["params"]["total_buy"], "yes");
    EXPECT_EQ(events[9]["params"], (nlohmann::ordered_json{{"ad_format", "rewarded"}, {"ad_placement", 3}}));
}

TEST_F(TrackingTest, AttemptsBelowTwoAreSentAsOne) {
    Frames(3);
    // -3, 0 and 1 are sent as 1, while 2 and 7 pass unchanged, so the floor is 1 and there is no
    // cap in this range.
    for (int attempts : {-3, 0, 1, 2, 7}) tracking->TrackGameStart("Normal", "x", "1_1_1", attempts);
    std::vector<int> sent;
    for (const auto& e : Events()) sent.push_back(e["params"]["attempts"].get<int>());
    EXPECT_EQ(sent, (std::vector<int>{1, 1, 1, 2, 7}));
}

}  // namespace
