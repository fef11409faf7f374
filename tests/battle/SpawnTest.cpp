// The round clock's spawn rules: enemy spacing from the round row and constants,
// elites, boss wheels, enemy scaling, and the spawns of the player's gears.
#include "BattleTestSupport.h"
#include "engine/runtime/Random.h"

namespace battle_test {
namespace {

// Feeds the round rules with frames of a sixtieth of a second and checks when they ask for
// enemies, boss wheels and gear spawns. The fixture listens to the spawn events and notes the
// round clock and the id at each one, so a test plays some seconds and then reads the recorded
// times. BeginRound takes the level through its start, the shop state and the round start, and the
// tests that need another order make those calls themselves. Tables have to be written and their
// caches cleared before the round begins.
constexpr float kFrame = 1.0f / 60.0f;

class Spawning : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The time noted is the level's own round clock, so the records can be compared directly
        // with the constants and the row's spacing.
        enemySub_ = Game().onGenerateEnemy.Add([this](int id) {
            spawnTimes_.push_back(Level().nowRoundPassTime);
            spawnIds_.push_back(id);
        });
        wheelSub_ = Game().onGenerateBossWheelWeapon.Add([this](float power) {
            wheelTimes_.push_back(Level().nowRoundPassTime);
            wheelPower_ = power;
        });
    }
    // The round is set after the level has begun and before the round starts, so that the round
    // start picks up the row of the wanted round.
    void BeginRound(int round) {
        Game().HandleLevelBegin();
        Level().round = round;
        Game().ChangeState(GameLevelState::ShowStore);
        Game().HandleLevelRoundBegin();
    }
    // Adds half a frame before cutting to a whole number, so that 0.9 s gives 54 frames even if
    // the division lands just below 54.
    void PlayFor(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Game().HandleFrame(kFrame);
    }

    // Kept as members so that the handlers stay connected for the whole test.
    engine::Subscription enemySub_, wheelSub_;
    std::vector<float> spawnTimes_, wheelTimes_;
    std::vector<int> spawnIds_;
    float wheelPower_ = 0.0f;
};

TEST_F(Spawning, RoundOneStartsAtConstant15AndSpacesByTheRow) {
    BeginRound(1);  // 3 normal enemies over 6 s: one every 2 s, from constant 15 = 3
    EXPECT_FLOAT_EQ(Level().enemyBornTimeOffset, 2.0f);
    // The spawns are due at about 3, 5 and 7 s, so 20 s also shows that the round stops once its
    // count is used up.
    PlayFor(20.0f);
    ASSERT_EQ(spawnTimes_.size(), 3u);
    EXPECT_GE(spawnTimes_[0], 3.0f);
    // A spawn comes on the first frame at or after its due time, so it can be almost one frame
    // late. Half a frame more allows for rounding in the summed clock.
    EXPECT_LT(spawnTimes_[0], 3.0f + 1.5f * kFrame);
    for (size_t i = 1; i < spawnTimes_.size(); ++i) {
        const float gap = spawnTimes_[i] - spawnTimes_[i - 1];
        EXPECT_GE(gap, 2.0f);
        EXPECT_LT(gap, 2.0f + 1.5f * kFrame);
    }
    EXPECT_EQ(spawnIds_, (std::vector<int>{102, 102, 102}));
    EXPECT_EQ(Level().normalEnemyRemainBornCount, 0);
}

TEST_F(Spawning, LaterRoundsStartAtConstant1) {
    BeginRound(2);  // 2 normal enemies over 4 s, constant 1 = 1
    PlayFor(0.9f);
    EXPECT_TRUE(spawnTimes_.empty());
    // Makes 5.9 s in total, enough for the spawns due at about 1 and 3 s.
    PlayFor(5.0f);
    ASSERT_EQ(spawnTimes_.size(), 2u);
    EXPECT_GE(spawnTimes_[0], 1.0f);
    EXPECT_LT(spawnTimes_[0], 1.0f + 1.5f * kFrame);
}

