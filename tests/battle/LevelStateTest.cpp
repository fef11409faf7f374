// The level state machine: its transitions with the events in order, round and level
// wins with the progress advance, base hits, failure, revive, level begin and pause.
#include "BattleTestSupport.h"
#include "services/ADMudule.h"
#include "services/TrackingManager.h"

namespace battle_test {
namespace {

// Drives the battle system through rounds, wins, failures, revives and pauses, and compares the
// events it raises with the expected lines of text. EventLog writes down what it hears from the
// moment it is built, so tests create it after their preparation and read it with Take. The
// fixtures build on each other: LevelState begins a level and opens the shop, BeginRound enters
// play with nothing left to spawn, and PauseReport adds the tracking component. Expected money and
// hit points follow from the small level tables of the battle tests.
const char* S(GameLevelState s) { return GameLevelStateName(s); }

// Every event of the battle system, written down in the order heard.
class EventLog {
public:
    // The handlers capture this, so the log has to stay where it was built. The order of the lines
    // is the order in which the system raises its events, which many tests depend on.
    explicit EventLog(InGameSystem& g) {
        subs_.push_back(g.onStateChange.Add([this](GameLevelState a, GameLevelState b) {
            Put(std::string("state ") + S(a) + ">" + S(b));
        }));
        subs_.push_back(g.onRoundBegin.Add([this] { Put("roundBegin"); }));
        subs_.push_back(g.onRoundWin.Add([this] { Put("roundWin"); }));
        subs_.push_back(g.onEnemyDie.Add([this] { Put("enemyDie"); }));
        subs_.push_back(g.onActorDie.Add([this](ActorBaseItem*) { Put("actorDie"); }));
        subs_.push_back(g.onGameFail.Add([this] { Put("gameFail"); }));
        subs_.push_back(g.onRevive.Add([this] { Put("revive"); }));
        subs_.push_back(g.onPlayerBaseHPChange.Add([this] { Put("baseHP"); }));
        subs_.push_back(g.onGenerateEnemy.Add([this](int id) { Put("enemy " + std::to_string(id)); }));
        subs_.push_back(g.onInGameMoneyChange.Add([this] { Put("money"); }));
        subs_.push_back(g.onShowAddInGameMoneyAnim.Add(
            [this](engine::Handle<const engine::Transform>, int amount, const std::function<void()>& done) {
                // Calling done at once lands the money in the same call, which is why a "flight"
                // line is followed directly by "money".
                Put("flight " + std::to_string(amount));
                done();
            }));
        subs_.push_back(g.onSelectedGearChange.Add([this] { Put("selected"); }));
    }
    // Moving the lines out leaves the log empty, so a second Take returns only what happened since
    // the first.
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    void Put(std::string line) { lines_.push_back(std::move(line)); }
    std::vector<engine::Subscription> subs_;
    std::vector<std::string> lines_;
};

using Lines = std::vector<std::string>;

class LevelState : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // HandleLevelBegin leaves the state as it is, so the shop has to be entered separately.
        Game().HandleLevelBegin();
        Game().ChangeState(GameLevelState::ShowStore);
    }
    // Both counts are zeroed after the round has begun, so that killing the enemies on the field
    // is enough to win. A test that wants more to come sets a count after this call.
    void BeginRound() {
        Game().ChangeState(GameLevelState::ShowStore);
        Game().HandleLevelRoundBegin();
        // Every enemy of the round already spawned.
        Level().normalEnemyRemainBornCount = 0;
        Level().eliteEnemyRemainBornCount = 0;
    }
};

TEST_F(LevelState, RoundBeginEntersPlayingThenAnnounces) {
    EventLog log(Game());
    Game().HandleLevelRoundBegin();
    // The state changes before the round is announced, so a listener to the round's begin already
    // finds Playing.
    EXPECT_EQ(log.Take(), (Lines{"state ShowStore>Playing", "roundBegin"}));
    EXPECT_EQ(Game().GameState, GameLevelState::Playing);
}

TEST_F(LevelState, StateChangeIsAnnouncedEvenWhenUnchanged) {
    EventLog log(Game());
    Game().ChangeState(GameLevelState::ShowStore);
    EXPECT_EQ(log.Take(), (Lines{"state ShowStore>ShowStore"}));
}

