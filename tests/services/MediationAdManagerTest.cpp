// The ad manager's full-screen side over the scripted ad stand-in: the SDK's start,
// loads with their back-off, shows and their one close callback, unit id changes,
// the waits and the revenue relay.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include "AdTestSupport.h"

using namespace kit_test;
using engine::AdFormat;
using engine::AdOutcomeKind;

namespace {

class MediationAds : public AdManagerTest {};

TEST_F(MediationAds, StartsTheSdkWithItsKeyAndUserIdAndLoadsOnlyOnceItHasStarted) {
    AdUnits units;
    units.userJourney = true;
    units.userJourneyId = "player-0042";
    MediationAdManager& ads = Make(units);
    ads.SetTestDevices({"dev-a", "dev-b"});
    // Both requests come before the SDK has started. They are remembered and sent later, so the
    // record below holds no load although the unit already counts as Loading.
    ads.RequestInterstitial(true);
    ads.RequestRewardedAd(true);
    EXPECT_EQ(SdkNames(), (std::vector<std::string>{"set_sdk_key", "set_user_id", "initialize"}));
    EXPECT_EQ(Sdk("set_user_id")[0]["params"]["user_id"], "player-0042");
    // Four characters are kept and the other seven of "player-0042" become stars.
    EXPECT_EQ(CountLines(engine::LogType::Error, ">>>UserID: play*******<<<"), 1);  // the id is not logged whole
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_EQ(ads.AdState("inter_unit"), FullscreenAdState::Loading);

    Run(0.2);
    EXPECT_EQ(started_, 1);
    const auto names = SdkNames();
    // Only the first five calls have a fixed order here; the loads and their settings follow them.
    const std::vector<std::string> start(names.begin(), names.begin() + 5);
    EXPECT_EQ(start, (std::vector<std::string>{"set_sdk_key", "set_user_id", "initialize", "sdk_initialized",
                                               "set_data_processing_options"}));
    // Before every load: the test devices and the mute switch.
    for (const char* load : {"load_interstitial", "load_rewarded"}) {
        SCOPED_TRACE(load);
        const auto at = std::find(names.begin(), names.end(), load);
        ASSERT_NE(at, names.end());
        // The settings must come directly before the load, because an ad is fetched with the
        // settings in force at that moment: set_test_devices, set_muted, then the load.
        EXPECT_EQ(*(at - 1), "set_muted");
        EXPECT_EQ(*(at - 2), "set_test_devices");
    }
    EXPECT_EQ(Sdk("set_test_devices")[0]["params"]["ids"], (nlohmann::ordered_json{"dev-a", "dev-b"}));
    EXPECT_TRUE(ads.IsInterstitialAdLoaded());
    EXPECT_TRUE(ads.IsRewardedAdLoaded());
    // Exactly one start and one fill: the request made before the SDK was ready must not be
    // reported a second time when it is finally sent.
    EXPECT_EQ(listener_.Starting("Interstitial"),
              (std::vector<std::string>{"InterstitialAdStartLoading inter_unit",
                                        "InterstitialAdLoaded inter_unit StandInNetwork"}));
}

TEST_F(MediationAds, FailedLoadsWaitTwoFourEightUpToSixtyFourSecondsAndAFillResetsTheCount) {
    MediationAdManager& ads = Make();
    // Seven failures are queued for rewarded loads; the eighth load finds the queue empty and is
    // filled.
    for (int i = 0; i < 7; ++i) Sdk().QueueOutcome(Outcome(AdOutcomeKind::NoFill, AdFormat::Rewarded));
    ads.RequestRewardedAd(true);
    // The waits add up to 190 s, so 200 s leave room for the last load to fill.
    Run(200);  // 2 + 4 + 8 + 16 + 32 + 64 + 64 s of back-off, then the fill
    const std::vector<double> gaps = Gaps("load_rewarded");
    // Eight loads give seven gaps. The wait doubles from 2 s and stops growing at 64, hence 64
    // twice.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(gaps.size(), expected.size());
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.1) << "retry " << i + 1;
    EXPECT_TRUE(ads.IsRewardedAdLoaded());
    EXPECT_EQ(listener_.Count("RewardedAdFailedToLoad rewarded_unit No fill"), 7);