// The five enemies share 5 s, which gives one tick per second. An elite tick may pass without a
// spawn, so the test tells ticks and spawns apart.
TEST_F(Spawning, ElitesWaitForConstant2AndThenComeOnHalfTheTicks) {
    WriteTable("LevelConfig", R"([{"id":1,"chapter":1,"level":1,"round":1,"normalEnemyIDs":[102],
        "eliteEnemyIDs":[201],"normalEnemyCount":1,"eliteEnemyCount":4,"timeSum":5}])");
    LevelConfig::ClearCache();
    // A fixed seed makes the chance draws the same in every run.
    engine::Random::Seed(7);
    BeginRound(1);  // a tick every second from 3 s; elites from constant 2 = 4
    float lastTick = 0.0f;
    bool tickWithoutSpawn = false;
    // Forty seconds give about 37 ticks for five spawns, which leaves ample room for the ticks
    // that bring nothing.
    for (int i = 0; i < 60 * 40; ++i) {
        const size_t before = spawnTimes_.size();
        Game().HandleFrame(kFrame);
        // The last-born time moves on with a tick even when no enemy comes, so a change here with
        // no new entry in the records marks an empty tick.
        if (Level().lastBornEnemyTime != lastTick) {
            lastTick = Level().lastBornEnemyTime;
            if (spawnTimes_.size() == before) tickWithoutSpawn = true;
        }
    }
    ASSERT_EQ(spawnIds_.size(), 5u);
    for (size_t i = 0; i < spawnIds_.size(); ++i)
        if (spawnIds_[i] == 201) {
            EXPECT_GE(spawnTimes_[i], 4.0f);
        }
    EXPECT_EQ(spawnIds_[0], 102);  // the tick at 3 s is before constant 2
    EXPECT_TRUE(tickWithoutSpawn);
    EXPECT_EQ(Level().eliteEnemyRemainBornCount, 0);
}

TEST_F(Spawning, AKindWhoseIdListIsEmptyIsReportedAndSpendsItsCountWithoutSpawning) {
    // Row 1 lacks its normal ids, row 2 its elite ids; the other kind still spawns.
    WriteTable("LevelConfig", R"([
        {"id":1,"chapter":1,"level":1,"round":1,"eliteEnemyIDs":[201],"normalEnemyCount":2,"eliteEnemyCount":1,"timeSum":6},
        {"id":2,"chapter":1,"level":1,"round":2,"normalEnemyIDs":[102],"normalEnemyCount":1,"eliteEnemyCount":3,"timeSum":6}
    ])");
    LevelConfig::ClearCache();
    struct Case {
        int round;
        // Pointers to members let both rows run through the same steps with the roles of the two
        // kinds swapped.
        void (InGameSystem::*broken)();
        void (InGameSystem::*intact)();
        int InGameNowLevelModel::*brokenCount;
        const char* log;
        int spawned;
    };
    const Case cases[] = {
        {1, &InGameSystem::GenerateNormalEnemy, &InGameSystem::GenerateEliteEnemy,
         &InGameNowLevelModel::normalEnemyRemainBornCount, "LevelConfig row 1 has no normal enemy ids", 201},
        {2, &InGameSystem::GenerateEliteEnemy, &InGameSystem::GenerateNormalEnemy,
         &InGameNowLevelModel::eliteEnemyRemainBornCount, "LevelConfig row 2 has no elite enemy ids", 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        spawnIds_.clear();
        BeginRound(c.round);
        (Game().*c.broken)();
        (Game().*c.broken)();  // spent: no second report
        EXPECT_TRUE(spawnIds_.empty());
        // The first call sets the whole count to zero, 2 for row 1 and 3 for row 2, so the second
        // call finds nothing left to do and the log holds one report.
        EXPECT_EQ(Level().*c.brokenCount, 0);
        EXPECT_EQ(CountContaining(c.log), 1);
        (Game().*c.intact)();
        EXPECT_EQ(spawnIds_, std::vector<int>{c.spawned});
    }
}

TEST_F(Spawning, BossWheelsComeAtOnceAndEveryWholeConstant12Seconds) {
    AddUnit(ActorType::Enemy, 301, 5.0f);  // the boss generated when the round was reached
    BeginRound(3);
    // The level begin emptied the lists: the boss round brings its boss back itself.
    ASSERT_EQ(spawnIds_, std::vector<int>{301});
    PlayFor(6.5f);
    // Wheels come at about 0, 2, 4 and 6 s. With the full 2.9 s between them there would be just
    // three, at 0, 2.9 and 5.8 s.
    ASSERT_EQ(wheelTimes_.size(), 4u);  // constant 12 = 2.9 counts as 2 s
    EXPECT_LT(wheelTimes_[0], 1.5f * kFrame);
    for (size_t i = 1; i < wheelTimes_.size(); ++i) {
        EXPECT_GE(wheelTimes_[i] - wheelTimes_[i - 1], 2.0f);
        EXPECT_LT(wheelTimes_[i] - wheelTimes_[i - 1], 2.0f + 1.5f * kFrame);
    }
    EXPECT_FLOAT_EQ(wheelPower_, 20.0f);
}

// Here the boss is added after the level begin, so it is still listed when the round starts. It is
// set moving and no second boss is asked for, unlike in the test above.
TEST_F(Spawning, BossRoundBeginSetsTheBossMoving) {
    Game().HandleLevelBegin();
    Level().round = 3;
    ActorBaseItem* boss = AddUnit(ActorType::Enemy, 301, 5.0f);
    Game().ChangeState(GameLevelState::ShowStore);
    Game().HandleLevelRoundBegin();
    EXPECT_EQ(boss->Model()->actionState, ActorActionStateType::Move);
    EXPECT_TRUE(spawnIds_.empty());
}

