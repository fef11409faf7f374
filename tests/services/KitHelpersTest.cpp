/*
 * Checks the smaller helpers of the kit: the do-nothing ad manager, the device and advertising id
 * queries, and the consent popup. The helpers are called directly, without starting the hub, and
 * their results are read from callbacks, counters and the captured log. The device queries draw on
 * process-wide engine settings, which a test changes first and the fixture restores afterwards.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "engine/device/AdvertisingId.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "services/DummyAdManager.h"
#include "services/NativeHelper.h"
#include "services/PopupSoftATT.h"

using namespace kit_test;
using Orvane::GameOps::AndroidRequestAdvertisingIdentifierAsync;
using Orvane::GameOps::DummyAdManager;
using Orvane::GameOps::NativeHelper;
using Orvane::GameOps::PollFullscreenAdErrorCode;

namespace {

class KitHelpersTest : public KitTest {
protected:
    // Limited tracking, the simulated failure and the device profile are global, so a test that
    // leaves them changed would affect the next one.
    void TearDown() override {
        engine::AdvertisingId::SetLimitedTracking(false);
        engine::AdvertisingId::SetFailure("");
        engine::DeviceProfile::Reset();
        KitTest::TearDown();
    }
};

TEST_F(KitHelpersTest, TheDoNothingAdManagerAnswersNotShownAndRaisesNothing) {
    DummyAdManager ads(true, false, "banner", "inter", true);
    std::vector<bool> closed;
    auto cb = [&](bool shown) { closed.push_back(shown); };
    ads.ShowInterstitial("", cb, true);
    ads.ShowAdBreak("p", cb, true);
    ads.ShowAdSoftLaunch("p", cb, true);
    ads.ShowAdColdStart("p", cb, true);
    ads.ShowInterstitialAd("inter", "p", cb, true);
    ads.ShowRewardedAd("FailRevive", nullptr, cb, true);
    ads.ShowRewardedAd("FailRevive", "unit", nullptr, cb, true);
    ads.ShowInterstitial("p", nullptr, true);  // no callback given: nothing to answer
    // Seven calls were given `cb` and each answered false exactly once. No frame has run, so the
    // answers come before the calls return.
    EXPECT_EQ(closed, std::vector<bool>(7, false));
    EXPECT_FALSE(ads.IsInterstitialAdLoaded());
    EXPECT_TRUE(ads.IsInterstitialAdFailedToLoad());
    EXPECT_TRUE(ads.CheckInterstitialAdFailedToLoad("inter"));
    EXPECT_FALSE(ads.IsRewardedAdLoaded());
    EXPECT_TRUE(ads.IsPaddingBannerSupported());
    EXPECT_EQ(ads.BannerPlacementId(), "");
    EXPECT_EQ(ads.InterstitialAdId(), "inter");

    // Each wait reports (false, Failed) on its first step.
    engine::GameObject* host = engine::GameObject::Create("host");
    // Used here only as a component that can run the wait routines.
    auto* runner = host->AddComponent<FakeAppService>();
    std::vector<PollFullscreenAdErrorCode> polls;
    auto poll = [&](bool loaded, PollFullscreenAdErrorCode code) {
        EXPECT_FALSE(loaded);
        polls.push_back(code);
    };
    runner->StartRoutine(ads.WaitForInterstitialAdLoadedAndCallback(poll, 5));
    runner->StartRoutine(ads.WaitForInterstitialAdLoadedAndCallback("inter", poll, 5));
    runner->StartRoutine(ads.WaitForRewardedAdLoadedAndCallback("unit", poll, 5));
    // Without a callback the wait must still run through, which is why three results are expected
    // from four routines.
    runner->StartRoutine(ads.WaitForRewardedAdLoadedAndCallback("unit", nullptr, 5));
    EXPECT_EQ(polls, std::vector<PollFullscreenAdErrorCode>(3, PollFullscreenAdErrorCode::Failed));
}

TEST_F(KitHelpersTest, BannerConfigChangesAreStoredAndAnnounced) {
    DummyAdManager ads(false, true, "banner", "inter", false);
    int updates = 0;
    engine::Subscription sub = ads.OnBannerDidUpdateConfigs().Add([&] { ++updates; });
    ads.RefreshBannerConfigs("", 0, 0, true);  // nothing changes
    // Naming the current values counts as no change. An empty banner id, as in the call before,
    // means "keep the current one".
    ads.RefreshBannerConfigs("banner", 0, 0, true);
    EXPECT_EQ(updates, 0);
    ads.RefreshBannerConfigs("", 4, 8, true);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ads.PaddingBannerX(), 4);
    EXPECT_EQ(ads.PaddingBannerY(), 8);
    EXPECT_EQ(ads.BannerAdId(), "banner");
    // The id and the adaptive flag both change, yet one call raises one notice: the count is 2
    // here and 3 after the safe top is set.
    ads.RefreshBannerConfigs("banner2", 4, 8, false);
    EXPECT_EQ(ads.BannerAdId(), "banner2");
    EXPECT_FALSE(ads.IsUsingAdaptiveBanner());
    ads.SetSafeTopAdaptiveBanner(120);
    EXPECT_EQ(updates, 3);
    // Unlike the banner id, an empty interstitial id is stored as it is and replaces "inter".
    ads.RefreshInterstitialConfigs("");
    EXPECT_EQ(ads.InterstitialAdId(), "");
    // Dropping the subscription removes the handler, so the next change leaves the count at 3 and
    // the event has no listeners.
    sub.Reset();
    ads.RefreshBannerConfigs("banner3", 1, 1, true);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(ads.OnBannerDidUpdateConfigs().Empty());
}

TEST_F(KitHelpersTest, TheAdvertisingIdIsMaskedInTheLogAndWithheldWhenTrackingIsLimited) {
    struct Case {
        bool limited;
        const char* failure;
        bool idHandedOut, limitedAnswer;
    };
    // A failed request is treated like limited tracking: no id is handed out and the answer is
    // "limited".
    const Case cases[] = {{false, "", true, false}, {true, "", false, true}, {false, "no service", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        engine::AdvertisingId::SetLimitedTracking(c.limited);
        engine::AdvertisingId::SetFailure(c.failure);
        const std::string real = engine::AdvertisingId::Request().id;
        std::string handed;
        AndroidRequestAdvertisingIdentifierAsync::Request(
            [&](const std::string& id, bool, const std::string&) { handed = id; });
        EXPECT_EQ(!handed.empty(), c.idHandedOut);
        bool limited = false;
        // The request above and the earlier cases may have logged too; the exact counts below are
        // for this call alone.
        lines_.clear();
        NativeHelper::RequestIsLimitedAdTracking([&](bool l) { limited = l; });
        EXPECT_EQ(limited, c.limitedAnswer);
        EXPECT_EQ(CountContaining("advertisingId: "), 1);
        // An empty id would be found in any line, so the check makes sense only for a real one.
        if (!real.empty()) {
            EXPECT_EQ(CountContaining(real), 0);
        }
        EXPECT_EQ(CountContaining(std::string(" - error: ") + c.failure), 1);
    }
    // The first four characters stay and each later one becomes a star: 8 characters give 4 plus 4
    // stars. An id too short for that is hidden completely, so "abc" gives "***".
    EXPECT_EQ(NativeHelper::MaskIdentifier("abcdef12"), "abcd****");
    EXPECT_EQ(NativeHelper::MaskIdentifier("abc"), "***");
    EXPECT_EQ(NativeHelper::MaskIdentifier(""), "");
}

TEST_F(KitHelpersTest, DeviceQueriesComeFromTheDeviceProfile) {
    engine::DeviceProfileData tablet = engine::DeviceProfile::Defaults();
    tablet.model = "Gearfront Tablet";
    tablet.screenWidth = 1600;
    tablet.screenHeight = 2560;
    tablet.density = 2;
    tablet.xdpi = tablet.ydpi = tablet.dpi = 320;
    tablet.countryCode = "DE";
    engine::DeviceProfile::Set(tablet);
    EXPECT_FLOAT_EQ(NativeHelper::GetDeviceNativeScale(), 2);
    EXPECT_FLOAT_EQ(NativeHelper::GetDeviceScreenSizeHorizontal(), 1600);
    EXPECT_FLOAT_EQ(NativeHelper::GetDeviceScreenSizeVertical(), 2560);
    EXPECT_EQ(NativeHelper::GetDisplayMetrics().heightPixels, 2560);
    EXPECT_EQ(NativeHelper::GetDeviceModel(), "Gearfront Tablet");
    EXPECT_EQ(NativeHelper::GetCountryCode(), "DE");
    EXPECT_EQ(NativeHelper::GetCountry(), "Germany");
    tablet.countryCode = "";
    engine::DeviceProfile::Set(tablet);
    // An empty country code falls back to the United States for both the code and the name.
    EXPECT_EQ(NativeHelper::GetCountryCode(), "US");
    EXPECT_EQ(NativeHelper::GetCountry(), "United States");
}

TEST_F(KitHelpersTest, TheSoftConsentPopupFormatsItsTextAndHandsOverOnContinue) {
    engine::GameObject* root = engine::GameObject::Create("Popup");
    // The popup stays inactive until its buttons and text are assigned, because it fills in the
    // description when it is activated.
    root->SetActive(false);
    auto* popup = root->AddComponent<ATT::PopupSoftATT>();
    popup->BtnContinue = engine::GameObject::Create("Continue")->AddComponent<engine::Button>();
    popup->BtnPrivacy = engine::GameObject::Create("Privacy")->AddComponent<engine::Button>();
    popup->TxtDescription = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    root->SetActive(true);
    EXPECT_EQ(popup->TxtDescription.get()->text(),
              "To use \"Larkspire\" you must agree to our <u>Privacy Policy</u>. We put a lot of love into this app "
              "and we hope you enjoy it!");
    int continued = 0;
    popup->OpenSoftATTPopup([&] { ++continued; });
    EXPECT_TRUE(root->activeSelf());  // keeping the callback shows nothing
    // The list of opened addresses is global; it is emptied so that the comparison below sees only
    // this press.
    engine::Device::ClearOpenedUrls();
    popup->BtnPrivacy.get()->Press();
    EXPECT_EQ(engine::Device::OpenedUrls(), std::vector<std::string>{ATT::ATTSettings::PrivacyLink});
    popup->BtnContinue.get()->Press();
    // Both buttons have been pressed by now, so a count of 1 also shows that the privacy button
    // does not continue.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
