// Missions: draws and their stored slots, the start-up rollover, progress per kind,
// claims, texts, countdowns and the strip order.
#include <set>

#include "HomeTestSupport.h"
#include "core/OnlineTimeManager.h"
#include "engine/clock/Clock.h"
#include "home/MissionSystem.h"

using namespace home_test;

namespace {

// Fixture with a small mission table of its own and a way to restart the game inside one test.
// SetUp leaves the start to the tests, so a test can still replace the table before anything is
// drawn, as the empty-table test does.
class Missions : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Reset here and again in TearDown, so that neither a manager left by another test nor the
        // one made here reaches the next test.
        MonoSingleton<OnlineTimeManager>::ResetForNewRun();
        // Six daily rows (row 1 kills two enemies and pays 30 silver on every variant),
        // a Weekly2 login row, five weekly rows.
        WriteTable("MissionConfig", R"([
            {"id":1,"type":1,"value":1,"finishDatas":[{"type":11,"value":2},{"type":11,"value":2},{"type":11,"value":2}],
             "rewards":[{"id":2,"value":30},{"id":2,"value":30},{"id":2,"value":30}]},
            {"id":2,"type":1,"value":2,"finishDatas":[{"type":1,"value":100},{"type":1,"value":100},{"type":1,"value":100}],
             "rewards":[{"id":3,"value":5},{"id":3,"value":5},{"id":3,"value":5}]},
            {"id":3,"type":1,"finishDatas":[{"type":3,"value":5},{"type":3,"value":5},{"type":3,"value":5}]},
            {"id":4,"type":1,"finishDatas":[{"type":9,"value":1},{"type":9,"value":1},{"type":9,"value":1}]},
            {"id":5,"type":1,"finishDatas":[{"type":2,"value":1},{"type":2,"value":1},{"type":2,"value":1}]},
            {"id":6,"type":1,"finishDatas":[{"type":5,"value":3},{"type":5,"value":3},{"type":5,"value":3}]},
            {"id":20,"type":3,"finishDatas":[{"type":10,"value":7}],"rewards":[{"id":4,"value":50}]},
            {"id":11,"type":2,"finishDatas":[{"type":11,"value":50},{"type":11,"value":50},{"type":11,"value":50}]},
            {"id":12,"type":2,"finishDatas":[{"type":1,"value":500},{"type":1,"value":500},{"type":1,"value":500}]},
            {"id":13,"type":2,"finishDatas":[{"type":3,"value":50},{"type":3,"value":50},{"type":3,"value":50}]},
            {"id":14,"type":2,"finishDatas":[{"type":9,"value":9},{"type":9,"value":9},{"type":9,"value":9}]},
            {"id":15,"type":2,"finishDatas":[{"type":4,"value":9},{"type":4,"value":9},{"type":4,"value":9}]}
        ])");
    }
    void TearDown() override {
        MonoSingleton<OnlineTimeManager>::ResetForNewRun();
        HomeTest::TearDown();
    }

    // Looks the system up on each call, because Start disposes the app: a reference kept from
    // before a Start would belong to the old root.
    static MissionSystem& System() { return App::Instance().GetSystem<MissionSystem>(); }
    // A start of the game: a fresh root, then the online-time manager's set-up check.
    void Start() {
        // The handle is empty on the first Start of a test. On later ones the old manager has to
        // be gone before its successor is added.
        if (online_.get()) engine::Object::DestroyImmediate(online_->gameObject());
        // Disposing the app leaves the stored values in place, so the next root comes up with the
        // slots and dates of the run before. The rollover test depends on that.
        DisposeApp();
        MonoSingleton<OnlineTimeManager>::ResetForNewRun();
        // Tests read the slots right after Start without running a frame, so the check and its
        // draws must be finished when AddComponent returns.
        online_ = engine::GameObject::Create("Online")->AddComponent<OnlineTimeManager>();
    }
    // Reads the rows from the stored values and not from the models, so it proves that a draw was
    // saved. Both ends are included: 0 to 4 are the daily slots, 5 to 9 the weekly ones.
    static std::vector<int> StoredRows(int first, int last) {
        std::vector<int> rows;
        for (int slot = first; slot <= last; ++slot)
            rows.push_back(StoredInt("MissionModel_DailyJobModel_dataId_" + std::to_string(slot)));
        return rows;
    }
    // Searches the daily list first, then the weekly one. Null is a normal answer, since a draw
    // leaves out one of the six daily rows and one of the five type 2 rows. The model keeps
    // ownership, and the pointer must not be used after the next Start.
    static DailyJobModel* SlotOfRow(int row) {
        for (const auto* list : {&System().GetDailyJobModels(), &System().GetWeeklyJobModels()})
            for (const auto& slot : *list)
                if (slot->dataId.Value() == row) return slot.get();
        return nullptr;
    }

    engine::Handle<OnlineTimeManager> online_;
};

