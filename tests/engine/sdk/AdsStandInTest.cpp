/*
 * Checks the simulated ads SDK without any window: a call queues its answer, a later Step delivers
 * it, and the fixture's handlers write it into one ordered list of strings. Tests compare that
 * list exactly, so a missing, extra or reordered event fails them. Outcomes are scripted by
 * one-shot commands or by a settings file, and timing comes from the test clock. The ads object is
 * a singleton, so SetUp resets it before subscribing and TearDown resets it again.
 */
#include "StandInFixture.h"

#include <fstream>

#include "engine/runtime/Application.h"
#include "engine/sdk/AdsStandIn.h"

using namespace engine;

namespace {

class AdsStandInTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        ads.Reset();
        ads.SetShowDuration(0);  // headless behaviour: closes a frame after the show
        // These nine events share one handler signature, so one loop covers them. An entry holds
        // just format and unit, such as "interstitial:inter", which means loaded, displayed, paid
        // and hidden look alike and tests tell them apart by count and by the step in which they
        // arrive.
        for (auto* e : {&ads.OnInterstitialLoaded, &ads.OnInterstitialDisplayed, &ads.OnInterstitialHidden,
                        &ads.OnInterstitialRevenuePaid, &ads.OnRewardedAdLoaded, &ads.OnRewardedAdDisplayed,
                        &ads.OnRewardedAdHidden, &ads.OnRewardedAdRevenuePaid, &ads.OnBannerLoaded})
            subs.push_back(e->Add([this](const std::string& unit, const AdInfo& info) {
                heard.push_back(info.adFormat + ":" + unit);
                lastInfo = info;
            }));
        // Failures and rewards have other signatures and get a prefix of their own, so they can't
        // be mistaken for the entries above. They leave lastInfo untouched.
        subs.push_back(ads.OnInterstitialLoadFailed.Add(
            [this](const std::string& unit, const AdErrorInfo& e) { heard.push_back("load_failed:" + unit + ":" + e.message); }));
        subs.push_back(ads.OnRewardedAdLoadFailed.Add(
            [this](const std::string& unit, const AdErrorInfo& e) { heard.push_back("load_failed:" + unit + ":" + e.message); }));
        subs.push_back(ads.OnInterstitialDisplayFailed.Add(
            [this](const std::string& unit, const AdErrorInfo&, const AdInfo&) { heard.push_back("display_failed:" + unit); }));
        subs.push_back(ads.OnRewardedAdDisplayFailed.Add(
            [this](const std::string& unit, const AdErrorInfo&, const AdInfo&) { heard.push_back("display_failed:" + unit); }));
        subs.push_back(ads.OnRewardedAdReceivedReward.Add(
            [this](const std::string& unit, const AdReward& r, const AdInfo&) {
                heard.push_back("reward:" + unit + ":" + r.label + ":" + std::to_string(r.amount));
            }));
    }
    void TearDown() override {
        // The handlers capture this, and the singleton lives on after the fixture, so the
        // subscriptions go first.
        subs.clear();
        ads.Reset();
        StandInFixture::TearDown();
    }
    // Steps once after initialising and once after loading, because both answer a frame later. The
    // list is cleared at the end, so a test sees just what follows its own show. An outcome meant
    // for the show must be scripted after this call, or the load could use it up.
    void InitAndLoad(AdFormat format, const std::string& unit) {
        ads.InitializeSdk();
        Step();
        if (format == AdFormat::Rewarded) ads.LoadRewardedAd(unit);
        else ads.LoadInterstitial(unit);
        Step();
        heard.clear();
    }
    AdsStandIn& ads = AdsStandIn::Instance();
    std::vector<Subscription> subs;
    std::vector<std::string> heard;
    // Overwritten by each of the nine shared events, so after a step it describes the last one
    // delivered, for instance the revenue event rather than the display before it.
    AdInfo lastInfo;
};

TEST_F(AdsStandInTest, InitialisationAndLoadsAnswerAFrameLater) {
    int started = 0;
    auto sub = ads.OnSdkInitialized.Add([&] { ++started; });
    ads.InitializeSdk();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(ads.IsInitialized());
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(ads.IsInitialized());

    ads.LoadInterstitial("inter");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial:inter"}));
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));
    // Readiness is kept per format: a unit filled as an interstitial doesn't count as a rewarded
    // ad of the same name.
    EXPECT_FALSE(ads.IsRewardedAdReady("inter"));
}

