/*
 * Keeps accounts, identity links, user data, statistics and queued mail in one SQLite database.
 * Open creates or opens the file and applies the schema; until it succeeds db_ is null and lookups
 * come back empty while writes report false or do nothing. A query prepares a short-lived Stmt,
 * binds its values, steps it and copies the columns into plain rows, so results outlive the
 * statement. Uniqueness of ids, custom ids, user names and email addresses is enforced by the
 * table constraints, and a violation shows up as a failed write.
 */
#include "engine/sdk/AccountStore.h"

#include <openssl/rand.h>

#include <cstdio>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A prepared statement with bound parameters; finalised on scope exit.
class Stmt {
public:
    // A failed prepare is logged and leaves stmt_ null. Bind then does nothing and Step reports
    // SQLITE_ERROR, so callers see an ordinary failure without testing ok().
    Stmt(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            Log::Error(std::string("[Accounts] statement failed to prepare: ") + sqlite3_errmsg(db));
            stmt_ = nullptr;
        }
    }
    ~Stmt() { sqlite3_finalize(stmt_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    // Parameter numbers start at 1, while the column numbers of Text and Int start at 0.
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so v may be a temporary.
    Stmt& Bind(int i, const std::string& v) {
        if (stmt_) sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // nullopt is stored as NULL, which a UNIQUE column may hold in many rows. Two empty strings
    // would clash there.
    Stmt& Bind(int i, const std::optional<std::string>& v) {
        if (!stmt_) return *this;
        if (v) return Bind(i, *v);
        sqlite3_bind_null(stmt_, i);
        return *this;
    }
    Stmt& Bind(int i, int64_t v) {
        if (stmt_) sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    // SQLITE_ROW / SQLITE_DONE / error
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    // Meant for statements that return no rows; a SELECT that yields a row counts as a failure
    // here.
    bool Run() { return Step() == SQLITE_DONE; }
    // NULL reads as an empty string; OptText keeps the two apart.
    std::string Text(int col) const {
        // The text is fetched before its byte count, because sqlite3_column_text may convert the
        // value and so change its length.
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string();
    }
    std::optional<std::string> OptText(int col) const {
        if (sqlite3_column_type(stmt_, col) == SQLITE_NULL) return std::nullopt;
        return Text(col);
    }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Writes two uppercase digits per byte, so 8 bytes give a 16-character id. Requests beyond the
// 32-byte buffer are cut to 32.
std::string RandomHex(int bytes) {
    unsigned char buf[32];
    if (bytes > 32) bytes = 32;
    RAND_bytes(buf, bytes);
    std::string out;
    char hex[3];
    for (int i = 0; i < bytes; ++i) {
        std::snprintf(hex, sizeof hex, "%02X", buf[i]);
        out += hex;
    }
    return out;
}

// Runs at each Open, so its statements must do no harm to a filled database. IF NOT EXISTS skips a
// table that is already there, so a column edited here does not reach existing files.
// identity_names is separate from identities so that a token can have a name before an account is
// linked to it.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  id TEXT PRIMARY KEY,
  custom_id TEXT UNIQUE,
  username TEXT UNIQUE COLLATE NOCASE,
  email TEXT UNIQUE COLLATE NOCASE,
  password TEXT,
  display_name TEXT NOT NULL DEFAULT '',
  entity_id TEXT NOT NULL,
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS identities(
  kind TEXT NOT NULL, digest TEXT NOT NULL, account_id TEXT NOT NULL, name TEXT NOT NULL DEFAULT '',
  PRIMARY KEY(kind, digest));
CREATE TABLE IF NOT EXISTS identity_names(
  kind TEXT NOT NULL, digest TEXT NOT NULL, name TEXT NOT NULL, PRIMARY KEY(kind, digest));
CREATE TABLE IF NOT EXISTS user_data(
  account_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(account_id, key));
CREATE TABLE IF NOT EXISTS statistics(
  account_id TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY(account_id, name));
CREATE TABLE IF NOT EXISTS outbox(
  id INTEGER PRIMARY KEY AUTOINCREMENT, ts_ms INTEGER NOT NULL, title_id TEXT NOT NULL, email TEXT NOT NULL,
  template_id TEXT NOT NULL, account_id TEXT NOT NULL);
)sql";

// FindAccount reads these columns by position, so a change of order has to be made in both places.
// The trailing space separates the table name from the WHERE clause.
constexpr const char* kAccountColumns =
    "SELECT id, custom_id, username, email, password, display_name, entity_id, created_ms FROM accounts ";

}  // namespace

// Statements are locals of the methods and already finalised by now; sqlite3_close refuses a
// connection that still has live ones.
AccountStore::~AccountStore() {
    if (db_) sqlite3_close(db_);
}

bool AccountStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error(std::string("[Accounts] ") + (err ? err : "statement failed"));
        // SQLite allocated the message, so it has to go back through sqlite3_free, which accepts
        // null.
        sqlite3_free(err);
        return false;
    }
    return true;
}

