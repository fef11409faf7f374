#pragma once
// Player-account stand-in: an embedded account service over SQLite
// (DATA_DIR/accounts.sqlite). Passwords are kept only as PBKDF2-HMAC-SHA256
// hashes (16-byte salt, 100 000 rounds); vendor and social tokens only as
// SHA-256 digests. Every completion arrives through the main-thread queue a
// frame or more later; every call is appended to DATA_DIR/sdk/accounts.jsonl
// without passwords, tokens or custom ids (a custom id signs its holder in:
// only a short digest of it is written). Delays and failures can be injected per call.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/StandInSupport.h"

namespace engine {

class AccountStore;
struct AccountRow;

// Error codes of the account service.
enum AccountErrorCode : int {
    kAccountInvalidParams = 1000,
    kAccountNotFound = 1001,
    kAccountInvalidCredentials = 1002,
    kAccountUsernameNotAvailable = 1003,
    kAccountEmailNotAvailable = 1004,
    kAccountInvalidEmail = 1005,
    kAccountNotSignedIn = 1007,
    kAccountEmailBanned = 1008,
    kAccountLinkedAccountAlreadyClaimed = 1012,
    kAccountServiceUnavailable = 1123,
    kAccountLinkedIdentifierAlreadyClaimed = 1184,
};

struct AccountError {
    int code = 0;
    std::string errorMessage;
    // Field -> messages, in the order found.
    std::vector<std::pair<std::string, std::string>> details;
    // errorMessage, then one "Field: message" line per detail.
    std::string Report() const;
};

struct LoginResult {
    std::string accountId;
    bool newlyCreated = false;
    std::string entityId;
    std::string entityType;
};

struct AccountInfo {
    std::string accountId;
    std::optional<std::string> username;
    std::optional<std::string> privateEmail;        // the private info's e-mail
    std::optional<std::string> socialFullName;      // present when a social identity is linked
    std::optional<std::string> storeAccountName;    // present when a store account is linked
    std::optional<std::string> vendorId;            // present when a vendor identity is linked
    std::optional<std::string> customId;            // present when a custom id is linked
    int64_t createdMs = 0;
};

struct StatisticUpdate {
    std::string name;
    int value = 0;
};

struct LeaderboardEntry {
    int position = 0;  // 0-based rank
    int value = 0;
    std::string displayName;
    std::string accountId;
};

struct RecoveryMail {
    int64_t timeMs = 0;
    std::string titleId;
    std::string email;
    std::string templateId;
    std::string accountId;
};

template <class T>
using AccountCallback = std::function<void(const T&)>;
using AccountDone = std::function<void()>;
using AccountFailed = std::function<void(const AccountError&)>;

class AccountsStandIn {
public:
    static constexpr int kPasswordRounds = 100000;
    // The range of a player statistic the service takes; a value outside it (a
    // negative or an absurd score) is refused with kAccountInvalidParams.
    static constexpr int kMinStatisticValue = 0;
    static constexpr int kMaxStatisticValue = 100000000;
    static constexpr const char* kEntityType = "title_player_account";
    // The error text for a recovery mail to an address whose earlier mail bounced.
    static constexpr const char* kDenyListedMessage =
        "The email address is on the deny list because earlier mail to it bounced";

    static AccountsStandIn& Instance();

    // DATA_DIR/accounts.sqlite unless a path is given; a corrupt file is moved
    // aside with an error line and a fresh store starts. Opened on first use.
    bool Open(const std::string& path = {});
    bool OpenInMemory();
    void Close();

    // --- synchronous
    bool IsSignedIn() const { return !sessionAccount_.empty(); }
    void ForgetAllCredentials();

