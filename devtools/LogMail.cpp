/*
 * Masks personal and secret-looking values in log text, and mails the exported log as an
 * attachment. SendEmail cancels a send still under way, builds a new client and message, and
 * starts an asynchronous send whose completion handler logs the outcome. The client, the
 * subscription and the _mailSent flag are shared static state; the flag is false only while a send
 * is being started or is in progress.
 */
#include "devtools/LogMail.h"

#include <fstream>
#include <regex>

#include "devtools/LogConsole.h"
#include "engine/log/Log.h"

// The order of the passes matters. For "auth: Bearer abc" the bearer pass must run first: the
// name=value pass takes a value only up to the next space, so it would replace "Bearer" and leave
// "abc" standing.
std::string LogRedaction::Redact(const std::string& text) {
    static const std::regex kEmail(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})");
    static const std::regex kBearer(R"((Bearer|Basic)\s+[A-Za-z0-9._~+/=-]+)", std::regex::icase);
    static const std::regex kSecretValue(
        R"(\b([A-Za-z_]*(token|password|passwd|pwd|secret|key|session|sid|auth|cookie|id|identifier|idfa|gaid|uid)\b)(\s*[:=]\s*)("[^"]*"|[^\s,;&]+))",
        std::regex::icase);
    static const std::regex kUuid(R"([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})");
    static const std::regex kHexRun(R"(\b[0-9A-Fa-f]{16,}\b)");
    static const std::regex kOpaque(R"(\b[A-Za-z0-9_+/=-]{32,}\b)");
    std::string out = std::regex_replace(text, kEmail, "<email>");
    out = std::regex_replace(out, kBearer, "$1 <token>");
    // Keeps the name and separator and replaces the value: "token=abc, level=3" becomes
    // "token=<redacted>, level=3".
    out = std::regex_replace(out, kSecretValue, "$1$3<redacted>");
    // UUIDs and long hex runs are replaced before the general pattern, which would also match
    // those of 32 or more characters and label them <token> instead of <id>.
    out = std::regex_replace(out, kUuid, "<id>");
    out = std::regex_replace(out, kHexRun, "<id>");
    out = std::regex_replace(out, kOpaque, "<token>");
    return out;
}

void LogEmailSender::SendEmail(const LogSetting& setting) {
    CancelSend();
    try {
        engine::SmtpSettings smtp;
        smtp.host = setting.MailSMTPClient;
        smtp.port = setting.MailSMTPPort;
        smtp.userName = setting.MailSenderAccount;
        smtp.password = setting.MailSenderPassword;
        _smtpClient = std::make_unique<engine::SmtpClient>(smtp);

        engine::MailMessage message;
        message.from = setting.MailSenderAccount;
        message.to = setting.MailToAccountList;
        message.subject = kSubject;
        message.body = "Attachment: " + setting.MailLogFileName + "\n" + setting.MailNote;
        const std::filesystem::path exportFile = setting.FullExportFileSavePath();
        std::error_code ec;
        // Without an export file the mail goes out with no attachment. The error_code overload
        // reports a failed check as false instead of throwing.
        if (std::filesystem::is_regular_file(exportFile, ec)) {
            engine::Log::Info("add attachment " + exportFile.string());
            std::ifstream in(exportFile, std::ios::binary);
            engine::MailAttachment attachment;
            attachment.name = setting.MailLogFileName;
            attachment.contentType = "text/plain";
            attachment.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            message.attachments.push_back(std::move(attachment));
        }
        _mailSent = false;
        const std::string sender = setting.MailSenderAccount;
        // Copied now because the message is moved into SendAsync, while the log line after it and
        // the handler still need the address.
        const std::string first = message.to.empty() ? std::string() : message.to.front();
        completion_ = _smtpClient->onSendCompleted.Add([sender, first](const engine::MailResult& r) {
            // The cast throws if the state holds another type, so it must match the std::string
            // passed to SendAsync below.
            const std::string state =
                r.userState.has_value() ? std::any_cast<std::string>(r.userState) : std::string();
            if (r.status == engine::MailStatus::Cancelled)
                engine::Log::Error("[" + state + "] Send canceled.");
            else if (r.status == engine::MailStatus::Error)
                engine::Log::Error("[" + state + "] " + r.error);
            else
                engine::Log::Info("Log Send To " + sender + first + "  compoleted userState:" + state);
            _mailSent = true;
        });
        if (!_smtpClient->SendAsync(std::move(message), std::string(kUserState))) {
            // No send is running, so the flag goes back and a later CancelSend does nothing.
            _mailSent = true;
            return;
        }
        engine::Log::Info(sender + " Send To " + first + "... ");
    } catch (const std::exception& e) {
        _mailSent = true;
        engine::Log::Error(std::string("Log mail could not start: ") + e.what());
    }
}

// Does nothing before the first send or after one has finished. The flag is left alone here; the
// completion handler sets it.
void LogEmailSender::CancelSend() {
    if (_smtpClient && !_mailSent) _smtpClient->SendAsyncCancel();
}

// The subscription is released while the client it came from still exists.
void LogEmailSender::Reset() {
    completion_ = {};
    _smtpClient.reset();
    _mailSent = true;
}
