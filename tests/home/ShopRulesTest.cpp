// The home shop's rules: amounts that grow with the levels passed, cooldowns and
// their countdown, gem payments, free claims and a table shorter than its strips.
#include "HomeTestSupport.h"
#include "battle/InGameSystem.h"
#include "engine/clock/Clock.h"

using namespace home_test;

namespace {

// Fixture with small level and shop tables whose numbers the tests can work out by hand. Strips
// are addressed by position, which starts at 0, while the rows carry IntID from 1: position 7 is
// row 8.
class ShopRules : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Chapter 1 has five levels, chapter 2 has ten.
        std::string levels = "[";
        // The id runs on across the chapters: chapter 1 takes 1 to 5, chapter 2 takes 6 to 15.
        int id = 0;
        for (int chapter = 1; chapter <= 2; ++chapter)
            for (int level = 1; level <= chapter * 5; ++level) {
                ++id;
                // The comma goes in front of each entry but the first, so the text stays valid
                // JSON without trimming its end.
                levels += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                          ",\"chapter\":" + std::to_string(chapter) + ",\"level\":" + std::to_string(level) +
                          ",\"round\":1}";
            }
        WriteTable("LevelConfig", levels + "]");
        // Seven goods rows (6 and 7 grow, 2 costs 50 gems), three free rows (8 grows).
        WriteTable("ShopDataConfig", R"([
            {"IntID":1,"PriceData":{"PriceType":1,"ID":4,"Price":20},"CoolDown":-1,"Reward":[{"id":2,"value":300}]},
            {"IntID":2,"PriceData":{"PriceType":1,"ID":4,"Price":50},"CoolDown":-1,"Reward":[{"id":3,"value":100}]},
            {"IntID":3,"PriceData":{"PriceType":1,"ID":4,"Price":49.9},"CoolDown":-1,"Reward":[{"id":2,"value":1}]},
            {"IntID":4,"PriceData":{"PriceType":1,"ID":4,"Price":-3},"CoolDown":-1,"Reward":[{"id":2,"value":1}]},
            {"IntID":5,"PriceData":{"PriceType":2,"Price":0.99},"CoolDown":-1,"Reward":[{"id":4,"value":60}]},
            {"IntID":6,"PriceData":{"PriceType":3},"CoolDown":-1,"Reward":[{"id":2,"value":1}]},
            {"IntID":7,"PriceData":{"PriceType":3},"CoolDown":-1,"Reward":[{"id":3,"value":1}]},
            {"IntID":8,"PriceData":{"PriceType":3},"CoolDown":4,"Reward":[{"id":2,"value":1}]},
            {"IntID":9,"PriceData":{"PriceType":3},"CoolDown":25,"Reward":[{"id":3,"value":30}]},
            {"IntID":10,"PriceData":{"PriceType":3},"CoolDown":0,"Reward":[{"id":4,"value":5}]}])");
    }
    static ShopSystem& Shop() { return App::Instance().GetSystem<ShopSystem>(); }
    // Dereferences without a check, so it suits positions the table has. The short-table test
    // calls GetItem itself, because null is the answer it expects there.
    static ShopItem& Item(int position) { return *Shop().GetItem(position); }
    static void Progress(int chapter, int level) {
        App::Instance().GetSystem<InGameSystem>().UnlockChapter.SetValue(chapter);
        App::Instance().GetSystem<InGameSystem>().UnlockLevel.SetValue(level);
    }
};

