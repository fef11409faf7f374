// Whole levels of the shipped content played through InGameSystem calls alone: the
// test stands in for the battle scene (board, lane, money flights) and the player.
#include "BattleTestSupport.h"

namespace battle_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class WholeLevel : public BattleTest {
protected:
    bool UseShippedContent() const override { return true; }

    // What the scene controller does when the battle scene starts.
    void StartLevel() {
        Game().HandleLevelBegin();
        BuildSlots();
        const LevelLayoutData* layout = Game().GetNowLevelLayoutData();
        ASSERT_NE(layout, nullptr);
        for (const LevelLayoutInfo& info : layout->layoutInfos)
            PlaceGear(info.pos / GameConst::mapCols, info.pos % GameConst::mapCols, info.gearID, true);
        Game().InvalidateConnectionCache();
        Game().RefreshConnectPowerGearInfo();
        Game().ChangeState(GameLevelState::ShowStore);
        LandMoneyFlightsAtOnce();
        enemySub_ = Game().onGenerateEnemy.Add([this](int id) {
            ActorBaseItem* enemy = AddUnit(ActorType::Enemy, id, 6.0f);
            ++spawned_;
            (void)enemy;
        });
    }

    // Buys the shop's first offer and drops it on the slot (as the shop and the gear do).
    void BuyFirstOfferAt(int row, int col) {
        const std::vector<int> offers = Game().GetStoreGearIDList();
        ASSERT_EQ(offers.size(), 3u);
        const GearData* data = GearConfig::Instance().GetConfigByID(offers[0]);
        ASSERT_NE(data, nullptr);
        engine::GameObject* go = engine::GameObject::Create("ShopGear");
        auto* gear = go->AddComponent<GearItem>();
        gear->Init(GearModel(data->id, {0, 0}, GearPlaceDirType::Tip, {0.0f, -2.0f, 0.0f}, GearState::InStore, false));
        Game().ChangeSelectedGear(gear);
        GearPlaceItem* slot = nullptr;
        ASSERT_TRUE(Game().FindNearestPlaceItem(SlotPosition(row, col), slot));
        ASSERT_EQ(Game().FindGearItem(slot->Model().rowCol), nullptr);
        gear->Model()->RefreshPos(slot->Model().rowCol, slot->Model().gearPlaceDirType, slot->Position());
        gear->Model()->state = GearState::InLevel;
        Level().gearItems.emplace_back(gear);
        Game().HandleGearMove(gear);
        Game().ChangeInGameMoney(-data->buyPrice);
        Game().ChangeSelectedGear(nullptr);
        spent_ += data->buyPrice;
    }

    // Plays the round: each enemy either falls to the soldiers or walks into the base.
    void PlayRound(bool enemiesReachTheBase) {
        ASSERT_EQ(Game().GameState, GameLevelState::ShowStore);
        Game().HandleLevelRoundBegin();
        for (int frame = 0; frame < 60 * 120 && Game().GameState == GameLevelState::Playing; ++frame) {
            Game().HandleFrame(kFrame);
            for (const auto& handle : std::vector(Level().enemyItems)) {
                ActorBaseItem* enemy = handle.get();
                if (!enemy) continue;
                if (enemiesReachTheBase) Game().HandleAttackPlayerBase();
                Kill(enemy);
            }
        }
    }

    engine::Subscription enemySub_;
    int spawned_ = 0;
    int spent_ = 0;
};

