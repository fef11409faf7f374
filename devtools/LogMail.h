#pragma once
// Mailing the exported log, and what is taken out of a log before it leaves
// the device.
#include <memory>
#include <string>

#include "engine/net/Smtp.h"

class LogSetting;

class LogRedaction {
public:
    // The text with e-mail addresses, identifiers (UUIDs, long hex runs), bearer
    // tokens, long opaque strings and the values of secret-like keys
    // (token=, password:, id=, ...) replaced by placeholders.
    static std::string Redact(const std::string& text);
};

class LogEmailSender {
public:
    static constexpr const char* kSubject = "QTR Log Mail";
    static constexpr const char* kUserState = "Log message";

    // Cancels a pending send, then mails the export (when present) to every
    // recipient of the settings; the result arrives in the log.
    static void SendEmail(const LogSetting& setting);
    static void CancelSend();
    static bool MailSent() { return _mailSent; }
    // Drops the client (tests; shut-down).
    static void Reset();

private:
    static inline std::unique_ptr<engine::SmtpClient> _smtpClient;
    static inline engine::Subscription completion_;
    static inline bool _mailSent = true;
};
