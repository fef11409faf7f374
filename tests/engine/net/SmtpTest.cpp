/*
 * Runs SmtpClient end to end against a file outbox and in-process SMTP servers, then checks both
 * the MailResult it reports and the commands the server received. A send is started on the test
 * thread and its completion comes through the main-thread queue, so SendAndWait has to drain that
 * queue until the result arrives. Server handlers run on the server's own thread, which is why
 * whatever they record is shared under a mutex. Each fixture test works in a fresh data directory,
 * set before the first send and removed only after the queue has been drained.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/device/Paths.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Crypto.h"
#include "engine/log/Log.h"
#include "engine/net/Smtp.h"
#include "engine/runtime/MainThread.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using net_test::Connection;
using net_test::LoopbackServer;

// The attachment name holds directory parts, which the outbox test expects to be cut down to
// log.txt. Tests take this valid mail and change one field, so a failure can be put down to that
// field.
MailMessage SampleMail() {
    MailMessage m;
    m.from = "game@gearfront.test";
    m.to = {"dev@gearfront.test", "qa@gearfront.test"};
    m.subject = "Crash report";
    m.body = "Something broke.\nLine two.";
    m.attachments.push_back({"../../log.txt", ToBytes("log line 1\nlog line 2\n"), "text/plain"});
    return m;
}

SmtpSettings Settings(std::string host, int port = 587, double timeoutSeconds = 60) {
    SmtpSettings s;
    s.host = std::move(host);
    s.port = port;
    s.timeoutSeconds = timeoutSeconds;
    return s;
}

// Takes the settings by value and returns the changed copy, so it can be wrapped around
// Settings(...) in one expression.
SmtpSettings WithLogin(SmtpSettings s, std::string user, std::string password) {
    s.userName = std::move(user);
    s.password = std::move(password);
    return s;
}

class SmtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        // A new name for each test keeps outboxes apart; the check that invalid mails leave no
        // outbox directory relies on starting without one.
        dataDir_ = fs::temp_directory_path() / ("gf_smtp_" + Crypto::NewUuidCompact());
        Paths::SetDataDir(dataDir_);
    }
    void TearDown() override {
        // Completions still queued are run while the data directory is valid. The result is
        // ignored, so running out of the 5 seconds does not fail the test.
        Pump([] { return MainThread::PendingCount() == 0; }, 5);
        Paths::SetDataDir({});
        fs::remove_all(dataDir_);
        Log::SetConsoleEnabled(true);
    }

    // Drains the main-thread queue (as the frame loop does) until `done` or the time is up.
    static bool Pump(const std::function<bool()>& done, int seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // The condition is tested before the deadline, so a result delivered by the last drain
        // still counts, and a condition that already holds returns without draining at all.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Sends one mail and waits for its completion.
    std::vector<MailResult> SendAndWait(SmtpClient& client, MailMessage m, std::any state = {}) {
        // Declared before the subscription, so the vector the callback writes to is destroyed
        // after it.
        std::vector<MailResult> results;
        auto sub = client.onSendCompleted.Add([&](const MailResult& r) { results.push_back(r); });
        EXPECT_TRUE(client.SendAsync(std::move(m), std::move(state)));
        EXPECT_TRUE(results.empty());  // never inline
        // Waits for the first result only. A second one delivered by the same drain would also
        // land in the vector, which is what the callers' check for a size of 1 catches.
        EXPECT_TRUE(Pump([&] { return !results.empty(); }));
        return results;
    }

    fs::path dataDir_;
};

// The host "file:" turns a send into a file written below the data directory. Login data is set
// here only to prove that neither the user name nor the password ends up in that file.
TEST_F(SmtpTest, FileHostWritesAnEmlToTheOutbox) {
    SmtpClient client(WithLogin(Settings("file:"), "mailer", "hunter2"));
    auto results = SendAndWait(client, SampleMail(), std::string("ticket-7"));
    ASSERT_EQ(results.size(), 1u);
    const MailResult& r = results[0];
    EXPECT_EQ(r.status, MailStatus::Ok) << r.error;
    EXPECT_EQ(std::any_cast<std::string>(r.userState), "ticket-7");
    EXPECT_EQ(r.savedFile.parent_path(), dataDir_ / "outbox");
    EXPECT_EQ(r.savedFile.extension(), ".eml");
    EXPECT_FALSE(client.IsBusy());

    std::ifstream in(r.savedFile, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string eml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(eml.find("From: game@gearfront.test\r\n"), std::string::npos);
    EXPECT_NE(eml.find("To: dev@gearfront.test, qa@gearfront.test\r\n"), std::string::npos);
    EXPECT_NE(eml.find("Subject: Crash report\r\n"), std::string::npos);
    // The encoded body can be searched for as one piece because it is short: 26 bytes give 36
    // Base64 characters, which fit on one MIME line.
    EXPECT_NE(eml.find(Base64Encode(std::string_view("Something broke.\nLine two."))), std::string::npos);
    EXPECT_NE(eml.find("filename=\"log.txt\""), std::string::npos);  // path parts dropped
    EXPECT_NE(eml.find(Base64Encode(std::string_view("log line 1\nlog line 2\n"))), std::string::npos);
    EXPECT_EQ(eml.find("hunter2"), std::string::npos);
    EXPECT_EQ(eml.find("mailer"), std::string::npos);
}

// A bad message is not refused by SendAsync, which still returns true inside SendAndWait; the
// error arrives through the completion event like any other result.
TEST_F(SmtpTest, InvalidMessagesCompleteWithAnError) {
    struct C {
        const char* what;
        std::function<void(MailMessage&)> change;
    };
    const C cases[] = {
        {"no recipients", [](MailMessage& m) { m.to.clear(); }},
        {"bad recipient", [](MailMessage& m) { m.to = {"not-an-address"}; }},
        {"header injection in address", [](MailMessage& m) { m.to = {"a@b.test\r\nBcc: x@y.test"}; }},
        {"bad sender", [](MailMessage& m) { m.from = "<a@b>"; }},
    };
    // One client serves all the cases, so each pass also shows that a failed send leaves it ready
    // for the next.
    SmtpClient client(Settings("file:"));
    for (const C& c : cases) {
        MailMessage m = SampleMail();
        c.change(m);
        auto results = SendAndWait(client, m);
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0].status, MailStatus::Error) << c.what;
        EXPECT_FALSE(results[0].error.empty());
    }
    // Nothing may have been written for the refused mails, not even the directory.
    EXPECT_FALSE(fs::exists(dataDir_ / "outbox"));

    // The mail is valid here, so the host alone causes the error. "host:25" is refused too, since
    // the port has a setting of its own.
    for (const char* host : {"bad host", "evil/path", "host:25", "", "-x"}) {
        SmtpClient bad(Settings(host));
        auto results = SendAndWait(bad, SampleMail());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].status, MailStatus::Error) << host;
    }
}

TEST_F(SmtpTest, ComposedHeadersCannotBeInjected) {
    MailMessage m = SampleMail();
    // The words may stay inside the subject; what must not appear is a line break followed by
    // "Bcc:", which would make them a header of their own.
    m.subject = "Hi\r\nBcc: spy@evil.test";
    auto text = SmtpClient::ComposeMessage(m);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text->find("\r\nBcc:"), std::string::npos);
    m.subject = "Bonus \xe5\xa0\xb1\xe5\x91\x8a";  // non-ASCII subject becomes an encoded word
    text = SmtpClient::ComposeMessage(m);
    EXPECT_NE(text->find("Subject: =?UTF-8?B?"), std::string::npos);
    // A quote would end the filename parameter early and a line break would start a new header, so
    // both are dropped and the rest is joined: re"port, break, .txt becomes report.txt.
    m.attachments[0].name = "re\"port\r\n.txt";
    m.attachments[0].contentType = "text/plain\r\nX-Evil: 1";
    text = SmtpClient::ComposeMessage(m);
    EXPECT_NE(text->find("filename=\"report.txt\""), std::string::npos);
    EXPECT_EQ(text->find("X-Evil"), std::string::npos);
}

TEST_F(SmtpTest, RefusedServerIsAnError) {
    // The 5 second timeout is shorter than the 10 seconds Pump allows, so even a connection
    // attempt that hangs should end in a completion before the wait gives up.
    SmtpClient client(Settings("127.0.0.1", LoopbackServer::UnusedPort(), 5));
    auto results = SendAndWait(client, SampleMail());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, MailStatus::Error);
}

// A server that cannot upgrade to TLS never sees the mail.
TEST_F(SmtpTest, ServerWithoutStartTlsNeverReceivesTheMail) {
    std::mutex mutex;
    std::vector<std::string> lines;
    // The handler uses the mutex and the vector by reference from the server thread. Both are
    // declared before the server and so outlive it.
    LoopbackServer server([&](Connection& c) {
        c.Write("220 test ESMTP\r\n");
        std::string line;
        while (c.ReadLine(line, 3000)) {
            {
                std::lock_guard lock(mutex);
                lines.push_back(line);
            }
            // The reply offers AUTH but not STARTTLS, so a client willing to log in over plain
            // text would have all it needs to go on. "250-" marks a line with more to follow and
            // "250 " the last one.
            if (line.rfind("EHLO", 0) == 0)
                c.Write("250-test\r\n250 AUTH PLAIN LOGIN\r\n");
            else if (line.rfind("QUIT", 0) == 0)
                return void(c.Write("221 bye\r\n"));
            else if (line.rfind("STARTTLS", 0) == 0)
                c.Write("502 not implemented\r\n");
            else
                c.Write("250 ok\r\n");
        }
    });
    SmtpClient client(WithLogin(Settings("127.0.0.1", server.Port(), 5), "u", "secret-pass"));
    auto results = SendAndWait(client, SampleMail());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, MailStatus::Error);
    // The server is still alive at this point, so reading needs the lock. It is declared after the
    // server and therefore released before the server is destroyed.
    std::lock_guard lock(mutex);
    for (const std::string& l : lines) {
        EXPECT_EQ(l.rfind("MAIL FROM", 0), std::string::npos) << l;
        // Login data is sent Base64-encoded, where a search for the plain password would not find
        // it, so the absence of any AUTH line is checked as well.
        EXPECT_EQ(l.rfind("AUTH", 0), std::string::npos) << l;
        EXPECT_EQ(l.find("secret-pass"), std::string::npos);
    }
}

// A minimal SMTP server that upgrades with STARTTLS and accepts one mail.
struct FakeSmtp {
    // Guards lines and data, which the server thread writes and the test reads.
    std::mutex mutex;
    std::vector<std::string> lines;  // commands as received, "<tls>" marks the upgrade
    std::string data;
    // Must stay the last member: its thread calls Talk, which uses the members above, so they have
    // to be built before it and destroyed after it.
    LoopbackServer server{[this](Connection& c) { Talk(c); }, /*withCertificate=*/true};

    void Record(const std::string& l) {
        std::lock_guard lock(mutex);
        lines.push_back(l);
    }
    // Runs one session on the server thread; returning ends it. The tls flag changes the EHLO
    // answer, because a client greets again after the upgrade and must then no longer be offered
    // STARTTLS.
    void Talk(Connection& c) {
        c.Write("220 fake ESMTP\r\n");
        bool tls = false;
        std::string line;
        while (c.ReadLine(line, 3000)) {
            Record(line);
            if (line.rfind("EHLO", 0) == 0) {
                // AUTH is offered before the upgrade too, so the recorded order shows that the
                // client itself chose to encrypt first.
                c.Write(tls ? "250-fake\r\n250 AUTH PLAIN\r\n" : "250-fake\r\n250-STARTTLS\r\n250 AUTH PLAIN\r\n");
            } else if (line == "STARTTLS") {
                // This reply has to leave in plain text before the switch, since the client starts
                // its handshake only after reading it.
                c.Write("220 go ahead\r\n");
                if (!c.UpgradeToTls()) return;
                tls = true;
                Record("<tls>");
            } else if (line.rfind("AUTH", 0) == 0) {
                // The client may send its credentials on the AUTH line or wait for the 334 prompt.
                // In the second case the credential line is read here without being recorded;
                // whatever is sent gets accepted.
                if (line == "AUTH PLAIN") {  // no initial response: ask for it
                    c.Write("334 \r\n");
                    if (!c.ReadLine(line, 3000)) return;
                }
                c.Write("235 accepted\r\n");
            } else if (line == "DATA") {
                c.Write("354 go on\r\n");
                // Lines are collected up to a lone "." and joined with "\n" in place of the
                // original line ends. A local string is used so that the mutex is not held during
                // blocking reads.
                std::string d;
                while (c.ReadLine(line, 3000) && line != ".") d += line + "\n";
                {
                    std::lock_guard lock(mutex);
                    data = d;
                }
                c.Write("250 queued\r\n");
            } else if (line == "QUIT") {
                c.Write("221 bye\r\n");
                return;
            } else {
                // MAIL FROM and RCPT TO end up here, as any sender and recipient is accepted.
                c.Write("250 ok\r\n");
            }
        }
    }
};