// The draw is random, so these checks hold for whichever rows come up: the right number, no
// repeats, and rows of the right type.
TEST_F(Missions, DrawsFillTheStoredSlotsFromTheirRowTypes) {
    Start();
    const std::vector<int> daily = StoredRows(0, 4);
    EXPECT_EQ(std::set<int>(daily.begin(), daily.end()).size(), 5u);  // five different rows
    for (int row : daily) EXPECT_TRUE(row >= 1 && row <= 6) << row;
    for (int slot = 0; slot < 10; ++slot) {
        // The variant is an index into the row's three finishDatas and rewards entries, hence 0 to
        // 2.
        const int variant = StoredInt("MissionModel_DailyJobModel_RandonId_" + std::to_string(slot));
        EXPECT_TRUE(variant >= 0 && variant <= 2) << slot;
        EXPECT_EQ(StoredInt("MissionModel_DailyJobModel_count_" + std::to_string(slot)), 0);
        // Asks whether the flag was written at all; reading back false could not tell a stored
        // false from a missing key.
        EXPECT_TRUE(HasBool("MissionModel_DailyJobModel_claimed_" + std::to_string(slot)));
    }
    const std::vector<int> weekly = StoredRows(5, 9);
    EXPECT_EQ(weekly[0], 20);  // the Weekly2 row, variant 0
    // Row 20 has a single finishDatas entry, so 0 is the one index that fits it.
    EXPECT_EQ(StoredInt("MissionModel_DailyJobModel_RandonId_5"), 0);
    // Slot 5 belongs to the login row, so the comparison skips it. The other four slots hold four
    // different rows out of 11 to 15.
    EXPECT_EQ(std::set<int>(weekly.begin() + 1, weekly.end()).size(), 4u);
    for (int j = 1; j < 5; ++j) EXPECT_TRUE(weekly[j] >= 11 && weekly[j] <= 15) << weekly[j];
    ASSERT_EQ(System().GetDailyJobModels().size(), 5u);
    ASSERT_EQ(System().GetWeeklyJobModels().size(), 5u);
    // Slot ids run on across both lists, which is why the first weekly slot has id 5 and the
    // stored keys need no separate weekly prefix.
    EXPECT_EQ(System().GetWeeklyJobModels()[0]->id, 5);
}

