/*
 * Answers account service calls locally: sign-in, linking, registration, recovery mail, user data
 * and leaderboards, all backed by an AccountStore. A call hands Schedule its name, the parameters
 * to record and a work lambda. Schedule records the call, waits the configured delay, runs the
 * lambda or takes an injected error instead, and passes the outcome to the success or failure
 * callback. A successful login sets sessionAccount_, which linking, registration and updates
 * depend on; the lambdas read it when they run, not when the call is made. Store opens the
 * database on first use, and Reset drops session, settings and queued work.
 */
#include "engine/sdk/AccountsStandIn.h"

#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include "engine/context/EngineContext.h"
#include "engine/formats/Crypto.h"
#include "engine/log/Log.h"
#include "engine/sdk/AccountStore.h"

namespace engine {
namespace {

// Identity tokens go into the store in this form, so the same token always leads to the same row
// while its text is not kept.
std::string Digest(const std::string& token) {
    unsigned char md[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), md);
    return Crypto::ToHex(ByteView(md, sizeof md));
}

// The lambda takes unsigned char because tolower is undefined for negative values, which plain
// char can give for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool ValidEmail(const std::string& email) {
    static const std::regex re(R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,}$)");
    return email.size() <= 254 && std::regex_match(email, re);
}

// An empty name passes here; AddUsernamePassword checks the length before it calls this.
bool ValidUsernameChars(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

AccountError Error(int code, std::string message, std::vector<std::pair<std::string, std::string>> details = {}) {
    return AccountError{code, std::move(message), std::move(details)};
}

AccountError NotFound() { return Error(kAccountNotFound, "User not found"); }
AccountError NotSignedIn() { return Error(kAccountNotSignedIn, "Must be signed in to call this method"); }

}  // namespace

// Puts each detail on a line of its own after the message, for example "Invalid input parameters",
// then "Email: Email address is not valid."
std::string AccountError::Report() const {
    std::string report = errorMessage;
    for (const auto& [field, message] : details) report += "\n" + field + ": " + message;
    return report;
}

// --- store and settings --------------------------------------------------------

AccountsStandIn& AccountsStandIn::Instance() {
    return EngineContext::State<AccountsStandIn, StateLifetime::Process>();  // its own Reset clears it
}

// Defaulted here because destroying the store held by store_ needs the complete AccountStore type,
// which this file includes.
AccountsStandIn::AccountsStandIn() = default;
AccountsStandIn::~AccountsStandIn() = default;

namespace {
struct DeniedNames {
    std::set<std::string> names;
};
std::set<std::string>& DenyList() {
    return EngineContext::State<DeniedNames, StateLifetime::Process>().names;  // with the stand-in
}
}  // namespace

// An empty path means accounts.sqlite in the data directory. If the database does not open, its
// file is renamed and a second attempt starts a new one, so a damaged store costs the old accounts
// but not the service.
bool AccountsStandIn::Open(const std::string& path) {
    const std::string file = path.empty() ? (StandIn::DataDir() / "accounts.sqlite").string() : path;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // Set before LoadSettings runs, because seeding the leaderboard goes through Store(), which
    // would call Open again if store_ were still null.
    store_ = std::make_unique<AccountStore>();
    if (store_->Open(file)) {
        LoadSettings();
        return true;
    }
    // The time in the name keeps earlier copies apart: at NowMs 5000 the file becomes
    // accounts.sqlite.corrupt-5000.
    const std::string aside = file + ".corrupt-" + std::to_string(StandIn::NowMs());
    std::filesystem::rename(file, aside, ec);
    // SQLite keeps its write-ahead log and shared memory in these side files. They belong to the
    // old database and must not be picked up by the new one.
    std::filesystem::remove(file + "-wal", ec);
    std::filesystem::remove(file + "-shm", ec);
    Log::Error("[Accounts] account store " + file + " could not be opened; moved aside to " + aside +
               " and a fresh store starts");
    if (store_->Open(file)) {
        LoadSettings();
        return true;
    }
    Log::Error("[Accounts] no account store could be opened; every account call fails");
    // With store_ null, the next call to Store() tries to open again.
    store_.reset();
    return false;
}

