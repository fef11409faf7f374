// The piggy bank's rules: filling from level results, tiers, the reminder, the
// display decision, the stored profile and the payout into the player's coins.
#include "ShellTestSupport.h"

#include "shell/PiggyBankLogic.h"
#include "shell/SaveDataHelper.h"

using namespace shell_test;
using Quillet::LevelResultData;
using Quillet::PiggyBankConfig;
using Quillet::PiggyBankLogic;
using Quillet::PiggyBankManager;

namespace {

// Three tiers with capacities 100, 250 and 500. The percentages make a pig buyable from 50, 100
// and 250 coins, and the expected values in the tests below rest on these numbers.
PiggyBankConfig Tiers(int unlockLevel = 3) {
    PiggyBankConfig config;
    config.UnlockLevel = unlockLevel;
    config.Levels = {{1, "piggy_1", "Piggy", 100, 50}, {2, "piggy_2", "Big Piggy", 250, 40}, {3, "piggy_3", "Giant", 500, 50}};
    config.StageDescriptions = {"Collect {0}", "Buy now", "Full"};
    return config;
}

LevelResultData Stars(int star) {
    LevelResultData result;
    result.Star = star;
    return result;
}

// Fixture with a PiggyBankManager in the scene, whose ProfileService holds the player's coins and
// level. The logic objects are made by the tests and are not handed the service.
class PiggyLogic : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        manager_ = engine::GameObject::Create("Piggy")->AddComponent<PiggyBankManager>();
    }
    // Needs a stored profile that can be decrypted, because the result is dereferenced at once.
    std::string StoredProfile() const {
        return *Quillet::EncryptionUtil::Decrypt(engine::Prefs::GetString(PiggyBankLogic::ProfileKey));
    }
    // Hides the member of the same name in ShellTest, so here manager_ means the piggy bank's
    // manager and not the one for screens.
    PiggyBankManager* manager_ = nullptr;
};

TEST_F(PiggyLogic, AFreshInstallStoresTheDefaultProfileEncryptedAndReadsTierOne) {
    PiggyBankLogic logic;
    logic.Init(Tiers());
    const std::string raw = engine::Prefs::GetString(PiggyBankLogic::ProfileKey);
    EXPECT_EQ(raw.find("PiggyCoin"), std::string::npos);  // not in the clear
    // The exact text is compared, so renaming or reordering a field fails here. The stored level 0
    // still reads as tier 1.
    EXPECT_EQ(StoredProfile(), R"({"PiggyCoin":0,"PiggyLevel":0,"LastAdd":0,"LastStarAdd":0,"HasMigrated":false})");
    EXPECT_EQ(logic.PiggyLevel(), 1);
    EXPECT_EQ(logic.CurrentLevelData()->Name, "Piggy");
    // Tier 1 holds 100 and is buyable at 50 %: 50 coins.
    EXPECT_EQ(logic.GetCurrentPiggyBankPurchasableCoin(), 50);
}

