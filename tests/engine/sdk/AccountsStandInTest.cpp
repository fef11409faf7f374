#include "StandInFixture.h"

#include <fstream>

#include "engine/log/Log.h"
#include "engine/sdk/AccountsStandIn.h"

using namespace engine;

namespace {

class AccountsStandInTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        // The instance is shared by all tests in the process, so whatever an earlier one left is
        // dropped before a fresh store is opened.
        accounts.Reset();
        ASSERT_TRUE(accounts.OpenInMemory());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the store goes first, then the base fixture.
        accounts.Reset();
        StandInFixture::TearDown();
    }
    // Runs a call to completion: the callbacks must not run inside the call.
    template <class Start>
    void Run(Start start, int frames = 2) {
        // Clears both outcome fields, so afterwards they describe this call alone. A test that
        // needs an earlier error has to read it before the next Run.
        completed = false;
        error.reset();
        start();
        // A callback that ran inside the call would have set completed before any frame had
        // passed.
        EXPECT_FALSE(completed) << "completion ran inside the call";
        Step(frames);
        EXPECT_TRUE(completed) << "no completion";
    }
    // Also sets completed, because a failure is an answer too. Whether the call succeeded shows
    // only in error, so tests check that separately.
    AccountFailed Fail() {
        return [this](const AccountError& e) {
            completed = true;
            error = e;
        };
    }
    // On failure the result keeps its default values and the reason is in error. The callback
    // writes to a local by reference, which holds as long as the answer comes within Run's frames.
    LoginResult LoginCustom(const std::string& id, bool create = true) {
        LoginResult out;
        Run([&] { accounts.LoginWithCustomId(id, create, [&](const LoginResult& r) { completed = true; out = r; }, Fail()); });
        return out;
    }
    // Returns the error, or nothing on success, so EXPECT_FALSE(Register(...)) reads as
    // "registration worked".
    std::optional<AccountError> Register(const std::string& user, const std::string& email, const std::string& pw) {
        Run([&] { accounts.AddUsernamePassword(user, email, pw, [&](const std::string&) { completed = true; }, Fail()); });
        return error;
    }
    AccountsStandIn& accounts = AccountsStandIn::Instance();
    bool completed = false;
    std::optional<AccountError> error;
};

TEST_F(AccountsStandInTest, CustomIdSignInCreatesOnceAndRefusesUnknownWithoutCreate) {
    EXPECT_FALSE(accounts.IsSignedIn());
    const LoginResult first = LoginCustom("device-1");
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(first.accountId.empty());
    EXPECT_FALSE(first.entityId.empty());
    EXPECT_EQ(first.entityType, "title_player_account");
    EXPECT_TRUE(accounts.IsSignedIn());
    const LoginResult again = LoginCustom("device-1");
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.accountId, first.accountId);

    // Ends the sign-in only. The accounts stay in the store, as the password test shows by signing
    // in again after the same call.
    accounts.ForgetAllCredentials();
    EXPECT_FALSE(accounts.IsSignedIn());
    // create is false, so an unknown id has to fail instead of making an account.
    LoginCustom("device-2", false);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, kAccountNotFound);
    EXPECT_EQ(error->Report(), "User not found");
}

TEST_F(AccountsStandInTest, RegistrationErrorsCarryTheServiceTexts) {
    // Nobody is signed in yet, and a username can only be added to the account in use.
    EXPECT_EQ(Register("player_one", "p1@example.com", "Secret!1")->code, kAccountNotSignedIn);
    LoginCustom("device-1");
    struct Case {
        const char* user;
        const char* email;
        const char* contains;
    };
    // Each row breaks one field and keeps the other valid, so the message can only be about the
    // broken one.
    const Case cases[] = {
        {"player_one", "not-an-email", "Email address is not valid"},
        {"player one!", "p1@example.com", "Username contains invalid characters"},
    };
    for (const Case& c : cases) {
        const auto e = Register(c.user, c.email, "Secret!1");
        ASSERT_TRUE(e) << c.user;
        EXPECT_EQ(e->code, kAccountInvalidParams);
        EXPECT_NE(e->Report().find(c.contains), std::string::npos) << e->Report();
    }
    // The refused attempts must not have reserved anything: the same name and address now go
    // through.
    EXPECT_FALSE(Register("player_one", "p1@example.com", "Secret!1"));  // one hash

    LoginCustom("device-2");
    // Both clashes differ from the stored values only in case, so names and addresses have to be
    // compared without regard to it.
    const auto nameTaken = Register("PLAYER_ONE", "p2@example.com", "Secret!2");
    ASSERT_TRUE(nameTaken);
    EXPECT_NE(nameTaken->Report().find("User name already exists."), std::string::npos);
    const auto mailTaken = Register("player_two", "P1@example.com", "Secret!2");
    ASSERT_TRUE(mailTaken);
    EXPECT_NE(mailTaken->Report().find("Email address already exists."), std::string::npos);
}

