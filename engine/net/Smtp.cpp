/*
 * Sends a mail in the background, either through an SMTP server with curl or as a file in an
 * outbox directory. The client validates and composes the whole message up front into a job, which
 * the background work and the completion callback share with it. The worker reads and fills only
 * that job, while the client's way to reach a running one is the cancel flag. On completion the
 * callback checks that the client still exists, frees it for the next send and raises its event.
 */
#include "engine/net/Smtp.h"

#include <openssl/err.h>

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/clock/Clock.h"
#include "engine/device/Paths.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/runtime/MainThread.h"

namespace engine {

namespace {

// Any host starting with "file:" selects the outbox. The rest of the host is not used; SendAsync
// picks the path.
bool IsFileHost(std::string_view host) { return StartsWithIgnoreCase(host, "file:"); }

// The host is pasted into the transfer URL, so characters with a meaning there, such as '/', '@',
// '#' or ':', must not get through. Colons are accepted only inside square brackets, for an IPv6
// literal, whose shortest form "[::]" explains the minimum of 4.
bool IsValidHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '[') {
        if (host.back() != ']' || host.size() < 4) return false;
        return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
        });
    }
    if (host.front() == '-' || host.front() == '.') return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

bool IsPrintableAscii(std::string_view s) {
    // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (not below
    // 0x7F). Tabs and line breaks fail as well.
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Base64 broken into 76-character lines with CRLF.
std::string WrappedBase64(ByteView bytes) {
    const std::string b64 = Base64Encode(bytes);
    std::string out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (std::size_t i = 0; i < b64.size(); i += 76) {
        // append stops at the end of the string, so the last line may be shorter: 100 bytes become
        // 136 characters, in lines of 76 and 60. Empty input gives no line at all.
        out.append(b64, i, 76);
        out += "\r\n";
    }
    return out;
}

// Header text: as is when plain ASCII, else RFC 2047 encoded words of whole characters.
std::string EncodeHeaderText(std::string_view text) {
    if (IsPrintableAscii(text)) return std::string(text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // 45 bytes become 60 base64 characters, 72 with the 12 around them, within the 75 that RFC
        // 2047 allows for a word. The loop below steps back while the next word would begin on a
        // UTF-8 continuation byte: in a run of two-byte characters, 45 becomes 44.
        std::size_t end = std::min(text.size(), i + 45);
        while (end < text.size() && end > i && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        // Only continuation bytes were found, so this is not valid UTF-8. Cutting at the full
        // length keeps i moving; otherwise the loop would never end.
        if (end == i) end = std::min(text.size(), i + 45);
        // Folds the header: the leading space marks a continuation line, and readers drop the
        // break between neighbouring encoded words.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + Base64Encode(text.substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

// A file name fit for a quoted header parameter: no path, quotes or control characters.
std::string SafeFileName(std::string_view name) {
    // Cuts at either kind of slash whatever the platform, as the name may come from another
    // system. A name ending in a slash becomes empty and gets the fallback below.
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name = name.substr(slash + 1);
    std::string out;
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != '"') out.push_back(c);
    if (out.empty() || out == "." || out == "..") out = "attachment";
    return out;
}

// Accepts letters, digits and the listed signs only. A type with parameters, such as "text/plain;
// charset=x", contains ';' and a space and so becomes application/octet-stream.
std::string SafeContentType(std::string_view type) {
    const bool ok = !type.empty() && std::all_of(type.begin(), type.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("!#$&-^_.+/").find(c) != std::string_view::npos;
    });
    return ok ? std::string(type) : "application/octet-stream";
}

std::string DateHeader() {
    const std::time_t seconds = static_cast<std::time_t>(Clock::UtcNowMs() / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    // Mail dates need English names, so they come from these tables and not from strftime, whose
    // names follow the locale. Time zero gives "Thu, 01 Jan 1970 00:00:00 +0000".
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[tm.tm_wday], tm.tm_mday,
                  kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

}  // namespace

// Everything one send needs, copied from the client so that the worker never reads the client
// itself. It is held by shared_ptr, so it outlives a client destroyed in the middle of a send.
struct SmtpClient::Job {
    // Atomic because the client sets it while the worker may be reading it.
    std::atomic<bool> cancel{false};
    SmtpSettings settings;
    std::string from;
    std::vector<std::string> recipients;
    std::string payload;
    // How much of payload curl has already taken; Read moves it forward.
    std::size_t offset = 0;
    std::string invalid;  // set when the message could not be composed
    // Empty for a real SMTP transfer; a path here makes Run write the file instead.
    std::filesystem::path outboxFile;
    MailResult result;
};

// Runs on the worker thread: touches only the job.
struct SmtpWorker {
    // curl calls this repeatedly to pull the message. With 40000 bytes and room for 16384, it
    // returns 16384, 16384, 7232 and then 0, which tells curl that the message is complete.
    static size_t Read(char* buffer, size_t size, size_t count, void* user) {
        auto* job = static_cast<SmtpClient::Job*>(user);
        const std::size_t room = size * count;
        const std::size_t n = std::min(room, job->payload.size() - job->offset);
        std::copy_n(job->payload.data() + job->offset, n, buffer);
        job->offset += n;
        return n;
    }

    // A non-zero return makes curl abort with CURLE_ABORTED_BY_CALLBACK, which is how a cancel
    // reaches a transfer already under way.
    static int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<SmtpClient::Job*>(user)->cancel.load() ? 1 : 0;
    }

    // Called by curl while it sets up TLS, to add the extra CA file to the trust store. It returns
    // CURLE_OK even if nothing could be added; the certificate check then runs with what the store
    // holds.
    static CURLcode SslContext(CURL*, void* sslCtx, void* user) {
        auto* job = static_cast<SmtpClient::Job*>(user);
        const std::string file = job->settings.extraCaFile.string();
        const CurlApi* api = Curl();
        if (X509_STORE* store = api && api->ssl_ctx_get_cert_store
                                    ? api->ssl_ctx_get_cert_store(static_cast<SSL_CTX*>(sslCtx))
                                    : nullptr)
            X509_STORE_load_file(store, file.c_str());
        // A failed load leaves entries in OpenSSL's per-thread error queue, which later TLS calls
        // could mistake for their own errors.
        ERR_clear_error();
        return CURLE_OK;
    }

    static void WriteOutbox(SmtpClient::Job& job) {
        std::error_code ec;
        // The error code is not looked at, because a missing directory makes the open below fail
        // and is reported there.
        std::filesystem::create_directories(job.outboxFile.parent_path(), ec);
        std::ofstream out(job.outboxFile, std::ios::binary | std::ios::trunc);
        out << job.payload;
        // Closing flushes the buffer, so a full disk shows up in the test that follows and not
        // after the status is set.
        out.close();
        if (!out) {
            job.result.status = MailStatus::Error;
            job.result.error = "cannot write " + job.outboxFile.string();
            return;
        }
        job.result.status = MailStatus::Ok;
        job.result.savedFile = job.outboxFile;
    }

    static void Send(SmtpClient::Job& job) {
        const CurlApi* api = Curl();
        if (!api) {
            // The early returns here set only the text; Run has already set the status to Error.
            job.result.error = "the mail library is not available";
            return;
        }
        CURL* curl = api->easy_init();
        if (!curl) {
            job.result.error = "cannot create an SMTP transfer";
            return;
        }
        const SmtpSettings& s = job.settings;
        // Port 465 speaks TLS from the first byte. Other ports, such as 587, start in plain text,
        // and CURLUSESSL_ALL below makes the transfer fail unless it can be upgraded to TLS.
        const std::string url = std::string(s.port == 465 ? "smtps://" : "smtp://") + s.host + ":" + std::to_string(s.port);
        // curl writes here during the transfer, so the buffer must live until the handle is
        // cleaned up. It starts zeroed so that an empty first byte means no message.
        char errorBuffer[CURL_ERROR_SIZE] = {};
        api->easy_setopt(curl, CURLOPT_URL, url.c_str());
        api->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        // Keeps curl from using signals for its timeouts, which does not suit a process with
        // several threads.
        api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        api->easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        api->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 requires the certificate to carry the name of the host being contacted.
        api->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!s.extraCaFile.empty()) {
            api->easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &SmtpWorker::SslContext);
            api->easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &job);
#if LIBCURL_VERSION_NUM >= 0x075700
            // Turns off curl's reuse of a cached CA store, so the extra file goes into a store
            // built for this transfer.
            api->easy_setopt(curl, CURLOPT_CA_CACHE_TIMEOUT, 0L);
#endif
        }
        if (!s.userName.empty()) api->easy_setopt(curl, CURLOPT_USERNAME, s.userName.c_str());
        if (!s.password.empty()) api->easy_setopt(curl, CURLOPT_PASSWORD, s.password.c_str());
        const std::string from = "<" + job.from + ">";
        api->easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
        // curl keeps a pointer to this list and does not copy it, so it must not be freed until
        // easy_perform has returned. The addresses here are the envelope: they decide who gets the
        // mail, whatever the To header says.
        curl_slist* rcpt = nullptr;
        for (const std::string& to : job.recipients) rcpt = api->slist_append(rcpt, ("<" + to + ">").c_str());
        api->easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
        api->easy_setopt(curl, CURLOPT_READFUNCTION, &SmtpWorker::Read);
        api->easy_setopt(curl, CURLOPT_READDATA, &job);
        api->easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        // Needed for the cancel check: with progress at its default of off, curl would not call
        // Progress.
        api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &SmtpWorker::Progress);
        api->easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
        // Limits the whole transfer: 2.5 becomes 2500 ms. Zero or less leaves curl's default,
        // which is no overall limit.
        if (s.timeoutSeconds > 0)
            api->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(s.timeoutSeconds * 1000.0));

        const CURLcode code = api->easy_perform(curl);
        api->slist_free_all(rcpt);
        api->easy_cleanup(curl);
        // Success is tested first, so a cancel that comes after the server took the mail still
        // reports Ok. Any other failure with the flag set counts as cancelled, whatever code curl
        // gave.
        if (code == CURLE_OK) {
            job.result.status = MailStatus::Ok;
        } else if (code == CURLE_ABORTED_BY_CALLBACK || job.cancel.load()) {
            job.result.status = MailStatus::Cancelled;
        } else {
            job.result.status = MailStatus::Error;
            job.result.error = errorBuffer[0] ? std::string(errorBuffer) : std::string(api->easy_strerror(code));
        }
    }

    static void Run(SmtpClient::Job& job) {
        // A server hanging up mid-write must not raise SIGPIPE at the process: block it on
        // this worker thread (the write then fails with EPIPE and curl reports it).
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        // Failure is the starting point, so each path below has to state success or cancellation
        // itself.
        job.result.status = MailStatus::Error;
        // A message that failed validation still comes through here, so its error reaches the
        // caller by the same completion event as a failed transfer.
        if (!job.invalid.empty()) {
            job.result.error = job.invalid;
            return;
        }
        if (job.cancel.load()) {
            job.result.status = MailStatus::Cancelled;
            return;
        }
        if (!job.outboxFile.empty())
            WriteOutbox(job);
        else
            Send(job);
    }
};

