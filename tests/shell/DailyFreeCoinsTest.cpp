// Daily free coins: the gift times the stopped multiplier, paid only after the
// rewarded ad's reward and once a universal day, with its coin flight.
#include "ShellTestSupport.h"

#include "engine/ui/UiFactory.h"
#include "shell/AppManager.h"
#include "shell/DailyFreeCoins.h"
#include "shell/FeatureTemplates.h"
#include "shell/PiggyBankScreens.h"

using namespace shell_test;
using namespace Quillet;

namespace {

// Holds the rewarded ad open until a test answers it, so the steps before, during and after the ad
// can be checked one by one. The popup asks the manager for the ad, the test calls Answer(), and
// the coins paid are collected in `paid`.
class FreeCoins : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        FeatureTemplates::Register();
        BuildShell();
        manager = engine::GameObject::Create("Daily")->AddComponent<DailyFreeCoinManager>();
        // The ad answers when the test says so.
        manager->ShowRewardedAd = [this](std::function<void(bool)> done) {
            ++adsShown;
            pendingAd = std::move(done);
        };
        // The place the paid coins fly to; it sits on the first UI layer, where Payout() also
        // looks for the payout screen.
        manager->CoinTarget =
            engine::UiFactory::CreateRect("CoinTarget", manager_->UILayers()[0]->gameObject(), {300, 800}, {80, 80});
        // The subscription is kept in a member so that it lasts through the test; its callback
        // writes to this fixture.
        earned = manager->OnCoinsEarned.Add([this](int coins) { paid.push_back(coins); });
        Frame();
    }
    // Opening again replaces the popup, so pointers from an earlier Open() must not be used
    // afterwards.
    DailyFreeCoinsUI* Open() {
        manager->ShowUI();
        return manager->DailyFreeCoinUI();
    }
    void Answer(bool rewarded) {
        // The callback is taken out and the member cleared before the call, so one ad is answered
        // once and an ad requested during the callback would not be wiped. Answering with no ad
        // open fails the test.
        auto done = std::move(pendingAd);
        pendingAd = nullptr;
        ASSERT_TRUE(done);
        done(rewarded);
    }
    // Runs the meter until the pointer is over `value`.
    static void RunUntil(DailyFreeCoinsUI* popup, int value) {
        // Stops after 240 frames, so a value that is not on the meter fails the check below
        // instead of looping forever.
        for (int i = 0; i < 240 && popup->_multiplierIndicator->PatrolValue() != value; ++i) Frame();
        ASSERT_EQ(popup->_multiplierIndicator->PatrolValue(), value);
    }
    // Searches the open screens of the first layer by type and returns null when no payout is
    // shown.
    PiggyBankPayoutUI* Payout() const {
        for (const auto& record : manager_->VisibleUIs()[0]->ActiveControllers)
            if (auto* p = dynamic_cast<PiggyBankPayoutUI*>(record.Controller.get())) return p;
        return nullptr;
    }

    DailyFreeCoinManager* manager = nullptr;
    std::function<void(bool)> pendingAd;
    int adsShown = 0;
    std::vector<int> paid;
    engine::Subscription earned;
};

TEST_F(FreeCoins, TheShippedGiftSetsUpThePopupAndItsMeter) {
    DailyFreeCoinsUI* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->HasData());
    EXPECT_EQ(popup->Data().CoinCount, 20);
    EXPECT_EQ(popup->DescriptionTxt->text(), popup->Data().RemainDescription);
    EXPECT_EQ(popup->_watchAdsText->text(), "20 <sprite=0> x2");
    // The meter has one cell for each multiplier in the gift's list.
    EXPECT_EQ(popup->_multiplierIndicator->_indicatorLayout->CellCount(),
              static_cast<int>(popup->Data().LuckyMultipliers.size()));
    EXPECT_TRUE(Logged("========== : " + popup->Data().RemainDescription));
    // The pointer moves by itself, and the button text has to follow it, since it tells the player
    // what a press would pay now.
    Seconds(0.4);
    EXPECT_EQ(popup->_watchAdsText->text(), DailyFreeCoinsUI::ButtonText(20, popup->_multiplierIndicator->PatrolValue()));
}

