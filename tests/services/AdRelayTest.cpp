// The hub's relay of the ad manager's events: what each ad of a run leaves in
// analytics.jsonl (and attribution.jsonl), the hub's ad notices, and the rules on
// reachability, conversions and the main thread.
#include <gtest/gtest.h>

#include <functional>

#include "KitTestSupport.h"
#include "engine/device/Device.h"
#include "services/OrvaneApp.h"

using namespace kit_test;
using Orvane::GameOps::VideoAdType;

namespace {

class AdRelay : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::Device::SetOnline(true);
        // The back end is ready before the first ad fills.
        engine::AdsStandIn::Instance().SetDefaultFillDelay(0.5);
    }
    void TearDown() override {
        // The hub is destroyed at once and not at the end of a frame, because a hub left over
        // would still be the instance when the next test starts its own. The search finds nothing
        // if a test never called Start.
        if (engine::GameObject* holder = engine::GameObject::Find("_OrvaneApp"))
            engine::Object::DestroyImmediate(holder);
        // The online state is shared by the tests, and one of them switches it off, so it is
        // restored even when that test stops early.
        engine::Device::SetOnline(true);
        KitTest::TearDown();
    }
    OrvaneApp* Start() {
        OrvaneWrapper::Initialize();
        return OrvaneApp::Instance();
    }
    static engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }
    // "name format" of each ad report, in the order they landed.
    std::vector<std::string> AdReports() const {
        std::vector<std::string> out;
        // IsAdRelayRecord has to be asked first: other records may have no ad_format, and a const
        // JSON object must not be indexed with a key it lacks.
        for (const auto& r : Records("analytics.jsonl"))
            if (IsAdRelayRecord(r)) out.push_back(r["name"].get<std::string>() + " " + r["params"]["ad_format"].get<std::string>());
        return out;
    }
    // Returns the parameters of the first matching record, so later ones of the same name and
    // format are not seen. Without a match the result is a null JSON value, which a test can check
    // with is_null.
    nlohmann::ordered_json Report(const std::string& name, const std::string& format) const {
        for (const auto& r : Records("analytics.jsonl"))
            if (IsAdRelayRecord(r) && r["name"] == name && r["params"]["ad_format"] == format) return r["params"];
        return {};
    }
    // Every ad notice of the hub, written down as it is raised.
    void ListenToNotices(OrvaneApp& hub) {
        using T = const std::string&;
        // Holds the fixture's pointer and is copied into the handlers below by [=], so they keep
        // working after this function has returned.
        auto note = [this](std::string line) { notices.push_back(std::move(line)); };
        // The ad type is written as its number, which is why expected lines end in 0 for
        // InterNormal, 1 for InterColdStart or 3 for InterAdBreak.
        auto type = [](VideoAdType t) { return std::to_string(static_cast<int>(t)); };
        subs.push_back(hub.evtBannerAdRefresh.Add([=](T u, T n) { note("BannerAdRefresh " + u + " " + n); }));
        subs.push_back(hub.evtBannerAdFailedToLoad.Add([=](T u) { note("BannerAdFailedToLoad " + u); }));
        subs.push_back(hub.evtBannerAdClicked.Add([=](T u, T n) { note("BannerAdClicked " + u + " " + n); }));
        subs.push_back(hub.evtBannerPaid.Add([=] { note("BannerPaid"); }));
        subs.push_back(hub.evtInterstitialAdStartLoading.Add([=](T u) { note("InterstitialAdStartLoading " + u); }));
        subs.push_back(hub.evtInterstitialAdLoaded.Add([=](T u, T n) { note("InterstitialAdLoaded " + u + " " + n); }));
        subs.push_back(hub.evtInterstitialAdShow.Add(
            [=](T p, T u, T n, VideoAdType t) { note("InterstitialAdShow " + p + " " + u + " " + n + " " + type(t)); }));
        subs.push_back(hub.evtInterstitialFailedToDisplay.Add(
            [=](VideoAdType t, T e) { note("InterstitialFailedToDisplay " + type(t) + " " + e); }));
        subs.push_back(hub.evtInterstitialAdClosed.Add([=](VideoAdType t) { note("InterstitialAdClosed " + type(t)); }));
        subs.push_back(hub.evtInterstitialAdFailedToLoad.Add(
            [=](T u, VideoAdType t) { note("InterstitialAdFailedToLoad " + u + " " + type(t)); }));
        subs.push_back(hub.evtInterstitialAdClicked.Add(
            [=](T p, T u, T n, VideoAdType t) { note("InterstitialAdClicked " + p + " " + u + " " + n + " " + type(t)); }));
        subs.push_back(hub.evtInterstitialPaid.Add([=](T n, VideoAdType t) { note("InterstitialPaid " + n + " " + type(t)); }));
        subs.push_back(hub.evtRewardedAdStartLoading.Add([=](T u) { note("RewardedAdStartLoading " + u); }));
        subs.push_back(hub.evtRewardedAdLoaded.Add([=](T u, T n) { note("RewardedAdLoaded " + u + " " + n); }));
        subs.push_back(hub.evtRewardedAdShow.Add([=](T p, T u, T n) { note("RewardedAdShow " + p + " " + u + " " + n); }));
        subs.push_back(hub.evtRewardedAdClosed.Add([=] { note("RewardedAdClosed"); }));
        subs.push_back(hub.evtRewardedAdUserEarned.Add(
            [=](T p, T u, T n) { note("RewardedAdUserEarned " + p + " " + u + " " + n); }));
        subs.push_back(hub.evtRewardedAdFailedToLoad.Add([=](T u) { note("RewardedAdFailedToLoad " + u); }));
        subs.push_back(hub.evtRewardedAdFailedToShow.Add(
            [=](T p, T u, T n) { note("RewardedAdFailedToShow " + p + " " + u + " " + n); }));
        subs.push_back(hub.evtRewardedAdPaid.Add([=] { note("RewardedAdPaid"); }));
    }
    // Notices in the order they were raised. A test may clear the list between steps to look at
    // one call alone.
    std::vector<std::string> notices;
    // Held until the fixture itself goes, which is after TearDown has destroyed the hub.
    std::vector<engine::Subscription> subs;
};

