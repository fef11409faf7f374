// The sign-in developer scene played through the built binary: register, sign
// out, sign in, forget the password; afterwards no secret sits in the plain
// preferences, the log or the JSON-lines records.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "e2e/E2e.h"

namespace {

// One command per line, so the line breaks of the raw string matter. Both panels have an InputID
// and an InputPassword, hence the paths starting at the panel's name. The failed login comes
// between two good ones: it puts a wrong password into play, which must not be written down
// either, and the panel is left and reopened before the next try.
const char* const kFlow = R"(wait 1
expect-text "PLAY AS GUEST"
tap-text "SIGN IN WITH EMAIL"
wait 0.3
tap-text REGISTER
wait 0.3
tap-name RegisterUI/Panel/InputID
type RookRider
tap-name RegisterUI/Panel/InputPassword
type Gear!Pass7
tap-name RegisterUI/Panel/GroupConfirm/InputConfirmPassword
type Gear!Pass7
tap-name RegisterUI/Panel/GroupConfirm/InputEmail
type rook@gearfront.test
tap-name RegisterUI/Panel/GroupConfirm/GroupEmail/BtnRegister
expect-text "Signed in: RookRider" 5
drag 940 260 940 1560 0.4
wait 0.3
tap-name AccountButton
expect-text "CHANGE PASSWORD"
tap-text "SWITCH ACCOUNT"
expect-text "PLAY AS GUEST" 5
tap-text "SIGN IN WITH EMAIL"
wait 0.3
tap-name EmailLoginUI/Panel/InputID
type RookRider
tap-name EmailLoginUI/Panel/InputPassword
type wrongPass!1
tap-text LOGIN
expect-text "ID or Password incorrect" 5
tap-name EmailLoginUI/Panel/BtnBack
wait 0.3
tap-text "SIGN IN WITH EMAIL"
wait 0.3
tap-name EmailLoginUI/Panel/InputID
type RookRider
tap-name EmailLoginUI/Panel/InputPassword
type Gear!Pass7
tap-text LOGIN
expect-text "Signed in: RookRider" 5
tap-name AccountButton
wait 0.3
tap-text "SWITCH ACCOUNT"
expect-text "PLAY AS GUEST" 5
tap-text "SIGN IN WITH EMAIL"
wait 0.3
tap-text "Forgot password?"
expect-text "FORGOT PASSWORD"
tap-name ChangePasswordUI/Panel/InputEmail
type rook@gearfront.test
tap-text CONTINUE
expect-text "New password has been sent to your email. Please check it" 5
tap-text OK
wait 0.5
quit
)";

// Binary mode keeps the bytes of a database file as they are, so the search for secrets sees what
// is on disk.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The custom ids the account service keeps: each signs its holder in.
std::vector<std::string> CustomIds(const std::filesystem::path& store) {
    // A store that can't be opened or queried leaves the list empty, and the caller asserts that
    // it isn't.
    std::vector<std::string> ids;
    sqlite3* db = nullptr;
    // Read-only mode also keeps SQLite from creating an empty database when the file is missing.
    if (sqlite3_open_v2(store.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // Without the NOT NULL filter a row could yield a null pointer, from which no string may
        // be built.
        if (sqlite3_prepare_v2(db, "SELECT custom_id FROM accounts WHERE custom_id IS NOT NULL", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            // The statement has to be finalized before the close, since sqlite3_close refuses
            // while one is open.
            sqlite3_finalize(stmt);
        }
    }
    // SQLite wants the handle closed even after a failed open; a null handle is a no-op.
    sqlite3_close(db);
    return ids;
}

TEST(SignInE2e, RegisterSignOutSignInAndForgetThePasswordWithoutLeakingSecrets) {
    E2eDataDir dir;
    const E2eRun run = RunGearfront(dir.path(), kFlow, "--scene SignIn");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::vector<std::string> ids = CustomIds(dir.path() / "accounts.sqlite");
    // With no ids the loop below would add nothing and the leak check would pass without looking
    // for them.
    ASSERT_FALSE(ids.empty());
    std::vector<std::string> secrets = {"Gear!Pass7", "wrongPass!1"};
    // An id shorter than 32 characters makes substr throw, and one of exactly 32 gives an empty
    // secret that is "found" in each file, so both fail the test.
    for (const std::string& id : ids) secrets.push_back(id.substr(32));  // the part after the device id

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        // The prefix test also takes in SQLite's side files, such as a journal named after
        // prefs.sqlite, where a value may linger. The account store has another name and is left
        // out, as it holds the ids by design.
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.sqlite", 0) == 0 || entry.path().extension() == ".log" ||
            entry.path().extension() == ".jsonl")
            files.push_back(entry.path());
    }
    // Guards against a search over too few files, which would prove nothing.
    ASSERT_GE(files.size(), 3u);
    for (const auto& file : files) {
        const std::string bytes = ReadAll(file);
        for (const std::string& secret : secrets)
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " in " << file;
    }
    EXPECT_NE(run.log.find("Register success"), std::string::npos);
}

}  // namespace