TEST_F(SmtpTest, SendsOverStartTlsWithVerifiedCertificate) {
    FakeSmtp fake;
    SmtpSettings settings = WithLogin(Settings("127.0.0.1", fake.server.Port(), 10), "mailer", "hunter2");
    settings.extraCaFile = fake.server.CertificateFile();
    SmtpClient client(settings);
    auto results = SendAndWait(client, SampleMail());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, MailStatus::Ok) << results[0].error;

    std::lock_guard lock(fake.mutex);
    // Gives the index of the first recorded line with this prefix, or -1. As "<tls>" is known to
    // be at 0 or higher, "greater than <tls>" also proves that the other command was sent at all.
    const auto at = [&](std::string_view prefix) {
        for (std::size_t i = 0; i < fake.lines.size(); ++i)
            if (fake.lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(at("<tls>"), 0);
    EXPECT_GT(at("AUTH"), at("<tls>"));  // credentials only inside TLS
    EXPECT_GT(at("MAIL FROM:<game@gearfront.test>"), at("<tls>"));
    EXPECT_GE(at("RCPT TO:<qa@gearfront.test>"), 0);
    EXPECT_NE(fake.data.find("Subject: Crash report"), std::string::npos);

    // Without trusting the certificate the upgrade fails and nothing is sent.
    FakeSmtp untrusted;
    SmtpClient refused(Settings("127.0.0.1", untrusted.server.Port(), 10));
    auto denied = SendAndWait(refused, SampleMail());
    ASSERT_EQ(denied.size(), 1u);
    EXPECT_EQ(denied[0].status, MailStatus::Error);
    std::lock_guard lock2(untrusted.mutex);
    EXPECT_TRUE(untrusted.data.empty());
}

TEST_F(SmtpTest, CancelEndsASendAsCancelledAndBusyRefusesASecond) {
    // Accepts the connection but never sends the greeting, so the client stays in the middle of a
    // send. Watching Stopping() lets the handler end when the server shuts down.
    LoopbackServer silent([](Connection& c) {
        while (!c.Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    // The 30 second timeout is longer than Pump's 10, so only the cancel can complete the send in
    // time.
    SmtpClient client(Settings("127.0.0.1", silent.Port(), 30));
    std::vector<MailResult> results;
    auto sub = client.onSendCompleted.Add([&](const MailResult& r) { results.push_back(r); });
    ASSERT_TRUE(client.SendAsync(SampleMail(), 5));
    EXPECT_TRUE(client.IsBusy());
    EXPECT_FALSE(client.SendAsync(SampleMail()));  // one at a time
    // Gives the send time to connect and wait for the greeting, so that the cancel meets a session
    // in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    client.SendAsyncCancel();
    ASSERT_TRUE(Pump([&] { return !results.empty(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, MailStatus::Cancelled);
    EXPECT_EQ(std::any_cast<int>(results[0].userState), 5);
    EXPECT_FALSE(client.IsBusy());
}

TEST_F(SmtpTest, DestroyedClientDropsItsCompletion) {
    LoopbackServer silent([](Connection& c) {
        while (!c.Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    // Lives outside the block because the handler refers to it and could still be called after the
    // client is gone.
    int events = 0;
    {
        SmtpClient client(Settings("127.0.0.1", silent.Port(), 30));
        auto sub = client.onSendCompleted.Add([&](const MailResult&) { ++events; });
        sub.Release();
        // The block ends right after this, destroying the client while its send is still
        // unfinished.
        ASSERT_TRUE(client.SendAsync(SampleMail()));
    }
    // Empties the queue first, so that a completion left behind by the client would have been run
    // and counted.
    EXPECT_TRUE(Pump([] { return MainThread::PendingCount() == 0; }));
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace engine