// A banner, an interstitial, a rewarded ad, a failed load and a banner click: each
// report lands in analytics.jsonl in the order of the ads' callbacks, and every
// report of one ad carries the same ad number.
TEST_F(AdRelay, EveryAdOfARunLandsInAnalyticsInTheRelaysOrder) {
    OrvaneApp* hub = Start();
    ASSERT_NE(hub, nullptr);
    // Covers the fill delay of 0.5 s, so the banner has shown and the interstitial and rewarded
    // ads are loaded before the first show.
    Run(1.0);
    Orvane::GameOps::IAdManager& ads = *hub->AdManager();
    ads.ShowInterstitial("complete_wave", nullptr, true);
    Run(1.0);
    engine::AdOutcome noFill;
    noFill.kind = engine::AdOutcomeKind::NoFill;
    noFill.format = engine::AdFormat::Rewarded;
    noFill.message = "No fill";
    Sdk().QueueOutcome(noFill);  // the reload after the rewarded ad
    ads.ShowRewardedAd("FailRevive", nullptr, nullptr, true);
    Run(1.0);
    // Comes last, so that the click report closes the list and cannot fall between those of the
    // other ads.
    Sdk().SimulateClick("banner_unit");
    Run(0.2);
    // The order differs by format. Banner and interstitial report the impression first and then
    // the value, while the rewarded ad reports its value first and bi_ad_impression last. The
    // failed reload follows, as it starts after the rewarded ad.
    EXPECT_EQ(AdReports(), (std::vector<std::string>{
                               "bi_ad_impression banner", "bi_ad_value banner", "ad_impression banner",
                               "bi_ad_impression interstitial", "bi_ad_value interstitial", "ad_impression interstitial",
                               "bi_ad_value rewarded", "ad_impression rewarded", "bi_ad_impression rewarded",
                               "bi_ad_request_failed rewarded", "bi_ad_click banner"}));

    const auto banner = Report("bi_ad_impression", "banner");
    EXPECT_EQ(banner["ad_platform"], "mediation");
    EXPECT_EQ(banner["ad_platform_unit_id"], "banner_unit");
    EXPECT_EQ(banner["ad_source"], "StandInNetwork");
    // Numbers are counted per format and start at 1: the interstitial and the rewarded ad below
    // also carry 1, although they come later in the run.
    EXPECT_EQ(banner["ad_number"], 1);
    EXPECT_EQ(banner["ad_placement"], "banner_all");
    EXPECT_NEAR(banner["est_value_usd"].get<double>(), 0.0015, 1e-6);
    for (const char* format : {"interstitial", "rewarded"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(Report("bi_ad_value", format)["ad_number"], 1);
        EXPECT_EQ(Report("bi_ad_impression", format)["ad_number"], 1);
    }
    EXPECT_EQ(Report("bi_ad_impression", "interstitial")["ad_placement"], "complete_wave");
    EXPECT_EQ(Report("bi_ad_value", "interstitial")["precision_type"], 1);
    EXPECT_EQ(Report("bi_ad_impression", "rewarded")["ad_placement"], "FailRevive");
    // The message set on the queued outcome reaches the report unchanged.
    EXPECT_EQ(Report("bi_ad_request_failed", "rewarded")["error_message"], "No fill");
    EXPECT_EQ(Report("bi_ad_click", "banner")["ad_placement"], "banner_all");

    // The attribution side: the ad hooks' events and one revenue record per paid ad.
    // (show_ad and show_banner, show_ad and show_interstitial, complete_rewarded_ads,
    // click_ad and click_banner_ad)
    EXPECT_EQ(Names("attribution.jsonl", "ad_revenue").size(), 3u);
    // The events that do not come from the ad hooks are subtracted. What remains is 2 for the
    // banner, 2 for the interstitial, 1 for the rewarded ad and 2 for the click, 7 in all.
    EXPECT_EQ(Names("attribution.jsonl", "event").size() - AttributionEventsWithoutAdHooks().size(), 7u);
}

TEST_F(AdRelay, RequestFailuresWithoutReachabilityAreNeitherReportedNorRaised) {
    engine::AdOutcome noFill;
    noFill.kind = engine::AdOutcomeKind::NoFill;
    noFill.format = engine::AdFormat::Rewarded;
    noFill.message = "No fill";
    // Two failures are queued, one for the load made offline and one for its retry. This has to
    // happen before Start, which sets off the first load.
    Sdk().QueueOutcome(noFill);
    Sdk().QueueOutcome(noFill);
    engine::Device::SetOnline(false);
    OrvaneApp* hub = Start();
    // Subscribed before any frame runs, so a failure notice of the very first load could not be
    // missed.
    ListenToNotices(*hub);
    Run(1.0);  // the first load fails while offline
    // A null value means that no such record was written.
    EXPECT_TRUE(Report("bi_ad_request_failed", "rewarded").is_null());
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "RewardedAdFailedToLoad rewarded_unit"), 0);
    engine::Device::SetOnline(true);
    // The first failure fell within the first second, so a retry 2 s after it comes inside this
    // time.
    Run(3.0);  // the retry after 2 s fails while online
    EXPECT_EQ(Report("bi_ad_request_failed", "rewarded")["ad_platform_unit_id"], "rewarded_unit");
    // Exactly one: the failure from the offline time is dropped and not raised later when the
    // device is online again.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "RewardedAdFailedToLoad rewarded_unit"), 1);
}