TEST_F(WholeLevel, TheFirstLevelIsWonWithItsMoneyAndTheNextLevelUnlocked) {
    StartLevel();
    ASSERT_TRUE(Game().OwnValidAttackerGear());
    BuyFirstOfferAt(1, 1);
    EXPECT_GT(Game().FindGearItem({1, 1})->Model()->rate, 0.0f);
    const int rounds = Game().GetNowLevelRoundMax();
    int roundWinMoney = 0;
    for (int r = 1; r <= rounds; ++r) {
        roundWinMoney += Game().GetNowLevelData()->roundWinReward.value;
        PlayRound(/*enemiesReachTheBase=*/false);
        ASSERT_EQ(Game().GameState, GameLevelState::RoundFinish) << "round " << r;
        Game().CheckAfterRoundWin();
    }
    EXPECT_EQ(Game().GameState, GameLevelState::Win);
    EXPECT_EQ(spawned_, 2 + 3 + 4 + 5);
    EXPECT_EQ(Level().ingameMoney, 22 - spent_ + spawned_ * 2 + roundWinMoney);
    EXPECT_EQ(Level().ingameMoney, 22 - 8 + 28 + 52);
    EXPECT_EQ(Game().LatestWinChapterLevel.Value(), "1_1_4");
    EXPECT_EQ(Game().UnlockChapter.Value(), 1);
    EXPECT_EQ(Game().UnlockLevel.Value(), 2);
    EXPECT_FLOAT_EQ(Level().playerBaseHP, 10.0f);
}

TEST_F(WholeLevel, ABossLevelIsWonThroughTheBossNotice) {
    Game().UnlockLevel.SetValue(4);  // rounds of 5, 6 and 9 enemies, then the boss
    StartLevel();
    int wheels = 0;
    auto wheelSub = Game().onGenerateBossWheelWeapon.Add([&](float) { ++wheels; });
    int roundWinMoney = 0;
    const int rounds = Game().GetNowLevelRoundMax();
    ASSERT_EQ(rounds, 4);
    for (int r = 1; r <= rounds; ++r) {
        roundWinMoney += Game().GetNowLevelData()->roundWinReward.value;
        PlayRound(/*enemiesReachTheBase=*/false);
        ASSERT_EQ(Game().GameState, GameLevelState::RoundFinish) << "round " << r;
        Game().CheckAfterRoundWin();
        if (r == rounds - 1) {
            // The boss stands on the lane before its notice; the shop opens after it.
            EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
            ASSERT_EQ(Level().enemyItems.size(), 1u);
            Run(1.5);
            EXPECT_EQ(Game().GameState, GameLevelState::ShowStore);
        }
    }
    EXPECT_EQ(Game().GameState, GameLevelState::Win);
    EXPECT_EQ(spawned_, 5 + 6 + 9 + 1);
    EXPECT_GE(wheels, 1);
    EXPECT_EQ(Level().ingameMoney, 22 + (5 + 6 + 9) * 2 + 15 + roundWinMoney);
    EXPECT_EQ(Game().UnlockLevel.Value(), 5);
}

TEST_F(WholeLevel, EnemiesReachingTheBaseFailALaterLevel) {
    Game().UnlockLevel.SetValue(5);
    StartLevel();
    PlayRound(/*enemiesReachTheBase=*/true);  // six enemies walk in: still a won round
    ASSERT_EQ(Game().GameState, GameLevelState::RoundFinish);
    EXPECT_FLOAT_EQ(Level().playerBaseHP, 4.0f);
    EXPECT_EQ(Level().ingameMoney, 22 + 6 * 2 + 10);  // walked-in enemies pay their reward too
    Game().CheckAfterRoundWin();
    int fails = 0;
    auto sub = Game().onGameFail.Add([&] { ++fails; });
    PlayRound(/*enemiesReachTheBase=*/true);
    EXPECT_EQ(Game().GameState, GameLevelState::Fail);
    EXPECT_EQ(fails, 1);
    EXPECT_LE(Level().playerBaseHP, 0.0f);
    EXPECT_EQ(Level().ingameMoney, 22 + 12 + 10 + 4 * 2);
    EXPECT_EQ(Game().GetRemainEnemyIngameMoneyCount(), (8 - 4) * 2);
    EXPECT_FALSE(Game().CanShowRevive());  // the fifth level over all chapters
    EXPECT_EQ(Game().UnlockChapter.Value(), 1);
    EXPECT_EQ(Game().UnlockLevel.Value(), 5);
    EXPECT_EQ(Game().LatestWinChapterLevel.Value(), "");
}

}  // namespace
}  // namespace battle_test
