// The shop tab: prices in gems (red when short), cash labels, the rewarded-ad
// strip, the free strips' cooldowns, hidden strips without a row, and the
// free-goods guide steps it runs.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "engine/clock/Clock.h"
#include "engine/ui/ScrollRect.h"
#include "home/GuideUIItem.h"
#include "home/GuideUISystem.h"

using namespace home_screen_test;

namespace {

// Fixture for the shop tab. A test writes a table first and then calls OpenShop, because the
// strips are filled from the rows they find. Goods and Free index the strips from 0.
class Shop : public HomeScreenTest {
protected:
    // Goods rows 0-6 (gems 50 for 300 silver, cash, a rewarded ad for 5n(n-1)/2+20
    // silver, four more gem rows) and free rows 7-9 (4 h for 5n+5, none, 25 h).
    void WriteShop() {
        // A strip takes its row by position, not by IntID: row 2 has IntID 6 and is the ad strip
        // Goods(2), row 7 has IntID 8 and is Free(0). The silver values in those two rows, 20 and
        // 10, equal the two formulas at n = 1; with 12 levels passed the strips show 350 and 65
        // instead.
        WriteTable("ShopDataConfig", R"([
            {"IntID":1,"PriceData":{"PriceType":1,"ID":4,"Price":50},"CoolDown":-1,"Reward":[{"id":2,"value":300}]},
            {"IntID":2,"PriceData":{"PriceType":2,"ID":0,"Price":0.99},"CoolDown":-1,"Reward":[{"id":3,"value":100}]},
            {"IntID":6,"PriceData":{"PriceType":3,"ID":0,"Price":0},"CoolDown":-1,"Reward":[{"id":2,"value":20}]},
            {"IntID":3,"PriceData":{"PriceType":1,"ID":4,"Price":90},"CoolDown":-1,"Reward":[{"id":3,"value":500}]},
            {"IntID":4,"PriceData":{"PriceType":1,"ID":4,"Price":90},"CoolDown":-1,"Reward":[{"id":2,"value":500}]},
            {"IntID":5,"PriceData":{"PriceType":1,"ID":4,"Price":90},"CoolDown":-1,"Reward":[{"id":2,"value":500}]},
            {"IntID":11,"PriceData":{"PriceType":1,"ID":4,"Price":90},"CoolDown":-1,"Reward":[{"id":2,"value":500}]},
            {"IntID":8,"PriceData":{"PriceType":3,"ID":0,"Price":0},"CoolDown":4,"Reward":[{"id":2,"value":10}]},
            {"IntID":9,"PriceData":{"PriceType":3,"ID":0,"Price":0},"CoolDown":-1,"Reward":[{"id":3,"value":30}]},
            {"IntID":10,"PriceData":{"PriceType":3,"ID":0,"Price":0},"CoolDown":25,"Reward":[{"id":4,"value":5}]}])");
    }
    // The level and the gem balance are set before the home screen loads, so the strips are first
    // drawn against them. The level matters because the ad strip and the first free strip scale
    // their silver with the levels passed.
    void OpenShop(int gems = 0) {
        Progress(2, 2);
        Money().Diamond.SetValue(gems);
        LoadHome();
        Tabs()->InitToggle(HomeBottomPanel::ShopIndex);
        Run(0.05);
    }
    static ShopGoodsStrip& Goods(int i) { return *ShopTab()->goodsStrips[static_cast<std::size_t>(i)]; }
    static ShopADStrip& Free(int j) { return *ShopTab()->adStrips[static_cast<std::size_t>(j)]; }
    // White text has a green channel of 1, so the green test alone rules it out. Blue is not
    // looked at.
    static bool IsRed(const engine::Text& t) { return t.color().g == 0.0f && t.color().r == 1.0f; }
    // Levels passed at chapter 2 level 2 in the shipped level table (ten in chapter 1).
    static constexpr int kPassed = 12;
};

