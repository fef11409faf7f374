/*
 * Declares the row types and the store through which the account code reaches its database. Open
 * must succeed first; before that, lookups find nothing and writes have no effect. Rows are plain
 * copies, so a change to one reaches the database only through a writing method.
 */
#pragma once
// The SQLite tables behind the account stand-in. Every statement binds its
// values as parameters. Internal to engine/sdk.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The optional fields match the nullable columns: nullopt means the value was never set, which is
// not the same as an empty string.
struct AccountRow {
    std::string id;
    std::optional<std::string> customId;
    std::optional<std::string> username;
    std::optional<std::string> email;
    std::optional<std::string> passwordRecord;
    std::string displayName;
    std::string entityId;
    int64_t createdMs = 0;
};

// One external identity tied to one account. Kind and digest together are the key, so the same
// digest may occur under two kinds.
struct IdentityRow {
    std::string kind;     // "vendor", "social", "store"
    std::string digest;   // SHA-256 of the token
    std::string accountId;
    std::string name;
};

struct StatisticRow {
    std::string accountId;
    int value = 0;
    std::string displayName;
    // Comes from one counter shared by all statistics, so it orders updates but is not a time.
    int64_t updatedSeq = 0;
};

class AccountStore {
public:
    AccountStore() = default;
    ~AccountStore();
    // The object owns its connection; a copy would close the same handle twice.
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    bool Open(const std::string& path);  // ":memory:" for tests
    bool IsOpen() const { return db_ != nullptr; }

    std::optional<AccountRow> FindById(const std::string& id);
    std::optional<AccountRow> FindByCustomId(const std::string& customId);
    std::optional<AccountRow> FindByUsername(const std::string& username);  // case-insensitive
    std::optional<AccountRow> FindByEmail(const std::string& email);        // case-insensitive
    std::optional<AccountRow> Create(const std::optional<std::string>& customId, const std::string& displayName,
                                     int64_t nowMs);
    // False when the id is unknown or when another account has the user name or email.
    bool SetCredentials(const std::string& id, const std::string& username, const std::string& email,
                        const std::string& passwordRecord);

    std::optional<IdentityRow> FindIdentity(const std::string& kind, const std::string& digest);
    std::optional<IdentityRow> IdentityOf(const std::string& accountId, const std::string& kind);
    bool LinkIdentity(const IdentityRow& row);  // replaces a link of the same digest
    // True even if no link existed.
    bool RemoveIdentitiesOf(const std::string& accountId, const std::string& kind);
    void SetIdentityName(const std::string& kind, const std::string& digest, const std::string& name);
    std::optional<std::string> IdentityName(const std::string& kind, const std::string& digest);

    bool SetUserData(const std::string& accountId, const std::map<std::string, std::string>& data);
    std::map<std::string, std::string> UserData(const std::string& accountId);

    bool SetStatistic(const std::string& accountId, const std::string& name, int value);
    // Every row of a statistic, best first (ties: earlier update first).
    std::vector<StatisticRow> Ranking(const std::string& name);

    bool AddOutbox(int64_t timeMs, const std::string& titleId, const std::string& email, const std::string& templateId,
                   const std::string& accountId);
    struct OutboxRow {
        int64_t timeMs;
        std::string titleId, email, templateId, accountId;
    };
    std::vector<OutboxRow> Outbox();

private:
    bool Exec(const char* sql);
    // Takes just the WHERE clause, with the value as ?1; the column list is put in front of it.
    std::optional<AccountRow> FindAccount(const char* sql, const std::string& value);
    // Null while no database is open, which the methods test before use.
    sqlite3* db_ = nullptr;
};

}  // namespace engine