TEST_F(AdsStandInTest, InterstitialShowBlocksInputUntilHidden) {
    ads.SetDefaultRevenue(0.004, "exact");
    InitAndLoad(AdFormat::Interstitial, "inter");
    ads.ShowInterstitial("inter", "complete_wave");
    EXPECT_TRUE(ads.IsShowingFullScreen());
    EXPECT_TRUE(ads.BlocksGamePointer());
    // The show state flips inside the call, but the events wait for the next step.
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial:inter", "interstitial:inter"}));  // displayed, paid
    EXPECT_EQ(lastInfo.placement, "complete_wave");
    EXPECT_DOUBLE_EQ(lastInfo.revenue, 0.004);
    EXPECT_EQ(lastInfo.revenuePrecision, "exact");
    EXPECT_FALSE(ads.IsShowingFullScreen());  // closed by itself this frame
    Step();
    EXPECT_EQ(heard.size(), 3u);               // hidden
    // Showing uses up the fill, so the unit needs a new load before it is ready again.
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));
}

TEST_F(AdsStandInTest, NoFillThenFillAndScriptCommands) {
    ads.InitializeSdk();
    Step();
    EXPECT_TRUE(ads.SetNextOutcome("nofill"));
    // An unknown command is refused through the return value and leaves the pending no-fill in
    // place, as the failed load below shows.
    EXPECT_FALSE(ads.SetNextOutcome("explode"));
    ads.LoadRewardedAd("rv");
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"load_failed:rv:No fill"}));
    EXPECT_FALSE(ads.IsRewardedAdReady("rv"));
    // The scripted outcome applied to one load, so the same request now fills without any further
    // command.
    ads.LoadRewardedAd("rv");
    Step();
    EXPECT_TRUE(ads.IsRewardedAdReady("rv"));

    ads.SetNextOutcome("nofill");
    ads.SetNextOutcome("fill");  // replaces the pending no-fill
    ads.LoadInterstitial("inter");
    Step();
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));
}

TEST_F(AdsStandInTest, RewardedOutcomes) {
    struct Case {
        const char* command;
        std::vector<std::string> afterClose;
    };
    const Case cases[] = {
        {"", {"reward:rv:coins:5", "rewarded:rv"}},  // watched: reward, then hidden
        {"close-early", {"rewarded:rv"}},            // hidden, no reward
    };
    for (const Case& c : cases) {
        // Both rounds share the singleton, so each starts from a reset. Reset must keep the
        // subscriptions: SetUp added them once, and the second round still relies on them.
        ads.Reset();
        ads.SetShowDuration(0);
        ads.SetReward("coins", 5);
        InitAndLoad(AdFormat::Rewarded, "rv");
        // Set after the load so that the show is what it acts on.
        if (*c.command) ads.SetNextOutcome(c.command);
        ads.ShowRewardedAd("rv", "FailRevive");
        Step();
        ASSERT_EQ(heard.size(), 2u) << c.command;  // displayed, paid
        heard.clear();
        Step();
        // The order matters as well as the content: the reward has to come before the hidden
        // event. An entry such as "reward:rv:coins:5" reads as unit, label, amount.
        EXPECT_EQ(heard, c.afterClose) << c.command;
    }
}

TEST_F(AdsStandInTest, DisplayFailureAndShowsThatCannotHappen) {
    InitAndLoad(AdFormat::Rewarded, "rv");
    ads.SetNextOutcome("fail");
    ads.ShowRewardedAd("rv", "ShopWathchAd");
    EXPECT_FALSE(ads.IsShowingFullScreen());
    // Two steps leave room for a stray displayed or hidden event; a failed show must report the
    // failure and nothing else.
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"display_failed:rv"}));
    heard.clear();
    // Showing a unit that was never loaded still gets an answer, so a caller waiting for an event
    // isn't left hanging.
    ads.ShowInterstitial("never-loaded", "x");
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"display_failed:never-loaded"}));
}

TEST_F(AdsStandInTest, FullScreenShowCanTakeTheAppToTheBackground) {
    ads.SetPauseAppDuringShow(true);
    InitAndLoad(AdFormat::Interstitial, "inter");
    ads.ShowInterstitial("inter", "complete_wave");
    Step();
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::HasFocus());
    // The app comes back in the same step that delivers the hidden event, one frame after the show
    // took focus away.
    Step();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::HasFocus());
}

TEST_F(AdsStandInTest, FillDelayWaitsForTheClock) {
    ads.InitializeSdk();
    ads.SetDefaultFillDelay(2.0);
    Step();
    ads.LoadInterstitial("inter");
    // Ten frames don't bring the fill, since the delay is measured on the clock and not in frames.
    // After 1.9 s it is still short of 2.0; another 0.2 makes 2.1 and the next step delivers it.
    Step(10);
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));
    Advance(1.9);
    Step();
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));
    Advance(0.2);
    Step();
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));
}