TEST_F(AccountsStandInTest, PasswordIsStoredAsASaltedSlowHashThatVerifies) {
    const std::string id = LoginCustom("device-1").accountId;
    ASSERT_FALSE(Register("player_one", "p1@example.com", "Secret!1"));
    const std::string record = accounts.StoredPasswordRecord(id);
    EXPECT_EQ(record.find("Secret!1"), std::string::npos);
    // rfind with position 0 tests for a prefix. The record begins with the algorithm and the
    // iteration count, each closed by a dollar sign.
    EXPECT_EQ(record.rfind("pbkdf2_sha256$100000$", 0), 0u) << record;
    // The prefix is 13 + 1 + 6 + 1 = 21 characters long, so the salt starts at 21 and runs up to
    // the next dollar sign.
    const std::string salt = record.substr(21, record.find('$', 21) - 21);
    EXPECT_EQ(salt.size(), 32u);  // 16 bytes
    EXPECT_TRUE(AccountsStandIn::VerifyPassword("Secret!1", record));
    EXPECT_FALSE(AccountsStandIn::VerifyPassword("Secret!2", record));
    // Text that is not in the record format counts as a mismatch and does not throw.
    EXPECT_FALSE(AccountsStandIn::VerifyPassword("Secret!1", "plain text"));

    accounts.ForgetAllCredentials();
    LoginResult result;
    Run([&] { accounts.LoginWithUsername("player_one", "wrong", [&](const LoginResult& r) { completed = true; result = r; }, Fail()); });
    ASSERT_TRUE(error);
    // The message does not tell whether the name or the password was wrong.
    EXPECT_EQ(error->Report(), "Invalid username or password");
    EXPECT_FALSE(accounts.IsSignedIn());
    Run([&] { accounts.LoginWithEmail("p1@example.com", "Secret!1", [&](const LoginResult& r) { completed = true; result = r; }, Fail()); });
    EXPECT_FALSE(error);
    // Signing in by address reaches the same account as the custom id that created it.
    EXPECT_EQ(result.accountId, id);

    for (const auto& line : Lines("sdk/accounts.jsonl")) EXPECT_EQ(line.dump().find("Secret!"), std::string::npos);
}

TEST_F(AccountsStandInTest, RecoveryMailErrorsAndOutbox) {
    LoginCustom("device-1");
    ASSERT_FALSE(Register("player_one", "p1@example.com", "Secret!1"));
    accounts.AddDenyListedEmail("bounced@example.com");
    LoginCustom("device-2");
    // A deny-listed address can still be registered; the list only matters when mail is sent to
    // it.
    ASSERT_FALSE(Register("player_two", "bounced@example.com", "Secret!2"));
    struct Case {
        const char* email;
        // All of these fragments must appear in the report, not just one.
        std::vector<const char*> contains;
    };
    const Case cases[] = {
        {"broken", {"Email address is not valid."}},
        {"nobody@example.com", {"user not found", "Invalid email address"}},
        {"bounced@example.com", {"deny list"}},
    };
    for (const Case& c : cases) {
        Run([&] { accounts.SendAccountRecoveryEmail("TITLE", c.email, "tmpl", [&] { completed = true; }, Fail()); });
        ASSERT_TRUE(error) << c.email;
        for (const char* text : c.contains) EXPECT_NE(error->Report().find(text), std::string::npos) << error->Report();
    }
    // None of the three refused requests may have left a mail behind.
    EXPECT_TRUE(accounts.Outbox().empty());
    // The account was registered as "p1@...", so the lookup ignores case, while the outbox keeps
    // the address as it was typed. The request also works although another account is signed in.
    Run([&] { accounts.SendAccountRecoveryEmail("TITLE", "P1@example.com", "tmpl-forgot", [&] { completed = true; }, Fail()); });
    EXPECT_FALSE(error);
    const auto outbox = accounts.Outbox();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0].email, "P1@example.com");
    EXPECT_EQ(outbox[0].templateId, "tmpl-forgot");
}