// Does not read the settings file, so delays, errors and seeded rows come only from direct calls.
bool AccountsStandIn::OpenInMemory() {
    store_ = std::make_unique<AccountStore>();
    if (!store_->Open(":memory:")) {
        store_.reset();
        return false;
    }
    return true;
}

// Ends the session too, since its account id belongs to the store being closed. Queued work is not
// cancelled.
void AccountsStandIn::Close() {
    store_.reset();
    sessionAccount_.clear();
}

// Opens the default store on first use or after Close. The result is null when opening failed, so
// callers have to test it.
AccountStore* AccountsStandIn::Store() {
    if (!store_) Open();
    return store_.get();
}

// Applies accounts.json on top of the current settings: it adds or overwrites and does not clear
// anything first. A file that cannot be read leaves all as it was.
void AccountsStandIn::LoadSettings() {
    const auto path = StandIn::DataDir() / "stand-ins" / "accounts.json";
    const auto read = StandIn::ReadJsonFile(path);
    if (!read) return;
    const nlohmann::json& j = *read;
    if (!j.is_object()) {
        Log::Error("[Accounts] " + path.string() + " is not a JSON object; ignored");
        return;
    }
    // A value of the wrong type or a missing field throws and ends the reading there. What was
    // applied before stays: a bad entry under "errors" keeps the delays but skips the deny list
    // and the leaderboard.
    try {
        if (j.contains("default_delay_s")) defaultDelay_ = j.at("default_delay_s").get<double>();
        if (j.contains("delay_s"))
            for (auto it = j.at("delay_s").begin(); it != j.at("delay_s").end(); ++it)
                delays_[it.key()] = it.value().get<double>();
        // Only "call" is required in an entry. Without the other fields the next such call fails
        // once with "Service unavailable".
        if (j.contains("errors"))
            for (const auto& e : j.at("errors"))
                InjectError(e.at("call").get<std::string>(),
                            AccountError{e.value("code", static_cast<int>(kAccountServiceUnavailable)),
                                         e.value("message", std::string("Service unavailable")), {}},
                            e.value("times", 1));
        if (j.contains("deny_list"))
            for (const auto& e : j.at("deny_list")) AddDenyListedEmail(e.get<std::string>());
        // Seeded rows are added once per store: a store that already ranks
        // the statistic keeps its rows.
        if (j.contains("leaderboard") && store_)
            for (auto it = j.at("leaderboard").begin(); it != j.at("leaderboard").end(); ++it)
                if (store_->Ranking(it.key()).empty())
                    for (const auto& row : it.value())
                        SeedLeaderboardRow(row.at("name").get<std::string>(), it.key(), row.at("value").get<int>());
    } catch (const std::exception& e) {
        Log::Error("[Accounts] bad value in " + path.string() + ": " + e.what());
    }
}

// Errors queue up per call name and are used in order. Injecting X twice and then Y once makes the
// first two calls fail with X, the third with Y, and the fourth does its real work. A count of 0
// or less adds nothing.
void AccountsStandIn::InjectError(const std::string& call, AccountError error, int times) {
    for (int i = 0; i < times; ++i) injected_[call].push_back(error);
}

// A negative value removes the override, while 0 is an override of its own. With a default of 0.5,
// SetDelay(call, 0) gives 0 and SetDelay(call, -1) gives 0.5 again.
void AccountsStandIn::SetDelay(const std::string& call, double seconds) {
    if (seconds < 0) delays_.erase(call);
    else delays_[call] = seconds;
}

void AccountsStandIn::AddDenyListedEmail(const std::string& email) {
    DenyList().insert(Lower(email));
}

// Creates a new account for each row, so seeding the same name twice gives two entries. Returns
// the account id, or an empty string when there is no store or the account cannot be created.
std::string AccountsStandIn::SeedLeaderboardRow(const std::string& displayName, const std::string& statistic, int value) {
    AccountStore* store = Store();
    if (!store) return {};
    auto row = store->Create(std::nullopt, displayName, StandIn::NowMs());
    if (!row) return {};
    store->SetStatistic(row->id, statistic, value);
    return row->id;
}