TEST_F(Shop, AGemPriceIsRedWhenShortAndAShortPaymentScrollsToTheTop) {
    WriteShop();
    // 49 is one gem below the price in row 0, so the two halves of the test sit on either side of
    // the limit.
    OpenShop(49);
    ShopGoodsStrip& strip = Goods(0);
    EXPECT_EQ(TextOf(strip.PriceText), "50");
    EXPECT_TRUE(IsRed(*strip.PriceText));
    EXPECT_TRUE(strip.GemIcon->activeSelf());
    EXPECT_EQ(TextOf(strip.NumText), "300 Silver coins");
    engine::ScrollRect* scroll = ShopTab()->scrollRect.get();
    // The list is put at the bottom, 0, so that the later reading of 1 shows a real move.
    scroll->SetVerticalNormalizedPosition(0.0f);
    strip.btnClaim->Press();
    EXPECT_EQ(ToastText(), "Not enough gems");
    EXPECT_EQ(Money().Diamond.Value(), 49);
    EXPECT_EQ(SinkReports("Shop"), 0);
    Run(0.4);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 0.01f);

    // One more gem: white, paid to 0, granted at once, reported and flown.
    const int silver = Money().SilverCoin.Value();
    // Nothing is reopened here: the change of balance alone repaints the price. A balance equal to
    // the price is enough to pay.
    Money().Diamond.SetValue(50);
    EXPECT_FALSE(IsRed(*strip.PriceText));
    strip.btnClaim->Press();
    EXPECT_EQ(Money().Diamond.Value(), 0);
    EXPECT_EQ(Money().SilverCoin.Value(), silver + 300);
    EXPECT_EQ(SinkReports("Shop"), 1);
    EXPECT_EQ(SourceReports("Shop"), 1);
    EXPECT_EQ(IconsInFlight(), 10);
    EXPECT_TRUE(IsRed(*Goods(3).PriceText));  // 90 gems now are out of reach
}

TEST_F(Shop, ACashPriceIsOnlyALabel) {
    WriteShop();
    // 1000 gems exceed every gem price in the table, so a payment in gems would go through and
    // show in the balance. Row 1 lists green coins as its reward, which is why that currency is
    // read too.
    OpenShop(1000);
    ShopGoodsStrip& strip = Goods(1);
    EXPECT_EQ(TextOf(strip.PriceText), "$ 0.99");
    EXPECT_FALSE(strip.GemIcon->activeSelf());
    strip.btnClaim->Press();
    EXPECT_EQ(Money().Diamond.Value(), 1000);
    EXPECT_EQ(Money().GreenCoin.Value(), 0);
}

TEST_F(Shop, TheAdStripGrantsOnlyAnAdWatchedToTheEnd) {
    WriteShop();
    OpenShop();
    ShopGoodsStrip& strip = Goods(2);
    // 5 * 12 * 11 / 2 + 20 = 350. One of n and n - 1 is even, so the integer division loses
    // nothing.
    const int amount = 5 * kPassed * (kPassed - 1) / 2 + 20;
    EXPECT_EQ(TextOf(strip.NumText), std::to_string(amount) + " Silver coins");
    EXPECT_EQ(TextOf(strip.PriceText), "Watch");
    strip.btnClaim->Press();
    EXPECT_EQ(ads->rewardedShows, 1);
    ads->Finish(false);
    EXPECT_EQ(Money().SilverCoin.Value(), 0);
    strip.btnClaim->Press();
    ads->Finish(true);
    EXPECT_EQ(Money().SilverCoin.Value(), amount);
    // The line is logged for both shows, the one broken off included, so it counts shows and not
    // rewards.
    EXPECT_EQ(CountContaining("c======== show reward : ShopWathchAd"), 2);
    // No ad loaded: the toast, and nothing is shown.
    ads->rewardedReady = false;
    strip.btnClaim->Press();
    EXPECT_EQ(ads->rewardedShows, 2);
    EXPECT_EQ(ToastText(), LocalizationManager::Instance().GetTextByTag("tag_no_ad_to_show"));
}

TEST_F(Shop, AFreeStripCoolsDownForItsHoursAndCountsDown) {
    WriteShop();
    OpenShop();
    ShopADStrip& strip = Free(0);
    EXPECT_EQ(TextOf(strip.NumText), "+" + std::to_string(5 * kPassed + 5));
    EXPECT_TRUE(strip.btnClaim->interactable());
    EXPECT_FALSE(strip.CoolDownTimeText->gameObject()->activeSelf());
    // The caption is looked up while it is visible and the pointer is kept, so its state can be
    // read again after the strip hides it.
    const engine::GameObject* caption =
        strip.btnClaim->gameObject()->GetComponentInChildren<engine::Text>(true)->gameObject();
    EXPECT_TRUE(caption->activeSelf());
    strip.btnClaim->Press();  // at 10:00
    EXPECT_EQ(Money().SilverCoin.Value(), 5 * kPassed + 5);
    EXPECT_FALSE(strip.btnClaim->interactable());
    EXPECT_FALSE(caption->activeSelf());  // the countdown shows in its place, not over it
    EXPECT_TRUE(Shown(strip.ClaimedObj));
    EXPECT_TRUE(strip.IsCountingDown());
    EXPECT_EQ(TextOf(strip.CoolDownTimeText), "04:00");
    engine::Clock::Jump(2.5 * 3600);  // 12:30
    Run(1.1);
    // The claim at 10:00 lasts until 14:00. A second past 12:30 leaves 1:29:59, and the label cuts
    // the seconds off, hence 01:29 and not 01:30.
    EXPECT_EQ(TextOf(strip.CoolDownTimeText), "01:29");

    // Away from the shop and back: a countdown runs again.
    Tabs()->InitToggle(HomeBottomPanel::BattleIndex);
    EXPECT_FALSE(strip.IsCountingDown());
    engine::Clock::Jump(3600);
    Tabs()->InitToggle(HomeBottomPanel::ShopIndex);
    EXPECT_TRUE(strip.IsCountingDown());
    // Read without another run: coming back to the tab redraws the label at once.
    EXPECT_EQ(TextOf(strip.CoolDownTimeText), "00:29");

    // The jumps now add up to 2.5 + 1 + 0.5 = 4 h, the whole cooldown, so the next tick ends it.
    engine::Clock::Jump(1800);  // 14:00
    Run(1.1);
    EXPECT_TRUE(strip.btnClaim->interactable());
    EXPECT_FALSE(Shown(strip.ClaimedObj));
    EXPECT_FALSE(strip.IsCountingDown());
    EXPECT_TRUE(caption->activeSelf());
}

