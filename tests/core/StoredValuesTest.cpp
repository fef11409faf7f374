/*
 * Checks how typed values are kept in the preference store: the key each type gets, when a write
 * happens, and what comes back on loading. PersistenceData holds its own copy in memory and writes
 * through to engine::Prefs on each SetValue, so the tests compare the object, the raw stored entry
 * and a second object built on the same key. Storage and PlayerDataStorage are checked against the
 * same store. The tests expect to start without keys from earlier ones.
 */
#include "core/GameTestSupport.h"
#include "core/PersistenceData.h"
#include "core/PlayerDataStorage.h"
#include "core/Storage.h"

using namespace game_test;

// Checked while compiling, so widening or narrowing the set of types stops the build rather than
// failing a test.
static_assert(IsPersistenceType<int> && IsPersistenceType<bool> && IsPersistenceType<std::string> &&
              IsPersistenceType<float>);
// Any other type is refused at compile time (PersistenceData<double> does not compile).
static_assert(!IsPersistenceType<double> && !IsPersistenceType<long> && !IsPersistenceType<const char*>);

class StoredValues : public GameTest {};

TEST_F(StoredValues, StoredKeyNamesFollowTheTypeNames) {
    // The type name is part of the key, so an int and a bool of the same name do not collide.
    // Changing this format would leave values already saved under the old keys unread.
    EXPECT_EQ(PersistenceData<int>::MakeStoredKey("AppModel_StarNum"), "PersistenceData_System.Int32_AppModel_StarNum");
    EXPECT_EQ(PersistenceData<bool>::MakeStoredKey("AppModel_IsAdRemoved"),
              "PersistenceData_System.Boolean_AppModel_IsAdRemoved");
    EXPECT_EQ(PersistenceData<float>::MakeStoredKey("AppModel_PaySum"), "PersistenceData_System.Single_AppModel_PaySum");
    EXPECT_EQ(PersistenceData<std::string>::MakeStoredKey("K"), "PersistenceData_System.String_K");
}

TEST_F(StoredValues, DefaultIsNotWrittenAndEveryAssignmentStoresAndAnnounces) {
    PersistenceData<int> value("X", 5);
    EXPECT_EQ(value.Value(), 5);
    // Reading the default of 5 must not create an entry.
    EXPECT_FALSE(engine::Prefs::HasKey("PersistenceData_System.Int32_X"));

    std::vector<std::pair<int, int>> changes;
    // Stays -1 if the handler never runs. The handler reads the store itself, which proves that
    // the write comes before the announcement.
    int storedSeenByHandler = -1;
    auto sub = value.OnValueChange.Add([&](int old, int now) {
        changes.emplace_back(old, now);
        storedSeenByHandler = engine::Prefs::GetInt("PersistenceData_System.Int32_X", -1);
    });
    value.SetValue(5);  // unchanged still stores and announces
    value.SetValue(9);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{5, 5}, {5, 9}}));
    EXPECT_EQ(storedSeenByHandler, 9);
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_X", 0), 9);

    // A new object on the same key takes the stored 9 over its default of 5.
    PersistenceData<int> again("X", 5);
    EXPECT_EQ(again.Value(), 9);
}

TEST_F(StoredValues, EachTypeRoundTripsInItsStoredForm) {
    PersistenceData<bool> flag("K", false);
    flag.SetValue(true);
    // A bool is stored as the integer 1 or 0, which lets Storage::GetBool read the same entry.
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Boolean_K", -1), 1);
    EXPECT_TRUE(Storage::Instance().GetBool("PersistenceData_System.Boolean_K", false));
    PersistenceData<float> money("F", 0.0f);
    money.SetValue(2.75f);
    PersistenceData<std::string> text("S", "a");
    text.SetValue("héllo");

    // The defaults differ from what was written, so a load that quietly fell back would show.
    PersistenceData<bool> flag2("K", false);
    PersistenceData<float> money2("F", 0.0f);
    PersistenceData<std::string> text2("S", "a");
    EXPECT_TRUE(flag2.Value());
    // 2.75 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(money2.Value(), 2.75f);
    EXPECT_EQ(text2.Value(), "héllo");
}

TEST_F(StoredValues, StorageBoolsAndKeyRemoval) {
    Storage& s = Storage::Instance();
    EXPECT_TRUE(s.GetBool("absent", true));
    s.SetInt("zero", 0);
    // The fallback applies only when the key is absent: a stored 0 reads as false even with a
    // fallback of true.
    EXPECT_FALSE(s.GetBool("zero", true));
    s.DeleteKey("absent");  // nothing happens
    EXPECT_FALSE(s.HasKey("absent"));
    PersistenceData<int> v("Kept", 1);
    v.SetValue(4);
    s.DeleteKey(v.StoredKey());
    EXPECT_FALSE(s.HasKey(v.StoredKey()));
    EXPECT_EQ(v.Value(), 4);  // the object keeps its own copy
}

TEST_F(StoredValues, PlainKeysHaveTheirDefaults) {
    EXPECT_TRUE(PlayerDataStorage::GetBGMOpen());
    EXPECT_TRUE(PlayerDataStorage::GetSoundOpen());
    EXPECT_TRUE(PlayerDataStorage::GetVibrationOpen());
    EXPECT_EQ(PlayerDataStorage::GetUserType(), UserType::Novice);
    PlayerDataStorage::SetSoundOpen(false);
    // Written as an integer 0; the -1 fallback would reveal a setter that stored nothing.
    EXPECT_EQ(engine::Prefs::GetInt("SoundOpenKey", -1), 0);
    EXPECT_FALSE(PlayerDataStorage::GetSoundOpen());
}

TEST_F(StoredValues, FirstStartTimestampIsFixedByTheFirstCall) {
    EXPECT_FALSE(engine::Prefs::HasKey("FirstStartGameKey"));
    // The first call both picks the time and stores it, so the check for the missing key has to
    // come before it.
    const int first = PlayerDataStorage::GetFirstStartGameTimestamp();
    // 2026-03-10 10:00:00 in a zone at UTC+0 since 1970: the Unix time.
    EXPECT_EQ(first, 1773136800);
    // Three days is 259,200 seconds; a getter that read the clock again would be off by that much.
    engine::Clock::Advance(3 * 86400.0);
    EXPECT_EQ(PlayerDataStorage::GetFirstStartGameTimestamp(), first);
}