// The name is used when the token is first logged in with or linked. Links that already exist keep
// the name they were stored with.
void AccountsStandIn::SeedIdentityName(const std::string& kind, const std::string& token, const std::string& name) {
    if (AccountStore* store = Store()) store->SetIdentityName(kind, Digest(token), name);
}

std::vector<RecoveryMail> AccountsStandIn::Outbox() {
    std::vector<RecoveryMail> out;
    if (AccountStore* store = Store())
        for (const auto& r : store->Outbox()) out.push_back(RecoveryMail{r.timeMs, r.titleId, r.email, r.templateId, r.accountId});
    return out;
}

std::map<std::string, std::string> AccountsStandIn::UserData(const std::string& accountId) {
    AccountStore* store = Store();
    return store ? store->UserData(accountId) : std::map<std::string, std::string>{};
}

// An empty string stands for no store, an unknown account and an account without a password alike.
std::string AccountsStandIn::StoredPasswordRecord(const std::string& accountId) {
    AccountStore* store = Store();
    if (!store) return {};
    auto row = store->FindById(accountId);
    return row && row->passwordRecord ? *row->passwordRecord : std::string();
}

// Closes the store but leaves its file on disk, so the next Store() finds the same accounts and
// reads the settings again.
void AccountsStandIn::Reset() {
    // Work that still carries the old number gives up in Schedule, even if it runs after the
    // timers were cleared.
    ++generation_;
    timers_.Clear();
    store_.reset();
    sessionAccount_.clear();
    injected_.clear();
    delays_.clear();
    defaultDelay_ = 0;
    DenyList().clear();
}

// --- plumbing ------------------------------------------------------------------

std::optional<AccountError> AccountsStandIn::TakeInjected(const std::string& call) {
    auto it = injected_.find(call);
    if (it == injected_.end() || it->second.empty()) return std::nullopt;
    AccountError e = it->second.front();
    it->second.pop_front();
    return e;
}

// The call's own delay wins over the default, even when it is 0.
double AccountsStandIn::DelayFor(const std::string& call) const {
    auto it = delays_.find(call);
    return it != delays_.end() ? it->second : defaultDelay_;
}

void AccountsStandIn::Record(const std::string& call, nlohmann::ordered_json params) {
    StandIn::AppendJsonLine(StandIn::DataDir() / "sdk" / "accounts.jsonl",
                            StandIn::Envelope("call", call, std::move(params)));
}

// The common path of the service calls. T is what the work produces; Result<T> holds either that
// or an AccountError, and exactly one of the two callbacks is chosen from it. Either callback may
// be empty.
template <class T>
void AccountsStandIn::Schedule(const std::string& call, nlohmann::ordered_json params, std::function<Result<T>()> work,
                               AccountCallback<T> ok, AccountFailed failed) {
    Record(call, std::move(params));
    // Taken when the call is made, not when the timer fires, so errors go to calls in the order
    // they were issued even if their delays differ.
    auto injected = TakeInjected(call);
    const uint64_t gen = generation_;
    timers_.After(DelayFor(call), [this, gen, call, injected, work = std::move(work), ok = std::move(ok),
                                   failed = std::move(failed)] {
        // A Reset since the call was made has changed the number; neither the work nor a callback
        // may run then.
        if (gen != generation_) return;
        // An injected error replaces the work entirely, so the store and the session stay as they
        // were.
        Result<T> result = injected ? Result<T>(*injected) : work();
        if (auto* error = std::get_if<AccountError>(&result)) {
            // The outcome is written before the callback runs, so lines caused by calls made
            // inside the callback follow it in the record.
            StandIn::AppendJsonLine(StandIn::DataDir() / "sdk" / "accounts.jsonl",
                                    StandIn::Envelope("error", call,
                                                      nlohmann::ordered_json{{"code", error->code},
                                                                             {"report", error->Report()}}));
            if (failed) failed(*error);
            return;
        }
        StandIn::AppendJsonLine(StandIn::DataDir() / "sdk" / "accounts.jsonl",
                                StandIn::Envelope("result", call, nlohmann::ordered_json::object()));
        if (ok) ok(std::get<T>(result));
    });
}