TEST_F(Shop, WithoutACooldownAFreeStripStaysClaimableAndTwentyFiveHoursReadOne) {
    WriteShop();
    OpenShop();
    Free(1).btnClaim->Press();
    EXPECT_TRUE(Free(1).btnClaim->interactable());
    EXPECT_EQ(Money().GreenCoin.Value(), 30);
    Free(2).btnClaim->Press();
    EXPECT_EQ(Money().Diamond.Value(), 5);
    EXPECT_EQ(TextOf(Free(2).CoolDownTimeText), "01:00");
    Free(2).btnClaim->Press();  // not interactable: a press does nothing
    EXPECT_EQ(Money().Diamond.Value(), 5);
}

TEST_F(Shop, StripsWithoutATableRowAreHidden) {
    WriteTable("ShopDataConfig", R"([
        {"IntID":1,"PriceData":{"PriceType":1,"ID":4,"Price":50},"CoolDown":-1,"Reward":[{"id":2,"value":300}]},
        {"IntID":2,"PriceData":{"PriceType":1,"ID":4,"Price":60},"CoolDown":-1,"Reward":[{"id":2,"value":400}]}])");
    OpenShop();
    EXPECT_TRUE(Goods(0).gameObject()->activeSelf());
    EXPECT_TRUE(Goods(1).gameObject()->activeSelf());
    for (int i = 2; i < 7; ++i) EXPECT_FALSE(Goods(i).gameObject()->activeSelf()) << i;
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(Free(j).gameObject()->activeSelf()) << j;
    EXPECT_GE(CountContaining("ShopSystem: the shop table has 2 rows"), 1);
}

TEST_F(Shop, TheGoodsNamesFollowTheLanguage) {
    WriteShop();
    OpenShop();
    EXPECT_EQ(TextOf(Goods(3).NumText), "500 Green coins");
    LocalizationManager::Instance().SetLanguage("zh");
    EXPECT_EQ(TextOf(Goods(0).NumText), "300 银币");
    EXPECT_EQ(TextOf(Goods(3).NumText), "500 绿币");
}

TEST_F(Shop, TheFreeGoodsStepsRunOverTheMasksOneAfterTheOther) {
    WriteShop();
    OpenShop();
    Run(0.6);  // past the tab bar's own guide check
    GuideUISystem& guide = App::Instance().GetSystem<GuideUISystem>();
    // 12 is the first of the three free-goods steps, 12 to 14, one for each free strip.
    guide.GuideID().SetValue(12);
    std::vector<int> steps;
    std::function<void()> close;
    // This handler draws nothing. It notes the step and keeps the close callback, so a step stays
    // open until the test closes it.
    guide.ShowGuideUI = [&](GuideUIItem& item, bool, std::function<void()> onClose) {
        steps.push_back(static_cast<int>(item.guideType));
        close = std::move(onClose);
        return true;
    };
    ShopTab()->RefreshScrollViewToBottom();
    Run(0.7);
    engine::ScrollRect* scroll = ShopTab()->scrollRect.get();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.01f);
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(j + 1));
        EXPECT_EQ(steps.back(), 12 + j);
        EXPECT_FALSE(scroll->scrollingEnabled);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Shown(Free(k).GuideMask), k == j) << k;
        // The callback is moved out before it runs, because closing a step opens the next one,
        // whose handler assigns close again. Calling close directly would replace the function
        // while it is running.
        auto done = std::exchange(close, nullptr);
        done();
    }
    EXPECT_EQ(guide.GuideID().Value(), GuideUISystem::GuideOver);
    EXPECT_TRUE(scroll->scrollingEnabled);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown(Free(k).GuideMask));
    // The handler refers to the locals steps and close, which end with this test, so it is taken
    // away first.
    guide.ShowGuideUI = nullptr;
}

}  // namespace
