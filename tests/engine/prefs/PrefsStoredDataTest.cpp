// The store against what happens to its file from outside: a kill in the middle of a
// batch, a file that cannot be written, and values that another program left behind.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "support/StoreSnapshot.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class PrefsStoredData : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gf-prefs-data-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.sqlite";
        Log::ResetCounts();
        Log::SetConsoleEnabled(false);
        listener_ = Log::AddListener([this](const std::string& m, const std::string&, LogType) { lines_.push_back(m); });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        Log::SetConsoleEnabled(true);
        Prefs::Close();
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    std::vector<std::string> KeysAfterAKillNow() const { return test_support::StoredKeysAfterAKill(file_, dir_ / "crash"); }
    // Runs SQL on the store file beside the engine's connection, as another program would.
    void Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        char* msg = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
        sqlite3_free(msg);
        sqlite3_close(db);
    }
    int Lines(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines_) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(e.path());
        return found;
    }

    fs::path dir_, file_;
    std::vector<std::string> lines_;
    int listener_ = 0;
};

using KeyList = std::vector<std::string>;

// ---- batches ----

TEST_F(PrefsStoredData, ABatchLandsWholeOrNotAtAll) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("before", 1);
    {
        Prefs::Batch level;
        Prefs::SetInt("silver", 100);
        EXPECT_EQ(KeysAfterAKillNow(), (KeyList{"before"})) << "a kill after the reward keeps none of the batch";
        {
            Prefs::Batch inner;  // nested: only the outermost commits
            Prefs::SetInt("unlockLevel", 4);
        }
        EXPECT_TRUE(Prefs::InBatch());
        Prefs::SetString("latestWin", "1_3_3");
        EXPECT_EQ(Prefs::GetInt("silver"), 100) << "reads inside a batch see its sets";
        EXPECT_EQ(KeysAfterAKillNow(), (KeyList{"before"}));
    }
    EXPECT_FALSE(Prefs::InBatch());
    EXPECT_EQ(KeysAfterAKillNow(), (KeyList{"before", "latestWin", "silver", "unlockLevel"}));
    // Outside a batch every set lands at once again.
    Prefs::SetInt("after", 2);
    EXPECT_EQ(KeysAfterAKillNow().size(), 5u);
}

TEST_F(PrefsStoredData, ABatchLeftByAnExceptionKeepsNothingAndAClosedStoreKeepsAll) {
    ASSERT_TRUE(Prefs::Open(file_));
    try {
        Prefs::Batch batch;
        Prefs::SetInt("half", 1);
        throw std::runtime_error("broken flow");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(Prefs::HasKey("half"));
    EXPECT_EQ(Lines("none of it is kept"), 1);

    Prefs::BeginBatch();
    Prefs::SetInt("whole", 1);
    Prefs::Close();  // a batch open at the close is committed
    EXPECT_EQ(KeysAfterAKillNow(), (KeyList{"whole"}));
    EXPECT_FALSE(Prefs::CommitBatch()) << "nothing open";
}

// ---- a store that cannot be written ----

// Runs `body` in a child process as a user who cannot write the files (root writes
// anything, so a root test run drops to "nobody"); the child's exit code is returned.
int AsUnprivilegedUser(const fs::path& dir, const std::function<int()>& body) {
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) (void)::chown(e.path().c_str(), 65534, 65534);
        (void)::chown(dir.c_str(), 65534, 65534);
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (root) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) (void)::chown(e.path().c_str(), 0, 0);
        (void)::chown(dir.c_str(), 0, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(PrefsStoredData, AnIntactStoreThatCannotBeWrittenIsPlayedFromAndKept) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("progress", 12);
    Prefs::SetString("name", "Ada");
    Prefs::Close();
    struct Case {
        const char* what;
        fs::perms file;
        fs::perms folder;
    };
    const Case cases[] = {
        {"write-protected file", fs::perms::owner_read, fs::perms::owner_all},
        {"folder that cannot be written", fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_exec},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(file_, c.file);
        fs::permissions(dir_, c.folder);
        const int code = AsUnprivilegedUser(dir_, [&] {
            int kept = 0;
            const int id = Log::AddListener([&](const std::string& m, const std::string&, LogType) {
                kept += m.find("nothing will be kept") != std::string::npos;
            });
            Prefs::Open(file_);
            if (Prefs::GetInt("progress", -1) != 12 || Prefs::GetString("name") != "Ada") return 1;
            if (!Prefs::IsReadOnly()) return 2;
            Prefs::SetInt("progress", 13);  // plays on in memory
            if (Prefs::GetInt("progress", -1) != 13) return 3;
            Prefs::Close();
            Log::RemoveListener(id);
            return kept == 1 ? 0 : 4;
        });
        EXPECT_EQ(code, 0) << "1: progress not read, 2: not read-only, 3: no play, 4: not said once";
        fs::permissions(dir_, fs::perms::owner_all);
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(AsideFiles().empty()) << "an intact store is never moved aside";
        ASSERT_TRUE(Prefs::Open(file_));
        EXPECT_EQ(Prefs::GetInt("progress"), 12) << "the file is as it was";
        EXPECT_FALSE(Prefs::IsReadOnly());
        Prefs::Close();
    }
}

TEST_F(PrefsStoredData, ADamagedStoreIsStillMovedAside) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("progress", 12);
    Prefs::Close();
    // The header's magic text overwritten: not a database any more.
    {
        FILE* f = std::fopen(file_.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fputs("garbage garbage!", f);
        std::fclose(f);
    }
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(AsideFiles().size(), 1u);
    EXPECT_FALSE(Prefs::HasKey("progress"));
    EXPECT_GE(Lines("moved aside"), 1);
}

// ---- values another program left behind ----

TEST_F(PrefsStoredData, StoredValuesAnIntCannotHoldAreLoggedAndBroughtIntoRange) {
    ASSERT_TRUE(Prefs::Open(file_));
    Sql("INSERT INTO prefs(key, type, value) VALUES"
        "('huge', 0, 9999999999), ('tiny', 0, -9999999999), ('null', 0, NULL), ('text', 0, 'abc'),"
        "('fraction', 0, 2.7), ('ok', 0, 7), ('asString', 2, '5'), ('nullString', 2, NULL), ('badFloat', 1, 'x')");
    struct Case {
        const char* key;
        int expected;
        const char* logged;  // part of the error line, empty for none
    };
    const Case cases[] = {
        {"huge", std::numeric_limits<int>::max(), "outside the int range"},
        {"tiny", std::numeric_limits<int>::min(), "outside the int range"},
        {"null", -1, "holds no value"},
        {"text", -1, "holds text"},
        {"fraction", 2, "fraction"},
        {"ok", 7, ""},
        {"asString", -1, "holds a string, read as an int"},
    };
    for (const Case& c : cases) {
        lines_.clear();
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.expected) << c.key;
        if (*c.logged) {
            ASSERT_EQ(lines_.size(), 1u) << c.key;
            EXPECT_NE(lines_[0].find(c.logged), std::string::npos) << lines_[0];
            EXPECT_NE(lines_[0].find(c.key), std::string::npos) << lines_[0];
        } else {
            EXPECT_TRUE(lines_.empty()) << c.key;
        }
    }
    lines_.clear();
    EXPECT_EQ(Prefs::GetString("nullString", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("badFloat", 1.5f), 1.5f);
    EXPECT_EQ(lines_.size(), 2u);
}

}  // namespace
}  // namespace engine
