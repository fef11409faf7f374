// The ad manager's banner over the scripted ad stand-in: creation once the SDK has
// started, the four placement rules and the safe line, the visibility rules, new
// settings, and the retry of a banner that failed to load.
#include <gtest/gtest.h>

#include "AdTestSupport.h"

using namespace kit_test;
using engine::AdFormat;
using engine::AdOutcomeKind;

namespace {

class MediationBanner : public AdManagerTest {
protected:
    // A 1080 x 2340 phone at density 3 (360 x 780 dp), with a bottom inset in pixels.
    static void UsePhone(float bottomInset = 0) {
        // Only the fields set below differ from the default profile. The safe area is x, y, width
        // and height with y counted from the bottom, so an inset of 60 pixels gives {0, 60, 1080,
        // 2280} and raises the usable bottom by 60 / 3 = 20 dp.
        engine::DeviceProfileData p = engine::DeviceProfile::Defaults();
        p.screenWidth = 1080;
        p.screenHeight = 2340;
        p.density = 3;
        p.safeArea = {0, bottomInset, 1080, 2340 - bottomInset};
        engine::DeviceProfile::Set(p);
    }
    // The SDK calls that concern banners, without their records' envelopes.
    std::vector<std::string> BannerCalls() const {
        // Matching on the name also catches SDK events such as banner_loaded, so a test can check
        // how calls and events interleave. The unit is added when the record has one, which tells
        // the calls for an old banner from those for a new one.
        std::vector<std::string> out;
        for (const auto& r : Records("sdk/ads.jsonl")) {
            const std::string name = r["name"].get<std::string>();
            if (name.find("banner") == std::string::npos) continue;
            std::string line = name;
            if (r["params"].contains("unit")) line += " " + r["params"]["unit"].get<std::string>();
            out.push_back(line);
        }
        return out;
    }
    bool Visible() const {
        const auto b = Sdk().Banner(Ads().BannerAdId());
        return b && b->visible;
    }
    static bool Visible(const std::string& unit) {
        const auto b = engine::AdsStandIn::Instance().Banner(unit);
        return b && b->visible;
    }
    // Declaring Ads here would hide the base fixture's functions of that name, so the
    // using-declaration after it brings them back as overloads.
    const MediationAdManager& Ads() const { return *manager_; }
    using AdManagerTest::Ads;
};

// A request made too early is remembered, and a repeated one adds nothing: two requests before the
// start and one after the creation still give a single create_banner.
TEST_F(MediationBanner, ARequestBeforeTheSdkStartedCreatesOneBannerOnTheFirstFrameAfterIt) {
    MediationAdManager& ads = Make();
    ads.RequestBanner();
    ads.RequestBanner();
    EXPECT_TRUE(Sdk("create_banner").empty());
    Frames(1);  // the started event, and the creation in the same frame
    EXPECT_EQ(Sdk("create_banner").size(), 1u);
    ads.RequestBanner();
    Run(0.2);
    EXPECT_EQ(Sdk("create_banner").size(), 1u);
    EXPECT_TRUE(ads.IsBannerAdActive());
    EXPECT_EQ(listener_.Starting("BannerAdRefresh"),
              std::vector<std::string>{"BannerAdRefresh banner_all banner_unit StandInNetwork 0.0015"});
    EXPECT_EQ(CountLines(engine::LogType::Log, "====== banner placement = banner_all"), 1);
}

// Each case builds a fresh manager and compares the call parameters in dp with the reported
// position in pixels, so a mix-up of the two units shows.
TEST_F(MediationBanner, IsPlacedByTheFourRulesInDpFromTheSafeAreaBottom) {
    struct Case {
        const char* name;
        bool adaptive;
        bool padding;
        int px, py;
        float inset;
        nlohmann::ordered_json create;  // the create call's params after the unit
        bool adaptiveParameter;
        float width;                     // -1: none set
        engine::Vector2 position;
    };
    // The screen is 780 dp high and the banner 50 dp. With padding 10 and 20, y is 780 - 20 - 50 =
    // 710, the width is 360 - 2 * 10 = 340, and the pixel position is {10 * 3, (20 + 50) * 3} =
    // {30, 210}. An inset of 60 pixels takes 20 dp off y, giving 690, and adds 60 pixels to the
    // position, giving 270. Zero padding behaves like no padding, even with the switch on.
    const Case cases[] = {
        {"adaptive, padded", true, true, 10, 20, 0, {{"x", 10}, {"y", 710}}, true, 340, {30, 210}},
        {"adaptive", true, false, 0, 0, 0, {{"position", "bottom_center"}}, true, -1, {0, 150}},
        {"adaptive, padding on but zero", true, true, 0, 0, 0, {{"position", "bottom_center"}}, true, -1, {0, 150}},
        {"padded", false, true, 10, 20, 0, {{"x", 10}, {"y", 710}}, false, 340, {30, 210}},
        {"neither", false, false, 0, 0, 0, {{"position", "bottom_center"}}, false, -1, {0, 150}},
        {"adaptive, padded, inset", true, true, 10, 20, 60, {{"x", 10}, {"y", 690}}, true, 340, {30, 270}},
        {"neither, inset", false, false, 0, 0, 60, {{"position", "bottom_center"}}, false, -1, {0, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile is set before the manager is remade, so that its placement is worked out for
        // this case's inset.
        UsePhone(c.inset);
        AdUnits units;
        units.adaptive = c.adaptive;
        units.padding = c.padding;
        MediationAdManager& ads = Remake(units);
        ads.RefreshBannerConfigs("", c.px, c.py, c.adaptive);
        ads.RequestBanner();
        Run(0.2);
        const auto created = Sdk("create_banner");
        ASSERT_EQ(created.size(), 1u);
        // The whole parameter object is compared, so a stray key fails the case just as a missing
        // one does: a banner placed by coordinates must not carry a position name as well.
        nlohmann::ordered_json expected = {{"unit", "banner_unit"}};
        for (auto it = c.create.begin(); it != c.create.end(); ++it) expected[it.key()] = it.value();
        EXPECT_EQ(created[0]["params"], expected);
        EXPECT_EQ(Sdk("set_banner_extra_parameter").size(), c.adaptiveParameter ? 1u : 0u);
        const auto widths = Sdk("set_banner_width");
        if (c.width < 0) {
            EXPECT_TRUE(widths.empty());
        } else {
            // The assertion guards the index below it. When it fails, it leaves the whole test, so
            // the remaining cases do not run.
            ASSERT_EQ(widths.size(), 1u);
            EXPECT_FLOAT_EQ(widths[0]["params"]["width"].get<float>(), c.width);
        }
        EXPECT_FLOAT_EQ(ads.BannerPositionInPixels().x, c.position.x);
        EXPECT_FLOAT_EQ(ads.BannerPositionInPixels().y, c.position.y);
        EXPECT_EQ(Sdk("set_banner_placement")[0]["params"]["placement"], "banner_all");
    }
}

// The 50 dp banner reaches 150 pixels up. That is above a safe line of 100 but not above one of
// 500, so the first line forces a second creation with coordinates and the later one leaves the
// plain bottom centre.
TEST_F(MediationBanner, ABannerReachingAboveTheSafeLineIsMadeAgainCentredBelowIt) {
    UsePhone();
    MediationAdManager& ads = Make();
    int updates = 0;
    auto sub = ads.OnBannerDidUpdateConfigs().Add([&] { ++updates; });
    ads.SetSafeTopAdaptiveBanner(0);
    ads.SetSafeTopAdaptiveBanner(100.7f);  // stored as 100; no banner yet
    EXPECT_EQ(updates, 0);
    ads.RequestBanner();
    Run(0.2);
    // The first banner is destroyed before any show_banner, so the player does not see it jump.
    // The replacement goes through the same set-up calls again and is then shown and loaded.
    EXPECT_EQ(BannerCalls(),
              (std::vector<std::string>{"create_banner banner_unit", "set_banner_extra_parameter banner_unit",
                                        "set_banner_placement banner_unit", "destroy_banner banner_unit",
                                        "create_banner banner_unit", "set_banner_extra_parameter banner_unit",
                                        "set_banner_placement banner_unit", "show_banner banner_unit",
                                        "banner_loaded banner_unit", "banner_revenue_paid banner_unit",
                                        "set_banner_width banner_unit"}));
    // Centred, with its top below the safe line's 33 dp (the stand-in's adaptive
    // height is 50 dp at any phone width, so the size stays).
    const auto again = Sdk("create_banner")[1]["params"];
    // The banner is as wide as the 360 dp screen, so centring gives x = 0, and y is 780 - 50 =
    // 730. The tolerance allows for rounding in the conversion between pixels and dp.
    EXPECT_NEAR(again["x"].get<double>(), 0.0, 1e-3);
    EXPECT_NEAR(again["y"].get<double>(), 730.0, 1e-3);
    EXPECT_TRUE(ads.IsBannerAdActive());

    // The fraction of 100.7 was dropped when it was stored, so 100 is the same line again and
    // raises no update.
    ads.SetSafeTopAdaptiveBanner(100);
    EXPECT_EQ(updates, 0);
    ads.SetSafeTopAdaptiveBanner(500);  // a new line: the banner is made again, once, below it
    EXPECT_EQ(updates, 1);
    Run(0.2);
    EXPECT_EQ(Sdk("create_banner").size(), 3u);
    EXPECT_EQ(Sdk("create_banner")[2]["params"]["position"], "bottom_center");
}

// New settings make the banner again; the SDK's old banner goes first.
TEST_F(MediationBanner, NewSettingsMakeTheBannerAgainAfterDestroyingTheOldOne) {
    MediationAdManager& ads = Make();
    int updates = 0;
    auto sub = ads.OnBannerDidUpdateConfigs().Add([&] { ++updates; });
    ads.RequestBanner();
    Run(0.2);
    // Neither call changes the settings in force, so there is no update event and the existing
    // banner stays.
    ads.RefreshBannerConfigs("", 0, 0, true);
    ads.RefreshBannerConfigs("banner_unit", 0, 0, true);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Sdk("create_banner").size(), 1u);

    ads.RefreshBannerConfigs("banner_two", 0, 0, true);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ads.BannerAdId(), "banner_two");
    Run(0.2);
    const auto calls = BannerCalls();
    const auto destroyed = std::find(calls.begin(), calls.end(), "destroy_banner banner_unit");
    const auto created = std::find(calls.begin(), calls.end(), "create_banner banner_two");
    // Both searches must have succeeded before the iterators are compared. They point into the
    // same vector, so the less-than check means that the destroy call was logged earlier than the
    // creation.
    ASSERT_NE(destroyed, calls.end());
    ASSERT_NE(created, calls.end());
    EXPECT_LT(destroyed, created);
    EXPECT_EQ(Sdk().Banners().size(), 1u);
    EXPECT_TRUE(ads.IsBannerAdActive());
    EXPECT_TRUE(Visible());

    // The adaptive switch alone is enough for a new banner. The counts include the change of unit
    // above: three creations, with two old banners destroyed.
    ads.RefreshBannerConfigs("", 0, 0, false);  // only the adaptive switch
    Run(0.2);
    EXPECT_EQ(Sdk("create_banner").size(), 3u);
    EXPECT_EQ(Sdk("destroy_banner").size(), 2u);
}

TEST_F(MediationBanner, HiddenBeforeItExistsTheBannerIsCreatedShownAndHiddenAgainAtOnce) {
    MediationAdManager& ads = Make();
    // The wish to hide is kept although there is no banner yet, and the later request does not
    // cancel it.
    ads.DeactiveBannerAd();
    ads.RequestBanner();
    Run(1.0);
    // The hide is repeated after banner_loaded, so that loading cannot bring the banner back. The
    // run of one second also covers the half-second refresh, which adds no show_banner to the
    // list.
    EXPECT_EQ(BannerCalls(),
              (std::vector<std::string>{"create_banner banner_unit", "set_banner_extra_parameter banner_unit",
                                        "set_banner_placement banner_unit", "show_banner banner_unit",
                                        "hide_banner banner_unit", "banner_loaded banner_unit",
                                        "hide_banner banner_unit", "banner_revenue_paid banner_unit"}));
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(ads.IsBannerAdActive());  // created and loaded, though hidden
    ads.ActiveBannerAd();
    EXPECT_TRUE(Visible());
}

// Half a second after it loaded the banner is hidden and shown once; one hidden in
// the meantime stays hidden.
TEST_F(MediationBanner, TheHalfSecondRefreshShowsOnlyABannerNotAskedToHide) {
    struct Case {
        bool hideMeanwhile;
        bool visible;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.hideMeanwhile ? "hidden meanwhile" : "shown");
        MediationAdManager& ads = Remake();
        ads.RequestBanner();
        Run(0.1);
        ASSERT_TRUE(ads.IsBannerAdActive());
        // The creation has already shown the banner, so the checks count from here. The load falls
        // within the first 0.1 s, which puts the refresh between 0.5 and 0.6 s: not yet due at 0.4
        // s, past at 0.7 s.
        const size_t shows = Sdk("show_banner").size();
        if (c.hideMeanwhile) ads.DeactiveBannerAd();
        Run(0.3);
        EXPECT_EQ(Sdk("show_banner").size(), shows);
        Run(0.3);
        EXPECT_EQ(Sdk("show_banner").size(), shows + (c.visible ? 1 : 0));
        EXPECT_EQ(Visible(), c.visible);
    }
}