// Can be called again, which closes the earlier database first. On failure db_ is null again, so
// IsOpen agrees with the returned value.
bool AccountStore::Open(const std::string& path) {
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 usually hands out a handle even when it fails, and that handle must be
        // closed too.
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // A statement waits up to 2000 ms for a lock held by another connection before it fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    const bool ok = Exec("PRAGMA journal_mode=WAL;") && Exec("PRAGMA synchronous=NORMAL;") && Exec(kSchema) &&
                    Exec("PRAGMA quick_check;");
    if (!ok) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    return ok;
}

// The clause is joined into the SQL text, so it must be a fixed string with a single ?1; only the
// value is bound. The columns searched are unique, so one step is enough.
std::optional<AccountRow> AccountStore::FindAccount(const char* where, const std::string& value) {
    if (!db_) return std::nullopt;
    const std::string sql = std::string(kAccountColumns) + where;
    Stmt s(db_, sql.c_str());
    s.Bind(1, value);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    AccountRow r;
    r.id = s.Text(0);
    r.customId = s.OptText(1);
    r.username = s.OptText(2);
    r.email = s.OptText(3);
    r.passwordRecord = s.OptText(4);
    r.displayName = s.Text(5);
    r.entityId = s.Text(6);
    r.createdMs = s.Int(7);
    return r;
}

std::optional<AccountRow> AccountStore::FindById(const std::string& id) {
    return FindAccount("WHERE id = ?1", id);
}
std::optional<AccountRow> AccountStore::FindByCustomId(const std::string& customId) {
    return FindAccount("WHERE custom_id = ?1", customId);
}
// NOCASE folds ASCII letters only, and the column's UNIQUE constraint compares in the same way:
// "Ann" and "ANN" are one name.
std::optional<AccountRow> AccountStore::FindByUsername(const std::string& username) {
    return FindAccount("WHERE username = ?1 COLLATE NOCASE", username);
}
std::optional<AccountRow> AccountStore::FindByEmail(const std::string& email) {
    return FindAccount("WHERE email = ?1 COLLATE NOCASE", email);
}