// Fits calls without a result onto Schedule<bool>. The bool itself is ignored, so work has to
// return an AccountError to signal failure; returning false would still count as success.
void AccountsStandIn::ScheduleDone(const std::string& call, nlohmann::ordered_json params,
                                   std::function<Result<bool>()> work, AccountDone ok, AccountFailed failed) {
    Schedule<bool>(call, std::move(params), std::move(work),
                   [ok = std::move(ok)](const bool&) {
                       if (ok) ok();
                   },
                   std::move(failed));
}

// Replaces any earlier session. It runs inside the work, so the session is in place by the time
// the success callback is called.
AccountsStandIn::Result<LoginResult> AccountsStandIn::SignIn(const AccountRow& row, bool created) {
    sessionAccount_ = row.id;
    return LoginResult{row.id, created, row.entityId, kEntityType};
}

// Takes effect at once, without a timer. Calls still waiting for their delay will find no session
// and fail if they need one.
void AccountsStandIn::ForgetAllCredentials() {
    Record("ForgetAllCredentials", nlohmann::ordered_json::object());
    sessionAccount_.clear();
}

// --- sign-in -------------------------------------------------------------------

void AccountsStandIn::LoginWithCustomId(const std::string& customId, bool createAccount,
                                        AccountCallback<LoginResult> ok, AccountFailed failed) {
    // Only the first 12 digits of the digest are recorded, enough to tell ids apart in the log
    // without writing them out.
    Schedule<LoginResult>(
        "LoginWithCustomId", {{"custom_id_digest", Digest(customId).substr(0, 12)}, {"create_account", createAccount}},
        [this, customId, createAccount]() -> Result<LoginResult> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            // Tested before the lookup, so an empty id cannot create an account that all later
            // empty ids would share.
            if (customId.empty())
                return Error(kAccountInvalidParams, "Invalid input parameters", {{"CustomId", "The custom id is empty."}});
            if (auto row = store->FindByCustomId(customId)) return SignIn(*row, false);
            if (!createAccount) return NotFound();
            // The display name starts empty, which lets SetCredentials fill in the user name at
            // registration.
            auto row = store->Create(customId, "", StandIn::NowMs());
            if (!row) return Error(kAccountServiceUnavailable, "Service unavailable");
            return SignIn(*row, true);
        },
        std::move(ok), std::move(failed));
}

void AccountsStandIn::LoginWithUsername(const std::string& username, const std::string& password,
                                        AccountCallback<LoginResult> ok, AccountFailed failed) {
    // The user name is recorded but the password is not.
    Schedule<LoginResult>(
        "LoginWithUsername", {{"username", username}},
        [this, username, password]() -> Result<LoginResult> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            // An empty name skips the lookup. It then gives the same error as an unknown name, an
            // account without a password and a wrong password, so the caller cannot tell them
            // apart.
            auto row = username.empty() ? std::nullopt : store->FindByUsername(username);
            if (!row || !row->passwordRecord || !VerifyPassword(password, *row->passwordRecord))
                return Error(kAccountInvalidCredentials, "Invalid username or password");
            return SignIn(*row, false);
        },
        std::move(ok), std::move(failed));
}

void AccountsStandIn::LoginWithEmail(const std::string& email, const std::string& password,
                                     AccountCallback<LoginResult> ok, AccountFailed failed) {
    Schedule<LoginResult>(
        "LoginWithEmail", {{"email", email}},
        [this, email, password]() -> Result<LoginResult> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            // Works as in LoginWithUsername, down to the shared error for all failed cases; the
            // lookup ignores letter case.
            auto row = email.empty() ? std::nullopt : store->FindByEmail(email);
            if (!row || !row->passwordRecord || !VerifyPassword(password, *row->passwordRecord))
                return Error(kAccountInvalidCredentials, "Invalid username or password");
            return SignIn(*row, false);
        },
        std::move(ok), std::move(failed));
}