TEST_F(MediationBanner, ABannerThatFailedToLoadIsMadeAgainAfterTheBackOff) {
    MediationAdManager& ads = Make();
    // The two queued outcomes fail the first two loads. The third finds the queue empty and loads,
    // so three creations give two gaps, and the wait doubles from 2 to 4 seconds. Ten seconds
    // leave room for both waits and the last load.
    Sdk().QueueOutcome(Outcome(AdOutcomeKind::NoFill, AdFormat::Banner));
    Sdk().QueueOutcome(Outcome(AdOutcomeKind::NoFill, AdFormat::Banner));
    ads.RequestBanner();
    Run(10);
    const auto gaps = Gaps("create_banner");
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_NEAR(gaps[0], 2.0, 0.1);
    EXPECT_NEAR(gaps[1], 4.0, 0.1);
    EXPECT_EQ(Sdk("destroy_banner").size(), 2u);  // each time before the new one
    EXPECT_EQ(listener_.Count("BannerAdFailedToLoad banner_unit No fill"), 2);
    EXPECT_EQ(listener_.Count("BannerAdRefresh"), 1);
    EXPECT_TRUE(ads.IsBannerAdActive());
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Sdk().Banners().size(), 1u);
}

TEST_F(MediationBanner, ThePlacementGoesToTheSdkAndIntoTheBannerEvents) {
    MediationAdManager& ads = Make();
    ads.RequestBanner();
    Run(0.2);
    // The placement is changed on a live banner and reaches the SDK without a frame or a new
    // creation. The last call is checked because the creation has already sent banner_all.
    ads.SetBannerPlacementId("Battlephase");
    EXPECT_EQ(ads.BannerPlacementId(), "Battlephase");
    EXPECT_EQ(Sdk("set_banner_placement").back()["params"]["placement"], "Battlephase");
    Sdk().SimulateClick("banner_unit");
    Run(0.1);
    EXPECT_EQ(listener_.Starting("BannerAdClicked"),
              std::vector<std::string>{"BannerAdClicked Battlephase banner_unit StandInNetwork"});
    EXPECT_EQ(CountLines(engine::LogType::Log, "====== banner placement = Battlephase"), 1);
}