TEST_F(PiggyLogic, LevelResultsFillThePigWithTheNewStarsBonusesUpToItsCapacity) {
    struct Row {
        int coinsBefore, starsBefore, starsNow;
        std::vector<int> perStar;
        int coinsAfter, lastAdd, lastStarAdd;
        bool remind;
    };
    // Bonuses are paid for the new stars only: going from 1 to 3 stars skips the 10 and pays 20 +
    // 30. In the second row 10 + 20 = 30 is due, but 100 - 90 leaves room for 10. LastStarAdd
    // still counts both stars, as it follows the result and not the coins that fit.
    const Row rows[] = {
        {0, 1, 3, {10, 20, 30}, 50, 50, 2, true},    // 20 + 30 reach the threshold 50
        {90, 0, 2, {10, 20, 30}, 100, 10, 2, true},  // only 10 fit: full
        {100, 0, 3, {10, 20, 30}, 100, 0, 3, false}, // a full pig takes nothing
        {40, 3, 3, {10, 20, 30}, 40, 0, 0, false},   // no new star: nothing, and no reminder
        {10, 0, 1, {5, 10, 20}, 15, 5, 1, false},    // stays below the threshold
        {0, 2, 1, {10, 20, 30}, 0, 0, 0, false},     // fewer stars than before
    };
    for (const Row& r : rows) {
        // Coins, last additions and the reminder live in the stored preferences, so without this a
        // row would start from what the previous one left.
        engine::Prefs::DeleteAll();
        PiggyBankLogic logic;
        logic.Init(Tiers());
        logic.SetPiggyCoin(r.coinsBefore);
        logic.SetupPiggyBankReward(r.starsBefore, Stars(r.starsNow), r.perStar);
        SCOPED_TRACE(::testing::Message() << r.coinsBefore << " coins, stars " << r.starsBefore << " -> " << r.starsNow);
        EXPECT_EQ(logic.PiggyCoin(), r.coinsAfter);
        EXPECT_EQ(logic.LastCoinAdd(), r.lastAdd);
        EXPECT_EQ(logic.LastStarAdd(), r.lastStarAdd);
        EXPECT_EQ(logic.IsRemindOn(), r.remind);
        // Each result is stored at once.
        PiggyBankLogic reread;
        // A second object has nothing but the stored profile to read from, so these values must
        // already have been written.
        reread.Init(Tiers());
        EXPECT_EQ(reread.PiggyCoin(), r.coinsAfter);
        EXPECT_EQ(reread.LastStarAdd(), r.lastStarAdd);
    }
}

TEST_F(PiggyLogic, AResultWithMoreStarsThanBonusesIsLoggedAndCountsTheBonusesItHas) {
    PiggyBankLogic logic;
    logic.Init(Tiers());
    // Four stars meet two bonuses. 10 + 20 = 30 is paid, the star count is cut to 2 and an error
    // is logged.
    logic.SetupPiggyBankReward(0, Stars(4), {10, 20});
    EXPECT_EQ(logic.PiggyCoin(), 30);
    EXPECT_EQ(logic.LastStarAdd(), 2);
    EXPECT_FALSE(errors_.empty());
}

TEST_F(PiggyLogic, TiersRiseToTheLastRowAndAFullPigOfTheNextTierHasRoomAgain) {
    PiggyBankLogic logic;
    logic.Init(Tiers());
    // The third call finds no tier above the last and stays at 3.
    for (int expected : {2, 3, 3}) {
        logic.UpdateProfilePiggyLevel();
        EXPECT_EQ(logic.PiggyLevel(), expected);
    }
    logic.SetPiggyLevel(1);
    logic.SetPiggyCoin(100);
    EXPECT_TRUE(logic.IsPiggyBankFull());
    // Changing the tier keeps the coins: 100 fill tier 1 but leave 150 free in tier 2.
    logic.UpdateProfilePiggyLevel();
    EXPECT_FALSE(logic.IsPiggyBankFull());
    EXPECT_EQ(logic.GetCurrentPiggyBankPurchasableCoin(), 100);  // 250 x 40 %
}

TEST_F(PiggyLogic, EmptyingPaysWhatThePigHoldsIntoThePlayersCoinsOnce) {
    PiggyBankLogic logic;
    logic.Init(Tiers());
    logic.SetPiggyCoin(80);
    // Starts at -1 so that an event announcing 0 could be told from no event at all.
    int announced = -1;
    auto sub = manager_->ProfileService.OnCoinChanged.Add([&](int total) { announced = total; });
    EXPECT_EQ(logic.AddPiggyCoinIntoUser(), 80);
    EXPECT_EQ(logic.PiggyCoin(), 0);
    EXPECT_EQ(manager_->ProfileService.Coin(), 80);
    EXPECT_EQ(announced, 80);
    EXPECT_EQ(logic.AddPiggyCoinIntoUser(), 0);  // an empty pig pays nothing more
    EXPECT_EQ(manager_->ProfileService.Coin(), 80);
    // The player's total must also be saved, not just held in memory. Otherwise the pig would be
    // empty and the coins gone at the next start.
    EXPECT_EQ(Quillet::SaveDataHelper::Get(Quillet::ProfileService::CoinKey, 0), 80);
}

