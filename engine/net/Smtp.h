#pragma once
// Sending mail over SMTP with TLS (libcurl), off the main thread.
//
//   SmtpClient client({.host = "smtp.example.test", .port = 587, .userName = u, .password = p});
//   auto sub = client.onSendCompleted.Add([](const MailResult& r) { ... });  // main thread
//   client.SendAsync(message, std::string("report #12"));                   // user state
//
// Port 465 speaks TLS from the first byte; any other port must upgrade with STARTTLS
// (a server that cannot is an error, the mail is never sent in clear). Certificates are
// verified. The host "file:" writes the message as an .eml file to DATA_DIR/outbox
// instead of sending it (tests, offline stand-ins). Credentials are never logged or
// written anywhere.
#include <any>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/Bytes.h"
#include "engine/formats/Result.h"
#include "engine/scene/Event.h"

namespace engine {

struct MailAttachment {
    std::string name;  // file name shown to the recipient; path parts are dropped
    Bytes content;
    std::string contentType = "application/octet-stream";
};

struct MailMessage {
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;  // plain text, UTF-8
    std::vector<MailAttachment> attachments;
};

struct SmtpSettings {
    std::string host;  // host name or IP address, or "file:"
    int port = 587;
    std::string userName;
    std::string password;
    double timeoutSeconds = 60;
    std::filesystem::path extraCaFile;  // a PEM file to trust besides the system bundle
};

enum class MailStatus { Ok, Error, Cancelled };

struct MailResult {
    MailStatus status = MailStatus::Error;
    std::string error;
    std::any userState;
    std::filesystem::path savedFile;  // the .eml written for a "file:" host
};

class SmtpClient {
public:
    explicit SmtpClient(SmtpSettings settings);
    // Cancels a send in progress; its completion is dropped.
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    // Raised on the main thread (a later frame) once per SendAsync that was accepted.
    Event<const MailResult&> onSendCompleted;

    // Validates and starts sending; false (with a logged error, no event) when a send is
    // already running. An invalid message is accepted and completes with an Error result.
    bool SendAsync(MailMessage message, std::any userState = {});
    // Asks the running send to stop; it completes as Cancelled unless it already finished.
    void SendAsyncCancel();
    bool IsBusy() const { return busy_; }

    // The RFC 5322 / MIME text that is sent (exposed for tests and the outbox).
    static Result<std::string> ComposeMessage(const MailMessage& message);
    static bool IsValidAddress(std::string_view address);

private:
    friend struct SmtpWorker;
    struct Job;
    struct Core {
        SmtpClient* client = nullptr;
    };
    SmtpSettings settings_;
    std::shared_ptr<Core> core_;
    std::shared_ptr<Job> job_;
    bool busy_ = false;
};

}  // namespace engine