// Levels passed are the levels of the chapters before plus the current level: 2-5 gives 5 + 5 =
// 10. With n levels passed, the numbers below follow 20 + 5 * n * (n - 1) / 2 for row 6, four
// times that for row 7, and 5 + 5 * n for row 8. For n = 10 that is 245, 980 and 55.
TEST_F(ShopRules, AmountsGrowWithTheLevelsPassed) {
    struct Case {
        int chapter, level;
        // Names the case in a failure message; the shop works the number out itself from the
        // chapter and level.
        int passed;
        int row6, row7, row8;
    };
    const Case cases[] = {
        {1, 1, 1, 20, 80, 10},
        {1, 2, 2, 25, 100, 15},
        {2, 1, 6, 95, 380, 35},
        {2, 5, 10, 245, 980, 55},
        {3, 1, 16, 620, 2480, 85},  // past the last chapter: both chapters count
    };
    for (const Case& c : cases) {
        Progress(c.chapter, c.level);
        EXPECT_EQ(Shop().GetRewardNum(Item(5)), c.row6) << c.passed;
        EXPECT_EQ(Shop().GetRewardNum(Item(6)), c.row7) << c.passed;
        EXPECT_EQ(Shop().GetRewardNum(Item(7)), c.row8) << c.passed;
        EXPECT_EQ(Shop().GetRewardNum(Item(0)), 300) << c.passed;  // a fixed row
    }
    // Integer arithmetic all the way, also for a huge progress count.
    EXPECT_EQ(ShopSystem::GetRewardNum(6, 100000, 0), INT32_MAX);
    EXPECT_EQ(ShopSystem::GetRewardNum(8, 100000, 0), 500005);
}

// CoolDown counts hours from the claim. Both -1 and 0 leave the row claimable at once.
TEST_F(ShopRules, FreeRowsCoolDownAndCountDown) {
    // A tick just moves the clock. Nothing is claimed between ticks, so they all measure from the
    // same claim at 10:00.
    struct Tick {
        const char* clock;
        bool claimable;
        const char* countdown;
    };
    struct Case {
        int position;
        std::vector<Tick> ticks;
    };
    // Each row is claimed at 10:00 on 2026-03-10.
    const Case cases[] = {
        {7, {{"2026-03-10 10:00:00", false, "04:00"}, {"2026-03-10 12:30:00", false, "01:30"},
             {"2026-03-10 13:59:59", false, "00:00"}, {"2026-03-10 14:00:00", true, "00:00"},
             {"2026-03-10 09:00:00", false, "05:00"}}},  // a clock set back keeps it cooling
        {8, {{"2026-03-10 10:00:00", false, "01:00"}, {"2026-03-11 10:59:00", false, "00:01"},
             {"2026-03-11 11:00:00", true, "00:00"}}},   // 25 hours show their hours part
        {9, {{"2026-03-10 10:00:00", true, "00:00"}}},   // CoolDown 0
        {0, {{"2026-03-10 10:00:00", true, "00:00"}}},   // no cooldown
    };
    for (const Case& c : cases) {
        // The case before has moved the clock, so it is put back before the claim is stamped.
        engine::Clock::UseVirtual("2026-03-10 10:00:00");
        ShopItem& item = Item(c.position);
        EXPECT_TRUE(item.CanPurchase());
        item.PurchaseSuccess();
        for (const Tick& t : c.ticks) {
            engine::Clock::UseVirtual(t.clock);
            EXPECT_EQ(item.CanPurchase(), t.claimable) << c.position << " " << t.clock;
            // The text drops the seconds, so at 13:59:59 it already reads 00:00 while the row is
            // still cooling. CanPurchase must decide, not the text. At 09:00, before the claim,
            // the wait to 14:00 is 5 hours.
            EXPECT_EQ(ShopItem::ToCoolDownString(item.GetRemainTime()), t.countdown) << c.position << " " << t.clock;
        }
    }
    // 2026-03-10 10:00:00 UTC in Unix seconds. The key uses the IntID 8, not the position 7.
    EXPECT_EQ(StoredInt("ShopItem_8_LastPurchaseTimestamp"), 1773136800);
    DisposeApp();  // the claim time survives a restart
    engine::Clock::UseVirtual("2026-03-10 12:30:00");
    // A new item reads the stored time: claimed at 10:00 with 4 hours to wait, it is still cooling
    // at 12:30.
    EXPECT_FALSE(Item(7).CanPurchase());
}

