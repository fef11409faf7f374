/*
 * Keeps user ids, registrations and feedback in an SQLite database. The constructor opens the file
 * and creates missing tables, so the other methods can count on them. Those methods take mutex_
 * before they use the shared connection, then prepare, bind and step a Statement that is finalised
 * when it leaves its scope. Failures surface as std::runtime_error.
 */
#include "app/operator/OperatorStore.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>

namespace operator_service {

namespace {

// A prepared statement that finalises itself.
class Statement {
public:
    // When preparing fails, SQLite leaves the statement null, so throwing here, which skips the
    // destructor, leaks nothing.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("operator store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter positions start at 1. SQLITE_TRANSIENT makes SQLite copy the text during the call,
    // so the caller's string need not live on. Returns the statement so that calls can be chained.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    // True means a row is ready to read, false that the statement has finished. An INSERT does its
    // work in the first call and returns false; any other result, such as a lock that outlasts the
    // busy timeout, throws.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) throw std::runtime_error(std::string("operator store: ") + sqlite3_errstr(rc));
        return false;
    }
    // Columns count from 0, unlike the parameters of Bind. An SQL NULL gives an empty string, and
    // taking the length from SQLite keeps embedded NUL bytes.
    std::string Text(int column) const {
        const auto* p = sqlite3_column_text(stmt_, column);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string UtcNowText() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Four 32-bit values make 4 * 8 = 32 hex digits, and "ovg-" brings the id to 36 characters. Each
// snprintf may write 9 bytes, 8 digits and a NUL that the next round overwrites; the last NUL
// falls on index 32, hence the array of 33.
std::string NewUserId() {
    // One device per thread, because UserIdFor can get here without holding the lock.
    static thread_local std::random_device device;
    std::array<char, 33> hex{};
    for (int i = 0; i < 4; ++i) std::snprintf(hex.data() + i * 8, 9, "%08x", device());
    return "ovg-" + std::string(hex.data(), 32);
}

}  // namespace

OperatorStore::OperatorStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; it is null only when memory ran out. The text is copied before the close.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + path + ": " + reason);
    }
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // The destructor does not run for an object whose constructor throws, so the handle is closed
    // here before the error is passed on.
    try {
        // An in-memory database has no file to keep a write-ahead log beside.
        if (path != ":memory:") Exec("PRAGMA journal_mode=WAL");
        Exec("CREATE TABLE IF NOT EXISTS users (advertising_id TEXT PRIMARY KEY, user_id TEXT NOT NULL)");
        Exec("CREATE TABLE IF NOT EXISTS registrations (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT "
             "NULL, user_id TEXT NOT NULL, project_id TEXT, android_advertising_id TEXT, body TEXT NOT NULL)");
        Exec("CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL, "
             "email TEXT, feedback TEXT, rating INTEGER, device TEXT, version TEXT, timestamp INTEGER, body TEXT NOT "
             "NULL)");
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

OperatorStore::~OperatorStore() { sqlite3_close(db_); }

void OperatorStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copies the message, which SQLite allocated, so that it can be freed before the throw.
        const std::string reason = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("operator store: " + reason);
    }
}

std::string OperatorStore::UserIdFor(const std::string& advertisingId) {
    // Clients without an advertising id get a new user id each time and no row, as a stored empty
    // key would make them all share one user.
    if (advertisingId.empty()) return NewUserId();
    // Held over both the lookup and the insert. Otherwise two requests with the same new id could
    // both find nothing, and the second insert would break the primary key and throw.
    std::lock_guard lock(mutex_);
    {
        // The inner block finalises the lookup before the insert starts.
        Statement find(db_, "SELECT user_id FROM users WHERE advertising_id = ?1");
        find.Bind(1, advertisingId);
        if (find.Step()) return find.Text(0);
    }
    const std::string userId = NewUserId();
    Statement add(db_, "INSERT INTO users (advertising_id, user_id) VALUES (?1, ?2)");
    add.Bind(1, advertisingId).Bind(2, userId).Step();
    return userId;
}

void OperatorStore::AddRegistration(const std::string& userId, const std::string& projectId,
                                    const std::string& advertisingId, const std::string& body) {
    std::lock_guard lock(mutex_);
    Statement add(db_,
                  "INSERT INTO registrations (received_at, user_id, project_id, android_advertising_id, body) "
                  "VALUES (?1, ?2, ?3, ?4, ?5)");
    // The time of arrival comes from this machine's clock in UTC, not from the request.
    add.Bind(1, UtcNowText()).Bind(2, userId).Bind(3, projectId).Bind(4, advertisingId).Bind(5, body).Step();
}

void OperatorStore::AddFeedback(const StoredFeedback& f) {
    std::lock_guard lock(mutex_);
    Statement add(db_,
                  "INSERT INTO feedback (received_at, email, feedback, rating, device, version, timestamp, body) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // The positions follow the column list above, so a new column has to be added in both.
    // received_at is set here, while timestamp is what the client sent.
    add.Bind(1, UtcNowText())
        .Bind(2, f.email)
        .Bind(3, f.feedback)
        .Bind(4, f.rating)
        .Bind(5, f.device)
        .Bind(6, f.version)
        .Bind(7, f.timestamp)
        .Bind(8, f.body)
        .Step();
}

std::vector<StoredRegistration> OperatorStore::Registrations() {
    std::lock_guard lock(mutex_);
    Statement all(db_,
                  "SELECT id, received_at, user_id, project_id, android_advertising_id, body FROM registrations "
                  "ORDER BY id");
    // Rows are filled by position, so the order of the SELECT columns has to match the order of
    // the struct's fields. Ids grow with each insert, which makes this the order of arrival.
    std::vector<StoredRegistration> rows;
    while (all.Step())
        rows.push_back({all.Int(0), all.Text(1), all.Text(2), all.Text(3), all.Text(4), all.Text(5)});
    return rows;
}

std::vector<StoredFeedback> OperatorStore::Feedback() {
    std::lock_guard lock(mutex_);
    Statement all(db_,
                  "SELECT id, received_at, email, feedback, rating, device, version, timestamp, body FROM feedback "
                  "ORDER BY id");
    // Columns 4 and 7, rating and timestamp, are read as integers, the others after the id as
    // text; an empty table gives an empty vector.
    std::vector<StoredFeedback> rows;
    while (all.Step())
        rows.push_back({all.Int(0), all.Text(1), all.Text(2), all.Text(3), all.Int(4), all.Text(5), all.Text(6),
                        all.Int(7), all.Text(8)});
    return rows;
}

}  // namespace operator_service