// Each listener operation: the notice it raises with its values, and whether it
// runs inside the call or in a later frame.
TEST_F(AdRelay, EachCallbackRaisesItsNoticeAtOnceOrInALaterFrame) {
    OrvaneApp* hub = Start();
    // The hub's own first ads load and show before the test subscribes, so their notices do not
    // mix with those of the table.
    Run(1.0);
    ListenToNotices(*hub);
    const VideoAdType inter = VideoAdType::InterNormal;
    struct Case {
        const char* name;
        std::function<void(OrvaneApp&)> call;
        const char* notice;  // "" = none
        bool atOnce;
    };
    // The calls that carry a paid amount raise no notice. The paid notices come from the three sdk
    // rows at the end, and those run inside the call. In a row without a notice atOnce has no
    // influence, because both lists compared below are empty.
    const Case cases[] = {
        {"banner refresh", [](OrvaneApp& h) { h.OnBannerAdRefresh("p", "u", "n", 0.1f); }, "BannerAdRefresh u n", false},
        {"banner failed", [](OrvaneApp& h) { h.OnBannerAdFailedToLoad("u", "e"); }, "BannerAdFailedToLoad u", false},
        {"banner click", [](OrvaneApp& h) { h.OnBannerAdClicked("p", "u", "n"); }, "BannerAdClicked u n", false},
        {"banner paid", [](OrvaneApp& h) { h.OnBannerAdPaid("p", "u", "n", 10, "USD", 1); }, "", false},
        {"inter start", [](OrvaneApp& h) { h.OnInterstitialAdStartLoading("u"); }, "InterstitialAdStartLoading u", true},
        {"inter loaded", [](OrvaneApp& h) { h.OnInterstitialAdLoaded("u", "n"); }, "InterstitialAdLoaded u n", true},
        {"inter show", [=](OrvaneApp& h) { h.OnInterstitialAdShow("p", "u", "n", 0.1f, inter); },
         "InterstitialAdShow p u n 0", false},
        {"inter display failed", [=](OrvaneApp& h) { h.OnInterstitialFailedToDisplay(VideoAdType::InterAdBreak, "e"); },
         "InterstitialFailedToDisplay 3 e", false},
        {"inter closed", [=](OrvaneApp& h) { h.OnInterstitialAdClosed("p", "u", inter); }, "InterstitialAdClosed 0", false},
        {"inter failed", [=](OrvaneApp& h) { h.OnInterstitialAdFailedToLoad("u", "e", inter); },
         "InterstitialAdFailedToLoad u 0", false},
        {"inter click", [=](OrvaneApp& h) { h.OnInterstitialAdClicked("p", "u", "n", inter); },
         "InterstitialAdClicked p u n 0", false},
        {"inter paid", [](OrvaneApp& h) { h.OnInterstitialAdPaid("p", "u", "n", 10, "USD", 1); }, "", false},
        {"rewarded start", [](OrvaneApp& h) { h.OnRewardedAdStartLoading("u"); }, "RewardedAdStartLoading u", true},
        {"rewarded loaded", [](OrvaneApp& h) { h.OnRewardedAdLoaded("u", "n"); }, "RewardedAdLoaded u n", true},
        {"rewarded show", [](OrvaneApp& h) { h.OnRewardedAdShow("p", "u", "n"); }, "RewardedAdShow p u n", true},
        {"rewarded closed", [](OrvaneApp& h) { h.OnRewardedAdClosed("p", "u"); }, "RewardedAdClosed", false},
        {"rewarded earned", [](OrvaneApp& h) { h.OnRewardedAdUserEarned("p", "u", "n", 0.1f); },
         "RewardedAdUserEarned p u n", false},
        {"rewarded failed", [](OrvaneApp& h) { h.OnRewardedAdFailedToLoad("u", "e"); }, "RewardedAdFailedToLoad u", false},
        {"rewarded failed to show", [](OrvaneApp& h) { h.OnRewardedAdFailedToShow("p", "u", "n"); },
         "RewardedAdFailedToShow p u n", true},
        {"rewarded paid", [](OrvaneApp& h) { h.OnRewardedAdPaid("p", "u", "n", 10, "USD", 1); }, "", false},
        {"revenue", [](OrvaneApp& h) { h.OnLogAdRevenue(0.1, "n", "u", "p"); }, "", false},
        {"alt mediation", [](OrvaneApp& h) { h.OnLogBIAdValueAltMediation("p", "u", "n", 0.1, "USD", 1); }, "", true},
        {"mediation value", [](OrvaneApp& h) { h.OnLogBIAdValueMediation("banner", "p", "u", "n", 0.1, "USD", 1); }, "",
         false},
        {"impression", [](OrvaneApp& h) { h.OnLogAdImpression("x", "n", "u", "f", "USD", 0.1); }, "", false},
        {"sdk inter paid", [=](OrvaneApp& h) { h.OnMediationSdkInterstitialPaid("n", VideoAdType::InterColdStart); },
         "InterstitialPaid n 1", true},
        {"sdk rewarded paid", [](OrvaneApp& h) { h.OnMediationSdkRewardedAdPaid(); }, "RewardedAdPaid", true},
        {"sdk banner paid", [](OrvaneApp& h) { h.OnMediationSdkBannerPaid(); }, "BannerPaid", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the notice of the row before, so that one row is compared with one call.
        notices.clear();
        c.call(*hub);
        const std::vector<std::string> expected =
            std::string(c.notice).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice};
        // Before any frame runs, an immediate notice must already be here and a deferred one must
        // still be missing.
        EXPECT_EQ(notices, c.atOnce ? expected : std::vector<std::string>{});
        Frames(1);
        // One frame is enough for the deferred notices. For the immediate ones this also shows
        // that the frame does not raise them a second time.
        EXPECT_EQ(notices, expected);
    }
}