TEST_F(LevelState, TheLastDeathWinsTheRound) {
    BeginRound();
    ActorBaseItem* a = AddUnit(ActorType::Enemy, 102, 3.0f);
    ActorBaseItem* b = AddUnit(ActorType::Enemy, 102, 4.0f);
    EventLog log(Game());
    Kill(a);
    // An enemy of row 102 pays 2. Taking the lines here also clears them, so the next check sees
    // the second death alone.
    EXPECT_EQ(log.Take(), (Lines{"flight 2", "money", "enemyDie", "actorDie"}));
    Kill(b);
    // The win is settled inside the handling of the last death: listeners to actorDie hear of that
    // enemy when the state is already RoundFinish.
    EXPECT_EQ(log.Take(), (Lines{"flight 2", "money", "enemyDie", "flight 8", "money", "state Playing>RoundFinish",
                                 "roundWin", "actorDie"}));
    EXPECT_EQ(Level().dieEnemyCount, 2);
    // The level starts with 22; two kills at 2 and the round's reward of 8 bring it to 34.
    EXPECT_EQ(Level().ingameMoney, 22 + 2 + 2 + 8);
}

TEST_F(LevelState, EnemiesStillToSpawnKeepTheRoundGoing) {
    BeginRound();
    // The field is empty after the kill, but one enemy is yet to be born and that alone prevents
    // the win.
    Level().normalEnemyRemainBornCount = 1;
    Kill(AddUnit(ActorType::Enemy, 102, 3.0f));
    EXPECT_EQ(Game().GameState, GameLevelState::Playing);
}

TEST_F(LevelState, RoundWinMoneyTakesTheIncomeBuff) {
    Talents().IncomeBuff.SetValue(3);
    BeginRound();
    LandMoneyFlightsAtOnce();
    Kill(AddUnit(ActorType::Enemy, 102, 3.0f));
    // The buff of 3 is added to the round's reward and not to the kill: 22 + 2 + 8 + 3 = 35.
    EXPECT_EQ(Level().ingameMoney, 22 + 2 + 8 + 3);
}

TEST_F(LevelState, KillingTheEnemyBaseWinsWhileOthersLive) {
    Level().round = 2;
    BeginRound();
    // Row 401 is the enemy base. Its death ends the round even though the other enemy still lives.
    ActorBaseItem* base = AddUnit(ActorType::Enemy, 401, 4.0f);
    AddUnit(ActorType::Enemy, 102, 2.0f);
    LandMoneyFlightsAtOnce();
    Kill(base);
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
    // The base pays 10 and round 2 rewards 9, against 8 in round 1, so the total is 41.
    EXPECT_EQ(Level().ingameMoney, 22 + 10 + 9);  // base pays the boss reward
}

TEST_F(LevelState, DeathsOutsidePlayingWinNothingAndASecondReportPaysNothing) {
    ActorBaseItem* enemy = AddUnit(ActorType::Enemy, 102, 3.0f);
    Game().ChangeState(GameLevelState::RoundFinish);
    EventLog log(Game());
    // The first report still pays and counts the kill but cannot win, as the state is not Playing.
    // The second raises actorDie alone, so neither the money nor dieEnemyCount grows twice.
    Game().HandleDie(enemy);
    Game().HandleDie(enemy);
    EXPECT_EQ(log.Take(), (Lines{"flight 2", "money", "enemyDie", "actorDie", "actorDie"}));
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
    EXPECT_EQ(Level().dieEnemyCount, 1);
}

TEST_F(LevelState, SoldierDeathLeavesItsList) {
    ActorBaseItem* soldier = AddUnit(ActorType::Solider, 1000, 0.0f);
    EventLog log(Game());
    Game().HandleDie(soldier);
    EXPECT_TRUE(Level().soliderItems.empty());
    // A soldier's death brings no money and no enemyDie.
    EXPECT_EQ(log.Take(), (Lines{"actorDie"}));
}

TEST_F(LevelState, NextRoundOpensTheShop) {
    BeginRound();
    Game().HandleRoundWin();
    EventLog log(Game());
    Game().CheckAfterRoundWin();
    EXPECT_EQ(log.Take(), (Lines{"state RoundFinish>ShowStore"}));
    EXPECT_EQ(Level().round, 2);
    // The key reads chapter, level, round, so entering round 2 counts as an attempt of its own.
    EXPECT_EQ(Game().GetAttempts("1_1_2"), 1);
}