TEST_F(MediationBanner, ADestroyedBannerIsMadeAnewByTheNextRequest) {
    MediationAdManager& ads = Make();
    ads.RequestBanner();
    Run(0.2);
    // Destroying takes effect at once, in the manager and in the SDK, with no frame in between.
    ads.DestroyBannerAd();
    EXPECT_FALSE(ads.IsBannerAdActive());
    EXPECT_TRUE(Sdk().Banners().empty());
    ads.ActiveBannerAd();  // nothing to show
    ads.RequestBanner();
    Run(0.2);
    EXPECT_EQ(Sdk("create_banner").size(), 2u);
    EXPECT_TRUE(ads.IsBannerAdActive());
    EXPECT_TRUE(Visible());
}

TEST_F(MediationBanner, LowPerformanceHidesTheBannerAndALazyResumeWaitsForTheApp) {
    MediationAdManager& ads = Make();
    ads.RequestBanner();
    Run(1.0);
    ads.OnAppPerfChanged(true);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(CountLines(engine::LogType::Warning, "[MediationAdManager] OnAppPerfChanged(True) - Hide banner ad!"), 1);
    // Low performance outranks a request to show: the banner stays hidden here and comes back once
    // performance is normal again.
    ads.ActiveBannerAd();
    EXPECT_FALSE(Visible());
    ads.OnAppPerfChanged(false);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(CountLines(engine::LogType::Log, "[MediationAdManager] OnAppPerfChanged(False) - Show banner ad!"), 1);

    ads.DeactiveBannerAd();
    Sdk().HideBanner("banner_unit");
    app_->paused = true;
    ads.LazyResumeBanner();
    Run(1.0);
    EXPECT_FALSE(Visible());
    ads.ActiveBannerAd();
    // Hiding it straight through the SDK, past the manager, makes sure that a visible banner at
    // the end comes from the lazy resume and not from the call above. The resume acts between 0.3
    // and 0.6 s after it was asked for.
    Sdk().HideBanner("banner_unit");
    app_->paused = false;
    ads.LazyResumeBanner();
    Run(0.3);
    EXPECT_FALSE(Visible());
    Run(0.3);
    EXPECT_TRUE(Visible());
}

}  // namespace