// A fractional price is cut to whole gems, and the check and the payment must use the same cut
// number, or a player with 49 gems could be refused a price of 49.
TEST_F(ShopRules, GemsPayWholePricesOrNothingHappens) {
    StartTracking();
    struct Case {
        int position;
        int gems;
        bool bought;
        int gemsAfter, greenAfter, silverAfter;
    };
    const Case cases[] = {
        {1, 49, false, 49, 0, 0},     // price 50
        {1, 50, true, 0, 100, 0},
        {2, 49, true, 0, 0, 1},       // 49.9 charges 49, and 49 is what is compared
        {3, 100, false, 100, 0, 0},   // a negative price is not sold
    };
    for (const Case& c : cases) {
        // Wiping the stored values and the app gives each case empty balances. The tracked reports
        // are not cleared, so the totals after the loop cover all cases.
        engine::Prefs::DeleteAll();
        DisposeApp();
        Money().Diamond.SetValue(c.gems);
        ShopItem& item = Item(c.position);
        // Asked before UseGem, because the payment changes the balance it looks at. The two must
        // agree in each case.
        EXPECT_EQ(Shop().CanAffordGem(item), c.bought) << c.position << "/" << c.gems;
        EXPECT_EQ(Shop().UseGem(item), c.bought) << c.position << "/" << c.gems;
        EXPECT_EQ(Money().Diamond.Value(), c.gemsAfter) << c.position << "/" << c.gems;
        EXPECT_EQ(Money().GreenCoin.Value(), c.greenAfter) << c.position << "/" << c.gems;
        EXPECT_EQ(Money().SilverCoin.Value(), c.silverAfter) << c.position << "/" << c.gems;
    }
    EXPECT_EQ(SinkReports("Shop", "premium", 50, 0), 1);
    EXPECT_EQ(SinkReports("Shop", "premium", 49, 0), 1);
    // Two of the four cases bought something; a refused purchase reports neither a cost nor a
    // gain.
    EXPECT_EQ(SourceReports("Shop"), 2);
    EXPECT_EQ(ShopItem(Pellam::IAP::IAPItemData{}).GetGemPrice(), 0);
}

// GetReward grants and tells what it granted in one call. An empty result means that nothing was
// granted.
TEST_F(ShopRules, AFreeClaimGrantsAtOnceAndStartsTheCooldown) {
    Progress(2, 5);  // row 8 grants 55 silver
    ShopItem& free = Item(7);
    const std::optional<RewardData> granted = Shop().GetReward(free);
    ASSERT_TRUE(granted.has_value());
    EXPECT_EQ(*granted, RewardData(RewardType::Goods, 2, 55));
    EXPECT_EQ(Money().SilverCoin.Value(), 55);
    EXPECT_FALSE(free.CanPurchase());
    EXPECT_FALSE(Shop().GetReward(free).has_value());  // cooling down: nothing
    EXPECT_EQ(Money().SilverCoin.Value(), 55);
    // A goods row bought again at once (after an ad) grants again.
    ASSERT_TRUE(Shop().GetReward(Item(6)).has_value());
    // Row 7 has CoolDown -1, so the first grant does not block the second. At 10 levels passed
    // each pays 980.
    ASSERT_TRUE(Shop().GetReward(Item(6)).has_value());
    EXPECT_EQ(Money().GreenCoin.Value(), 2 * 980);
}

TEST_F(ShopRules, AShortTableGivesNoItemForTheMissingStrips) {
    // Replaces the fixture's table before this test first asks for the shop.
    WriteTable("ShopDataConfig", R"([{"IntID":1,"CoolDown":-1},{"IntID":2,"CoolDown":-1}])");
    EXPECT_NE(Shop().GetItem(1), nullptr);
    // The free strips start at position 7, which a table of two rows does not reach. The gap is
    // logged and answered with null, so callers have to check.
    EXPECT_EQ(Shop().GetItem(ShopSystem::FreeItemStart), nullptr);
    EXPECT_EQ(CountContaining("ShopSystem: the shop table has 2 rows; no row at position 7"), 1);
    EXPECT_EQ(Shop().GetItem(-1), nullptr);
    // A row without a reward grants nothing and takes no gems.
    Money().Diamond.SetValue(10);
    // The reward is looked at before the payment: a refused row leaves all 10 gems in place.
    EXPECT_FALSE(Shop().UseGem(*Shop().GetItem(0)));
    EXPECT_EQ(Money().Diamond.Value(), 10);
    EXPECT_GE(CountContaining("ShopSystem: row 1 has no reward"), 1);
}

}  // namespace
