// Battle money, selling gears, and the round shop's draw under the board limits.
#include "BattleTestSupport.h"
#include "battle/InGameRecyclePanel.h"
#include "battle/RewardClaimHandle.h"
#include "engine/runtime/Random.h"

namespace battle_test {
namespace {

class Money : public BattleTest {};

TEST_F(Money, ChangeClampsAtZeroAndAnnounces) {
    int changes = 0;
    auto sub = Game().onInGameMoneyChange.Add([&] { ++changes; });
    // A battle starts with 22, so taking 30 would give -8 and is held at 0. The clamped change is
    // announced too, which makes two announcements in all.
    EXPECT_EQ(Level().ingameMoney, 22);
    Game().ChangeInGameMoney(-30);
    EXPECT_EQ(Level().ingameMoney, 0);
    Game().ChangeInGameMoney(7);
    EXPECT_EQ(Level().ingameMoney, 7);
    EXPECT_EQ(changes, 2);
}

TEST_F(Money, EarnedMoneyArrivesWhenItsFlightLands) {
    // The listener stores the callbacks instead of calling them, so the test decides when each
    // flight lands.
    std::vector<std::function<void()>> flights;
    std::vector<int> amounts;
    auto sub = Game().onShowAddInGameMoneyAnim.Add(
        [&](engine::Handle<const engine::Transform>, int amount, const std::function<void()>& done) {
            amounts.push_back(amount);
            flights.push_back(done);
        });
    Game().HandleAddGameMoney(nullptr, 5);
    Game().HandleAddGameMoney(nullptr, 3);
    EXPECT_EQ(Level().ingameMoney, 22);
    // The flights land in reverse order to show that each callback carries its own amount: 22 + 3
    // = 25, then 25 + 5 = 30.
    flights[1]();
    EXPECT_EQ(Level().ingameMoney, 25);
    flights[0]();
    EXPECT_EQ(Level().ingameMoney, 30);
    EXPECT_EQ(amounts, (std::vector<int>{5, 3}));
}

TEST_F(Money, LevelBeginResetsTheMoney) {
    Game().ChangeInGameMoney(40);
    Game().HandleLevelBegin();
    EXPECT_EQ(Level().ingameMoney, 22);
}

// Adds a recycle panel with a known zone to the level, since the selling rules reach the panel
// through the level's handle.
class Selling : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("RecyclePanel");
        panel_ = go->AddComponent<InGameRecyclePanel>();
        // A 2 by 2 zone with its corner at (-1, -10) has its centre at (0, -9), the point the sale
        // test moves its gear to. Slot (0, 0) lies far outside, at (-4.3, 6.504).
        panel_->rectX = -1.0f;
        panel_->rectY = -10.0f;
        panel_->rectWidth = 2.0f;
        panel_->rectHeight = 2.0f;
        Level().gearRecyclePanel = engine::Handle<InGameRecyclePanel>(panel_);
    }
    InGameRecyclePanel* panel_ = nullptr;
};

TEST_F(Selling, OnlyABoardGearOverTheZoneCanBeSold) {
    GearItem* gear = PlaceGear(0, 0, gear::Num1);
    EXPECT_FALSE(Game().CanRecycleGear(gear));
    gear->transform()->SetPosition({0.0f, -9.0f, 0.0f});
    EXPECT_TRUE(Game().CanRecycleGear(gear));
    // The gear stays over the zone, so its state alone makes the answer false.
    gear->Model()->state = GearState::InStore;
    EXPECT_FALSE(Game().CanRecycleGear(gear));
}

TEST_F(Selling, RefreshShowsThePriceWhileDragging) {
    GearItem* gear = PlaceGear(0, 0, gear::Num2);
    Game().RefreshRecycle(RecycleType::CanSell, gear);
    EXPECT_EQ(panel_->recycleType, RecycleType::CanSell);
    // The sell price of the number gear in the hand-made table, not its buy price of 6.
    EXPECT_EQ(panel_->shownPrice, 3);
    Game().RefreshRecycle(RecycleType::Normal, gear);
    EXPECT_EQ(panel_->recycleType, RecycleType::Normal);
}

