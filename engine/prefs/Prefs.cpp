/*
 * Implements the preference calls on one SQLite store that lives in the engine context and is
 * shared by all threads under one mutex. A read or write locks the state, lets Ready open the
 * default file if no store is open, and passes a prepared statement to Run, which binds, steps and
 * resets it. Getters start from the caller's default and replace it when a usable row arrives, so
 * failures end in a log line and the default. Batches are a depth counter around a single SQL
 * transaction.
 */
#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>

#include "engine/context/EngineContext.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace fs = std::filesystem;
using namespace prefs_detail;
namespace {

// These numbers are written to the database beside the value, so changing one makes existing keys
// read as another type.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

// Takes the raw number, not the enum, because it comes from the file and may match none of the
// types.
const char* TypeName(int type) {
    switch (type) {
        case static_cast<int>(ValueType::Int): return "an int";
        case static_cast<int>(ValueType::Float): return "a float";
        case static_cast<int>(ValueType::String): return "a string";
        default: return "an unknown type";
    }
}

struct PrefsState {
    // Recursive, so a thread that already holds it can call Prefs again without deadlock.
    std::recursive_mutex mutex;
    Store store;
    // The context ends this state at a reset: the connection closes with it.
    ~PrefsState() { store.Close(); }
};

PrefsState& State() {
    return EngineContext::State<PrefsState>();
}

// The caller must hold the mutex. After Close() the next read or write comes through here and
// opens the default file, whichever store was open before.
Store& Ready(PrefsState& s) {
    if (!s.store.db) OpenFile(s.store, Paths::DataDir() / "prefs.sqlite");
    return s.store;
}

// Runs a prepared statement with the key bound; `bind` adds further parameters.
template <class Bind, class Row>
bool Run(Store& store, Stmt which, std::string_view key, Bind&& bind, Row&& row) {
    // A statement that was not prepared makes the call fail without a log line, and getters keep
    // their default.
    sqlite3_stmt* st = store.stmts[which];
    if (!st) return false;
    // The key is parameter 1; kDeleteAll takes none. An empty view may have a null pointer, which
    // SQLite would bind as NULL, so "" stands in for it. SQLITE_STATIC makes no copy: the key must
    // stay alive until the bindings are cleared below.
    if (which != kDeleteAll) sqlite3_bind_text(st, 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
    bind(st);
    int rc = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    const bool ok = rc == SQLITE_DONE;
    if (!ok) Log::Error("[Prefs] " + std::string(which == kGet || which == kHas ? "read" : "write") + " of \"" +
                        std::string(key) + "\" failed: " + DbError(store.db));
    // A statement left without a reset could hold its read or write lock and could not be bound
    // again. Clearing the bindings drops the pointers into the caller's strings.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

void NoBind(sqlite3_stmt*) {}
void NoRow(sqlite3_stmt*) {}

// Reads a key stored with the wanted type; a key stored under another type is logged
// and reads as absent (the caller's default).
template <class Read>
void Get(std::string_view key, ValueType wanted, Read&& read) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Run(Ready(s), kGet, key, NoBind, [&](sqlite3_stmt* st) {
        // Column 0 is the stored type and column 1 the value. A missing key gives no row, so this
        // callback does not run and nothing is logged.
        const int type = sqlite3_column_int(st, 0);
        if (type == static_cast<int>(wanted)) {
            read(st);
            return;
        }
        Log::Error("[Prefs] \"" + std::string(key) + "\" holds " + TypeName(type) + ", read as " +
                   TypeName(static_cast<int>(wanted)) + "; the default is used");
    });
}

// Parameter 2 is the type and bindValue must fill parameter 3. The result of Run is dropped, so
// callers of the setters are not told of a failed write.
void Upsert(std::string_view key, ValueType type, const std::function<void(sqlite3_stmt*)>& bindValue) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Run(Ready(s), kUpsert, key, [&](sqlite3_stmt* st) {
        sqlite3_bind_int(st, 2, static_cast<int>(type));
        bindValue(st);
    }, NoRow);
}

bool Exec(Store& store, const char* sql) {
    if (!store.db) return false;
    char* msg = nullptr;
    if (sqlite3_exec(store.db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    Log::Error(std::string("[Prefs] ") + sql + " failed: " + (msg ? msg : DbError(store.db)));
    // The message is allocated by SQLite and must be freed by it; a null pointer is fine here.
    sqlite3_free(msg);
    return false;
}

}  // namespace

bool Prefs::Open(const fs::path& file) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return OpenFile(s.store, file);
}

bool Prefs::OpenDefault() { return Open(Paths::DataDir() / "prefs.sqlite"); }

void Prefs::OpenInMemory() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    // Closing first releases the earlier connection before the store is filled again.
    s.store.Close();
    OpenMemory(s.store);
}

void Prefs::Close() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.store.Close();
}

// Looks at the store without Ready, so asking does not open the default file.
bool Prefs::IsOpen() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return s.store.db != nullptr;
}

bool Prefs::IsReadOnly() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return s.store.readOnlyCopy;
}

