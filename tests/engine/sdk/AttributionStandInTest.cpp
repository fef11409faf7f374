/*
 * Exercises the simulated attribution SDK: its delayed attribution callback, its dropping of
 * repeated events and the fields it logs. Start and the tracking calls write to a log that the
 * tests read back, while the attribution answer waits for a Step. State such as the remembered ids
 * lives in a singleton, so it is reset before each test.
 */
#include "StandInFixture.h"

#include "engine/sdk/AttributionStandIn.h"

using namespace engine;

namespace {

class AttributionStandInTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        attribution.Reset();
    }
    AttributionStandIn& attribution = AttributionStandIn::Instance();
};

TEST_F(AttributionStandInTest, AttributionCallbackArrivesLaterWithTheScriptedNetwork) {
    for (const std::string network : {"", "Facebook Installs"}) {
        attribution.Reset();
        if (!network.empty()) {
            AttributionInfo info;
            info.network = network;
            attribution.SetScriptedAttribution(info);
        }
        std::string heard;
        AttributionConfig config;
        config.appToken = "apptoken";
        config.logLevel = AttributionLogLevel::Suppress;
        config.sendInBackground = true;
        // The callback writes to a local of this round, so the Step that delivers it has to stay
        // inside the loop body.
        config.attributionChanged = [&](const AttributionInfo& a) { heard = a.network; };
        attribution.Start(config);
        EXPECT_TRUE(attribution.IsStarted());
        EXPECT_TRUE(heard.empty());
        Step();
        // With no scripted attribution the reported network is "Organic".
        EXPECT_EQ(heard, network.empty() ? "Organic" : network);
    }
}

TEST_F(AttributionStandInTest, RepeatedDedupIdAmongTheLastTwentyIsDropped) {
    AttributionConfig config;
    attribution.Start(config);
    auto track = [&](const std::string& id) {
        AttributionEvent e("tok");
        e.SetRevenue(0.99, "USD");
        e.SetTransactionId(id);
        e.SetDeduplicationId(id);
        e.AddCallbackParameter("transaction_id", id);
        attribution.TrackEvent(e);
    };
    track("t0");
    track("t0");  // dropped
    for (int i = 1; i <= 19; ++i) track("t" + std::to_string(i));
    // Being dropped must not renew the id's place. If this call made t0 the newest entry, t20
    // would push out t1 instead and the last t0 would be refused.
    track("t0");  // still among the last 20: dropped
    track("t20");  // pushes t0 out
    track("t0");  // accepted again
    int t0 = 0, events = 0;
    for (const auto& line : Lines("attribution.jsonl")) {
        // The log also holds the start line, which isn't an event.
        if (line["kind"] != "event") continue;
        ++events;
        if (line["params"]["deduplication_id"] == "t0") ++t0;
    }
    // Accepted are the first t0, t1 to t19, t20 and the final t0: 1 + 19 + 1 + 1 = 22, two of them
    // t0.
    EXPECT_EQ(events, 22);
    EXPECT_EQ(t0, 2);
}

TEST_F(AttributionStandInTest, EventsAndAdRevenueAreRecordedWithTheirFields) {
    AttributionEvent before("early");
    // Tracked before Start on purpose: the event is logged under a kind of its own instead of
    // vanishing, and it takes the first of the four lines.
    attribution.TrackEvent(before);
    attribution.Start(AttributionConfig{});
    AttributionEvent purchase("buy");
    purchase.SetRevenue(4.99, "EUR");
    purchase.SetProductId("gems_100");
    purchase.AddCallbackParameter("product_id", "gems_100");
    attribution.TrackEvent(purchase);
    AttributionAdRevenue rev(AttributionStandIn::kAdRevenueSourceMediation);
    rev.SetRevenue(0.0021, "USD");
    rev.adRevenueNetwork = "NetA";
    rev.adRevenueUnit = "unit-1";
    rev.adRevenuePlacement = "complete_wave";
    attribution.TrackAdRevenue(rev);

    const auto lines = Lines("attribution.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "event_before_start");
    EXPECT_EQ(lines[1]["kind"], "start");
    EXPECT_EQ(lines[2]["name"], "buy");
    EXPECT_DOUBLE_EQ(lines[2]["params"]["revenue"].get<double>(), 4.99);
    EXPECT_EQ(lines[2]["params"]["currency"], "EUR");
    EXPECT_EQ(lines[2]["params"]["callback_params"]["product_id"], "gems_100");
    EXPECT_EQ(lines[3]["kind"], "ad_revenue");
    EXPECT_EQ(lines[3]["params"]["placement"], "complete_wave");
    EXPECT_EQ(lines[3]["params"]["currency"], "USD");
    EXPECT_EQ(attribution.GetAppTrackingAuthorizationStatus(), 0);
}

}  // namespace