TEST_F(FreeCoins, StoppingOnFivePaysAHundredAfterTheRewardAndFliesThem) {
    DailyFreeCoinsUI* popup = Open();
    // Twenty coins, and a list with a single 5, so stopping on 5 gives 20 x 5 = 100. The two texts
    // are for the gift still open and for the gift taken.
    DailyFreeCoinsConfig gift{20, {1, 2, 3, 5, 2, 1}, "Take it", "Taken"};
    popup->Setup(&gift);
    RunUntil(popup, 5);
    popup->WatchAdsBtn->onClick.Invoke();
    EXPECT_EQ(adsShown, 1);
    EXPECT_FALSE(popup->WatchAdsBtn->interactable());  // off while the ad runs
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Payout(), nullptr);
    popup->WatchAdsBtn->onClick.Invoke();  // a second press while paying shows no second ad
    EXPECT_EQ(adsShown, 1);

    Answer(true);
    // The coins are paid as soon as the reward is confirmed, before the flight starts; the flight
    // just shows them.
    EXPECT_EQ(paid, std::vector<int>{100});
    PiggyBankPayoutUI* payout = Payout();
    ASSERT_NE(payout, nullptr);
    engine::Handle<PiggyBankPayoutUI> handle(payout);
    int landed = 0;
    // Each coin reports its share when it lands, and the shares must add up to the amount paid,
    // with nothing lost in splitting 100.
    auto each = payout->_payoutCoinDirectorUI->OnFlyCompletedInEachCoinItem.Add([&](int coins) { landed += coins; });
    Seconds(2.5);
    EXPECT_EQ(landed, 100);
    EXPECT_EQ(handle.get(), nullptr);  // the payout screen closes when the coins landed
    // The popup stays, with today's gift taken.
    EXPECT_FALSE(popup->WatchAdsBtn->gameObject()->activeSelf());
    EXPECT_TRUE(popup->ConfirmBtn->gameObject()->activeSelf());
    EXPECT_EQ(popup->DescriptionTxt->text(), "Taken");
    // rfind with position 0 tests the beginning of the text; the remaining time after it depends
    // on the clock.
    EXPECT_EQ(popup->RemainingTimesTxt->text().rfind("Next gift in ", 0), 0u);
}

TEST_F(FreeCoins, AnAdWithoutItsRewardPaysNothingAndLetsThePlayerTryAgain) {
    DailyFreeCoinsUI* popup = Open();
    popup->watchAds();
    // Without the reward the day stays unclaimed, the button works again and the pointer goes on
    // moving.
    Answer(false);
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(DailyFreeCoinManager::IsClaimedToday());
    EXPECT_TRUE(popup->WatchAdsBtn->interactable());
    EXPECT_TRUE(popup->_multiplierIndicator->_indicator->IsPatrolling());
    popup->watchAds();
    Answer(true);
    // The amount depends on where the pointer stood, so just the number of payments is checked.
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(FreeCoins, TheGiftIsPaidOnceADayAndAgainTheNextUniversalDay) {
    DailyFreeCoinsUI* popup = Open();
    popup->watchAds();
    Answer(true);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_TRUE(DailyFreeCoinManager::IsClaimedToday());

    // Reopened the same day, the popup shows the gift as taken and pays nothing.
    popup = Open();
    EXPECT_FALSE(popup->WatchAdsBtn->gameObject()->activeSelf());
    EXPECT_EQ(popup->DescriptionTxt->text(), popup->Data().RemainLastDescription);
    // Calls the method directly, past the hidden button, to show that the claim itself blocks a
    // second ad.
    popup->watchAds();
    EXPECT_EQ(adsShown, 1);
    EXPECT_EQ(paid.size(), 1u);

    // 86400 seconds is one day, so the clock lands on the next universal day at the same time.
    engine::Clock::Jump(86400);
    EXPECT_FALSE(DailyFreeCoinManager::IsClaimedToday());
    popup = Open();
    EXPECT_TRUE(popup->WatchAdsBtn->gameObject()->activeSelf());
    popup->watchAds();
    Answer(true);
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(FreeCoins, ARewardArrivingAfterThePopupClosedIsStillPaid) {
    DailyFreeCoinsUI* popup = Open();
    popup->watchAds();
    // The popup is closed while the ad is still open. The payment must therefore go through the
    // manager and must not need the popup.
    popup->closePopup();
    Frame();
    EXPECT_EQ(manager->DailyFreeCoinUI(), nullptr);
    Answer(true);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(FreeCoins, OpeningAgainReplacesThePopupAndTheBackKeyClosesIt) {
    DailyFreeCoinsUI* first = Open();
    engine::Handle<DailyFreeCoinsUI> firstHandle(first);
    DailyFreeCoinsUI* second = Open();
    // The replaced popup goes away in this frame; after it, one controller is left on the layer.
    Frame();
    EXPECT_EQ(firstHandle.get(), nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager_->VisibleUIs()[0]->ActiveControllers.size(), 1u);
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    Frame(2);
    EXPECT_EQ(manager->DailyFreeCoinUI(), nullptr);
}

TEST_F(FreeCoins, APopupWithoutDataIsLogged) {
    // Opened past the manager, so no gift has been set when Setup() gets null. watchAds() must
    // then do nothing rather than ask for an ad.
    auto* popup = AppManager::ShowSafeTopUI<DailyFreeCoinsUI>(FeatureTemplateNames::DailyFreeCoinsUI);
    popup->Setup(nullptr);
    EXPECT_TRUE(Logged("Data is null!"));
    popup->watchAds();
    EXPECT_EQ(adsShown, 0);
}

}  // namespace
