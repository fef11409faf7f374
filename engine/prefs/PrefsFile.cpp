#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/log/Log.h"

namespace engine::prefs_detail {
namespace fs = std::filesystem;
namespace {

constexpr std::array<const char*, kStmtCount> kSql = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// How a connection is opened: for writing (the file, or memory), or to read a file
// that cannot be written (through its journal files, or as an unchanging file when
// those cannot be made either).
enum class Mode { Write, Memory, Read, ReadImmutable };

// What went wrong, as far as the next step cares.
enum class Failure { None, Busy, Damaged, Unwritable, Unreadable };

struct Attempt {
    Failure failure = Failure::None;
    std::string reason;
};

bool IsBusy(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }
bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT; }

// "file:" URI of a path (for the immutable flag).
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri + "?immutable=1";
}

// Opens, sets up, checks and prepares one connection. On failure `store` is closed.
Attempt Connect(Store& store, const fs::path& file, Mode mode) {
    store.Close();
    const bool writes = mode == Mode::Write || mode == Mode::Memory;
    auto fail = [&](Failure failure, std::string why) {
        store.Close();
        return Attempt{failure, std::move(why)};
    };
    // An error while setting up or checking: damage, a busy file, or (when writing) a
    // file or folder that does not let us write.
    auto classify = [&](int code, const std::string& why) {
        if (IsBusy(code)) return fail(Failure::Busy, why);
        if (IsDamage(code)) return fail(Failure::Damaged, why);
        return fail(writes ? Failure::Unwritable : Failure::Unreadable, why);
    };
    std::string name = mode == Mode::Memory ? ":memory:" : file.string();
    int flags = SQLITE_OPEN_NOMUTEX;
    if (writes) flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    else flags |= SQLITE_OPEN_READONLY;
    if (mode == Mode::Memory) flags |= SQLITE_OPEN_MEMORY;
    if (mode == Mode::ReadImmutable) {
        name = FileUri(file);
        flags |= SQLITE_OPEN_URI;
    }
    if (sqlite3_open_v2(name.c_str(), &store.db, flags, nullptr) != SQLITE_OK)
        return classify(store.db ? sqlite3_errcode(store.db) & 0xff : SQLITE_NOMEM, DbError(store.db));
    sqlite3_busy_timeout(store.db, 2000);
    if (writes) {
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID;";
        char* msg = nullptr;
        if (sqlite3_exec(store.db, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
            std::string why = msg ? msg : DbError(store.db);
            sqlite3_free(msg);
            return classify(sqlite3_errcode(store.db) & 0xff, why);
        }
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
    const int checkCode = sqlite3_errcode(store.db) & 0xff;
    sqlite3_finalize(check);
    if (!ok) {
        const std::string why = "integrity check failed: " + (verdict.empty() ? DbError(store.db) : verdict);
        if (!verdict.empty() || IsDamage(checkCode)) return fail(Failure::Damaged, why);
        return classify(checkCode, why);
    }
    // A store of another shape (another program's database) is damage too.
    for (int i = 0; i < kStmtCount; ++i) {
        if (!writes && i != kGet && i != kHas) continue;
        if (sqlite3_prepare_v3(store.db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &store.stmts[i], nullptr) != SQLITE_OK) {
            const int code = sqlite3_errcode(store.db) & 0xff;
            return classify(code == SQLITE_ERROR ? SQLITE_CORRUPT : code, DbError(store.db));
        }
    }
    // SQLite opens a write-protected file for reading only, without an error.
    if (mode == Mode::Write && sqlite3_db_readonly(store.db, "main") == 1)
        return fail(Failure::Unwritable, "the file is write-protected");
    if (mode != Mode::Memory) store.file = file;
    return {};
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

// Reads an intact file that cannot be written into a memory store. Fills the reason
// of a failure and tells whether the file itself is damaged.
Attempt CopyIntoMemory(Store& store, const fs::path& file) {
    Store source;
    Attempt read = Connect(source, file, Mode::Read);
    if (read.failure != Failure::None && read.failure != Failure::Damaged) read = Connect(source, file, Mode::ReadImmutable);
    if (read.failure != Failure::None) return read;
    OpenMemory(store);
    if (!store.db) {
        source.Close();
        return {Failure::Unreadable, "cannot make a store in memory"};
    }
    sqlite3_backup* copy = sqlite3_backup_init(store.db, "main", source.db, "main");
    const bool copied = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
    if (copy) sqlite3_backup_finish(copy);
    const std::string why = DbError(store.db);
    source.Close();
    if (!copied) {
        OpenMemory(store);
        return {Failure::Unreadable, "copy failed: " + why};
    }
    // The copy replaced the memory store's schema: prepare its statements afresh.
    for (auto*& st : store.stmts) {
        if (st) sqlite3_finalize(st);
        st = nullptr;
    }
    for (int i = 0; i < kStmtCount; ++i)
        if (sqlite3_prepare_v3(store.db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &store.stmts[i], nullptr) != SQLITE_OK) {
            const std::string reason = DbError(store.db);
            OpenMemory(store);
            return {Failure::Unreadable, reason};
        }
    store.file = file;
    store.readOnlyCopy = true;
    return {};
}

// Created private (0600) before SQLite opens it, so its -wal and -shm files take the
// same mode; an older store readable by others is brought to 0600.
void MakePrivate(const fs::path& file) {
    if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

}  // namespace

void Store::Close() {
    if (db && batchDepth > 0) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    batchDepth = 0;
    for (auto*& st : stmts) {
        if (st) sqlite3_finalize(st);
        st = nullptr;
    }
    if (db) sqlite3_close(db);
    db = nullptr;
    file.clear();
    readOnlyCopy = false;
}

std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

void OpenMemory(Store& store) {
    const Attempt a = Connect(store, {}, Mode::Memory);
    if (a.failure != Failure::None) Log::Error("[Prefs] cannot open an in-memory store: " + a.reason);
}

bool OpenFile(Store& store, const fs::path& file) {
    store.Close();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    MakePrivate(file);
    const std::string name = file.string();
    const Attempt opened = Connect(store, file, Mode::Write);
    if (opened.failure == Failure::None) return true;
    if (opened.failure == Failure::Busy) {
        // Another process holds the store: its data is fine, so leave the file where it is.
        Log::Error("[Prefs] store " + name + " is locked by another process (" + opened.reason +
                   "); using an in-memory store for this session, nothing will be kept");
        OpenMemory(store);
        return false;
    }
    const bool exists = fs::exists(file, ec);
    if (exists && opened.failure != Failure::Damaged) {
        // Not writable here: a file that reads back intact is played from as it is.
        const Attempt copy = CopyIntoMemory(store, file);
        if (copy.failure == Failure::None) {
            Log::Error("[Prefs] store " + name + " cannot be written (" + opened.reason +
                       "); playing on from what it holds, nothing will be kept this session");
            return false;
        }
        if (copy.failure != Failure::Damaged) {
            Log::Error("[Prefs] store " + name + " cannot be read (" + opened.reason + "; " + copy.reason +
                       "); it is left as it is, using an in-memory store, nothing will be kept");
            OpenMemory(store);
            return false;
        }
    }
    std::string error = opened.reason;
    if (exists) {
        const fs::path aside = MoveAside(file);
        if (!aside.empty())
            Log::Error("[Prefs] store " + name + " is corrupt (" + error + "); moved aside to " + aside.string() +
                       ", starting a fresh store");
        else
            Log::Error("[Prefs] store " + name + " is corrupt (" + error + ")");
        if (!aside.empty()) {
            MakePrivate(file);
            const Attempt again = Connect(store, file, Mode::Write);
            if (again.failure == Failure::None) return true;
            error = again.reason;
        }
    }
    Log::Error("[Prefs] cannot open " + name + " (" + error + "); using an in-memory store, nothing will be kept");
    OpenMemory(store);
    return false;
}

}  // namespace engine::prefs_detail
