/*
 * Plays a rewarded ad in the on-screen placeholder and ends it with injected pointer clicks,
 * checking that the close button ends the show and that the countdown decides the reward. Each
 * test loads a unit, shows it, clicks, then steps a frame so the queued events reach the handlers
 * that set the two flags. The ads object is a singleton shared by all tests, so it is reset before
 * and after each one.
 */
#include "StandInFixture.h"

#include "engine/gui/Gui.h"
#include "engine/sdk/AdsPlaceholder.h"
#include "engine/sdk/AdsStandIn.h"

using namespace engine;

namespace {

class AdsPlaceholderTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        ads.Reset();
        Gui::Init();
        Gui::SetDisplaySize(1080, 1920);
        AdsPlaceholder::Install();
    }
    void TearDown() override {
        // The handlers capture this fixture while the ads object outlives it, so they are dropped
        // before the rest is torn down.
        rewardSub.Reset();
        hiddenSub.Reset();
        AdsPlaceholder::Uninstall();
        Gui::Shutdown();
        ads.Reset();
        StandInFixture::TearDown();
    }
    // A press counts as a change between frames, so hover, press and release each get a frame of
    // their own.
    void Click(float x, float y) {
        Gui::InjectPointer(x, y, false);
        Gui::Frame();
        Gui::InjectPointer(x, y, true);
        Gui::Frame();
        Gui::InjectPointer(x, y, false);
        Gui::Frame();
    }
    // Starts the SDK and loads the rewarded unit "rv", noting its reward and its close.
    void LoadWatchedRewarded() {
        ads.InitializeSdk();
        Step();
        ads.LoadRewardedAd("rv");
        Step();
        rewardSub = ads.OnRewardedAdReceivedReward.Add(
            [this](const std::string&, const AdReward&, const AdInfo&) { rewarded = true; });
        hiddenSub = ads.OnRewardedAdHidden.Add([this](const std::string&, const AdInfo&) { hidden = true; });
    }
    AdsStandIn& ads = AdsStandIn::Instance();
    bool rewarded = false, hidden = false;
    Subscription rewardSub, hiddenSub;
};

TEST_F(AdsPlaceholderTest, FullScreenAdWaitsForItsCloseButtonAndTakesThePointer) {
    ads.SetShowDuration(-1);  // the window: only the close button ends it
    ads.SetRewardAfterSeconds(5);
    LoadWatchedRewarded();
    ads.ShowRewardedAd("rv", "WinDoubleClaim");
    Step(5);
    EXPECT_TRUE(ads.IsShowingFullScreen());
    Gui::InjectPointer(500, 1500, false);
    Gui::Frame();
    Gui::Frame();
    EXPECT_TRUE(Gui::WantsPointer());
    EXPECT_GT(Gui::LastVertexCount(), 0);

    Advance(6);  // past the countdown: the reward is earned
    Click(1080 - 120, 100);
    EXPECT_FALSE(ads.IsShowingFullScreen());
    Step();
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(hidden);
}

TEST_F(AdsPlaceholderTest, SkippingARewardedAdBeforeTheCountdownGivesNoReward) {
    ads.SetRewardAfterSeconds(5);
    LoadWatchedRewarded();
    ads.SetShowDuration(-1);
    ads.ShowRewardedAd("rv", "FailRevive");
    Step();
    // Just one step has passed since the show, far short of the five-second countdown, so closing
    // here earns nothing.
    Click(1080 - 120, 100);
    Step();
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(hidden);
}

}  // namespace