// Outside Playing the round clock itself stands still, so 10 s of frames leave it at 0 and no
// spawn can fall due.
TEST_F(Spawning, NothingSpawnsOutsidePlaying) {
    BeginRound(1);
    Game().ChangeState(GameLevelState::RoundFinish);
    PlayFor(10.0f);
    EXPECT_TRUE(spawnTimes_.empty());
    EXPECT_FLOAT_EQ(Level().nowRoundPassTime, 0.0f);
}

TEST_F(Spawning, RoundBeginResetsTheRoundAndGearProgress) {
    Game().HandleLevelBegin();
    GearItem* gear = PlaceGear(0, 0, gear::Solider);
    // Leftovers of an earlier round are put in place first, so that the zeros below can only come
    // from the round start.
    gear->Model()->generateProgress = 0.7f;
    Level().dieEnemyCount = 4;
    Level().nowRoundPassTime = 12.0f;
    Game().ChangeState(GameLevelState::ShowStore);
    Game().HandleLevelRoundBegin();
    EXPECT_FLOAT_EQ(gear->Model()->generateProgress, 0.0f);
    EXPECT_EQ(Level().dieEnemyCount, 0);
    EXPECT_FLOAT_EQ(Level().nowRoundPassTime, 0.0f);
    EXPECT_EQ(Level().normalEnemyRemainBornCount, 3);
    ASSERT_NE(Level().levelData, nullptr);
    EXPECT_EQ(Level().levelData->id, 1);
}

TEST_F(Spawning, EnemiesGrowOnceEveryLevelIsWon) {
    const EnemyData* row = EnemyConfig::Instance().GetConfigByID(101);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(Game().GetEnemyHP(*row), 100.0f);
    Game().UnlockChapter.SetValue(2);
    Game().UnlockLevel.SetValue(4);  // three above chapter 2's last level
    EXPECT_TRUE(Game().IsFinishAllLevel());
    // Three levels past the end raise the base 100 by 60, that is by 20 for each level.
    EXPECT_FLOAT_EQ(Game().GetEnemyHP(*row), 160.0f);
    // A model built from the id must take the scaled HP as well, not the row's plain 100.
    EnemyModel model(101, ActorType::Enemy);
    EXPECT_FLOAT_EQ(model.HP, 160.0f);
}

TEST_F(Spawning, GearSpawnsOnlyWhilePlaying) {
    int soldiers = 0, weapons = 0;
    auto s1 = Game().onGenerateSolider.Add([&](int, engine::Vector3) { ++soldiers; });
    auto s2 = Game().onGenerateGearWeapon.Add([&](int, engine::Vector3, ActorBaseItem*) { ++weapons; });
    // Lets a coin show in the level's money within the call, as no frames are run in this test.
    LandMoneyFlightsAtOnce();
    for (GameLevelState state : {GameLevelState::ShowStore, GameLevelState::RoundFinish, GameLevelState::Win,
                                 GameLevelState::Fail, GameLevelState::Null}) {
        Game().ChangeState(state);
        Game().HandleGenerateSolider(1000, {});
        Game().HandleGenerateGearWeapon(1, {}, nullptr);
        Game().HandleGenerateCoin(nullptr);
    }
    EXPECT_EQ(soldiers + weapons, 0);
    // Still the starting amount: the coins asked for in the five other states added nothing. The
    // one in Playing then makes it 23.
    EXPECT_EQ(Level().ingameMoney, 22);
    Game().ChangeState(GameLevelState::Playing);
    Game().HandleGenerateSolider(1000, {});
    Game().HandleGenerateGearWeapon(1, {}, nullptr);
    Game().HandleGenerateCoin(nullptr);
    EXPECT_EQ(soldiers, 1);
    EXPECT_EQ(weapons, 1);
    EXPECT_EQ(Level().ingameMoney, 23);
}

// The ids 0 and 7 lie just outside the known range and 4 lies inside it, yet none of the three has
// a mission, so the result must be empty and not a neighbour's kind.
TEST(GearWeaponMissions, EachWeaponRecordsItsOwnKind) {
    const std::pair<int, std::optional<MissionFinishType>> cases[] = {
        {1, MissionFinishType::CallAxe},   {2, MissionFinishType::CallStone}, {3, MissionFinishType::CallMace},
        {4, std::nullopt},                 {5, MissionFinishType::CallSpear}, {6, MissionFinishType::CallFish},
        {0, std::nullopt},                 {7, std::nullopt},
    };
    for (const auto& [id, goal] : cases) EXPECT_EQ(InGameSystem::GetGearWeaponMissionType(id), goal) << id;
}

}  // namespace
}  // namespace battle_test