TEST_F(AdRelay, ValuesAreConvertedAndReportedByTheirFormat) {
    OrvaneApp* hub = Start();
    Run(1.0);
    // The banner shown during start-up has already left a bi_ad_value record, and Report would
    // return that first one instead of the record of the call below.
    std::filesystem::remove(dir_ / "data" / "analytics.jsonl");
    // The amount comes in millionths of the currency unit: 2500000 is reported as 2.5.
    hub->OnBannerAdPaid("banner_all", "b", "n", 2500000, "USD", 1);
    // The report is written in a later frame, so reading the file straight after the call would
    // find nothing.
    Frames(1);
    EXPECT_FLOAT_EQ(Report("bi_ad_value", "banner")["estimated_value"].get<float>(), 2.5f);

    struct Case {
        const char* format;
        std::vector<std::string> reports;
    };
    // The format is searched for the known names and need not equal one. "rewarded_video" is
    // reported as rewarded, "banner_interstitial" contains two names and gives two reports, and a
    // format without a known name gives none.
    const Case cases[] = {
        {"rewarded_video", {"bi_ad_value rewarded"}},
        {"banner_interstitial", {"bi_ad_value banner", "bi_ad_value interstitial"}},
        {"Mrec", {}},
        {"Banner", {}},  // the tests are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Removed for each row, since AdReports reads the whole file and would otherwise include
        // the reports of earlier rows.
        std::filesystem::remove(dir_ / "data" / "analytics.jsonl");
        hub->OnLogBIAdValueMediation(c.format, "p", "u", "n", 0.5, "USD", 2);
        Frames(1);
        EXPECT_EQ(AdReports(), c.reports);
    }
}