TEST_F(Selling, SaleFliesMoneyFromTheZoneAndRefreshesRates) {
    PlaceBoard({"P1S"});
    // PlaceBoard just adds gears to the level's list, so links and rates have to be worked out
    // before they can be checked.
    Game().RefreshConnectPowerGearInfo();
    GearItem* soldier = Game().FindGearItem({0, 2});
    // The melee troop's 0.3 plus the 0.1 of the number gear between it and the power gear.
    ASSERT_NEAR(soldier->Model()->rate, 0.4f, 1e-5f);
    engine::Handle<const engine::Transform> from;
    auto flight = Game().onShowAddInGameMoneyAnim.Add(
        [&](engine::Handle<const engine::Transform> start, int, const std::function<void()>& done) {
            from = start;
            // Landing at once brings the money in during the sale, so it can be checked right
            // after HandleRecycleGear returns.
            done();
        });
    std::vector<std::string> order;
    auto s1 = Game().onGearCountReduce.Add([&] { order.push_back("reduce"); });
    auto s2 = Game().onGearRateChange.Add([&] { order.push_back("rates"); });
    GearItem* sold = Game().FindGearItem({0, 1});
    Game().RefreshRecycle(RecycleType::CanSell, sold);
    Game().HandleRecycleGear(sold);
    // 22 plus the number gear's sell price of 1.
    EXPECT_EQ(Level().ingameMoney, 23);
    EXPECT_TRUE(from.SameAs(panel_->transform()));
    // Listeners hear of the removed gear before they hear of the new rates.
    EXPECT_EQ(order, (std::vector<std::string>{"reduce", "rates"}));
    // The soldier lost its link to the power gear with the sale.
    EXPECT_FLOAT_EQ(soldier->Model()->rate, 0.0f);
    // The cached link count has to be refreshed along with the rate; a stale one would still tie
    // the soldier to the power gear.
    EXPECT_EQ(Game().GetConnectPowerGearCountCached(soldier), 0);
    EXPECT_EQ(panel_->recycleType, RecycleType::Normal);
    EXPECT_EQ(Level().gearItems.size(), 2u);
}

TEST_F(Selling, RemovingAGearNotOnTheBoardDoesNothing) {
    engine::GameObject* go = engine::GameObject::Create("ShopGear");
    auto* shopGear = go->AddComponent<GearItem>();
    // It has the id and slot of a possible board gear but was never added to the level's list, so
    // removing it must not announce a reduced count.
    shopGear->Init(GearModel(gear::Num1, {0, 0}, GearPlaceDirType::Tip, {}, GearState::InStore, false));
    int reduced = 0;
    auto sub = Game().onGearCountReduce.Add([&] { ++reduced; });
    Game().RemoveGear(shopGear);
    Game().RemoveGear(nullptr);
    EXPECT_EQ(reduced, 0);
}

// ---- the shop's draw ----

class ShopDraw : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // With the tutorial finished the draw reads rows of storeType 1, which most shop tests
        // write. The tutorial test switches this back off.
        App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.SetValue(true);
    }
    void WriteShop(const std::string& rows) {
        WriteTable("InGameStoreConfig", rows);
        // The table may already be loaded, so its cache is dropped for the new rows to take
        // effect.
        InGameStoreConfig::ClearCache();
    }
    void WriteLimits(int perIdSolider, int allSolider, int perIdWeapon, int allWeapon) {
        // Ids 19 and 20 limit soldier gears per id and in all, 21 and 22 do the same for weapon
        // gears. The hand-made table sets all four to 9.
        WriteTable("ConstDataConfig", "[{\"id\":19,\"numberValue\":" + std::to_string(perIdSolider) +
                                          "},{\"id\":20,\"numberValue\":" + std::to_string(allSolider) +
                                          "},{\"id\":21,\"numberValue\":" + std::to_string(perIdWeapon) +
                                          "},{\"id\":22,\"numberValue\":" + std::to_string(allWeapon) + "}]");
        ConstDataConfig::ClearCache();
    }
};