// The cases form one story and depend on their order: each restarts the game on the state the case
// before it left behind.
TEST_F(Missions, RolloverRedrawsOnANewDayAndANewWeekOnly) {
    struct Case {
        const char* clock;
        bool newDaily, newWeekly;
    };
    // 2026-03-10 is a Tuesday.
    const Case cases[] = {
        {"2026-03-10 23:59:00", false, false},  // same day
        {"2026-03-11 00:00:10", true, false},   // next day, same week
        {"2026-03-15 22:00:00", true, false},   // Sunday
        {"2026-03-16 00:00:05", true, true},    // Monday: a new week
        {"2026-12-31 10:00:00", true, true},    // Thursday, week 53
        {"2027-01-01 10:00:00", true, true},    // Friday, week 53 of a new calendar year
    };
    Start();
    for (const Case& c : cases) {
        System().RecordDailyJob(MissionFinishType::killEnemy, 1, true);  // marks every kill slot
        // The stored date tells whether a daily redraw took place. The rows could not, because a
        // new draw may happen to pick the same ones.
        const std::string dailyBefore = engine::Prefs::GetString(
            "PersistenceData_System.String_OnlineTimeManager_lastDailyRefreshDate", "");
        const std::vector<int> weeklyBefore = StoredRows(5, 9);
        // Taken before the restart, as the pointer does not outlive it. If row 11 was drawn, its
        // count grows over the first three cases to 1, 2 and 3, and each restart within the week
        // must hand that number back.
        DailyJobModel* weekKill = SlotOfRow(11);
        const int weekKillCount = weekKill ? weekKill->count.Value() : 0;

        // The clock has to move before Start, because the set-up check compares the stored dates
        // with the time it finds then.
        engine::Clock::UseVirtual(c.clock);
        Start();
        const bool redrewDaily = engine::Prefs::GetString(
                                     "PersistenceData_System.String_OnlineTimeManager_lastDailyRefreshDate", "") !=
                                 dailyBefore;
        EXPECT_EQ(redrewDaily, c.newDaily) << c.clock;
        ASSERT_EQ(System().GetDailyJobModels().size(), 5u) << c.clock;
        for (const auto& slot : System().GetDailyJobModels()) {
            // The one case without a new day comes first, so a kept kill slot holds exactly the
            // single kill recorded above. A second such case right after it would find 2 and need
            // another expectation.
            const bool killed = slot->dataId.Value() == 1 && !c.newDaily;
            EXPECT_EQ(slot->count.Value(), killed ? 1 : 0) << c.clock;
        }
        ASSERT_EQ(System().GetWeeklyJobModels().size(), 5u) << c.clock;
        if (!c.newWeekly) {
            EXPECT_EQ(StoredRows(5, 9), weeklyBefore) << c.clock;
            if (DailyJobModel* kept = SlotOfRow(11)) {
                EXPECT_EQ(kept->count.Value(), weekKillCount) << c.clock;
            }
        } else {
            // A new week may draw the same rows again, so the rows are not compared; what is
            // checked is that each weekly count is back at 0.
            for (const auto& slot : System().GetWeeklyJobModels()) EXPECT_EQ(slot->count.Value(), 0) << c.clock;
        }
    }
    // The key joins the calendar year of the day with its week number. December 31 and January 1
    // lie in the same Monday-to-Sunday week 53, yet the year part changes from 2026 to 2027, so
    // the last case counts as a new week.
    EXPECT_EQ(engine::Prefs::GetString("PersistenceData_System.String_OnlineTimeManager_lastWeeklyRefreshDate", ""),
              "2027_53");
}

// Feeds reports of several kinds through RecordDailyJob and checks the count and state of the
// matching slot after each one.
TEST_F(Missions, ProgressCountsEveryReportedKindOnItsSlots) {
    Start();
    // Pin the slots to known rows and variants.
    MissionModel& model = App::Instance().Model().missionModel();
    // Row 5 is left out. Pinning the other five makes the expected numbers independent of the
    // draw.
    const int rows[] = {1, 2, 3, 4, 6};
    for (int i = 0; i < 5; ++i) {
        model.dailyJobModels[static_cast<size_t>(i)]->dataId.SetValue(rows[i]);
        // Gives the slots variants 0, 1, 2, 0, 1, so each variant index gets used. The targets are
        // equal across a row's variants, so the expectations stay the same.
        model.dailyJobModels[static_cast<size_t>(i)]->RandomId.SetValue(i % 3);
    }
    // The expected number is the slot's running total after the report, not the amount added: 40
    // and then 60 coins give 40 and 100, and the state turns to CanClaim on reaching the target of
    // 100.
    struct Case {
        MissionFinishType kind;
        int count;
        int row;
        int expected;
        DailyMissionState state;
    };
    const Case cases[] = {
        {MissionFinishType::killEnemy, 1, 1, 1, DailyMissionState::Progress},
        {MissionFinishType::killEnemy, 1, 1, 2, DailyMissionState::CanClaim},
        {MissionFinishType::killEnemy, 1, 1, 3, DailyMissionState::CanClaim},  // keeps counting past the target
        {MissionFinishType::SpendCoin, 40, 2, 40, DailyMissionState::Progress},
        {MissionFinishType::SpendCoin, 60, 2, 100, DailyMissionState::CanClaim},
        {MissionFinishType::CallSolider, 5, 3, 5, DailyMissionState::CanClaim},
        {MissionFinishType::RefreshShop, 1, 4, 1, DailyMissionState::CanClaim},
        {MissionFinishType::CallAxe, 2, 6, 2, DailyMissionState::Progress},
        {MissionFinishType::CallStone, 4, 6, 2, DailyMissionState::Progress},  // other kinds leave it alone
        {static_cast<MissionFinishType>(12), 9, 6, 2, DailyMissionState::Progress},
    };
    for (const Case& c : cases) {
        System().RecordDailyJob(c.kind, c.count, true);
        // Rows 1 to 6 are daily rows, so this finds the daily slot even when the weekly list also
        // holds a slot that counts kills.
        DailyJobModel* slot = SlotOfRow(c.row);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->count.Value(), c.expected) << static_cast<int>(c.kind);
        EXPECT_EQ(System().GetDailyJobState(*slot), c.state) << static_cast<int>(c.kind);
    }
    DailyJobModel& kill = *SlotOfRow(1);
    // The stored count is 3 by now, but the text and the fill stop at the target: 3 of 2 reads
    // "(2/2)" and fills to 1.
    EXPECT_EQ(System().GetDailyJobProgressStr(kill), "(2/2)");
    EXPECT_FLOAT_EQ(System().GetDailyJobProgressFillAmount(kill), 1.0f);
    EXPECT_EQ(System().GetDailyJobProgressStr(*SlotOfRow(6)), "(2/3)");

    // Claimed slots keep counting and stay Claimed.
    ASSERT_TRUE(System().ClaimDailyJobReward(kill, {0, 0}));
    System().RecordDailyJob(MissionFinishType::killEnemy, 1, true);
    // Three kills from the table and one after the claim.
    EXPECT_EQ(kill.count.Value(), 4);
    EXPECT_EQ(System().GetDailyJobState(kill), DailyMissionState::Claimed);
    // The weekly kill slot (target 50) counted every kill too, if it was drawn.
    if (DailyJobModel* weekly = SlotOfRow(11)) {
        EXPECT_EQ(weekly->count.Value(), 4);
    }
}