// Shared by the vendor and social logins. A known token signs in to its account; an unknown one
// creates an account if allowed, and otherwise fails as not found.
void AccountsStandIn::LoginWithIdentity(const std::string& call, const std::string& kind, const std::string& token,
                                        bool create, AccountCallback<LoginResult> ok, AccountFailed failed) {
    Schedule<LoginResult>(
        call, {{"create_account", create}},
        [this, kind, token, create]() -> Result<LoginResult> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (token.empty())
                return Error(kAccountInvalidParams, "Invalid input parameters", {{"Token", "The token is empty."}});
            const std::string digest = Digest(token);
            // Both lookups have to succeed. A link whose account is gone falls through and is
            // treated like a new token, and LinkIdentity below then replaces the stale row.
            if (auto identity = store->FindIdentity(kind, digest))
                if (auto row = store->FindById(identity->accountId)) return SignIn(*row, false);
            if (!create) return NotFound();
            // Without a seeded name the digest supplies one: a digest starting with 102030 gives
            // "Player 102030", the same for each login with that token.
            const std::string name = store->IdentityName(kind, digest).value_or("Player " + digest.substr(0, 6));
            // Only social accounts take the name as display name. Others start with an empty one,
            // which registration later fills with the user name.
            auto row = store->Create(std::nullopt, kind == "social" ? name : "", StandIn::NowMs());
            if (!row) return Error(kAccountServiceUnavailable, "Service unavailable");
            store->LinkIdentity(IdentityRow{kind, digest, row->id, name});
            return SignIn(*row, true);
        },
        std::move(ok), std::move(failed));
}

// Ties a token to the signed-in account. Without force, a token held by another account or a
// different token already linked here is an error. With force, if A holds t1 and B holds t2,
// linking t2 to A deletes A's t1 and moves t2 over; B keeps its account but loses the link.
void AccountsStandIn::LinkIdentity(const std::string& call, const std::string& kind, const std::string& token,
                                   bool force, int claimedCode, AccountDone ok, AccountFailed failed) {
    ScheduleDone(
        call, {{"force_link", force}},
        [this, kind, token, force, claimedCode]() -> Result<bool> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (sessionAccount_.empty()) return NotSignedIn();
            if (token.empty())
                return Error(kAccountInvalidParams, "Invalid input parameters", {{"Token", "The token is empty."}});
            const std::string digest = Digest(token);
            auto holder = store->FindIdentity(kind, digest);
            // Linking the same token again succeeds and changes nothing, with or without force.
            if (holder && holder->accountId == sessionAccount_) return true;
            if (holder && !force)
                return Error(claimedCode, claimedCode == kAccountLinkedIdentifierAlreadyClaimed
                                              ? "The linked identifier is already claimed by another account"
                                              : "The linked account is already claimed by another player");
            // The token is new to this account by now, so any link found here is a different token
            // of the same kind.
            auto own = store->IdentityOf(sessionAccount_, kind);
            if (own && !force)
                return Error(kAccountLinkedAccountAlreadyClaimed, "This account is already linked to another " + kind +
                                                                      " identity");
            // The primary key covers kind and digest only, so storing the new link would leave the
            // old one beside it. Deleting first keeps one link per kind for IdentityOf.
            if (own) store->RemoveIdentitiesOf(sessionAccount_, kind);
            const std::string name = store->IdentityName(kind, digest).value_or("Player " + digest.substr(0, 6));
            store->LinkIdentity(IdentityRow{kind, digest, sessionAccount_, name});
            return true;
        },
        std::move(ok), std::move(failed));
}

void AccountsStandIn::LoginWithVendor(const std::string& identityToken, bool createAccount,
                                      AccountCallback<LoginResult> ok, AccountFailed failed) {
    LoginWithIdentity("LoginWithVendor", "vendor", identityToken, createAccount, std::move(ok), std::move(failed));
}

