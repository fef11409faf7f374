#include "engine/prefs/Prefs.h"

#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <mutex>

namespace engine {
namespace fs = std::filesystem;
namespace {

enum class ValueType : int { Int = 0, Float = 1, String = 2 };

enum Stmt { kGet, kUpsert, kHas, kDelete, kDeleteAll, kStmtCount };

constexpr std::array<const char*, kStmtCount> kSql = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

struct Store {
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, kStmtCount> stmts{};
    fs::path file;

    void Close() {
        for (auto*& st : stmts) {
            if (st) sqlite3_finalize(st);
            st = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
        file.clear();
    }
};

struct PrefsState {
    std::recursive_mutex mutex;
    Store store;
};

PrefsState& State() {
    static PrefsState* state = new PrefsState();
    return *state;
}

std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Opens and prepares a store; on failure returns the reason and leaves `store` closed.
bool OpenStore(Store& store, const std::string& name, bool inMemory, std::string& error, int* code = nullptr) {
    auto fail = [&](std::string why) {
        error = std::move(why);
        if (code) *code = store.db ? (sqlite3_errcode(store.db) & 0xff) : SQLITE_NOMEM;
        store.Close();
        return false;
    };
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | (inMemory ? SQLITE_OPEN_MEMORY : 0);
    if (sqlite3_open_v2(name.c_str(), &store.db, flags, nullptr) != SQLITE_OK) return fail(DbError(store.db));
    sqlite3_busy_timeout(store.db, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    char* msg = nullptr;
    if (sqlite3_exec(store.db, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string why = msg ? msg : DbError(store.db);
        sqlite3_free(msg);
        return fail(why);
    }
    // A damaged file can open and still fail later: check it now, while moving it aside is safe.
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    bool ok = sqlite3_prepare_v2(store.db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW;
    if (ok) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        verdict = text ? text : "";
        ok = verdict == "ok";
    }
    if (!ok) {
        std::string why = "integrity check failed: " + (verdict.empty() ? DbError(store.db) : verdict);
        const int rc = sqlite3_errcode(store.db) & 0xff;
        sqlite3_finalize(check);
        if (code) *code = rc == SQLITE_OK || rc == SQLITE_ROW ? SQLITE_CORRUPT : rc;
        error = why;
        store.Close();
        return false;
    }
    sqlite3_finalize(check);
    for (int i = 0; i < kStmtCount; ++i) {
        if (sqlite3_prepare_v3(store.db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &store.stmts[i], nullptr) != SQLITE_OK)
            return fail(DbError(store.db));
    }
    store.file = inMemory ? fs::path() : fs::path(name);
    return true;
}

fs::path CorruptName(const fs::path& file) {
    const std::string stamp = Calendar::Format(Calendar::UtcParts(Clock::UtcNowMs()), "yyyyMMdd-HHmmss");
    fs::path target = file;
    target += ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = file;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    return target;
}

// Moves the damaged file and its WAL aside; drops the shared-memory index.
fs::path MoveAside(const fs::path& file) {
    const fs::path target = CorruptName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("[Prefs] could not move " + file.string() + " aside: " + ec.message());
        return {};
    }
    fs::path wal = file, walTarget = target;
    wal += "-wal";
    walTarget += "-wal";
    if (fs::exists(wal, ec)) fs::rename(wal, walTarget, ec);
    fs::path shm = file;
    shm += "-shm";
    fs::remove(shm, ec);
    return target;
}

void UseMemoryLocked(Store& store) {
    std::string error;
    if (!OpenStore(store, ":memory:", true, error)) Log::Error("[Prefs] cannot open an in-memory store: " + error);
}

bool OpenLocked(Store& store, const fs::path& file) {
    store.Close();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // The store is the player's alone: made 0600 before SQLite opens it (its -wal and
    // -shm files take the same mode), and an older store is brought to 0600 too.
    if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    std::string error;
    int code = SQLITE_OK;
    if (OpenStore(store, file.string(), false, error, &code)) return true;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        // Another process holds the store: its data is fine, so leave the file where it is.
        Log::Error("[Prefs] store " + file.string() + " is locked by another process (" + error +
                   "); using an in-memory store for this session, nothing will be kept");
        UseMemoryLocked(store);
        return false;
    }
    if (fs::exists(file, ec)) {
        const fs::path aside = MoveAside(file);
        if (!aside.empty())
            Log::Error("[Prefs] store " + file.string() + " is corrupt or unreadable (" + error + "); moved aside to " +
                       aside.string() + ", starting a fresh store");
        else
            Log::Error("[Prefs] store " + file.string() + " is corrupt or unreadable (" + error + ")");
        std::string again;
        if (!aside.empty() && OpenStore(store, file.string(), false, again)) return true;
        if (!aside.empty()) error = again;
    }
    Log::Error("[Prefs] cannot open " + file.string() + " (" + error + "); using an in-memory store, nothing will be kept");
    UseMemoryLocked(store);
    return false;
}

Store& Ready(PrefsState& s) {
    if (!s.store.db) OpenLocked(s.store, Paths::DataDir() / "prefs.sqlite");
    return s.store;
}

// Runs a prepared statement with the key bound; `bind` adds further parameters.
template <class Bind, class Row>
bool Run(Store& store, Stmt which, std::string_view key, Bind&& bind, Row&& row) {
    sqlite3_stmt* st = store.stmts[which];
    if (!st) return false;
    if (which != kDeleteAll) sqlite3_bind_text(st, 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
    bind(st);
    int rc = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    const bool ok = rc == SQLITE_DONE;
    if (!ok) Log::Error("[Prefs] " + std::string(which == kGet || which == kHas ? "read" : "write") + " of \"" +
                        std::string(key) + "\" failed: " + DbError(store.db));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

void NoBind(sqlite3_stmt*) {}
void NoRow(sqlite3_stmt*) {}

// Reads a key; `found` is true only when it exists with the wanted type.
template <class Read>
void Get(std::string_view key, ValueType wanted, Read&& read) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Run(Ready(s), kGet, key, NoBind, [&](sqlite3_stmt* st) {
        if (sqlite3_column_int(st, 0) == static_cast<int>(wanted)) read(st);
    });
}

void Upsert(std::string_view key, ValueType type, const std::function<void(sqlite3_stmt*)>& bindValue) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Run(Ready(s), kUpsert, key, [&](sqlite3_stmt* st) {
        sqlite3_bind_int(st, 2, static_cast<int>(type));
        bindValue(st);
    }, NoRow);
}

}  // namespace

bool Prefs::Open(const fs::path& file) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return OpenLocked(s.store, file);
}

bool Prefs::OpenDefault() { return Open(Paths::DataDir() / "prefs.sqlite"); }

void Prefs::OpenInMemory() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.store.Close();
    UseMemoryLocked(s.store);
}