    // After the fill the count starts again: a show, a failed preload, then 2 s.
    Sdk().QueueOutcome(Outcome(AdOutcomeKind::NoFill, AdFormat::Rewarded));
    // The last argument turns on the preload after the show, and that preload is the load that
    // meets the queued failure.
    ads.ShowRewardedAd("FailRevive", nullptr, nullptr, true);
    Run(10);
    const std::vector<double> later = Gaps("load_rewarded");
    // Ten loads by now: the eight before, the failed preload and its retry. A count that had not
    // been reset by the fill would make the last gap 64 s, not 2.
    ASSERT_EQ(later.size(), 9u);
    EXPECT_NEAR(later.back(), 2.0, 0.1);
    EXPECT_TRUE(ads.IsRewardedAdLoaded());
}

TEST_F(MediationAds, WithoutAutoRetryAFailedLoadStaysFailedUntilTheNextRequest) {
    MediationAdManager& ads = Make();
    Sdk().QueueOutcome(Outcome(AdOutcomeKind::NoFill, AdFormat::Interstitial));
    ads.RequestInterstitial(false);
    // Ten seconds would be enough for a retry after 2 s and another after 4 s, so a single load in
    // the record shows that none was planned.
    Run(10);
    EXPECT_TRUE(ads.IsInterstitialAdFailedToLoad());
    EXPECT_TRUE(ads.CheckInterstitialAdFailedToLoad("inter_unit"));
    EXPECT_EQ(Sdk("load_interstitial").size(), 1u);
    // Failed does not block a unit: a new request starts a new load, where Loading or Loaded would
    // not.
    ads.RequestInterstitial(false);
    Run(0.2);
    EXPECT_TRUE(ads.IsInterstitialAdLoaded());
}