fs::path Prefs::FilePath() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return s.store.file;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    int value = defaultValue;
    Get(key, ValueType::Int, [&](sqlite3_stmt* st) {
        // Kept as 64-bit so the comparison sees the full stored number: 3000000000 reads as
        // 2147483647.
        constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        const std::string name(key);
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                const int64_t stored = sqlite3_column_int64(st, 1);
                if (stored < lo || stored > hi) {
                    value = static_cast<int>(stored < lo ? lo : hi);
                    Log::Error("[Prefs] \"" + name + "\" holds " + std::to_string(stored) +
                               ", outside the int range; read as " + std::to_string(value));
                } else {
                    value = static_cast<int>(stored);
                }
                return;
            }
            case SQLITE_FLOAT: {
                const double stored = sqlite3_column_double(st, 1);
                if (std::isfinite(stored)) {
                    // Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2. The clamp must come
                    // before the cast, since converting a double outside the int range is
                    // undefined.
                    value = static_cast<int>(std::clamp(std::trunc(stored), static_cast<double>(lo), static_cast<double>(hi)));
                    Log::Error("[Prefs] \"" + name + "\" holds the fraction " + std::to_string(stored) +
                               " where an int belongs; read as " + std::to_string(value));
                } else {
                    Log::Error("[Prefs] \"" + name + "\" holds a number that is not finite; the default is used");
                }
                return;
            }
            case SQLITE_NULL:
                Log::Error("[Prefs] \"" + name + "\" holds no value; the default is used");
                return;
            default:
                Log::Error("[Prefs] \"" + name + "\" holds text where an int belongs; the default is used");
                return;
        }
    });
    return value;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    Get(key, ValueType::Float, [&](sqlite3_stmt* st) {
        // Stored as its 32-bit pattern in an integer.
        const int64_t bits = sqlite3_column_int64(st, 1);
        // A float's pattern fits in 32 unsigned bits, so a negative or larger integer cannot have
        // come from SetFloat. 1.0f, for example, is stored as 1065353216.
        if (sqlite3_column_type(st, 1) != SQLITE_INTEGER || bits < 0 || bits > 0xFFFFFFFFll) {
            Log::Error("[Prefs] \"" + std::string(key) + "\" does not hold a float's bits; the default is used");
            return;
        }
        value = std::bit_cast<float>(static_cast<uint32_t>(bits));
    });
    return value;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value(defaultValue);
    Get(key, ValueType::String, [&](sqlite3_stmt* st) {
        if (sqlite3_column_type(st, 1) == SQLITE_NULL) {
            Log::Error("[Prefs] \"" + std::string(key) + "\" holds no value; the default is used");
            return;
        }
        // The text is fetched before its byte count, so the count belongs to the UTF-8 form.
        // Assigning by length keeps zero bytes inside the string.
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
        // An empty view with a null pointer is stored as empty text; as NULL it would be refused
        // by GetString.
        sqlite3_bind_text(st, 3, value.data() ? value.data() : "", static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

// Ignores the stored type, so a key reported here can still give the default when read as another
// type. A failed read counts as not found.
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

// ---- batches ----

void Prefs::BeginBatch() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Store& store = Ready(s);
    // IMMEDIATE takes the write lock now instead of at the first set. If that fails the depth
    // stays 0, so later sets commit one by one and the matching CommitBatch returns false.
    if (store.batchDepth == 0 && !Exec(store, "BEGIN IMMEDIATE")) return;
    // The mutex is not held between calls, so a set from another thread joins the open batch.
    ++store.batchDepth;
}

bool Prefs::CommitBatch() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Store& store = s.store;
    if (store.batchDepth <= 0) return false;
    // An inner commit just counts down: after two begins, the first commit goes from 2 to 1 and
    // returns true with nothing committed yet; the second reaches 0 and runs COMMIT.
    if (--store.batchDepth > 0) return true;
    if (Exec(store, "COMMIT")) return true;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    Exec(store, "ROLLBACK");
    return false;
}

void Prefs::RollbackBatch() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    Store& store = s.store;
    if (store.batchDepth <= 0) return;
    // Drops all nesting levels at once, so commits still due from outer levels find depth 0 and
    // return false.
    store.batchDepth = 0;
    Exec(store, "ROLLBACK");
}

bool Prefs::InBatch() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return s.store.batchDepth > 0;
}

// Remembers how many exceptions are already in flight, because a batch may be built in a
// destructor during unwinding. Starting at 1 and ending at 1 still commits; going from 1 to 2
// rolls back.
Prefs::Batch::Batch() : exceptions_(std::uncaught_exceptions()) { BeginBatch(); }

Prefs::Batch::~Batch() {
    if (std::uncaught_exceptions() > exceptions_) {
        Log::Error("[Prefs] a batch of sets was left by an exception; none of it is kept");
        RollbackBatch();
    } else {
        // The result is dropped, since a destructor cannot return it; code that must know whether
        // the sets were kept has to call CommitBatch itself.
        CommitBatch();
    }
}

}  // namespace engine
