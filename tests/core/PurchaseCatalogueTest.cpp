/*
 * Checks how IAPConfig reads its table and finds the two special purchase offers. Each test writes
 * its own table into private resources before the first Instance() call, because the table is
 * cached.
 */
#include "GameTestSupport.h"
#include "core/IAPConfig.h"

using Pellam::IAP::IAPConfig;
using Pellam::IAP::IAPItemData;

namespace {

class PurchaseCatalogue : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UsePrivateResources();
        // Cleared after the switch to private resources, so that nothing loaded earlier answers
        // for the test's table.
        IAPConfig::ClearCache();
    }
    void TearDown() override {
        // Keeps this test's table from staying cached for later tests.
        IAPConfig::ClearCache();
        GameTest::TearDown();
    }
};

TEST_F(PurchaseCatalogue, FindersPickTheFirstAndSecondPurchaseOffers) {
    WriteTable("IAPConfig", R"([
        {"IntID": 7, "StoreId": "gems_small"},
        {"IntID": 502, "StoreId": "second", "Reward": [{"type": 0, "id": 3, "value": 200}]},
        {"IntID": 501, "StoreId": "first", "IsValid": false, "PriceData": {"PriceType": 2, "ID": 0, "Price": 0.99}}
    ])");
    const IAPConfig& table = IAPConfig::Instance();
    // The second offer is listed before the first and an ordinary item leads the table, so taking
    // rows by position would fail.
    const IAPItemData* first = table.FindFirstPayRewardData();
    const IAPItemData* second = table.FindSecondPayRewardData();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetStoreID(), "first");
    EXPECT_FALSE(first->IsValid);
    EXPECT_FLOAT_EQ(first->PriceData.Price, 0.99f);
    ASSERT_EQ(second->Reward.size(), 1u);
    EXPECT_EQ(second->Reward[0], RewardData(RewardType::Goods, 3, 200));
    EXPECT_TRUE(table.GetConfigByID(7)->IsValid);  // valid unless the content says otherwise
}

TEST_F(PurchaseCatalogue, ATableWithoutTheOffersFindsNone) {
    // The table has a row, so the null results come from the missing offers and not from an empty
    // table.
    WriteTable("IAPConfig", R"([{"IntID": 1}])");
    EXPECT_EQ(IAPConfig::Instance().FindFirstPayRewardData(), nullptr);
    EXPECT_EQ(IAPConfig::Instance().FindSecondPayRewardData(), nullptr);
}

}  // namespace