// Every show ends in exactly one close callback: true when shown and closed,
// false when nothing was shown; the input is off while the ad is up.
TEST_F(MediationAds, EveryShowEndsInExactlyOneCloseCallback) {
    // One show per row, with the values its callbacks and the input switch must have recorded
    // afterwards.
    struct Case {
        const char* name;
        std::optional<AdOutcomeKind> outcome;  // for the show
        bool load = true;
        std::function<void(MediationAdManager&, std::vector<bool>&, std::vector<std::string>&)> show;
        std::vector<bool> closed;
        std::vector<std::string> rewards;
        // The expected SetAppInputActive calls in order: off when the show begins, on when it
        // ends.
        std::vector<bool> input;
    };
    // The callbacks write into vectors of the loop body through references, so the show has to end
    // within the Run of the same pass.
    auto interstitial = [](MediationAdManager& a, std::vector<bool>& c, std::vector<std::string>&) {
        a.ShowInterstitial("complete_wave", [&c](bool r) { c.push_back(r); }, true);
    };
    auto rewarded = [](MediationAdManager& a, std::vector<bool>& c, std::vector<std::string>& w) {
        // The reward is recorded as label and whole amount, so one "reward" reads "reward:1".
        a.ShowRewardedAd("FailRevive", [&w](const std::string& l, double n) { w.push_back(l + ":" + std::to_string(int(n))); },
                         [&c](bool r) { c.push_back(r); }, true);
    };
    // Closing early still reports true, since the ad was shown, but brings no reward. A known unit
    // with nothing loaded switches the input off and on again, whereas an unknown unit, a kind
    // without a unit or an id of the wrong kind is refused before the input is touched.
    const Case cases[] = {
        {"interstitial watched", std::nullopt, true, interstitial, {true}, {}, {false, true}},
        {"interstitial display failure", AdOutcomeKind::DisplayFail, true, interstitial, {false}, {}, {false, true}},
        {"interstitial not loaded", std::nullopt, false, interstitial, {false}, {}, {false, true}},
        {"rewarded watched", std::nullopt, true, rewarded, {true}, {"reward:1"}, {false, true}},
        {"rewarded closed early", AdOutcomeKind::CloseEarly, true, rewarded, {true}, {}, {false, true}},
        {"rewarded display failure", AdOutcomeKind::DisplayFail, true, rewarded, {false}, {}, {false, true}},
        {"rewarded not loaded", std::nullopt, false, rewarded, {false}, {}, {false, true}},
        {"unknown interstitial unit", std::nullopt, true,
         [](MediationAdManager& a, std::vector<bool>& c, std::vector<std::string>&) {
             a.ShowInterstitialAd("no-such-unit", "x", [&c](bool r) { c.push_back(r); }, true);
         },
         {false}, {}, {}},
        {"kind without a unit", std::nullopt, true,
         [](MediationAdManager& a, std::vector<bool>& c, std::vector<std::string>&) {
             a.ShowAdColdStart("x", [&c](bool r) { c.push_back(r); }, true);
         },
         {false}, {}, {}},
        {"rewarded by an interstitial's unit id", std::nullopt, true,
         [](MediationAdManager& a, std::vector<bool>& c, std::vector<std::string>&) {
             a.ShowRewardedAd("x", "inter_unit", nullptr, [&c](bool r) { c.push_back(r); }, true);
         },
         {false}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each row: the expected lists hold just that row's calls, so nothing
        // may carry over from the row before.
        MediationAdManager& ads = Remake();
        if (c.load) {
            ads.RequestInterstitial(true);
            ads.RequestRewardedAd(true);
        }
        Run(0.2);
        // Set only after the loads have been answered; any earlier, a load would use up the
        // outcome meant for the show.
        if (c.outcome) Sdk().SetNextOutcome(*c.outcome);
        std::vector<bool> closed;
        std::vector<std::string> rewards;
        c.show(ads, closed, rewards);
        // Run past the end of the show, so that a second close callback would also land in the
        // list.
        Run(0.5);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(app_->inputActive, c.input);
        EXPECT_FALSE(ads.IsPlayingFullscreenlAds());
    }
}

TEST_F(MediationAds, AShownOrFailedAdIsLoadedAgainAtOnceWithAutoPreload) {
    MediationAdManager& ads = Make();
    ads.RequestInterstitial(true);
    ads.RequestRewardedAd(true);
    Run(0.2);
    ads.ShowInterstitial("complete_wave", nullptr, true);
    Run(0.5);
    // By now the interstitial's preload has been answered, so this outcome can only meet the
    // rewarded show below.
    Sdk().SetNextOutcome(AdOutcomeKind::DisplayFail);
    ads.ShowRewardedAd("WinDoubleClaim", nullptr, nullptr, true);
    Run(0.5);
    // One load from the request and one after the show. The rewarded unit gets its second load as
    // well, although its ad failed to display.
    EXPECT_EQ(Sdk("load_interstitial").size(), 2u);
    EXPECT_EQ(Sdk("load_rewarded").size(), 2u);
    EXPECT_TRUE(ads.IsInterstitialAdLoaded());
    EXPECT_TRUE(ads.IsRewardedAdLoaded());

    ads.ShowInterstitial("complete_wave", nullptr, false);  // no preload: stays used
    Run(0.5);
    // Used is a state of its own: the unit is neither loaded nor failed, and stays so until it is
    // requested again.
    EXPECT_EQ(ads.AdState("inter_unit"), FullscreenAdState::Used);
    EXPECT_EQ(Sdk("load_interstitial").size(), 2u);
}

// While one ad is on screen a second show is refused at once and changes nothing of
// the first: its reward still reaches its own caller.
TEST_F(MediationAds, AShowWhileAnotherIsOnScreenIsRefusedAndLeavesTheFirstAlone) {
    MediationAdManager& ads = Make();
    Sdk().SetShowDuration(-1);  // stays up until closed
    // The reward is earned at once, so it is already due while the other two shows are refused.
    Sdk().SetRewardAfterSeconds(0);
    ads.RequestInterstitial(true);
    ads.RequestRewardedAd(true);
    Run(0.2);
    std::vector<std::string> seen;
    ads.ShowRewardedAd("FailRevive", [&](const std::string&, double) { seen.push_back("first reward"); },
                       [&](bool r) { seen.push_back(std::string("first closed ") + (r ? "true" : "false")); }, true);
    Run(0.2);
    // ASSERT, because the refusals below mean nothing unless the first ad is really up.
    ASSERT_TRUE(ads.IsPlayingFullscreenlAds());
    ads.ShowInterstitial("complete_wave", [&](bool r) { seen.push_back(std::string("inter ") + (r ? "true" : "false")); },
                         true);
    ads.ShowRewardedAd("WinDoubleClaim", [&](const std::string&, double) { seen.push_back("second reward"); },
                       [&](bool r) { seen.push_back(std::string("second closed ") + (r ? "true" : "false")); }, true);
    // The refusals call back inside the show calls, with no frame in between. The first ad's
    // reward is not in the list yet, because it is handed over only when the ad closes.
    EXPECT_EQ(seen, (std::vector<std::string>{"inter false", "second closed false"}));
    // The interstitial was loaded, so what stopped it is the ad on screen; the SDK was not asked
    // at all.
    EXPECT_EQ(Sdk("show_interstitial").size(), 0u);
    EXPECT_EQ(Sdk("show_rewarded").size(), 1u);

    Sdk().CloseFullScreen();  // watched to the end
    Run(0.2);
    // The reward comes before the close callback, so a caller can decide in the latter whether the
    // player earned anything.
    EXPECT_EQ(seen, (std::vector<std::string>{"inter false", "second closed false", "first reward",
                                              "first closed true"}));
    // A refused show reaches its own close callback but not the listener, which hears of one
    // closed ad.
    EXPECT_EQ(listener_.Starting("RewardedAdClosed"), std::vector<std::string>{"RewardedAdClosed FailRevive rewarded_unit"});
}

TEST_F(MediationAds, AnEmptyPlacementReachesTheSdkAndTheListenerAsNull) {
    MediationAdManager& ads = Make();
    ads.RequestInterstitial(true);
    ads.RequestRewardedAd(true);
    Run(0.2);
    ads.ShowInterstitial("", nullptr, true);
    Run(0.3);
    ads.ShowRewardedAd("", nullptr, nullptr, true);
    Run(0.3);
    // This is the four-letter text "null", not a JSON null; the listener lines below contain the
    // same word.
    EXPECT_EQ(Sdk("show_interstitial")[0]["params"]["placement"], "null");
    EXPECT_EQ(Sdk("show_rewarded")[0]["params"]["placement"], "null");
    EXPECT_EQ(listener_.Count("InterstitialAdShow null inter_unit"), 1);
    EXPECT_EQ(listener_.Count("InterstitialAdClosed null inter_unit 0"), 1);
    EXPECT_EQ(listener_.Count("RewardedAdShow null rewarded_unit"), 1);
    EXPECT_EQ(listener_.Count("RewardedAdUserEarned null rewarded_unit"), 1);
}

// A new interstitial unit from the configuration is never left "loading" or
// "loaded" under the old id: the unit starts again and loads under the new one.
TEST_F(MediationAds, AnInterstitialUnitChangedMidLoadIsResetAndLoadedUnderTheNewId) {
    MediationAdManager& ads = Make();
    // Five seconds per fill leave time to change the unit while its load is under way.
    Sdk().SetDefaultFillDelay(5);
    ads.RequestInterstitial(true);
    Run(1);
    ASSERT_EQ(ads.AdState("inter_unit"), FullscreenAdState::Loading);
    ads.RefreshInterstitialConfigs("inter_next");
    EXPECT_EQ(ads.InterstitialAdId(), "inter_next");
    EXPECT_EQ(ads.AdState("inter_unit"), FullscreenAdState::Null);  // no record under the old id
    // 5.5 s have passed since the first request. The old load, sent near 0 s, has been answered,
    // while the new one, sent at 1 s, is due at about 6 s.
    Run(4.5);  // the old unit's answer arrives
    // The listener still hears of the old unit's fill, but that fill must not mark the new unit as
    // loaded.
    EXPECT_EQ(listener_.Count("InterstitialAdLoaded inter_unit"), 1);
    EXPECT_FALSE(ads.IsInterstitialAdLoaded());
    EXPECT_EQ(ads.AdState("inter_next"), FullscreenAdState::Loading);
    // Now 6.5 s, past the new unit's fill. Had its load waited for the old answer, it would not
    // arrive before 10 s.
    Run(1);
    EXPECT_TRUE(ads.IsInterstitialAdLoaded());
    EXPECT_TRUE(ads.CheckInterstitialAdLoaded("inter_next"));

    // Loaded, then changed: not loaded until the new unit fills.
    ads.RefreshInterstitialConfigs("inter_third");
    // The drop is immediate: an ad held for the old id must not pass for one of the new unit.
    EXPECT_FALSE(ads.IsInterstitialAdLoaded());
    Run(5.5);
    EXPECT_TRUE(ads.IsInterstitialAdLoaded());
    std::vector<bool> closed;
    ads.ShowInterstitial("complete_wave", [&](bool r) { closed.push_back(r); }, true);
    // Changed while on screen: the show ends with its callback, then the new unit loads.
    ads.RefreshInterstitialConfigs("inter_fourth");
    // While the ad is up the change is only noted. Switching the id now would leave the close
    // event without a matching unit and the caller without its callback.
    EXPECT_EQ(ads.InterstitialAdId(), "inter_third");
    Run(0.3);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(ads.InterstitialAdId(), "inter_fourth");
    EXPECT_EQ(Sdk("show_interstitial")[0]["params"]["unit"], "inter_third");
    Run(5.5);
    EXPECT_TRUE(ads.CheckInterstitialAdLoaded("inter_fourth"));
    // An empty id or the same id changes nothing.
    ads.RefreshInterstitialConfigs("");
    ads.RefreshInterstitialConfigs("inter_fourth");
    // A reset would start a new load of 5 s, so being loaded with no frame in between shows that
    // neither call did anything.
    EXPECT_TRUE(ads.IsInterstitialAdLoaded());
}

TEST_F(MediationAds, TheWaitsAnswerLoadedFailedTimedOutOrNotRequested) {
    struct Case {
        const char* name;
        std::optional<AdOutcomeKind> load;
        double fillDelay;
        bool known;
        // In seconds. The first row has 0 and still succeeds after half a second, so 0 does not
        // mean giving up at once.
        float timeout;
        std::pair<bool, PollFullscreenAdErrorCode> answer;
    };
    // In the timed-out row the fill would take 30 s, so the 2 s limit ends the wait, well within
    // the 4 s that are run.
    const Case cases[] = {
        {"loaded", std::nullopt, 0.5, true, 0, {true, PollFullscreenAdErrorCode::Success}},
        {"failed", AdOutcomeKind::NoFill, 0.5, true, 5, {false, PollFullscreenAdErrorCode::Failed}},
        {"timed out", std::nullopt, 30, true, 2, {false, PollFullscreenAdErrorCode::Timeout}},
        {"not requested", std::nullopt, 0, false, 2, {false, PollFullscreenAdErrorCode::NotRequested}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediationAdManager& ads = Remake();
        Sdk().SetDefaultFillDelay(c.fillDelay);
        if (c.load) Sdk().SetNextOutcome(*c.load);
        // Without auto retry a failed unit stays Failed, which is the state the "failed" row waits
        // to see.
        ads.RequestRewardedAd(false);
        std::vector<std::pair<bool, PollFullscreenAdErrorCode>> answers;
        auto cb = [&](bool loaded, PollFullscreenAdErrorCode code) { answers.emplace_back(loaded, code); };
        // The wait is a routine that moves on with the frames of the hub's object. It refers to cb
        // and answers, so it must finish within the Run below.
        app_->StartRoutine(ads.WaitForRewardedAdLoadedAndCallback(c.known ? "rewarded_unit" : "other", cb, c.timeout));
        Run(4);
        // Exactly one answer: a wait that had already reported must not report again when its time
        // runs out.
        ASSERT_EQ(answers.size(), 1u) << int(ads.AdState("rewarded_unit")) << " " << SdkNames().size();
        EXPECT_EQ(answers[0], c.answer);
    }
}

TEST_F(MediationAds, PaidImpressionsAreRelayedAsRevenueReports) {
    MediationAdManager& ads = Make();
    // "exact" appears as the final 3 in the LogBIAdValueMediation lines, by the same mapping that
    // is checked at the end.
    Sdk().SetDefaultRevenue(0.25, "exact");
    ads.RequestInterstitial(true);
    ads.RequestRewardedAd(true);
    Run(0.2);
    ads.ShowInterstitial("complete_wave", nullptr, true);
    Run(0.3);
    ads.ShowRewardedAd("FailRevive", nullptr, nullptr, true);
    Run(0.3);
    // Each show gives four reports in this order: the paid notice, the attribution-style revenue
    // line, the BI value and the ad impression. The two shows do not mix because the first is over
    // before the second starts.
    const std::vector<std::string> expected = {
        "MediationSdkInterstitialPaid StandInNetwork 0",
        "LogAdRevenue 0.25 StandInNetwork inter_unit complete_wave",
        "LogBIAdValueMediation interstitial complete_wave inter_unit StandInNetwork 0.25 USD 3",
        "LogAdImpression mediation StandInNetwork inter_unit interstitial USD 0.25",
        "MediationSdkRewardedAdPaid",
        "LogAdRevenue 0.25 StandInNetwork rewarded_unit FailRevive",
        "LogBIAdValueMediation rewarded_video FailRevive rewarded_unit StandInNetwork 0.25 USD 3",
        "LogAdImpression mediation StandInNetwork rewarded_unit rewarded USD 0.25",
    };
    // Keeps the paid notices and everything that begins with "Log"; rfind with position 0 tests
    // just the beginning of the text. Loads, shows and closes are left out.
    std::vector<std::string> revenue;
    for (const auto& c : listener_.calls)
        if (c.find("Paid") != std::string::npos || c.rfind("Log", 0) == 0) revenue.push_back(c);
    EXPECT_EQ(revenue, expected);

    // The match is exact and case counts: "Exact" and an empty text both give 0.
    const std::pair<const char*, int> precisions[] = {
        {"publisher_defined", 2}, {"exact", 3}, {"estimated", 1}, {"", 0}, {"Exact", 0}};
    for (const auto& [text, code] : precisions) EXPECT_EQ(MediationAdManager::GetPrecision(text), code) << text;
}

// The decision on threads: an SDK event delivered off the main thread touches
// nothing until the main thread runs it.
TEST_F(MediationAds, AnSdkEventFromAnotherThreadWaitsForTheMainThread) {
    MediationAdManager& ads = Make();
    Sdk().SetDefaultFillDelay(1000);
    ads.RequestRewardedAd(true);
    Run(0.2);
    ASSERT_EQ(ads.AdState("rewarded_unit"), FullscreenAdState::Loading);
    engine::AdInfo info;
    info.adUnitIdentifier = "rewarded_unit";
    info.networkName = "ThreadNetwork";
    std::thread sdkThread([&] { Sdk().OnRewardedAdLoaded.Invoke("rewarded_unit", info); });
    // Joining first means the handler has returned before the state is read, so an unchanged state
    // shows that the work was put off and not merely that the thread was slow.
    sdkThread.join();
    EXPECT_EQ(ads.AdState("rewarded_unit"), FullscreenAdState::Loading);
    EXPECT_EQ(listener_.Count("RewardedAdLoaded"), 0);
    // A single frame is enough to run what was posted to the main thread.
    Frames(1);
    EXPECT_EQ(ads.AdState("rewarded_unit"), FullscreenAdState::Loaded);
    EXPECT_EQ(listener_.Starting("RewardedAdLoaded"), std::vector<std::string>{"RewardedAdLoaded rewarded_unit ThreadNetwork"});
}

TEST_F(MediationAds, CleanUpStopsTheSdkEventsButNotTheStart) {
    MediationAdManager& ads = Make();
    ads.RequestRewardedAd(true);
    // Called before the SDK has finished starting. The start still completes and the remembered
    // load still goes out; only the event handlers are gone.
    ads.CleanUp();
    Run(0.3);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(Sdk("rewarded_loaded").size(), 1u);  // the SDK filled it ...
    EXPECT_EQ(ads.AdState("rewarded_unit"), FullscreenAdState::Loading);  // ... but nobody listens
    EXPECT_EQ(listener_.Count("RewardedAdLoaded"), 0);
}

TEST_F(MediationAds, TheMediationDebuggerOpensOnlyInDebugBuilds) {
    AdUnits units;
    // With this option the manager opens the debugger itself once the SDK has started. That
    // accounts for the one opening expected in a debug build, as the explicit call below comes too
    // early.
    units.debugger = true;
    MediationAdManager& ads = Make(units);
    ads.ShowMediationDebugger();  // before the start: nothing
    Run(0.2);
#ifdef NDEBUG
    EXPECT_TRUE(Sdk("show_mediation_debugger").empty());
    // At least one and not exactly one, because the explicit call and the start can both give the
    // warning.
    EXPECT_GE(CountLines(engine::LogType::Warning,
                         "[MediationAdManager] The mediation debugger is only available in debug builds."),
              1);
#else
    EXPECT_EQ(Sdk("show_mediation_debugger").size(), 1u);
#endif
    (void)ads;
}

TEST_F(MediationAds, AnInterstitialLoadedWithSoundIsReloadedWhenAskedAndAMutedOneIsNot) {
    MediationAdManager& ads = Make();
    ads.RequestInterstitial(true);
    Run(0.2);
    // The first load was made with sound, so asking again throws that ad away and loads another:
    // two loads in all.
    ads.AskToReloadMutedInterstitialAd();
    Run(0.2);
    EXPECT_EQ(Sdk("load_interstitial").size(), 2u);
    EXPECT_TRUE(ads.IsInterstitialAdLoaded());
    EXPECT_EQ(CountLines(engine::LogType::Log, "[MediationAdManager] Ask to reload muted interstitial ad: inter_unit"), 1);

    // The mute switch is read when an ad is loaded, so a new unit is needed to get an ad that was
    // loaded muted; that is the third load.
    app_->muteVideoAd = true;
    ads.RefreshInterstitialConfigs("inter_muted");
    Run(0.2);
    ASSERT_TRUE(ads.IsInterstitialAdLoaded());
    EXPECT_TRUE(Sdk().IsMuted());
    ads.AskToReloadMutedInterstitialAd();
    Run(0.2);
    // Still three: the held ad is already muted, and reloading it would waste a fill.
    EXPECT_EQ(Sdk("load_interstitial").size(), 3u);
}

TEST_F(MediationAds, RequestsOfALoadedOrLoadingUnitUseTheLastResponse) {
    MediationAdManager& ads = Make();
    ads.RequestInterstitial(true);
    // The second request meets the unit while it is loading and the ones after Run meet it loaded;
    // each case has its own log line, and none sends another load.
    ads.RequestInterstitial(true);
    Run(0.2);
    ads.RequestInterstitial(true);
    // The overload that takes an id logs a slightly different text, "ad response", which is why it
    // is counted separately below.
    ads.RequestInterstitial("inter_unit", true);
    EXPECT_EQ(Sdk("load_interstitial").size(), 1u);
    EXPECT_EQ(CountLines(engine::LogType::Log, "[MediationAdManager] Waiting for last interstitial response!"), 1);
    EXPECT_EQ(CountLines(engine::LogType::Log, "[MediationAdManager] Use last interstitial response!"), 1);
    EXPECT_EQ(CountLines(engine::LogType::Log, "[MediationAdManager] Use last interstitial ad response!"), 1);
    // A unit asked for by id gets its own record.
    ads.RequestInterstitial("extra_unit", false);
    Run(0.2);
    EXPECT_TRUE(ads.CheckInterstitialAdLoaded("extra_unit"));
    std::vector<bool> closed;
    ads.ShowInterstitialAd("extra_unit", "menu", [&](bool r) { closed.push_back(r); }, false);
    Run(0.3);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(listener_.Count("InterstitialAdClosed menu extra_unit 0"), 1);
}

}  // namespace