// The reports of one ad share its number, and the next ad of the format gets the
// next one: the close refreshes the hub's copy after the ad's own reports ran.
TEST_F(AdRelay, TheReportsOfOneAdShareItsNumber) {
    OrvaneApp* hub = Start();
    Run(1.0);
    const VideoAdType inter = VideoAdType::InterNormal;
    // The hub's listener operations are called directly, and no frame runs between the two ads.
    // Their work therefore waits in a queue together, which is the case where a number read too
    // early or too late would show.
    for (int ad = 0; ad < 2; ++ad) {
        hub->OnInterstitialAdShow("complete_wave", "u", "n", 0.1f, inter);
        hub->OnLogBIAdValueMediation("interstitial", "complete_wave", "u", "n", 0.1, "USD", 1);
        hub->OnInterstitialAdClicked("complete_wave", "u", "n", inter);
        // Writes no report of its own, but its deferred work moves the number on. It is queued
        // behind the first ad's three reports and ahead of the second ad's, so the former carry 1
        // and the latter 2.
        hub->OnInterstitialAdClosed("complete_wave", "u", inter);
    }
    // A single frame works through all that both ads have queued, in the order of the calls.
    Frames(1);
    std::vector<int> numbers;
    // The file need not be removed first: start-up loads an interstitial but does not show one, so
    // the interstitial records all come from the loop.
    for (const auto& r : Records("analytics.jsonl"))
        if (IsAdRelayRecord(r) && r["params"]["ad_format"] == "interstitial")
            numbers.push_back(r["params"]["ad_number"].get<int>());
    // Show, value and click give three reports per ad.
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 1, 2, 2, 2}));
}

}  // namespace