// Checks what the message format needs, not whether the mailbox exists; one character on each side
// of the '@' is enough. Spaces, control characters, commas and angle brackets are refused, since
// addresses are written straight into headers, joined with commas and wrapped in angle brackets
// for the envelope. Bytes above 0x7F pass.
bool SmtpClient::IsValidAddress(std::string_view address) {
    if (address.empty() || address.size() > 254) return false;
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7F && std::string_view("<>,;:\"()[]\\").find(c) == std::string_view::npos;
    });
}

// Builds the full text of the mail, headers first, or fails before building anything if an address
// is bad or there are no recipients.
Result<std::string> SmtpClient::ComposeMessage(const MailMessage& m) {
    if (!IsValidAddress(m.from)) return Result<std::string>::Fail("invalid sender address");
    if (m.to.empty()) return Result<std::string>::Fail("no recipients");
    for (const std::string& to : m.to)
        if (!IsValidAddress(to)) return Result<std::string>::Fail("invalid recipient address");

    std::string subject = m.subject;
    // A line break would end the Subject header early or force the whole subject into base64, so
    // each one becomes a space.
    std::replace_if(subject.begin(), subject.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');

    std::string to;
    for (const std::string& t : m.to) to += (to.empty() ? "" : ", ") + t;
    const std::string id = Crypto::NewUuidCompact();

    std::string out;
    out += "Date: " + DateHeader() + "\r\n";
    out += "From: " + m.from + "\r\n";
    out += "To: " + to + "\r\n";
    out += "Subject: " + EncodeHeaderText(subject) + "\r\n";
    out += "Message-ID: <" + id + "@gearfront.invalid>\r\n";
    out += "MIME-Version: 1.0\r\n";
    // Serves as the whole message body or as the first part of a multipart one. Its empty line
    // ends the headers, and base64 keeps long lines and non-ASCII text within what mail allows.
    const std::string textPart =
        "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
        WrappedBase64(AsBytes(m.body));
    if (m.attachments.empty()) {
        out += textPart;
        return Result<std::string>::Ok(std::move(out));
    }
    // '_' is not in the base64 alphabet, so this boundary cannot turn up inside an encoded part.
    const std::string boundary = "=_gf_" + id;
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "This is a multi-part message in MIME format.\r\n";
    out += "--" + boundary + "\r\n" + textPart;
    for (const MailAttachment& a : m.attachments) {
        const std::string name = EncodeHeaderText(SafeFileName(a.name));
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + SafeContentType(a.contentType) + "; name=\"" + name + "\"\r\n";
        out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += WrappedBase64(a.content);
    }
    // The two trailing dashes mark the end of the last part; the separators between parts have
    // none.
    out += "--" + boundary + "--\r\n";
    return Result<std::string>::Ok(std::move(out));
}

// The completion callback reaches the client only through core_, so the back pointer must be set
// before any send.
SmtpClient::SmtpClient(SmtpSettings settings) : settings_(std::move(settings)), core_(std::make_shared<Core>()) {
    core_->client = this;
}

// Does not wait for a running send. Clearing the pointer makes the later completion do nothing,
// and the flag asks the worker to stop; the worker's own reference keeps the job alive until then.
SmtpClient::~SmtpClient() {
    core_->client = nullptr;
    if (job_) job_->cancel = true;
}

// Returns false only when another send is running. A bad address, host or port still returns true
// and is reported through onSendCompleted, so callers must handle errors there.
bool SmtpClient::SendAsync(MailMessage message, std::any userState) {
    if (busy_) {
        Log::Error("[Smtp] a send is already in progress");
        return false;
    }
    auto job = std::make_shared<Job>();
    job->settings = settings_;
    job->from = message.from;
    job->recipients = message.to;
    // Stored before validation, so the caller gets it back with a failed result too.
    job->result.userState = std::move(userState);
    auto composed = ComposeMessage(message);
    if (!composed) {
        job->invalid = composed.error();
    } else {
        job->payload = std::move(composed).value();
    }
    // Host and port are checked only if composing worked, so the first reason found is the one
    // reported. The outbox needs neither check.
    if (job->invalid.empty()) {
        if (IsFileHost(settings_.host)) {
            // A fresh identifier in each name keeps one saved mail from overwriting another.
            job->outboxFile = Paths::DataDir() / "outbox" / ("mail-" + Crypto::NewUuidCompact() + ".eml");
        } else if (!IsValidHost(settings_.host)) {
            job->invalid = "invalid SMTP host";
        } else if (settings_.port < 1 || settings_.port > 65535) {
            job->invalid = "invalid SMTP port";
        }
    }
    if (job->invalid.empty())
        Log::Info("[Smtp] sending mail to " + std::to_string(message.to.size()) + " recipient(s) via " +
                  (IsFileHost(settings_.host) ? std::string("the outbox") : settings_.host + ":" + std::to_string(settings_.port)));
    else
        Log::Error("[Smtp] " + job->invalid);

    busy_ = true;
    job_ = job;
    std::weak_ptr<Core> core = core_;
    MainThread::RunInBackground([job] { SmtpWorker::Run(*job); },
                                [job, core] {
                                    auto c = core.lock();
                                    // The client may have been destroyed while the worker ran;
                                    // then there is nobody left to tell.
                                    if (!c || !c->client) return;
                                    SmtpClient* client = c->client;
                                    if (client->job_ != job) return;
                                    // Cleared before the event is raised, so a handler can start
                                    // the next send from inside it.
                                    client->busy_ = false;
                                    client->job_.reset();
                                    if (job->result.status == MailStatus::Error)
                                        Log::Error("[Smtp] send failed: " + job->result.error);
                                    client->onSendCompleted.Invoke(job->result);
                                });
    return true;
}

// Only sets the flag and returns at once. The client stays busy until the completion arrives,
// which may still say Ok if the mail had already gone out. Without a running send it does nothing.
void SmtpClient::SendAsyncCancel() {
    if (job_) job_->cancel = true;
}

}  // namespace engine