TEST_F(ShopDraw, WeightsSplitTheDrawnNumber) {
    const std::vector<InGameStoreInfo> infos{{gear::Num1, 1}, {gear::Num2, 3}, {gear::Rate15, 6}};
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(seed);
        // The weights add up to 10 and the upper bound is left out, so r runs from 1 to 10: 1
        // gives the first gear, 2 to 4 the second, 5 to 10 the third. Seeding again makes the draw
        // see the same number, which holds as long as it takes its first random number from this
        // same range.
        const int r = engine::Random::Range(1, 11);
        const int expected = r == 1 ? gear::Num1 : r <= 4 ? gear::Num2 : gear::Rate15;
        engine::Random::Seed(seed);
        EXPECT_EQ(Game().GetStoreGearID(infos, nullptr, nullptr), expected) << "r = " << r;
    }
}

TEST_F(ShopDraw, LockedAndFullEntriesAreLeftOut) {
    WriteLimits(9, 9, 1, 9);
    PlaceGear(0, 0, gear::Weapon);
    // The arrow troop is at level 0, weapon 6 unlocks in chapter 3, the axe gear is at its per-id limit.
    const std::vector<InGameStoreInfo> infos{
        {gear::ArrowSolider, 5}, {gear::LockedWeapon, 5}, {gear::Weapon, 5}, {999, 5}};
    // Id 999 has no gear row. With no entry left to draw from, the result is 0, meaning no gear;
    // an empty list and a total weight of 0 end the same way.
    EXPECT_EQ(Game().GetStoreGearID(infos, nullptr, nullptr), 0);
    EXPECT_EQ(Game().GetStoreGearID({}, nullptr, nullptr), 0);
    EXPECT_EQ(Game().GetStoreGearID({{gear::Num1, 0}}, nullptr, nullptr), 0);
}

TEST_F(ShopDraw, AnEmptySlotListMovesLaterPicksForwardAndTheFillerTakesTheEnd) {
    WriteShop(R"([{"id":1,"round":1,"storeType":1,"store1Infos":[{"gearID":8,"weight":1}],
                   "store2Infos":[{"gearID":4,"weight":1}],"store3Infos":[{"gearID":5,"weight":1}]}])");
    // Gear 8 needs the arrow troop, which is still locked, so slot 1 yields nothing. Gears 4 and 5
    // move up and the filler, gear 300, takes the last place.
    EXPECT_EQ(Game().GetStoreGearIDList(), (std::vector<int>{gear::Num1, gear::Num2, 300}));
}

TEST_F(ShopDraw, PicksOfEarlierSlotsCountAgainstTheLimits) {
    WriteLimits(9, 3, 9, 9);
    PlaceGear(0, 0, gear::Solider);
    PlaceGear(1, 0, gear::Solider);
    WriteShop(R"([{"id":1,"round":1,"storeType":1,"store1Infos":[{"gearID":2,"weight":1}],
                   "store2Infos":[{"gearID":2,"weight":100},{"gearID":4,"weight":1}],
                   "store3Infos":[{"gearID":2,"weight":100},{"gearID":5,"weight":1}]}])");
    // Two soldier gears on the board and the one picked for slot 1 reach the limit of 3, so slots
    // 2 and 3 must drop theirs. At weight 100 against 1 a soldier left in the draw would almost
    // surely turn up within 20 seeds.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(Game().GetStoreGearIDList(), (std::vector<int>{gear::Solider, gear::Num1, gear::Num2}));
    }
}

TEST_F(ShopDraw, TheTutorialUsesItsOwnRows) {
    WriteShop(R"([{"id":1,"round":1,"storeType":1,"store1Infos":[{"gearID":5,"weight":1}]},
                  {"id":2,"round":1,"storeType":0,"store1Infos":[{"gearID":4,"weight":1}]}])");
    // Both rows are for round 1 and differ in storeType: 1 offers gear 5, 0 offers gear 4.
    // Changing the tutorial flag is enough to switch between them, with no reload.
    EXPECT_EQ(Game().GetStoreGearIDList()[0], gear::Num2);
    App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.SetValue(false);
    EXPECT_EQ(Game().GetStoreGearIDList()[0], gear::Num1);
}