// Follows one slot through a refused claim, a granted one and a repeat, and checks money, signals,
// the stored flag and the reports at each stage.
TEST_F(Missions, AClaimGrantsItsRewardOnceAndAtOnce) {
    StartTracking();
    Start();
    DailyJobModel& slot = *System().GetDailyJobModels()[0];
    // Row 1 with its last variant: two kills wanted, 30 silver paid. Pinning slot 0 also fixes the
    // stored key checked below, which ends in 0.
    slot.dataId.SetValue(1);
    slot.RandomId.SetValue(2);
    EXPECT_FALSE(System().ClaimDailyJobReward(slot, {10, 20}));  // still in progress
    EXPECT_EQ(Money().SilverCoin.Value(), 0);

    System().RecordDailyJob(MissionFinishType::killEnemy, 2, true);
    int claimed = 0, flights = 0;
    engine::Vector2 from;
    auto c = System().onDailyMissionClaimed.Add([&](DailyJobModel& m) {
        ++claimed;
        // Compares addresses: listeners get the slot itself, so they can read its current state.
        EXPECT_EQ(&m, &slot);
        EXPECT_EQ(Money().SilverCoin.Value(), 30);  // granted before anyone hears of the claim
    });
    // The flight signal carries the screen point given to the claim, unchanged, and the reward
    // that was granted, so a listener needs no table lookup.
    auto f = System().onDailyMissionRewardFly.Add([&](engine::Vector2 p, const RewardData& r) {
        ++flights;
        from = p;
        EXPECT_EQ(r, RewardData(RewardType::Goods, 2, 30));
    });
    EXPECT_TRUE(System().ClaimDailyJobReward(slot, {10, 20}));
    EXPECT_EQ(Money().SilverCoin.Value(), 30);
    // The flag is in the stored values as soon as the call returns, so a restart right after the
    // claim could not offer the reward again.
    EXPECT_TRUE(StoredBool("MissionModel_DailyJobModel_claimed_0"));
    EXPECT_EQ(SourceReports("Reward"), 1);
    EXPECT_EQ(from.x, 10);
    EXPECT_EQ(from.y, 20);

    EXPECT_FALSE(System().ClaimDailyJobReward(slot, {10, 20}));  // a second tap grants nothing
    EXPECT_EQ(Money().SilverCoin.Value(), 30);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(SourceReports("Reward"), 1);
}