// Differs from LinkSocial in kind and in the error for a token that belongs to someone else: here
// the identifier is reported as claimed, there the account.
void AccountsStandIn::LinkVendor(const std::string& identityToken, bool forceLink, AccountDone ok, AccountFailed failed) {
    LinkIdentity("LinkVendor", "vendor", identityToken, forceLink, kAccountLinkedIdentifierAlreadyClaimed, std::move(ok),
                 std::move(failed));
}

void AccountsStandIn::LoginWithSocial(const std::string& accessToken, bool createAccount,
                                      AccountCallback<LoginResult> ok, AccountFailed failed) {
    LoginWithIdentity("LoginWithSocial", "social", accessToken, createAccount, std::move(ok), std::move(failed));
}

void AccountsStandIn::LinkSocial(const std::string& accessToken, bool forceLink, AccountDone ok, AccountFailed failed) {
    LinkIdentity("LinkSocial", "social", accessToken, forceLink, kAccountLinkedAccountAlreadyClaimed, std::move(ok),
                 std::move(failed));
}

// --- registration and recovery ------------------------------------------------------

void AccountsStandIn::AddUsernamePassword(const std::string& username, const std::string& email,
                                          const std::string& password, AccountCallback<std::string> ok,
                                          AccountFailed failed) {
    // Gives the signed-in account a user name, email and password. Repeating the call with the
    // same user name replaces the email and password. The result is the user name as passed in.
    Schedule<std::string>(
        "AddUsernamePassword", {{"username", username}, {"email", email}},
        [this, username, email, password]() -> Result<std::string> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (sessionAccount_.empty()) return NotSignedIn();
            // Collects the problems of all three fields, so the caller can show them together. A
            // user name reports its length or its characters, not both.
            std::vector<std::pair<std::string, std::string>> details;
            if (username.size() < 3 || username.size() > 20)
                details.emplace_back("Username", "Username must be between 3 and 20 characters.");
            else if (!ValidUsernameChars(username))
                details.emplace_back("Username", "Username contains invalid characters");
            if (!ValidEmail(email)) details.emplace_back("Email", "Email address is not valid.");
            // Lengths are counted in bytes, so a UTF-8 password reaches the limits with fewer
            // characters than the numbers suggest.
            if (password.size() < 6 || password.size() > 100)
                details.emplace_back("Password", "Password must be between 6 and 100 characters.");
            if (!details.empty()) return Error(kAccountInvalidParams, "Invalid input parameters", std::move(details));
            // These lookups exist to give a precise error; the UNIQUE constraints alone would end
            // in "Service unavailable". A match with the account itself is allowed, so
            // registration can be repeated.
            if (auto other = store->FindByUsername(username); other && other->id != sessionAccount_)
                return Error(kAccountUsernameNotAvailable, "User name already exists.");
            if (auto other = store->FindByEmail(email); other && other->id != sessionAccount_)
                return Error(kAccountEmailNotAvailable, "Email address already exists.");
            auto self = store->FindById(sessionAccount_);
            if (!self) return NotFound();
            // A user name, once set, can change only in letter case: "Ann" may become "ANN" but
            // not "Anna".
            if (self->username && !self->username->empty() && Lower(*self->username) != Lower(username))
                return Error(kAccountInvalidParams, "This account already has a user name");
            // Derived last, so a rejected request does not spend the time of the key derivation.
            // An empty record means hashing failed and must not be stored.
            const std::string record = HashPassword(password);
            if (record.empty() || !store->SetCredentials(sessionAccount_, username, email, record))
                return Error(kAccountServiceUnavailable, "Service unavailable");
            return username;
        },
        std::move(ok), std::move(failed));
}

