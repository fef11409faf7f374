// The talent tree: rows built at registration, cells opening column by column, paid
// claims, empty cells claiming themselves, the red point and the buffs the battle reads.
#include "HomeTestSupport.h"
#include "battle/ActorModel.h"
#include "battle/InGameSystem.h"
#include "home/TalentSystem.h"

using namespace home_test;

namespace {

class TalentTree : public HomeTest {
protected:
    static TalentSystem& Talents() { return App::Instance().GetSystem<TalentSystem>(); }
    static TalentModel& Row(int id) { return *Talents().GetTalentNodeModelByID(id); }
    // A three-row table without empty cells: row 1 cell 2 is Damage 5 for 10.
    void WriteFullTree() {
        WriteTable("TalentConfig", R"([
            {"id":1,"Reward1":{"x":6,"y":2,"z":20},"Reward2":{"x":1,"y":5,"z":10},"Reward3":{"x":3,"y":4,"z":30}},
            {"id":2,"Reward1":{"x":2,"y":1,"z":40},"Reward2":{"x":4,"y":3,"z":40},"Reward3":{"x":5,"y":2,"z":40}},
            {"id":3,"Reward1":{"x":1,"y":1,"z":60},"Reward2":{"x":1,"y":1,"z":60},"Reward3":{"x":1,"y":1,"z":60}}])");
    }
};

TEST_F(TalentTree, AFreshInstallOpensTheBottomRowAndStoresNothingElse) {
    WriteFullTree();
    TalentSystem& talents = Talents();
    ASSERT_EQ(talents.talentModels.size(), 3u);  // built at registration
    for (int cell = 1; cell <= 3; ++cell) {
        const std::string n = std::to_string(cell);
        EXPECT_TRUE(StoredBool("TalentModel_Reward" + n + "isUnlock_1"));
        EXPECT_FALSE(HasBool("TalentModel_Reward" + n + "isClaimed_1"));
        for (int row : {2, 3}) {
            EXPECT_FALSE(HasBool("TalentModel_Reward" + n + "isUnlock_" + std::to_string(row)));
            EXPECT_FALSE(HasBool("TalentModel_Reward" + n + "isClaimed_" + std::to_string(row)));
        }
    }
    for (const char* buff : {"DamageBuff", "IncomeBuff", "HealthBuff", "DefenseBuff", "DodgeBuff", "LuckBuff"})
        EXPECT_EQ(StoredInt(std::string("TalentSystemModel_") + buff, 0), 0) << buff;
    talents.InitTalentModel();  // the talent panel waking again adds nothing
    EXPECT_EQ(talents.talentModels.size(), 3u);
}

TEST_F(TalentTree, AClaimPaysOpensTheCellAboveAndIsReportedOnce) {
    WriteFullTree();
    StartTracking();
    TalentSystem& talents = Talents();
    int redPoints = 0, claims = 0;
    auto r = talents.onRedPointRefresh.Add([&] { ++redPoints; });
    auto c = talents.onTalentNodeClaimed.Add([&](int row, int cell) {
        ++claims;
        EXPECT_EQ(row, 1);
        EXPECT_EQ(cell, 2);
    });

    Money().GreenCoin.SetValue(9);
    EXPECT_FALSE(talents.ClaimTalentReward(1, 2));
    EXPECT_EQ(Money().GreenCoin.Value(), 9);
    EXPECT_EQ(talents.Model().DamageBuff.Value(), 0);
    EXPECT_EQ(CountContaining("TrackSinkResourceEvent"), 0);

    Money().GreenCoin.SetValue(10);
    EXPECT_TRUE(talents.ClaimTalentReward(1, 2));
    EXPECT_EQ(Money().GreenCoin.Value(), 0);
    EXPECT_EQ(StoredInt("TalentSystemModel_DamageBuff"), 5);
    EXPECT_TRUE(StoredBool("TalentModel_Reward2isClaimed_1"));
    EXPECT_TRUE(StoredBool("TalentModel_Reward2isUnlock_2"));
    EXPECT_FALSE(HasBool("TalentModel_Reward1isUnlock_2"));
    EXPECT_EQ(SinkReports("Skills", "common_2", 10, 0), 1);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(redPoints, 1);

    // A claimed or a locked cell is not sold again, whatever the balance.
    Money().GreenCoin.SetValue(500);
    EXPECT_FALSE(talents.ClaimTalentReward(1, 2));
    EXPECT_FALSE(talents.ClaimTalentReward(3, 2));
    EXPECT_FALSE(talents.ClaimTalentReward(1, 4));
    EXPECT_EQ(Money().GreenCoin.Value(), 500);
    EXPECT_EQ(talents.Model().DamageBuff.Value(), 5);
}