// Sets up one slot of each interesting state by hand and reads the summaries made from them, then
// the countdowns and a slot without a row.
TEST_F(Missions, TotalsCountdownsAndTheStripOrder) {
    Start();
    const auto& daily = System().GetDailyJobModels();
    // States Progress, CanClaim, Claimed, CanClaim, Progress.
    const int rows[] = {3, 1, 2, 4, 6};
    for (int i = 0; i < 5; ++i) {
        // The variants stay as drawn, which does no harm because all three of a row want the same
        // amount. The targets are now 5, 2, 100, 1 and 3, in slot order.
        daily[static_cast<size_t>(i)]->dataId.SetValue(rows[i]);
        daily[static_cast<size_t>(i)]->count.SetValue(0);
    }
    daily[1]->count.SetValue(2);
    // The count stays at 0 here: the claimed flag decides the state before the count is looked at.
    daily[2]->claimed.SetValue(true);
    daily[3]->count.SetValue(1);
    // Claimed and claimable slots both count as done: slots 1, 2 and 3 make 3 of 5, which is a
    // fill of 0.6.
    EXPECT_EQ(System().GetTotalDailyJobProgressString(), "3/5");
    EXPECT_FLOAT_EQ(System().GetTotalDailyJobProgressFillAmount(), 0.6f);
    std::vector<int> order;
    // Claimable slots come first, then those in progress, then claimed ones, with slot order kept
    // inside each group. Adding 1 to the id turns slots 1, 3, 0, 4, 2 into 2, 4, 1, 5, 3.
    for (DailyJobModel* slot : System().GetJobModelsInStripOrder(daily)) order.push_back(slot->id + 1);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 5, 3}));
    daily[3]->count.SetValue(0);
    EXPECT_EQ(System().GetTotalDailyJobProgressString(), "2/5");
    EXPECT_FLOAT_EQ(System().GetTotalDailyJobProgressFillAmount(), 0.4f);
    EXPECT_TRUE(System().CanClaimDailyJobReward(1));   // row 1's day
    EXPECT_FALSE(System().CanClaimDailyJobReward(2));  // row 2 is claimed

    // Tuesday 10:00: 14 hours to midnight, 5 days 14 hours to Monday.
    EXPECT_EQ(System().GetDailyMissionRemainTime(), 14 * 3600);
    // In seconds: Wednesday to Sunday are the five whole days, added to the 14 hours left of
    // Tuesday. Both countdowns rely on the clock the fixture starts with.
    EXPECT_EQ(System().GetWeeklyMissionRemainTime(), (5 * 24 + 14) * 3600);

    // A slot whose row left the table: Progress, "(0/0)", fill 0, no claim.
    daily[0]->dataId.SetValue(999);
    EXPECT_EQ(System().GetDailyJobState(*daily[0]), DailyMissionState::Progress);
    EXPECT_EQ(System().GetDailyJobProgressStr(*daily[0]), "(0/0)");
    EXPECT_EQ(System().GetDailyJobProgressFillAmount(*daily[0]), 0.0f);
    EXPECT_FALSE(System().ClaimDailyJobReward(*daily[0], {}));
}

TEST_F(Missions, AnEmptyTableDrawsNothingAndCrashesNothing) {
    // Has to be written before Start, since the draw at start-up reads the table.
    WriteTable("MissionConfig", "[]");
    Start();
    EXPECT_TRUE(System().GetDailyJobModels().empty());
    EXPECT_TRUE(System().GetWeeklyJobModels().empty());
    // With no slots there is nothing to count on, and the call must still return normally.
    System().RecordDailyJob(MissionFinishType::Login, 1, true);
    EXPECT_EQ(System().GetTotalWeeklyJobProgressString(), "0/0");
    // The fill is a share of the slot count, so zero slots need an answer of their own: 0, not the
    // result of dividing by zero.
    EXPECT_EQ(System().GetTotalWeeklyJobProgressFillAmount(), 0.0f);
    EXPECT_FALSE(System().CanClaimWeeklyJobReward());
    EXPECT_GE(CountContaining("[DailyJob] the mission table has 0 daily rows, 5 needed"), 1);
}

}  // namespace