TEST_F(PiggyLogic, WithoutAProfileServiceThePigKeepsItsCoins) {
    PiggyBankLogic logic;
    logic.Init(Tiers());
    logic.SetPiggyCoin(70);
    // Destroyed at once and not at the end of the frame, so the service is already missing on the
    // next line.
    engine::Object::DestroyImmediate(manager_->gameObject());
    EXPECT_EQ(logic.AddPiggyCoinIntoUser(), 0);
    // The coins may leave the pig only if someone receives them, so a failed payout costs the
    // player nothing.
    EXPECT_EQ(logic.PiggyCoin(), 70);
    EXPECT_FALSE(errors_.empty());
}

TEST_F(PiggyLogic, ThePigIsShownFromItsUnlockLevelWhenTheReminderIsOn) {
    struct Row {
        int level, coins;
        bool remind, shown;
    };
    // The unlock level is 3 and tier 1 is buyable from 50 coins. A pig below that is shown only at
    // level 4, one past the unlock, and with the reminder off it stays hidden whatever it holds.
    const Row rows[] = {
        {2, 100, true, false},  // below the unlock level even when full
        {3, 60, true, true},    // buyable
        {3, 100, true, true},   // full
        {3, 60, false, false},  // no reminder
        {3, 10, true, false},   // below the threshold: only one level after the unlock
        {4, 10, true, true},
        {5, 10, true, false},
    };
    for (const Row& r : rows) {
        engine::Prefs::DeleteAll();
        PiggyBankLogic logic;
        logic.Init(Tiers(3));
        logic.SetPiggyCoin(r.coins);
        // Written after Init and still seen by the decision, so the reminder is read when it is
        // asked for.
        if (r.remind) Quillet::SaveDataHelper::Set(PiggyBankLogic::PiggyBankRemindStateKey, 1);
        manager_->ProfileService.CurrentLevel = r.level;
        EXPECT_EQ(logic.ShouldShowPiggyBank(), r.shown) << "level " << r.level << ", " << r.coins << " coins";
    }
}

TEST_F(PiggyLogic, OlderValuesSeedTheProfileOnlyBeforeOneIsStored) {
    {
        PiggyBankLogic logic;
        // Has to come before Init, which stores a default profile if there is none. The seeded 500
        // coins are kept although tier 2 holds only 250.
        logic.CheckMirgrateProfileIfAny(500, 2);
        logic.Init(Tiers());
        EXPECT_EQ(logic.PiggyCoin(), 500);
        EXPECT_EQ(logic.PiggyLevel(), 2);
        EXPECT_NE(StoredProfile().find(R"("HasMigrated":true)"), std::string::npos);
        // A profile exists by now, so this call must change nothing. The fresh object below proves
        // it from the stored data.
        logic.CheckMirgrateProfileIfAny(1, 1);
    }
    PiggyBankLogic again;
    again.Init(Tiers());
    EXPECT_EQ(again.PiggyCoin(), 500);
}

TEST_F(PiggyLogic, ABrokenStoredProfileIsLoggedAndKeptUntilThePigChanges) {
    // The logic goes on with an empty pig but leaves the unreadable text where it is. Init alone
    // must not overwrite it with defaults.
    engine::Prefs::SetString(PiggyBankLogic::ProfileKey, "not a cipher text");
    PiggyBankLogic logic;
    logic.Init(Tiers());
    EXPECT_EQ(logic.PiggyCoin(), 0);
    EXPECT_FALSE(errors_.empty());
    EXPECT_EQ(engine::Prefs::GetString(PiggyBankLogic::ProfileKey), "not a cipher text");
}

