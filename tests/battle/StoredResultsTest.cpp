// What the battle keeps in the store, against a kill and against stored data gone
// wrong: a won level's results land together, stored progress the level table cannot
// play is brought into range, and balances saturate instead of wrapping.
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/ResultsTestSupport.h"
#include "battle/RewardClaimHandle.h"
#include "battle/WinDialog.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "support/StoreSnapshot.h"

using namespace battle_test;
namespace fs = std::filesystem;

namespace {

const char* const kChapterKey = "PersistenceData_System.Int32_InGameSystem_UnlockChapter";
const char* const kLevelKey = "PersistenceData_System.Int32_InGameSystem_UnlockLevel";
const char* const kSilverKey = "PersistenceData_System.Int32_AppCurrencyModel_SilverCoin";
const char* const kLatestWinKey = "PersistenceData_System.String_LatestWinChapterLevel";

class StoredResults : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        engine::SceneManager::Register("Home", [] {});
        file_ = dir_ / "data" / "prefs.sqlite";
        // From here on the store is a file, as in the game.
        ASSERT_TRUE(engine::Prefs::Open(file_));
    }

    // The keys a process killed at this moment leaves on disk.
    std::vector<std::string> KeysAfterAKillNow() const { return test_support::StoredKeysAfterAKill(file_, dir_ / "crash"); }
    static bool Holds(const std::vector<std::string>& keys, const char* key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // Raw SQL on the store file, as another program (or a damaged disk) would leave it.
    void Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        char* msg = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
        sqlite3_free(msg);
        sqlite3_close(db);
    }
    // The next start: the root is built again from what the store holds.
    static void Restart() {
        App::Instance().Dispose();
        App::Instance();
    }

    fs::path file_;
};

TEST_F(StoredResults, AWonLevelsRewardsProgressAndWinLandTogether) {
    Progress(1, 1);
    std::vector<std::vector<std::string>> atReward;
    auto sub = App::Instance().CurrencyModel().SilverCoin.OnValueChange.Add(
        [&](int, int) { atReward.push_back(KeysAfterAKillNow()); });
    const auto before = KeysAfterAKillNow();
    PlayTo(Game().GetNowLevelRoundMax());
    Game().HandleRoundWin();
    Game().CheckAfterRoundWin();
    sub.Reset();

    // A kill right after the reward was granted: none of the level's results are kept,
    // so the replay grants the reward once, not twice.
    ASSERT_EQ(atReward.size(), 1u);
    for (const char* key : {kSilverKey, kLatestWinKey}) EXPECT_FALSE(Holds(atReward[0], key)) << key;
    EXPECT_EQ(Holds(atReward[0], kLevelKey), Holds(before, kLevelKey));
    // Once the win is through, all of them are.
    const auto after = KeysAfterAKillNow();
    for (const char* key : {kSilverKey, kLatestWinKey, kLevelKey}) EXPECT_TRUE(Holds(after, key)) << key;
    EXPECT_FALSE(engine::Prefs::InBatch());
    EXPECT_EQ(engine::Prefs::GetInt(kSilverKey), Silver());
    EXPECT_GT(Silver(), 0);
    EXPECT_EQ(engine::Prefs::GetInt(kLevelKey), 2);
    EXPECT_EQ(engine::Prefs::GetString(kLatestWinKey), "1_1_3");
}

TEST_F(StoredResults, StoredProgressOutsideTheLevelTableIsBroughtIntoRange) {
    // The results fixture's table: chapter 1 with levels 1 to 7, chapter 2 with level 1.
    struct Case {
        const char* chapter;  // SQL value and type column of the stored row
        const char* level;
        int wantChapter;
        int wantLevel;
        bool logged;
    };
    const Case cases[] = {
        {"0, 1", "0, 0", 1, 1, true},
        {"0, 1", "0, -5", 1, 1, true},
        {"0, -3", "0, 2", 1, 2, true},
        {"0, 1", "0, NULL", 1, 1, true},
        {"0, 1", "0, 'abc'", 1, 1, true},
        {"0, 1", "2, '2'", 1, 1, true},            // a string where an int belongs
        {"0, 1", "0, 9999999999", 1, 7, true},     // beyond the int range, then beyond the chapter
        {"0, 99", "0, 1", 2, 1, true},
        {"0, 2147483647", "0, 2147483647", 2, 1 + InGameSystem::kMaxReplaysPastTheLastLevel, true},
        {"0, 1", "0, 2.7", 1, 2, false},           // a fraction: read as 2 (the store logs it), a level that exists
        {"0, 2", "0, 5", 2, 5, false},             // every level won, the last one replayed
        {"0, 1", "0, 2", 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " / " + c.level);
        Sql(std::string("INSERT OR REPLACE INTO prefs(key, type, value) VALUES('") + kChapterKey + "', " + c.chapter +
            "), ('" + kLevelKey + "', " + c.level + ")");
        lines_.clear();
        Restart();
        EXPECT_EQ(Game().UnlockChapter.Value(), c.wantChapter);
        EXPECT_EQ(Game().UnlockLevel.Value(), c.wantLevel);
        EXPECT_EQ(CountContaining("InGameSystem: the stored progress"), c.logged ? 1 : 0);
        // Corrected in the store too, and the level it names can be played.
        EXPECT_EQ(engine::Prefs::GetInt(kChapterKey), c.wantChapter);
        EXPECT_EQ(engine::Prefs::GetInt(kLevelKey), c.wantLevel);
        EXPECT_GT(Game().GetNowLevelRoundMax(), 0);
    }
}

TEST_F(StoredResults, BalancesSaturateInsteadOfWrapping) {
    App::Instance().CurrencyModel().SilverCoin.SetValue(INT_MAX - 10);
    RewardClaimHandle::ClaimRewards({RewardData{RewardType::Goods, 2, 100}}, "Shop", false, false, true);
    EXPECT_EQ(Silver(), INT_MAX);
    RewardClaimHandle::ClaimRewards({RewardData{RewardType::Goods, 2, 2000000000}}, "Ads", true, false, true);  // doubled
    EXPECT_EQ(Silver(), INT_MAX);
    EXPECT_EQ(engine::Prefs::GetInt(kSilverKey), INT_MAX);
    App::Instance().CurrencyModel().Diamond.SetValue(INT_MIN + 5);
    RewardClaimHandle::ClaimRewards({RewardData{RewardType::Goods, 4, -100}}, "Shop", false, false, true);
    EXPECT_EQ(Diamonds(), INT_MIN);

    Game().HandleLevelBegin();
    Game().ChangeInGameMoney(INT_MAX);
    Game().ChangeInGameMoney(INT_MAX);
    EXPECT_EQ(Level().ingameMoney, INT_MAX);
    Game().ChangeInGameMoney(INT_MIN);
    EXPECT_EQ(Level().ingameMoney, 0);
}

}  // namespace