TEST_F(AccountsStandInTest, AccountInfoLeavesNeverLinkedIdentitiesAbsent) {
    const std::string id = LoginCustom("device-1").accountId;
    AccountInfo info;
    Run([&] { accounts.GetAccountInfo(id, [&](const AccountInfo& i) { completed = true; info = i; }, Fail()); });
    EXPECT_EQ(info.customId, "device-1");
    // Identities that were not linked are absent values, not empty strings.
    EXPECT_FALSE(info.username);
    EXPECT_FALSE(info.privateEmail);
    EXPECT_FALSE(info.socialFullName);
    EXPECT_FALSE(info.storeAccountName);
    EXPECT_FALSE(info.vendorId);

    // Gives the token a display name in advance; linking the same token then brings that name into
    // the account info.
    accounts.SeedIdentityName("social", "fb-token", "Ada Lovelace");
    Run([&] { accounts.LinkSocial("fb-token", false, [&] { completed = true; }, Fail()); });
    Run([&] { accounts.GetAccountInfo(id, [&](const AccountInfo& i) { completed = true; info = i; }, Fail()); });
    EXPECT_EQ(info.socialFullName, "Ada Lovelace");

    Run([&] { accounts.GetAccountInfo("FFFF", [&](const AccountInfo&) { completed = true; }, Fail()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, kAccountNotFound);
}

TEST_F(AccountsStandInTest, IdentityHeldByAnotherAccountIsRefusedWithItsCode) {
    LoginCustom("device-A");
    Run([&] { accounts.LinkVendor("vendor-token", false, [&] { completed = true; }, Fail()); });
    Run([&] { accounts.LinkSocial("social-token", false, [&] { completed = true; }, Fail()); });
    // error only covers the latest Run, here the social link. The refusals below show that both
    // identities were held by the first account.
    ASSERT_FALSE(error);
    const std::string b = LoginCustom("device-B").accountId;
    Run([&] { accounts.LinkVendor("vendor-token", false, [&] { completed = true; }, Fail()); });
    ASSERT_TRUE(error);
    // The two kinds of identity are refused with different codes, so each is checked on its own.
    EXPECT_EQ(error->code, 1184);
    Run([&] { accounts.LinkSocial("social-token", false, [&] { completed = true; }, Fail()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1012);
    Run([&] { accounts.LinkVendor("vendor-token", true, [&] { completed = true; }, Fail()); });  // forced: moves
    EXPECT_FALSE(error);
    LoginResult r;
    // Signs in by the moved identity with create set to false, so the result can only be the
    // existing account that now holds it.
    Run([&] { accounts.LoginWithVendor("vendor-token", false, [&](const LoginResult& x) { completed = true; r = x; }, Fail()); });
    EXPECT_EQ(r.accountId, b);
    // Both tokens end in "-token", so one search shows that neither was written to the log.
    for (const auto& line : Lines("sdk/accounts.jsonl")) EXPECT_EQ(line.dump().find("-token"), std::string::npos);
}

TEST_F(AccountsStandInTest, LeaderboardRanksSeededRowsAndThePlayer) {
    accounts.SeedLeaderboardRow("Bea", "Points", 300);
    accounts.SeedLeaderboardRow("Cid", "Points", 100);
    accounts.SeedLeaderboardRow("Dee", "Points", 50);
    accounts.SeedLeaderboardRow("Eve", "Points", 10);
    LoginCustom("device-1");
    // With 150 points the player lands between the seeded 300 and 100, which is position 1 counted
    // from 0.
    Run([&] { accounts.UpdatePlayerStatistics({{"Points", 150}}, [&] { completed = true; }, Fail()); });
    ASSERT_FALSE(error);

    std::vector<LeaderboardEntry> rows;
    auto got = [&](const std::vector<LeaderboardEntry>& r) { completed = true; rows = r; };
    // Asks for at most three rows from position 0, so Dee and Eve are cut off.
    Run([&] { accounts.GetLeaderboard("Points", 3, 0, got, Fail()); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].displayName, "Bea");
    EXPECT_EQ(rows[0].position, 0);
    EXPECT_EQ(rows[1].value, 150);
    EXPECT_EQ(rows[2].displayName, "Cid");
    EXPECT_EQ(rows[2].position, 2);

    // A window of one row holds only the player. The window of three below is centred on the
    // player, with one neighbour above and one below.
    Run([&] { accounts.GetLeaderboardAroundPlayer("Points", 1, got, Fail()); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].position, 1);
    EXPECT_EQ(rows[0].value, 150);
    Run([&] { accounts.GetLeaderboardAroundPlayer("Points", 3, got, Fail()); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].displayName, "Bea");
    EXPECT_EQ(rows[2].displayName, "Cid");
}

TEST_F(AccountsStandInTest, AStatisticOutsideItsRangeIsRefusedAndNothingOfTheCallIsStored) {
    LoginCustom("device-1");
    Run([&] { accounts.UpdatePlayerStatistics({{"Points", 150}}, [&] { completed = true; }, Fail()); });
    ASSERT_FALSE(error);
    // One step below the range, one step above it, and the largest int.
    for (int value : {-1, AccountsStandIn::kMaxStatisticValue + 1, INT32_MAX}) {
        // The valid Coins value comes first, so storing values one by one before checking them all
        // would leave it behind. The empty Coins board below shows that nothing was kept.
        Run([&] { accounts.UpdatePlayerStatistics({{"Coins", 5}, {"Points", value}}, [&] { completed = true; }, Fail()); });
        ASSERT_TRUE(error) << value;
        EXPECT_EQ(error->code, kAccountInvalidParams);
        EXPECT_NE(error->Report().find("The statistic value must be between 0 and 100000000."), std::string::npos);
    }
    // The upper limit itself is allowed.
    Run([&] { accounts.UpdatePlayerStatistics({{"Points", AccountsStandIn::kMaxStatisticValue}}, [&] { completed = true; }, Fail()); });
    EXPECT_FALSE(error);
    std::vector<LeaderboardEntry> rows;
    auto got = [&](const std::vector<LeaderboardEntry>& r) { completed = true; rows = r; };
    Run([&] { accounts.GetLeaderboard("Coins", 10, 0, got, Fail()); });
    EXPECT_TRUE(rows.empty());
    Run([&] { accounts.GetLeaderboardAroundPlayer("Points", 1, got, Fail()); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, AccountsStandIn::kMaxStatisticValue);
}

TEST_F(AccountsStandInTest, InjectedFailureAndDelayPerCall) {
    const std::string id = LoginCustom("device-1").accountId;
    // Errors and delays are set by the method's name and combine: the failure arrives only once
    // the delay is over.
    accounts.InjectError("GetAccountInfo", AccountError{kAccountServiceUnavailable, "Service unavailable", {}});
    accounts.SetDelay("GetAccountInfo", 3.0);
    completed = false;
    // Called directly and not through Run, which would report the held-back answer as missing.
    accounts.GetAccountInfo(id, [&](const AccountInfo&) { completed = true; }, Fail());
    Step(5);
    // Five frames are not enough; the clock has to be moved on by the three seconds first.
    EXPECT_FALSE(completed);
    Advance(3.0);
    Step();
    ASSERT_TRUE(completed);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, kAccountServiceUnavailable);
    // After -1 the call answers within Run's two frames again.
    accounts.SetDelay("GetAccountInfo", -1);
    Run([&] { accounts.GetAccountInfo(id, [&](const AccountInfo&) { completed = true; }, Fail()); });
    EXPECT_FALSE(error);  // injected once only
}

TEST_F(AccountsStandInTest, FileStoreKeepsAccountsAndSeedsFromSettings) {
    std::filesystem::create_directories(dir_ / "stand-ins");
    // The stream is a temporary and closes at the end of the statement, so the settings are
    // complete on disk before Open reads them.
    std::ofstream(dir_ / "stand-ins" / "accounts.json")
        << R"({"leaderboard": {"Points": [{"name": "Zed", "value": 999}]}, "deny_list": ["x@example.com"]})";
    // Lets go of the in-memory store from SetUp, so Open starts with the file store.
    accounts.Reset();
    ASSERT_TRUE(accounts.Open());
    const std::string id = LoginCustom("device-1").accountId;
    accounts.Close();
    ASSERT_TRUE(accounts.Open());  // seeded rows are not added twice
    // The same id after closing and reopening shows that the account came back from the file.
    EXPECT_EQ(LoginCustom("device-1").accountId, id);
    std::vector<LeaderboardEntry> rows;
    Run([&] { accounts.GetLeaderboard("Points", 10, 0, [&](const std::vector<LeaderboardEntry>& r) { completed = true; rows = r; }, Fail()); });
    // The settings were read by both Open calls, yet Zed appears once. The player has no Points
    // and takes no row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].displayName, "Zed");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "accounts.sqlite"));
}

}  // namespace

namespace {

TEST_F(AccountsStandInTest, CorruptStoreIsMovedAsideAndAFreshOneStarts) {
    std::filesystem::create_directories(dir_);
    // 4096 bytes of plain text are no SQLite database, so the first use of the file has to fail.
    std::ofstream(dir_ / "accounts.sqlite") << std::string(4096, 'x');
    accounts.Reset();
    Log::SetConsoleEnabled(false);
    // Starts the count at zero, so the error checked below comes from this Open. The console is
    // silenced meanwhile because the error is expected.
    Log::ResetCounts();
    // Damage to the old file must not stop the store from opening.
    ASSERT_TRUE(accounts.Open());
    Log::SetConsoleEnabled(true);
    EXPECT_GE(Log::ErrorCount(), 1);
    // Becomes true if any file name in the folder starts with the prefix, whatever follows it, so
    // the damaged data was kept and not deleted.
    bool aside = false;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        aside |= e.path().filename().string().rfind("accounts.sqlite.corrupt-", 0) == 0;
    EXPECT_TRUE(aside);
    // The fresh store is usable and holds no account for this id.
    EXPECT_TRUE(LoginCustom("device-1").newlyCreated);
}

}  // namespace