TEST_F(PiggyLogic, TheConfigurationReadsEveryFieldItHas) {
    const PiggyBankConfig config = PiggyBankConfig::FromJson(R"({
        "unlock_level": 4,
        "levels": [{"level": 1, "product_id": "p1", "name": "Piggy", "max_coin": 1000, "purchasable_percent": 60}],
        "modes": [{"mode_id": "easy", "coin_reward_per_stars": [10, 20, 30]},
                  {"mode_id": "hard", "coin_reward_per_stars": [40, 50, 60]}],
        "stage_descriptions": ["a {0}", "b", "c"]})");
    EXPECT_EQ(config.UnlockLevel, 4);
    ASSERT_EQ(config.Levels.size(), 1u);
    EXPECT_EQ(config.Levels[0].ProductId, "p1");
    EXPECT_EQ(config.Levels[0].Name, "Piggy");
    EXPECT_EQ(config.Levels[0].MaxCoin, 1000);
    EXPECT_EQ(config.Levels[0].PurchasablePercent, 60);
    EXPECT_EQ(config.StageDescriptions, (std::vector<std::string>{"a {0}", "b", "c"}));
    // Pick 2 gives the second mode, while 0, 1 and 3 fall back to the first. Only a configuration
    // without modes gives null.
    const auto* hard = PiggyBankLogic::GetModeRewardDataByPickLevel(2, config);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->CoinRewardPerStars, (std::vector<int>{40, 50, 60}));
    for (int pick : {0, 1, 3}) EXPECT_EQ(PiggyBankLogic::GetModeRewardDataByPickLevel(pick, config)->ModeId, "easy");
    EXPECT_EQ(PiggyBankLogic::GetModeRewardDataByPickLevel(2, PiggyBankConfig{}), nullptr);

    // A list at the top or a number in place of the tiers gives an empty configuration and a
    // logged error, so loading goes on.
    EXPECT_TRUE(PiggyBankConfig::FromJson("[1,2]").Levels.empty());
    EXPECT_TRUE(PiggyBankConfig::FromJson(R"({"levels": 5})").Levels.empty());
    EXPECT_FALSE(errors_.empty());
    // The shipped configuration reads.
    const PiggyBankConfig shipped = PiggyBankConfig::Load("piggy_bank_config");
    // Only loose bounds are checked, so the shipped tiers can be tuned freely as long as two
    // remain. The stage texts must be exactly three.
    EXPECT_GE(shipped.Levels.size(), 2u);
    EXPECT_EQ(shipped.StageDescriptions.size(), 3u);
    EXPECT_NE(PiggyBankLogic::GetModeRewardDataByPickLevel(1, shipped), nullptr);
}

TEST_F(PiggyLogic, AConfigurationWithoutTiersShowsNothingAndAddsNothing) {
    PiggyBankLogic logic;
    logic.Init(PiggyBankConfig{});
    manager_->ProfileService.CurrentLevel = 10;
    // 60 coins would be due for three stars, but without a tier there is no capacity to put them
    // in.
    logic.SetupPiggyBankReward(0, Stars(3), {10, 20, 30});
    EXPECT_EQ(logic.PiggyCoin(), 0);
    EXPECT_FALSE(logic.ShouldShowPiggyBank());
    // With no tier the answer is false, even though 0 coins would reach a capacity of 0.
    EXPECT_FALSE(logic.IsPiggyBankFull());
    EXPECT_EQ(logic.CurrentLevelData(), nullptr);
}

TEST_F(PiggyLogic, CoinRewardsAreFoundByTheirType) {
    using Quillet::RewardData;
    RewardData coin, booster;
    coin.Type = RewardData::RewardType::Currency;
    booster.Type = RewardData::RewardType::Booster;
    // The coin reward stands second, so the search has to go past the first element. An empty list
    // holds none.
    EXPECT_TRUE(PiggyBankLogic::IsContainCoinReward({booster, coin}));
    EXPECT_FALSE(PiggyBankLogic::IsContainCoinReward({booster}));
    EXPECT_FALSE(PiggyBankLogic::IsContainCoinReward({}));
}

}  // namespace