TEST_F(TalentTree, ACellIsLockedUntilItsWholeColumnBelowIsClaimed) {
    WriteFullTree();
    TalentSystem& talents = Talents();
    // Row 2's claimed flag alone does not open row 3 while row 1 is unclaimed.
    Row(2).Reward1isClaimed.SetValue(true);
    talents.CheckNodeState();
    struct Case {
        int row, cell;
        TalentNodeState state;
    };
    for (const Case& c : {Case{1, 1, TalentNodeState::Unlock}, Case{2, 1, TalentNodeState::Lock},
                          Case{3, 1, TalentNodeState::Lock}, Case{0, 1, TalentNodeState::Lock},
                          Case{4, 1, TalentNodeState::Lock}, Case{1, 9, TalentNodeState::Unlock},
                          Case{2, 9, TalentNodeState::Lock}})
        EXPECT_EQ(TalentData::GetState(c.row, c.cell), c.state) << c.row << "/" << c.cell;
    EXPECT_FALSE(Row(3).Reward1isUnlock.Value());
    Row(1).Reward1isClaimed.SetValue(true);
    talents.CheckNodeState();
    EXPECT_EQ(TalentData::GetState(2, 1), TalentNodeState::Claimed);
    EXPECT_EQ(TalentData::GetState(3, 1), TalentNodeState::Unlock);
    EXPECT_TRUE(StoredBool("TalentModel_Reward1isUnlock_3"));
}

TEST_F(TalentTree, EmptyCellsClaimThemselvesUpTheColumnAndTheRedPointIsRightAtOnce) {
    // Column 3 is empty in rows 1 and 2; row 3 cell 3 costs 5, everything else 50.
    WriteTable("TalentConfig", R"([
        {"id":1,"Reward1":{"x":1,"y":1,"z":50},"Reward2":{"x":2,"y":1,"z":50},"Reward3":{"x":0}},
        {"id":2,"Reward1":{"x":1,"y":1,"z":50},"Reward2":{"x":2,"y":1,"z":50},"Reward3":{"x":0}},
        {"id":3,"Reward1":{"x":1,"y":1,"z":50},"Reward2":{"x":2,"y":1,"z":50},"Reward3":{"x":5,"y":3,"z":5}}])");
    engine::Prefs::SetInt("PersistenceData_System.Int32_AppCurrencyModel_GreenCoin", 5);
    TalentSystem& talents = Talents();
    EXPECT_TRUE(StoredBool("TalentModel_Reward3isClaimed_1"));
    EXPECT_TRUE(StoredBool("TalentModel_Reward3isClaimed_2"));
    EXPECT_TRUE(StoredBool("TalentModel_Reward3isUnlock_3"));
    EXPECT_FALSE(StoredBool("TalentModel_Reward3isClaimed_3"));
    EXPECT_TRUE(talents.HasUpgradableNode());  // before any talent panel woke
    Money().GreenCoin.SetValue(4);
    EXPECT_FALSE(talents.HasUpgradableNode());
    // Empty cells are free and add nothing.
    EXPECT_EQ(talents.Model().LuckBuff.Value(), 0);
    EXPECT_EQ(Money().GreenCoin.Value(), 4);
    EXPECT_FALSE(talents.ClaimTalentReward(1, 3));
}

TEST_F(TalentTree, TheBattleReadsTheClaimedBuffs) {
    WriteFullTree();
    WriteTable("SoliderConfig", R"([{"id":1000,"soliderType":1,"ATKPower":6,"HP":30}])");
    TalentSystem& talents = Talents();
    Money().GreenCoin.SetValue(1000);
    ASSERT_TRUE(talents.ClaimTalentReward(1, 2));  // Damage 5
    ASSERT_TRUE(talents.ClaimTalentReward(1, 3));  // HP 4
    ASSERT_TRUE(talents.ClaimTalentReward(1, 1));  // Income 2
    ASSERT_TRUE(talents.ClaimTalentReward(2, 1));  // Defense 1
    DisposeApp();  // the totals come back from the store
    SoliderModel soldier(1000, ActorType::Solider);
    EXPECT_FLOAT_EQ(soldier.GetATKPower(), 11.0f);
    EXPECT_FLOAT_EQ(soldier.GetDefense(), 1.0f);
    EXPECT_FLOAT_EQ(App::Instance().GetSystem<InGameSystem>().GetBaseHP(), 14.0f);
    EXPECT_EQ(Talents().Model().IncomeBuff.Value(), 2);
}

TEST_F(TalentTree, ABrokenTableIsReportedAndEndsTheTreeAtItsFirstGap) {
    WriteTable("TalentConfig", R"([
        {"id":1,"Reward1":{"x":1,"y":1,"z":-5},"Reward2":{"x":9,"y":1,"z":1}},
        {"id":2},
        {"id":4}])");
    TalentSystem& talents = Talents();
    EXPECT_EQ(talents.talentModels.size(), 2u);
    EXPECT_EQ(talents.GetTalentNodeModelByID(4), nullptr);
    EXPECT_GE(CountContaining("TalentConfig row 4: the tree holds rows 1 to 2"), 1);
    EXPECT_GE(CountContaining("TalentConfig row 1 cell 2: buff type 9 feeds no total"), 1);
    EXPECT_GE(CountContaining("TalentConfig row 1 cell 1: amount 1 and price -5"), 1);
    // A negative price is read as 0: claiming it gives no coins.
    Money().GreenCoin.SetValue(3);
    EXPECT_TRUE(talents.ClaimTalentReward(1, 1));
    EXPECT_EQ(Money().GreenCoin.Value(), 3);
    EXPECT_TRUE(talents.ClaimTalentReward(1, 2));  // pays, feeds no total
    EXPECT_EQ(Money().GreenCoin.Value(), 2);
}

}  // namespace