TEST_F(LevelState, ABossRoundAheadBringsTheBossThenTheShopAfterItsNotice) {
    Level().round = 2;
    BeginRound();
    Game().HandleRoundWin();
    EventLog log(Game());
    Game().CheckAfterRoundWin();
    // With the boss round next, the boss is called for at once while the state stays RoundFinish.
    // The shop waits for the notice to close.
    EXPECT_EQ(log.Take(), (Lines{"enemy 301"}));
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
    Run(1.5);  // the notice comes after 1 s of game time; without a scene it closes at once
    EXPECT_EQ(log.Take(), (Lines{"state RoundFinish>ShowStore"}));
    EXPECT_EQ(Level().round, 3);
}

TEST_F(LevelState, ARepeatedCallAfterTheWinAdvancesNothing) {
    BeginRound();
    Game().TestPassLevel();
    Game().CheckAfterRoundWin();
    ASSERT_EQ(Game().UnlockLevel.Value(), 2);
    Game().CheckAfterRoundWin();
    EXPECT_EQ(Game().UnlockLevel.Value(), 2);
    EXPECT_EQ(Game().GameState, GameLevelState::Win);
    Game().HandleAttackPlayerBase();
    // With the call above this makes 11 hits, more than the base's 10 points, so a level that
    // could still be lost would be lost here.
    for (int i = 0; i < 10; ++i) Game().HandleAttackPlayerBase();
    EXPECT_EQ(Game().GameState, GameLevelState::Win);  // a won level is not lost afterwards
}

// Winning the last level stores a level number beyond the chapter's end, which marks all levels as
// finished. Wins after that go on counting up, from 2 to 3, and are recorded as "Max".
struct ProgressCase {
    int chapter, level;          // the level won
    int nextChapter, nextLevel;  // the stored progress after it
    const char* wonId;
};

class LevelWin : public LevelState, public ::testing::WithParamInterface<ProgressCase> {};

