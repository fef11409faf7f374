#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "services/AnalyticsAgents.h"

using namespace kit_test;
using Orvane::GameOps::AnalyticsParameters;
using Orvane::GameOps::AttributionAnalyticsAgent;
using Orvane::GameOps::ProductAnalyticsAgent;

namespace {

// The hub's readiness flags decide whether an agent holds or sends, so tests set them directly
// through service.
class AgentsTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        service = MakeService();
    }
    FakeAppService* service = nullptr;
};

TEST_F(AgentsTest, TheProductAgentHoldsEverythingUntilTheBackEndIsReadyThenSendsInCallOrder) {
    ProductAnalyticsAgent agent(service);
    agent.SetUserProperty("Device", "Phone_360_640");
    agent.LogEventWithParameters("game_start", {{"level_id", std::string("1_1_1")}, {"attempts", 1}});
    agent.LogSceneName("Home", "HomeScreen");
    agent.LogLoyalUser();
    // Frames pass while the back end is not ready, which shows that the queue waits for the flag
    // and not merely for the next frame.
    Frames(2);
    EXPECT_TRUE(Records("analytics.jsonl").empty());
    // One entry for each call above: a property, two events and a screen.
    EXPECT_EQ(agent.PendingCount(), 4u);

    service->analyticsReady = true;
    agent.LogEvent("late");  // held too: the queue goes out first
    Frames(1);
    // The expected list has the three events first, in the order they were logged, then the
    // property and the screen, although the property was set before any of them.
    EXPECT_EQ(Names("analytics.jsonl"),
              (std::vector<std::string>{"game_start", "LoyalUsers", "late", "Device", "Home"}));
    EXPECT_EQ(agent.PendingCount(), 0u);
    // With the queue empty and the back end ready, the event is written within the call itself, so
    // no frame is needed before the check.
    agent.LogEvent("direct");
    EXPECT_EQ(Names("analytics.jsonl").back(), "direct");
    EXPECT_EQ(Last("analytics.jsonl", "game_start"), (nlohmann::ordered_json{{"level_id", "1_1_1"}, {"attempts", 1}}));
}