void AccountsStandIn::SendAccountRecoveryEmail(const std::string& titleId, const std::string& email,
                                               const std::string& templateId, AccountDone ok, AccountFailed failed) {
    // Nothing is sent: the mail becomes a row in the store, which Outbox() returns.
    ScheduleDone(
        "SendAccountRecoveryEmail", {{"title_id", titleId}, {"email", email}, {"template_id", templateId}},
        [this, titleId, email, templateId]() -> Result<bool> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (!ValidEmail(email))
                return Error(kAccountInvalidParams, "Invalid input parameters", {{"Email", "Email address is not valid."}});
            // Comes before the account lookup, so a listed address gets this error whether or not
            // it has an account.
            if (DenyList().count(Lower(email))) return Error(kAccountEmailBanned, kDenyListedMessage);
            auto row = store->FindByEmail(email);
            if (!row) return Error(kAccountInvalidEmail, "Invalid email address", {{"Email", "user not found"}});
            if (!store->AddOutbox(StandIn::NowMs(), titleId, email, templateId, row->id))
                return Error(kAccountServiceUnavailable, "Service unavailable");
            return true;
        },
        std::move(ok), std::move(failed));
}

// An account without a given link leaves that field of the result as it was constructed.
void AccountsStandIn::GetAccountInfo(const std::string& accountId, AccountCallback<AccountInfo> ok,
                                     AccountFailed failed) {
    Schedule<AccountInfo>(
        "GetAccountInfo", {{"account_id", accountId}},
        [this, accountId]() -> Result<AccountInfo> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            // An empty id asks for the signed-in account. Without a session the id stays empty and
            // the answer is not found, not a sign-in error.
            const std::string id = accountId.empty() ? sessionAccount_ : accountId;
            auto row = id.empty() ? std::nullopt : store->FindById(id);
            if (!row) return NotFound();
            AccountInfo info;
            info.accountId = row->id;
            info.username = row->username;
            info.privateEmail = row->email;
            info.customId = row->customId;
            info.createdMs = row->createdMs;
            if (auto social = store->IdentityOf(row->id, "social")) info.socialFullName = social->name;
            if (auto storeAccount = store->IdentityOf(row->id, "store")) info.storeAccountName = storeAccount->name;
            // The first 16 digits of the token digest serve as the vendor id, so it is stable for
            // a token and changes when another one is linked.
            if (auto vendor = store->IdentityOf(row->id, "vendor")) info.vendorId = vendor->digest.substr(0, 16);
            return info;
        },
        std::move(ok), std::move(failed));
}

// --- data and statistics -----------------------------------------------------------

void AccountsStandIn::UpdateUserData(const std::map<std::string, std::string>& data, AccountDone ok,
                                     AccountFailed failed) {
    // Only the keys go into the call record; the values are left out.
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (const auto& [k, v] : data) keys.push_back(k);
    ScheduleDone(
        "UpdateUserData", {{"keys", keys}},
        [this, data]() -> Result<bool> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (sessionAccount_.empty()) return NotSignedIn();
            // The store writes the map in one transaction, so a failure here leaves the earlier
            // data in place.
            if (!store->SetUserData(sessionAccount_, data)) return Error(kAccountServiceUnavailable, "Service unavailable");
            return true;
        },
        std::move(ok), std::move(failed));
}

void AccountsStandIn::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, AccountDone ok,
                                             AccountFailed failed) {
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    // A name that occurs twice is recorded with its last value, which is also the one left in the
    // store, since updates are written in order.
    for (const auto& u : updates) stats[u.name] = u.value;
    ScheduleDone(
        "UpdatePlayerStatistics", {{"statistics", stats}},
        [this, updates]() -> Result<bool> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (sessionAccount_.empty()) return NotSignedIn();
            // Every update is checked before any is stored.
            for (const auto& u : updates) {
                if (u.name.empty())
                    return Error(kAccountInvalidParams, "Invalid input parameters",
                                 {{"StatisticName", "The statistic name is empty."}});
                // Both limits are valid values themselves.
                if (u.value < kMinStatisticValue || u.value > kMaxStatisticValue)
                    return Error(kAccountInvalidParams, "Invalid input parameters",
                                 {{"Value", "The statistic value must be between " + std::to_string(kMinStatisticValue) +
                                                " and " + std::to_string(kMaxStatisticValue) + "."}});
            }
            for (const auto& u : updates) store->SetStatistic(sessionAccount_, u.name, u.value);
            return true;
        },
        std::move(ok), std::move(failed));
}