// Chapter 1 has levels 1 and 2, chapter 2 (the last) level 1.
TEST_P(LevelWin, AdvancesTheStoredProgress) {
    const ProgressCase& c = GetParam();
    // The progress is stored before HandleLevelBegin, because it decides which level is played.
    Game().UnlockChapter.SetValue(c.chapter);
    Game().UnlockLevel.SetValue(c.level);
    Game().HandleLevelBegin();
    Game().ChangeState(GameLevelState::ShowStore);
    BeginRound();
    Game().TestPassLevel();
    EventLog log(Game());
    Game().CheckAfterRoundWin();
    EXPECT_EQ(log.Take(), (Lines{"state RoundFinish>Win"}));
    EXPECT_EQ(Game().GameState, GameLevelState::Win);
    // The id names the level that was won with its last round, not the one unlocked by it: level 1
    // has three rounds and gives "1_1_3".
    EXPECT_EQ(Game().LatestWinChapterLevel.Value(), c.wonId);
    EXPECT_EQ(Game().UnlockChapter.Value(), c.nextChapter);
    EXPECT_EQ(Game().UnlockLevel.Value(), c.nextLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelWin,
                         ::testing::Values(ProgressCase{1, 1, 1, 2, "1_1_3"}, ProgressCase{1, 2, 2, 1, "1_2_1"},
                                           ProgressCase{2, 1, 2, 2, "2_1_1"}, ProgressCase{2, 2, 2, 3, "Max"}));

TEST_F(LevelState, EveryLevelWonPlaysTheLastLevelAsMax) {
    Game().UnlockChapter.SetValue(2);
    Game().UnlockLevel.SetValue(2);
    EXPECT_TRUE(Game().IsFinishAllLevel());
    // The stored level 2 is held to the chapter's only level for play, and the surplus of 1 is
    // what GetBeyondMaxLevelCount reports.
    EXPECT_EQ(Game().GetNowUnlockLevelValue(), 1);
    EXPECT_EQ(Game().GetChapterLevelStr(), "Max");
    ASSERT_NE(Game().GetNowLevelData(), nullptr);
    EXPECT_EQ(Game().GetNowLevelData()->id, 5);
    EXPECT_EQ(Game().GetBeyondMaxLevelCount(), 1);
}

TEST_F(LevelState, BaseHitsFailTheLevelOnce) {
    Talents().HealthBuff.SetValue(2);
    // The level is begun again so that the base takes up the health buff: 10 + 2 = 12.
    Game().HandleLevelBegin();
    BeginRound();
    EXPECT_FLOAT_EQ(Level().playerBaseHP, 12.0f);
    // Eleven hits of 1 leave a single point, so the next hit is the one that fails the level.
    for (int i = 0; i < 11; ++i) Game().HandleAttackPlayerBase();
    EventLog log(Game());
    Game().HandleAttackPlayerBase();
    EXPECT_EQ(log.Take(), (Lines{"baseHP", "state Playing>Fail", "gameFail"}));
    Game().HandleAttackPlayerBase();  // a second enemy out in the same frame
    EXPECT_EQ(log.Take(), (Lines{"baseHP"}));
    EXPECT_EQ(Game().GameState, GameLevelState::Fail);
}

TEST_F(LevelState, BossRoundHitsTakeConstant11Truncated) {
    Level().round = 3;
    Game().HandleAttackPlayerBase();
    EXPECT_FLOAT_EQ(Level().playerBaseHP, 10.0f - 3.0f);  // 3.7 counts as 3
}

TEST_F(LevelState, RemainingEnemyMoneyCountsLivingAndUnbornEnemies) {
    BeginRound();
    Level().normalEnemyRemainBornCount = 2;
    AddUnit(ActorType::Enemy, 102, 3.0f);
    AddUnit(ActorType::Enemy, 401, 4.0f);
    // The living enemies are worth 2 and 10, and the two unborn ones count 2 each, which gives 16.
    // The call also stores the sum in the level data, from which a revive pays it out.
    EXPECT_EQ(Game().GetRemainEnemyIngameMoneyCount(), 2 + 10 + 2 * 2);
    EXPECT_EQ(Level().remainEnemyIngameMoneyCount, 16);
}

TEST_F(LevelState, ReviveIsOfferedFromTheSixthLevelOnceALevel) {
    Game().UnlockLevel.SetValue(5);
    EXPECT_FALSE(Game().CanShowRevive());
    // The sixth level is enough for the offer, the fifth is not. After that hasRevive decides
    // alone.
    Game().UnlockLevel.SetValue(6);
    EXPECT_TRUE(Game().CanShowRevive());
    Level().hasRevive = true;
    EXPECT_FALSE(Game().CanShowRevive());
}

struct ReviveCase {
    int level, round;  // where the level fails
    int roundAfter;
};

class Revive : public LevelState, public ::testing::WithParamInterface<ReviveCase> {};

// Level 1: round 1 normal, round 2 with an enemy base, round 3 boss; level 2 has one normal round.
TEST_P(Revive, PassesOnlyANormalRoundWithoutBaseThatIsNotTheLast) {
    // The level is failed with two enemies unborn, so the sum stored before the revive is 4.
    // GetRemainEnemyIngameMoneyCount has to run before HandleRevive, which pays that stored sum.
    const ReviveCase& c = GetParam();
    Game().UnlockLevel.SetValue(c.level);
    Game().HandleLevelBegin();
    Level().round = c.round;
    BeginRound();
    Level().normalEnemyRemainBornCount = 2;
    Game().HandleGameFail();
    Game().GetRemainEnemyIngameMoneyCount();
    Level().hasRevive = true;
    const int roundWin = Game().GetNowLevelData()->roundWinReward.value;
    EventLog log(Game());
    Game().HandleRevive();
    // The payment is the same whether or not the round is passed: the remaining enemies' money
    // plus the level's round reward, in one flight.
    const int money = 2 * 2 + roundWin;
    EXPECT_EQ(log.Take(), (Lines{"flight " + std::to_string(money), "money", "state Fail>ShowStore", "baseHP",
                                 "revive"}));
    EXPECT_EQ(Level().round, c.roundAfter);
    EXPECT_FLOAT_EQ(Level().playerBaseHP, 10.0f);
}

// The cases are a normal round that is passed, then a round with a base, the boss round and an
// only round, which are all played again.
INSTANTIATE_TEST_SUITE_P(Cases, Revive,
                         ::testing::Values(ReviveCase{1, 1, 2}, ReviveCase{1, 2, 2}, ReviveCase{1, 3, 3},
                                           ReviveCase{2, 1, 1}));

TEST_F(LevelState, LevelBeginCountsAttemptsAndFreesTheDragLock) {
    Game().gearDragEventPointerId = 3;
    Game().ChangeState(GameLevelState::Win);
    Game().HandleLevelBegin();
    EXPECT_EQ(engine::Prefs::GetInt("1_1_1", 0), 2);  // once in SetUp, once here
    EXPECT_EQ(Game().GetAttempts("1_1_1"), 2);
    // The value -1 means that no pointer holds the drag, so a drag left over from the last level
    // cannot block the new one.
    EXPECT_EQ(Game().gearDragEventPointerId, -1);
    EXPECT_EQ(Game().GameState, GameLevelState::Win);  // the scene enters ShowStore itself
    EXPECT_EQ(Game().GameMode, "Normal");
}

TEST_F(LevelState, DragLockIsFreedOnlyByItsOwnPointer) {
    Game().gearDragEventPointerId = 2;
    // A second finger that lifts must not end the drag of the first, so a release with another id
    // is ignored.
    Game().ReleaseGearDrag(5);
    EXPECT_EQ(Game().gearDragEventPointerId, 2);
    Game().ReleaseGearDrag(2);
    EXPECT_EQ(Game().gearDragEventPointerId, -1);
}

TEST_F(LevelState, FirstLaunchReadsProgressOneWithoutStoringIt) {
    EXPECT_EQ(Game().UnlockChapter.Value(), 1);
    EXPECT_EQ(Game().UnlockLevel.Value(), 1);
    // The 1 is a default given on reading. Until something sets a value, the key does not exist.
    EXPECT_FALSE(engine::Prefs::HasKey(Game().UnlockChapter.StoredKey()));
    EXPECT_EQ(Game().GetChapterLevelStr(), "1_1_1");
}

TEST_F(LevelState, QueriesOfTheLevelBeingPlayed) {
    EXPECT_EQ(Game().GetNowLevelRoundMax(), 3);
    EXPECT_EQ(Game().GetNowLevelRoundImportantNodeCount(), 2);
    EXPECT_FALSE(Game().ReachLevelRoundMax());
    Level().round = 3;
    EXPECT_TRUE(Game().ReachLevelRoundMax());
    EXPECT_TRUE(Game().IsBossRound());
    ASSERT_NE(Game().GetNowLevelLayoutData(), nullptr);
    EXPECT_EQ(Game().GetNowLevelLayoutData()->layoutInfos.size(), 2u);
    Game().UnlockChapter.SetValue(2);
    // The two levels of chapter 1 are added to the level stored for chapter 2.
    EXPECT_EQ(Game().GetUnlockLevelMax(), 1 + 2);
}

// ---- pause reports ----

class PauseReport : public LevelState {
protected:
    void SetUp() override {
        LevelState::SetUp();
        // The tracker is added before the round begins, so the round's start falls within its
        // lifetime.
        engine::GameObject::Create("_tracking")->AddComponent<TrackingManager>();
        BeginRound();
    }
    int Abandons() const { return CountContaining("levelAbandoned: 1"); }
};

TEST_F(PauseReport, APauseCountsAsAnAbandon) {
    Game().HandleAppPause(true);
    EXPECT_EQ(Abandons(), 1);
    EXPECT_GE(CountContaining("levelId: 1_1_1"), 1);
}

TEST_F(PauseReport, NotWhileARewardedAdIsShowing) {
    ADMudule::IsRewardAdShowing = true;
    Game().HandleAppPause(true);
    Game().HandleAppPause(false);
    // The flag is static and outlives the test, so it is put back before the checks. The pause
    // that follows then shows that reports are made again.
    ADMudule::IsRewardAdShowing = false;
    EXPECT_EQ(Abandons(), 0);
    Game().HandleAppPause(true);
    EXPECT_EQ(Abandons(), 1);
}

class EndedGame final : public InGameHooks {
public:
    // Stands in for a game whose end screen has been settled, which is the one answer the pause
    // report needs from the hooks.
    bool IsEndGame() const override { return true; }
};

TEST_F(PauseReport, NotAfterTheFinalFailureWasSettled) {
    Game().HandleGameFail();
    Game().SetHooks(std::make_unique<EndedGame>());
    Game().HandleAppPause(true);
    EXPECT_EQ(Abandons(), 0);
    // With the hooks removed the state is still Fail, so only the answer of IsEndGame separates
    // the two pauses.
    Game().SetHooks(nullptr);
    Game().HandleAppPause(true);  // the revive is still on offer: an abandon
    EXPECT_EQ(Abandons(), 1);
}

TEST_F(PauseReport, TimeSpentRestartsAfterAResume) {
    Run(3.0);
    Game().HandleAppPause(false);
    Run(2.5);
    Game().HandleAppPause(true);
    // The resume restarts the clock, so 2.5 s are reported as 2 and the earlier 3 s are left out.
    // The blank at the end of the text keeps numbers such as 25 from matching.
    EXPECT_EQ(CountContaining("timeSpent: 2 "), 1);
}

}  // namespace
}  // namespace battle_test