void Prefs::Close() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.store.Close();
}

bool Prefs::IsOpen() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return s.store.db != nullptr;
}

fs::path Prefs::FilePath() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return s.store.file;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    int value = defaultValue;
    Get(key, ValueType::Int, [&](sqlite3_stmt* st) { value = sqlite3_column_int(st, 1); });
    return value;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    Get(key, ValueType::Float, [&](sqlite3_stmt* st) {
        value = std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(st, 1)));
    });
    return value;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value(defaultValue);
    Get(key, ValueType::String, [&](sqlite3_stmt* st) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
    });
    return value;
}

void Prefs::SetInt(std::string_view key, int value) {
    Upsert(key, ValueType::Int, [&](sqlite3_stmt* st) { sqlite3_bind_int(st, 3, value); });
}

void Prefs::SetFloat(std::string_view key, float value) {
    // Stored as its 32-bit pattern: exact for every value, NaN payloads included.
    Upsert(key, ValueType::Float, [&](sqlite3_stmt* st) {
        sqlite3_bind_int64(st, 3, static_cast<int64_t>(std::bit_cast<uint32_t>(value)));
    });
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Upsert(key, ValueType::String, [&](sqlite3_stmt* st) {
        sqlite3_bind_text(st, 3, value.data() ? value.data() : "", static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

bool Prefs::HasKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    bool found = false;
    Run(Ready(s), kHas, key, NoBind, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Run(Ready(s), kDelete, key, NoBind, NoRow);
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Run(Ready(s), kDeleteAll, {}, NoBind, NoRow);
}

}  // namespace engine