    // --- asynchronous
    void LoginWithCustomId(const std::string& customId, bool createAccount, AccountCallback<LoginResult> ok,
                           AccountFailed failed);
    void LoginWithUsername(const std::string& username, const std::string& password, AccountCallback<LoginResult> ok,
                           AccountFailed failed);
    void LoginWithEmail(const std::string& email, const std::string& password, AccountCallback<LoginResult> ok,
                        AccountFailed failed);
    void LoginWithVendor(const std::string& identityToken, bool createAccount, AccountCallback<LoginResult> ok,
                         AccountFailed failed);
    void LinkVendor(const std::string& identityToken, bool forceLink, AccountDone ok, AccountFailed failed);
    void LoginWithSocial(const std::string& accessToken, bool createAccount, AccountCallback<LoginResult> ok,
                         AccountFailed failed);
    void LinkSocial(const std::string& accessToken, bool forceLink, AccountDone ok, AccountFailed failed);
    // Needs a session; gives back the user name.
    void AddUsernamePassword(const std::string& username, const std::string& email, const std::string& password,
                             AccountCallback<std::string> ok, AccountFailed failed);
    // Writes an outbox record; no mail is sent.
    void SendAccountRecoveryEmail(const std::string& titleId, const std::string& email, const std::string& templateId,
                                  AccountDone ok, AccountFailed failed);
    void GetAccountInfo(const std::string& accountId, AccountCallback<AccountInfo> ok, AccountFailed failed);
    void UpdateUserData(const std::map<std::string, std::string>& data, AccountDone ok, AccountFailed failed);
    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, AccountDone ok, AccountFailed failed);
    void GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                    AccountCallback<std::vector<LeaderboardEntry>> ok, AccountFailed failed);
    void GetLeaderboard(const std::string& statistic, int maxResults, int startPosition,
                        AccountCallback<std::vector<LeaderboardEntry>> ok, AccountFailed failed);

    // --- stand-in controls
    // The next `times` calls of `call` (e.g. "LoginWithCustomId") fail with it.
    void InjectError(const std::string& call, AccountError error, int times = 1);
    // Extra seconds before a call's completion (negative: the default).
    void SetDelay(const std::string& call, double seconds);
    // E-mail addresses whose recovery mails are refused as bounced before.
    void AddDenyListedEmail(const std::string& email);
    // A player with a display name and one statistic value (leaderboards).
    std::string SeedLeaderboardRow(const std::string& displayName, const std::string& statistic, int value);
    // A vendor or social identity that signs in with `token` and shows `name`.
    void SeedIdentityName(const std::string& kind, const std::string& token, const std::string& name);
    std::vector<RecoveryMail> Outbox();
    std::map<std::string, std::string> UserData(const std::string& accountId);
    // The stored password record of an account (tests check it is a hash).
    std::string StoredPasswordRecord(const std::string& accountId);
    // Reads DATA_DIR/stand-ins/accounts.json: delays, errors, deny list, leaderboard rows.
    void LoadSettings();

    static std::string HashPassword(const std::string& password);
    static bool VerifyPassword(const std::string& password, const std::string& record);

    // Closes the store and drops session, injections and delays (tests).
    void Reset();

private:
    friend class EngineContext;  // owns the one instance
    AccountsStandIn();
    ~AccountsStandIn();
    AccountStore* Store();
    std::optional<AccountError> TakeInjected(const std::string& call);
    double DelayFor(const std::string& call) const;
    void Record(const std::string& call, nlohmann::ordered_json params);
    template <class T>
    using Result = std::variant<T, AccountError>;
    // Records the call, then runs `work` at completion time (after the delay,
    // on the main thread) and hands its result to ok or failed.
    template <class T>
    void Schedule(const std::string& call, nlohmann::ordered_json params, std::function<Result<T>()> work,
                  AccountCallback<T> ok, AccountFailed failed);
    void ScheduleDone(const std::string& call, nlohmann::ordered_json params, std::function<Result<bool>()> work,
                      AccountDone ok, AccountFailed failed);
    Result<LoginResult> SignIn(const AccountRow& row, bool created);
    void LoginWithIdentity(const std::string& call, const std::string& kind, const std::string& token, bool create,
                           AccountCallback<LoginResult> ok, AccountFailed failed);
    void LinkIdentity(const std::string& call, const std::string& kind, const std::string& token, bool force,
                      int claimedCode, AccountDone ok, AccountFailed failed);

    std::unique_ptr<AccountStore> store_;
    StandInTimers timers_;
    std::string sessionAccount_;
    std::map<std::string, std::deque<AccountError>> injected_;
    std::map<std::string, double> delays_;
    double defaultDelay_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace engine