TEST_F(AgentsTest, TheProductAgentTypesEachParameter) {
    service->analyticsReady = true;
    ProductAnalyticsAgent agent(service);
    const std::string hundred(100, 'x');
    // One entry for each supported value type, plus texts on both sides of the 100-character
    // limit. The 64-bit value is too large for 32 bits, so a narrowing conversion would show.
    AnalyticsParameters parameters{{"int", 7},
                                   {"long", int64_t{1} << 40},
                                   {"float", 0.5f},
                                   {"double", 2.25},
                                   {"flag", true},
                                   {"off", false},
                                   {"none", {}},
                                   {"text100", hundred},
                                   {"text101", hundred + "yz"},
                                   {"wide", std::string(99, 'a') + "\xC3\xA9\xC3\xA9"}};
    agent.LogEventWithParameters("typed", parameters);
    const auto p = Last("analytics.jsonl", "typed");
    EXPECT_TRUE(p["int"].is_number_integer());
    EXPECT_EQ(p["long"].get<int64_t>(), int64_t{1} << 40);
    EXPECT_TRUE(p["float"].is_number_float());
    // One half is exact in binary, so widening the float to double loses nothing and an exact
    // comparison holds.
    EXPECT_DOUBLE_EQ(p["float"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(p["double"].get<double>(), 2.25);
    // Flags are sent as the words True and False, and a parameter without a value as empty text,
    // not as JSON booleans or null.
    EXPECT_EQ(p["flag"], "True");
    EXPECT_EQ(p["off"], "False");
    EXPECT_EQ(p["none"], "");
    EXPECT_EQ(p["text100"], hundred);
    EXPECT_EQ(p["text101"], hundred);
    // The input is 99 letters and two two-byte UTF-8 characters: 101 characters in 103 bytes.
    // Keeping 100 characters leaves one of the two whole, whereas a cut at 100 bytes would split
    // the first.
    EXPECT_EQ(p["wide"], std::string(99, 'a') + "\xC3\xA9");  // cut by characters, not bytes
    std::vector<std::string> order;
    for (auto it = p.begin(); it != p.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order.front(), "int");
    EXPECT_EQ(order.back(), "wide");
}

TEST_F(AgentsTest, TheAttributionAgentSendsOnlyNamesWithATokenOnceTheSdkStarted) {
    AttributionAnalyticsAgent agent("app", {"loyal_users", "show_ad", "show_banner", "in_app_purchase"},
                                    {"tok-l", "tok-s", "tok-b", "tok-p"}, service);
    // One banner call yields two events, show_ad and show_banner, each sent under its own token.
    agent.LogShowBannerAd();
    agent.LogShowInterstitialAd();  // "show_interstitial" has no token
    agent.LogEventWithParameters("loyal_users", {{"n", 3}, {"none", {}}});
    agent.LogAdRevenue(0.0015, "StandInNetwork", "banner_unit", "banner_all");
    agent.LogEvent("unknown");
    Frames(2);
    EXPECT_TRUE(Records("attribution.jsonl").empty());

    service->attributionReady = true;
    engine::AttributionStandIn::Instance().Start({});
    Frames(1);
    // The first record comes from Start. The banner gives tok-s and tok-b, the interstitial just
    // tok-s, then come loyal_users and the ad revenue; "unknown" has no token and leaves nothing.
    EXPECT_EQ(Names("attribution.jsonl"), (std::vector<std::string>{"", "tok-s", "tok-b", "tok-s", "tok-l",
                                                                     "ad_mediation"}));
    const auto records = Records("attribution.jsonl");
    // Index 4 is the loyal_users event. Attribution parameters are sent as text, so the number 3
    // becomes "3".
    EXPECT_EQ(records[4]["params"]["callback_params"], (nlohmann::ordered_json{{"n", "3"}, {"none", ""}}));
    EXPECT_EQ(records[5]["kind"], "ad_revenue");
    EXPECT_EQ(records[5]["params"]["currency"], "USD");
    EXPECT_EQ(records[5]["params"]["placement"], "banner_all");

    // The two empty trailing arguments do not appear among the callback parameters, while the
    // transaction id is used twice: as a parameter and as the deduplication id.
    agent.LogRevenue("in_app_purchase", 1.99, "EUR", "tx-1", "gems_small", "", "");
    agent.LogCompleteRewardedAd("rewarded_unit", "net");  // no token: dropped
    const auto last = Records("attribution.jsonl").back();
    EXPECT_EQ(last["name"], "tok-p");
    EXPECT_EQ(last["params"]["revenue"], 1.99);
    EXPECT_EQ(last["params"]["deduplication_id"], "tx-1");
    EXPECT_EQ(last["params"]["callback_params"],
              (nlohmann::ordered_json{{"transaction_id", "tx-1"}, {"product_id", "gems_small"}}));
}

TEST_F(AgentsTest, UnequalTokenListsAreReportedAndTheUnpairedEntriesIgnored) {
    // An expected token of nullopt means the name must have no token at all.
    struct Case {
        std::vector<std::string> names, tokens;
        std::vector<std::pair<std::string, std::optional<std::string>>> expected;
        bool reported;
    };
    // The third case has lists of equal length but repeats a name: the first token is kept, and
    // the repeat is reported just like a length mismatch.
    const Case cases[] = {
        {{"a", "b", "c"}, {"1", "2"}, {{"a", "1"}, {"b", "2"}, {"c", std::nullopt}}, true},
        {{"a"}, {"1", "2", "3"}, {{"a", "1"}}, true},
        {{"a", "a"}, {"1", "2"}, {{"a", "1"}}, true},
        {{"a", "b"}, {"1", "2"}, {{"a", "1"}, {"b", "2"}}, false},
    };
    for (const Case& c : cases) {
        // The captured log is shared by all cases, so an earlier report would otherwise count for
        // a later one.
        lines_.clear();
        AttributionAnalyticsAgent agent("app", c.names, c.tokens, service);
        for (const auto& [name, token] : c.expected) EXPECT_EQ(agent.TokenOf(name), token) << name;
        EXPECT_EQ(CountContaining("[AttributionAnalyticsAgent]") > 0, c.reported);
    }
}

TEST_F(AgentsTest, AProductOnlyAgentIgnoresAdHooksAndTheAttributionAgentUserProperties) {
    // With both back ends ready nothing is held back, so an empty file means the call was ignored
    // and not just queued.
    service->analyticsReady = service->attributionReady = true;
    engine::AttributionStandIn::Instance().Start({});
    ProductAnalyticsAgent product(service);
    AttributionAnalyticsAgent attribution("app", {"show_ad"}, {"t"}, service);
    product.LogShowBannerAd();
    product.LogAdRevenue(1, "n", "u", "p");
    product.LogRevenue("in_app_purchase", 1, "USD", "t", "p", "", "");
    attribution.SetUserProperty("Device", "x");
    attribution.LogSceneName("Home", "HomeScreen");
    EXPECT_TRUE(Records("analytics.jsonl").empty());
    // The single record is the one written by Start.
    EXPECT_EQ(Names("attribution.jsonl"), std::vector<std::string>{""});
}

}  // namespace
