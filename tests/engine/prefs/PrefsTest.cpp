#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace engine {
namespace {
namespace fs = std::filesystem;

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gf-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.sqlite";
        Log::ResetCounts();
    }
    void TearDown() override {
        Prefs::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(file_));
    }
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) found.push_back(e.path());
        return found;
    }
    fs::path dir_, file_;
};

TEST_F(PrefsFileTest, ValuesSurviveCloseAndReopen) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("InGameSystem_UnlockChapter", 7);
    Prefs::SetFloat("Volume", 0.35f);
    Prefs::SetString("PlayerName", "Ada");
    Prefs::SetInt("InGameSystem_UnlockChapter", 8);  // overwrite
    Reopen();
    EXPECT_EQ(Prefs::GetInt("InGameSystem_UnlockChapter", 1), 8);
    EXPECT_EQ(Prefs::GetFloat("Volume", 1.0f), 0.35f);
    EXPECT_EQ(Prefs::GetString("PlayerName", "?"), "Ada");
    EXPECT_EQ(Prefs::FilePath(), file_);
}

TEST_F(PrefsFileTest, TheStoreFilesArePrivate) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("k", 1);
    auto mode = [](const fs::path& p) { return static_cast<unsigned>(fs::status(p).permissions() & fs::perms::all); };
    EXPECT_EQ(mode(file_), 0600u);
    fs::path wal = file_;
    wal += "-wal";
    ASSERT_TRUE(fs::exists(wal));
    EXPECT_EQ(mode(wal), 0600u);
    // An older store readable by everyone is brought to 0600 when it is opened.
    Prefs::Close();
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Reopen();
    EXPECT_EQ(mode(file_), 0600u);
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

TEST_F(PrefsFileTest, EverySetIsCommittedAtOnce) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("coins", 42);
    // A second connection sees the value while the store is still open: no pending transaction.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = 'coins'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 42);
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_prepare_v2(other, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(other);
}

TEST_F(PrefsFileTest, FloatsRoundTripBitForBit) {
    const float values[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc01234u),  // NaN with a payload
                            16777217.0f};
    ASSERT_TRUE(Prefs::Open(file_));
    for (size_t i = 0; i < std::size(values); ++i) Prefs::SetFloat("f" + std::to_string(i), values[i]);
    Reopen();
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat("f" + std::to_string(i), 99.0f)), std::bit_cast<uint32_t>(values[i]))
            << i;
}

TEST_F(PrefsFileTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    const std::string garbage(4096, '\x5a');
    std::ofstream(file_, std::ios::binary) << "this is not a database" << garbage;
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_GE(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find("moved aside"), std::string::npos) << Log::LastError();
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), 22 + garbage.size()) << "the damaged file is kept as it was";
    EXPECT_FALSE(Prefs::HasKey("anything"));
    Prefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh", 0), 1);
    EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(PrefsFileTest, ForeignDatabaseIsMovedAsideToo) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(AsideFiles().size(), 1u);
    Prefs::SetString("k", "v");
    EXPECT_EQ(Prefs::GetString("k"), "v");
}

TEST_F(PrefsFileTest, RepeatedCorruptionKeepsEveryDamagedCopy) {
    for (int i = 0; i < 2; ++i) {
        Prefs::Close();
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << "garbage garbage garbage garbage " << i;
        ASSERT_TRUE(Prefs::Open(file_));
    }
    EXPECT_EQ(AsideFiles().size(), 2u);
}

TEST_F(PrefsFileTest, StoreLockedByAnotherProcessIsLeftInPlace) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("progress", 12);
    Prefs::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(Prefs::Open(file_));
    EXPECT_TRUE(AsideFiles().empty()) << "a busy store is healthy and must not be moved aside";
    EXPECT_NE(Log::LastError().find("locked"), std::string::npos) << Log::LastError();
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("progress", 0), 12);
}

TEST_F(PrefsFileTest, UnopenableLocationFallsBackToMemoryWithAnError) {
    EXPECT_FALSE(Prefs::Open("/proc/gearfront-no-such-dir/prefs.sqlite"));
    EXPECT_GE(Log::ErrorCount(), 1);
    EXPECT_TRUE(Prefs::IsOpen());
    Prefs::SetInt("session", 3);
    EXPECT_EQ(Prefs::GetInt("session"), 3) << "the game keeps running on a session-only store";
}

class PrefsMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::OpenInMemory(); }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(PrefsMemoryTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(Prefs::GetInt("none", -3), -3);
    EXPECT_EQ(Prefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(Prefs::HasKey("none"));
}

TEST_F(PrefsMemoryTest, ReadingUnderAnotherTypeGivesTheDefault) {
    Prefs::SetInt("i", 5);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "12");
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);
    // A set under a new type replaces the old value.
    Prefs::SetString("i", "now text");
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsMemoryTest, KeysAndValuesAreDataNotSql) {
    const std::string keys[] = {"it's",
                                "\"quoted\"",
                                "x'); DROP TABLE prefs; --",
                                "%_*?",
                                "",
                                "\xe9\x87\x91\xe5\xb8\x81",  // UTF-8
                                std::string(2000, 'k')};
    int n = 0;
    for (const auto& key : keys) Prefs::SetString(key, key + "|" + std::to_string(n++));
    Prefs::SetInt("other", 1);
    n = 0;
    for (const auto& key : keys) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::GetString(key, "missing"), key + "|" + std::to_string(n++));
    }
    EXPECT_FALSE(Prefs::HasKey("it"));
    EXPECT_FALSE(Prefs::HasKey("%"));
    Prefs::DeleteKey("%_*?");
    EXPECT_FALSE(Prefs::HasKey("%_*?"));
    EXPECT_TRUE(Prefs::HasKey("other")) << "a wildcard key must not delete others";
}

TEST_F(PrefsMemoryTest, EmptyStringIsAValueAndDeleteAllClears) {
    Prefs::SetString("empty", "");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    Prefs::SetInt("a", 1);
    Prefs::DeleteKey("not there");  // no-op
    Prefs::Flush();
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("empty"));
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("a", 2);
    EXPECT_EQ(Prefs::GetInt("a"), 2);
}

TEST_F(PrefsMemoryTest, IntExtremesAndEmbeddedBytesRoundTrip) {
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    const std::string withNul("a\0b", 3);
    Prefs::SetString("nul", withNul);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetString("nul"), withNul);
}

}  // namespace
}  // namespace engine