TEST_F(ShopDraw, AMissingRowStillGivesThreeOffers) {
    WriteShop("[]");
    // A missing row leaves all three slots without a pick, so the filler takes each one, and the
    // log names the round.
    EXPECT_EQ(Game().GetStoreGearIDList(), (std::vector<int>{300, 300, 300}));
    EXPECT_GE(CountContaining("InGameStoreConfig has no row for round 1"), 1);
}

// One board and whether the shop may still offer the given gear on it.
struct LimitCase {
    int gearId;
    int soliderOnBoard;  // soldier gears of id 2 on the board
    int weaponOnBoard;   // weapon gears of id 3 on the board
    bool canSell;
};

class SellLimits : public ShopDraw, public ::testing::WithParamInterface<LimitCase> {};

// Limits: 2 soldier gears per id, 3 in all; 1 weapon gear per id, 2 in all.
TEST_P(SellLimits, CountsStayBelowTheConstants) {
    const LimitCase& c = GetParam();
    WriteLimits(2, 3, 1, 2);
    int col = 0;
    for (int i = 0; i < c.soliderOnBoard; ++i) PlaceGear(0, col++, gear::Solider);
    // PlaceGear does not check the limits, so a case can put two weapon gears of id 3 on the board
    // although the limit per id is 1.
    for (int i = 0; i < c.weaponOnBoard; ++i) PlaceGear(1, col++, gear::Weapon);
    EXPECT_EQ(Game().CanSellGear(c.gearId), c.canSell);
}

// A gear may be offered while its counts are below the limits. Two soldier gears of id 2 block
// that id but not the arrow soldier, whose own count is 0 and whose total is 2 of 3. Two weapon
// gears block the coin gear through the total, though none of its own id is there. Number gears
// have no limit, and an unknown id passes here even though the draw leaves it out.
INSTANTIATE_TEST_SUITE_P(Cases, SellLimits,
                         ::testing::Values(LimitCase{gear::Solider, 1, 0, true}, LimitCase{gear::Solider, 2, 0, false},
                                           LimitCase{gear::ArrowSolider, 2, 0, true},
                                           LimitCase{gear::Weapon, 0, 0, true}, LimitCase{gear::Weapon, 0, 1, false},
                                           LimitCase{gear::Coin, 0, 1, true}, LimitCase{gear::Coin, 0, 2, false},
                                           LimitCase{gear::Num1, 2, 1, true},
                                           LimitCase{999, 2, 1, true}));

// ---- reward grants ----

class Rewards : public BattleTest {};

TEST_F(Rewards, BattleMoneyAtOnceLastingCurrenciesStored) {
    RewardClaimHandle::ClaimRewards({{RewardType::Goods, 1, 7}, {RewardType::Goods, 2, 100}}, "Level");
    // Goods 1 is battle money, 22 + 7 = 29, while goods 2 goes to the stored silver coins.
    EXPECT_EQ(Level().ingameMoney, 29);
    EXPECT_EQ(App::Instance().CurrencyModel().SilverCoin.Value(), 100);
    RewardClaimHandle::ClaimReward({RewardType::Goods, 2, 100}, "Ads", /*isDouble=*/true);
    // The doubled claim adds 200 to the 100 already there.
    EXPECT_EQ(App::Instance().CurrencyModel().SilverCoin.Value(), 300);
    RewardClaimHandle::ClaimReward({RewardType::Goods, 4, 5}, "Level", false, /*isRestored=*/true);
    // A claim marked as restored adds nothing to the balance.
    EXPECT_EQ(App::Instance().CurrencyModel().Diamond.Value(), 0);
}

TEST_F(Rewards, ARewardNamingNoGoodsRowIsSkipped) {
    RewardClaimHandle::ClaimReward({RewardType::Goods, 77, 5}, "Level");
    // The goods table has ids 1 to 4, so id 77 leaves the money as it was and writes a log line.
    EXPECT_EQ(Level().ingameMoney, 22);
    EXPECT_GE(CountContaining("no goods row 77"), 1);
}

}  // namespace
}  // namespace battle_test