TEST_F(AdsStandInTest, SettingsFileScriptsOutcomesPerFormatAndPlacement) {
    // Written after SetUp has already reset the ads object, so the settings have to be picked up
    // later than that reset.
    std::filesystem::create_directories(dir_ / "stand-ins");
    std::ofstream(dir_ / "stand-ins" / "ads.json") << R"({
        "network": "NetB", "revenue": 0.01,
        "outcomes": [
            {"outcome": "nofill", "format": "rewarded", "message": "no inventory"},
            {"outcome": "fail", "format": "interstitial", "placement": "complete_wave"}
        ]})";
    ads.InitializeSdk();
    Step();
    ads.LoadInterstitial("inter");  // the rewarded no-fill does not apply
    ads.LoadRewardedAd("rv");
    Step();
    // The message from the file takes the place of the default "No fill" text.
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial:inter", "load_failed:rv:no inventory"}));
    EXPECT_EQ(lastInfo.networkName, "NetB");
    heard.clear();
    // The "fail" entry sat unused through the interstitial's load and applies now that a show
    // matches both its format and its placement.
    ads.ShowInterstitial("inter", "complete_wave");
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"display_failed:inter"}));
}

TEST_F(AdsStandInTest, BannerLifecycleAndAdaptiveHeight) {
    ads.InitializeSdk();
    Step();
    ads.CreateBanner("banner", BannerPosition::BottomCenter);
    ads.SetBannerExtraParameter("banner", "adaptive_banner", "true");
    // The placement is set after creation, yet the load event carries it, because that answer is
    // delivered in the later Step.
    ads.SetBannerPlacement("banner", "Battlephase");
    ads.ShowBanner("banner");
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"banner:banner"}));
    EXPECT_EQ(lastInfo.placement, "Battlephase");
    auto state = ads.Banner("banner");
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->loaded && state->visible);
    EXPECT_EQ(state->extraParameters["adaptive_banner"], "true");
    ads.HideBanner("banner");
    // Hiding keeps the banner's state and clears its visible flag; destroying removes the state,
    // so the lookup below comes back empty.
    EXPECT_FALSE(ads.Banner("banner")->visible);
    ads.DestroyBanner("banner");
    EXPECT_FALSE(ads.Banner("banner"));

    EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(360), 50);
    // 719 and 720 pin both sides of the border where the height changes from 50 to 90.
    EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(719), 50);
    EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(720), 90);
    EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(-1), 50);  // 1080 px at density 3 = 360 dp
}

// A load of a unit that is filled already answers loaded again; a banner made
// again under the same unit hears only its own load's answer.
TEST_F(AdsStandInTest, LoadsAnswerTheirOwnRequest) {
    InitAndLoad(AdFormat::Interstitial, "inter");
    ads.LoadInterstitial("inter");
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial:inter"}));
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));

    heard.clear();
    // With a 1.0 s delay the first banner is due at 1.0 and the one made at 0.5 is due at 1.5. At
    // 1.1 nothing may be heard, although the first request has come due under the same unit name.
    // At 1.6 the second one answers, once.
    ads.SetDefaultFillDelay(1.0);
    ads.CreateBanner("banner", BannerPosition::BottomCenter);
    Clock::Advance(0.5);
    ads.DestroyBanner("banner");
    ads.CreateBanner("banner", 0, 10);
    Clock::Advance(0.6);
    Step();
    EXPECT_TRUE(heard.empty());  // the first creation's answer is dropped
    Clock::Advance(0.5);
    Step();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"banner:banner"}));
}

TEST_F(AdsStandInTest, EveryCallAndEventIsRecordedWithItsPlacement) {
    InitAndLoad(AdFormat::Interstitial, "inter");
    ads.ShowInterstitial("inter", "");
    Step(2);
    std::vector<std::string> names;
    // Starts false, so the check also fails when no show call was recorded at all.
    bool placementKept = false;
    for (const auto& line : Lines("sdk/ads.jsonl")) {
        names.push_back(line["kind"].get<std::string>() + ":" + line["name"].get<std::string>());
        if (line["name"] == "show_interstitial") placementKept = line["params"]["placement"] == "";
    }
    EXPECT_TRUE(placementKept);
    // Calls and events share one log in the order they happened. The first four lines come from
    // InitAndLoad, which clears the heard list but not the log.
    const std::vector<std::string> expected = {
        "call:initialize",           "event:sdk_initialized",       "call:load_interstitial",
        "event:interstitial_loaded", "call:show_interstitial",      "event:interstitial_displayed",
        "event:interstitial_revenue_paid", "event:interstitial_hidden"};
    EXPECT_EQ(names, expected);
}

}  // namespace