// A custom id that is already taken breaks the UNIQUE constraint and gives nullopt. The returned
// row holds the values just written and is not read back; user name, email and password are still
// unset.
std::optional<AccountRow> AccountStore::Create(const std::optional<std::string>& customId,
                                               const std::string& displayName, int64_t nowMs) {
    if (!db_) return std::nullopt;
    AccountRow r;
    r.id = RandomHex(8);
    r.customId = customId;
    r.displayName = displayName;
    r.entityId = RandomHex(8);
    r.createdMs = nowMs;
    Stmt s(db_, "INSERT INTO accounts(id, custom_id, display_name, entity_id, created_ms) VALUES(?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, r.id).Bind(2, r.customId).Bind(3, r.displayName).Bind(4, r.entityId).Bind(5, r.createdMs);
    if (!s.Run()) {
        Log::Error(std::string("[Accounts] account not created: ") + sqlite3_errmsg(db_));
        return std::nullopt;
    }
    return r;
}

// Fills the display name with the user name only while it is empty, so an account that began with
// a name of its own keeps it.
bool AccountStore::SetCredentials(const std::string& id, const std::string& username, const std::string& email,
                                  const std::string& passwordRecord) {
    if (!db_) return false;
    Stmt s(db_,
           "UPDATE accounts SET username = ?2, email = ?3, password = ?4, "
           "display_name = CASE WHEN display_name = '' THEN ?2 ELSE display_name END WHERE id = ?1");
    s.Bind(1, id).Bind(2, username).Bind(3, email).Bind(4, passwordRecord);
    // An UPDATE that matches no row still ends in SQLITE_DONE, so the change count is what reveals
    // an unknown id.
    return s.Run() && sqlite3_changes(db_) == 1;
}

std::optional<IdentityRow> AccountStore::FindIdentity(const std::string& kind, const std::string& digest) {
    if (!db_) return std::nullopt;
    Stmt s(db_, "SELECT kind, digest, account_id, name FROM identities WHERE kind = ?1 AND digest = ?2");
    s.Bind(1, kind).Bind(2, digest);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return IdentityRow{s.Text(0), s.Text(1), s.Text(2), s.Text(3)};
}

// Looks a link up from the account's side. The table allows several digests of one kind per
// account, and then which of them comes back is not defined.
std::optional<IdentityRow> AccountStore::IdentityOf(const std::string& accountId, const std::string& kind) {
    if (!db_) return std::nullopt;
    Stmt s(db_, "SELECT kind, digest, account_id, name FROM identities WHERE account_id = ?1 AND kind = ?2");
    s.Bind(1, accountId).Bind(2, kind);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return IdentityRow{s.Text(0), s.Text(1), s.Text(2), s.Text(3)};
}

// Kind and digest form the primary key, so linking a token that another account holds moves it to
// this one.
bool AccountStore::LinkIdentity(const IdentityRow& row) {
    if (!db_) return false;
    Stmt s(db_, "INSERT OR REPLACE INTO identities(kind, digest, account_id, name) VALUES(?1, ?2, ?3, ?4)");
    s.Bind(1, row.kind).Bind(2, row.digest).Bind(3, row.accountId).Bind(4, row.name);
    return s.Run();
}

// Also returns true when there was nothing to delete.
bool AccountStore::RemoveIdentitiesOf(const std::string& accountId, const std::string& kind) {
    if (!db_) return false;
    Stmt s(db_, "DELETE FROM identities WHERE account_id = ?1 AND kind = ?2");
    s.Bind(1, accountId).Bind(2, kind);
    return s.Run();
}

void AccountStore::SetIdentityName(const std::string& kind, const std::string& digest, const std::string& name) {
    if (!db_) return;
    Stmt s(db_, "INSERT OR REPLACE INTO identity_names(kind, digest, name) VALUES(?1, ?2, ?3)");
    s.Bind(1, kind).Bind(2, digest).Bind(3, name);
    s.Run();
}

std::optional<std::string> AccountStore::IdentityName(const std::string& kind, const std::string& digest) {
    if (!db_) return std::nullopt;
    Stmt s(db_, "SELECT name FROM identity_names WHERE kind = ?1 AND digest = ?2");
    s.Bind(1, kind).Bind(2, digest);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return s.Text(0);
}

// Stores all pairs or none: the first failure rolls the transaction back. Keys that are not in the
// map keep their stored values.
bool AccountStore::SetUserData(const std::string& accountId, const std::map<std::string, std::string>& data) {
    if (!db_) return false;
    Exec("BEGIN");
    for (const auto& [k, v] : data) {
        Stmt s(db_, "INSERT OR REPLACE INTO user_data(account_id, key, value) VALUES(?1, ?2, ?3)");
        s.Bind(1, accountId).Bind(2, k).Bind(3, v);
        if (!s.Run()) {
            Exec("ROLLBACK");
            return false;
        }
    }
    return Exec("COMMIT");
}

std::map<std::string, std::string> AccountStore::UserData(const std::string& accountId) {
    std::map<std::string, std::string> out;
    if (!db_) return out;
    Stmt s(db_, "SELECT key, value FROM user_data WHERE account_id = ?1");
    s.Bind(1, accountId);
    while (s.Step() == SQLITE_ROW) out[s.Text(0)] = s.Text(1);
    return out;
}

// Each write takes the highest seq in the table plus 1, even if the value is unchanged. If A
// stores 50 (seq 1), B stores 50 (seq 2) and A stores 50 again (seq 3), B now ranks ahead of A.
bool AccountStore::SetStatistic(const std::string& accountId, const std::string& name, int value) {
    if (!db_) return false;
    Stmt s(db_,
           "INSERT INTO statistics(account_id, name, value, seq) VALUES(?1, ?2, ?3, "
           "(SELECT COALESCE(MAX(seq), 0) + 1 FROM statistics)) "
           "ON CONFLICT(account_id, name) DO UPDATE SET value = excluded.value, seq = excluded.seq");
    s.Bind(1, accountId).Bind(2, name).Bind(3, static_cast<int64_t>(value));
    return s.Run();
}

// The name shown is the user name, or the display name when the user name is NULL or empty. The
// LEFT JOIN keeps a statistic whose account row is gone, with an empty name.
std::vector<StatisticRow> AccountStore::Ranking(const std::string& name) {
    std::vector<StatisticRow> rows;
    if (!db_) return rows;
    Stmt s(db_,
           "SELECT s.account_id, s.value, COALESCE(NULLIF(a.username, ''), a.display_name, ''), s.seq "
           "FROM statistics s LEFT JOIN accounts a ON a.id = s.account_id "
           "WHERE s.name = ?1 ORDER BY s.value DESC, s.seq ASC");
    s.Bind(1, name);
    while (s.Step() == SQLITE_ROW)
        rows.push_back(StatisticRow{s.Text(0), static_cast<int>(s.Int(1)), s.Text(2), s.Int(3)});
    return rows;
}

bool AccountStore::AddOutbox(int64_t timeMs, const std::string& titleId, const std::string& email,
                             const std::string& templateId, const std::string& accountId) {
    if (!db_) return false;
    Stmt s(db_, "INSERT INTO outbox(ts_ms, title_id, email, template_id, account_id) VALUES(?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, timeMs).Bind(2, titleId).Bind(3, email).Bind(4, templateId).Bind(5, accountId);
    return s.Run();
}

// The ids grow with each insert, so ordering by them gives the order in which mails were added,
// whatever their time stamps say.
std::vector<AccountStore::OutboxRow> AccountStore::Outbox() {
    std::vector<OutboxRow> rows;
    if (!db_) return rows;
    Stmt s(db_, "SELECT ts_ms, title_id, email, template_id, account_id FROM outbox ORDER BY id");
    while (s.Step() == SQLITE_ROW) rows.push_back(OutboxRow{s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4)});
    return rows;
}

}  // namespace engine