// Returns one page of the ranking with positions counted from 0. With 5 rows, start 3 and at most
// 10 results, it gives positions 3 and 4; a start beyond the end gives an empty list.
void AccountsStandIn::GetLeaderboard(const std::string& statistic, int maxResults, int startPosition,
                                     AccountCallback<std::vector<LeaderboardEntry>> ok, AccountFailed failed) {
    Schedule<std::vector<LeaderboardEntry>>(
        "GetLeaderboard", {{"statistic", statistic}, {"max_results", maxResults}, {"start_position", startPosition}},
        [this, statistic, maxResults, startPosition]() -> Result<std::vector<LeaderboardEntry>> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (maxResults < 1 || maxResults > 100 || startPosition < 0)
                return Error(kAccountInvalidParams, "Invalid input parameters",
                             {{"MaxResultsCount", "The result count must be between 1 and 100."}});
            const auto rows = store->Ranking(statistic);
            std::vector<LeaderboardEntry> out;
            // The size test comes first, so the sum is formed only for an index inside the list.
            for (int i = startPosition; i < static_cast<int>(rows.size()) && i < startPosition + maxResults; ++i)
                out.push_back(LeaderboardEntry{i, rows[i].value, rows[i].displayName, rows[i].accountId});
            return out;
        },
        std::move(ok), std::move(failed));
}

// Returns a window of the ranking with the signed-in player near its middle, moved as needed at
// either end so that it stays as full as the list allows.
void AccountsStandIn::GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                                 AccountCallback<std::vector<LeaderboardEntry>> ok,
                                                 AccountFailed failed) {
    Schedule<std::vector<LeaderboardEntry>>(
        "GetLeaderboardAroundPlayer", {{"statistic", statistic}, {"max_results", maxResults}},
        [this, statistic, maxResults]() -> Result<std::vector<LeaderboardEntry>> {
            AccountStore* store = Store();
            if (!store) return Error(kAccountServiceUnavailable, "Service unavailable");
            if (sessionAccount_.empty()) return NotSignedIn();
            if (maxResults < 1 || maxResults > 100)
                return Error(kAccountInvalidParams, "Invalid input parameters",
                             {{"MaxResultsCount", "The result count must be between 1 and 100."}});
            auto rows = store->Ranking(statistic);
            auto self = std::find_if(rows.begin(), rows.end(),
                                     [this](const StatisticRow& r) { return r.accountId == sessionAccount_; });
            if (self == rows.end()) {
                // A player without the statistic ranks last with 0.
                auto account = store->FindById(sessionAccount_);
                std::string name = account ? (account->username ? *account->username : account->displayName) : "";
                // Added to this copy of the ranking only; nothing is stored. Being appended after
                // sorting, the row comes last even below negative values.
                rows.push_back(StatisticRow{sessionAccount_, 0, name, 0});
                // push_back may move the rows to new memory, which makes the old iterator
                // unusable.
                self = rows.end() - 1;
            }
            const int index = static_cast<int>(self - rows.begin());
            const int size = static_cast<int>(rows.size());
            // Places (maxResults - 1) / 2 rows above the player, rounded down. With 10 rows, index
            // 5 and 5 results, start is 3 and end is 8; with 4 results there is one row above and
            // two below.
            int start = std::max(0, index - (maxResults - 1) / 2);
            const int end = std::min(size, start + maxResults);
            // Near the bottom the window is cut by the list's end, so start moves back to fill it.
            // For index 9 of 10 with 5 results, start goes from 7 to 5. A list shorter than
            // maxResults starts at 0.
            start = std::max(0, end - maxResults);
            std::vector<LeaderboardEntry> out;
            for (int i = start; i < end; ++i)
                out.push_back(LeaderboardEntry{i, rows[i].value, rows[i].displayName, rows[i].accountId});
            return out;
        },
        std::move(ok), std::move(failed));
}

}  // namespace engine
