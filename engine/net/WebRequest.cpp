/*
 * Runs HTTP requests through one process-wide pool on libcurl's multi interface. Send either
 * starts a transfer with Start or queues a ready-made failure, and both paths install a frame hook
 * that calls Poll. Poll lets curl work, turns finished transfers into Delivery records and passes
 * them to Deliver, which calls Finish and then the callback. The pool holds raw request pointers,
 * so a request with curl handles gives them back through Remove before it goes away, and queued
 * records carry a weak pointer to alive_ that reveals a destroyed request.
 */
#include "engine/net/WebRequest.h"

#include <openssl/err.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/context/EngineContext.h"
#include "engine/device/Device.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/scene/Handle.h"

namespace engine {

const char* ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress: return "InProgress";
        case WebRequestResult::Success: return "Success";
        case WebRequestResult::ConnectionError: return "ConnectionError";
        case WebRequestResult::ProtocolError: return "ProtocolError";
    }
    // Reached when the value is none of the enumerators, for example after a cast from an integer.
    return "Unknown";
}

namespace {

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// An empty name or method is refused here, because all_of would accept an empty range.
bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), IsTokenChar);
}

bool IsSafeHeaderValue(std::string_view s) {
    // CR or LF would end the header line and begin another, and NUL would cut the text short where
    // Start passes it on as a C string. The explicit length 3 keeps the NUL in the searched set.
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsHttpUrl(std::string_view url) {
    return (StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://")) &&
           url.find_first_of(std::string_view(" \r\n\t\0", 5)) == std::string_view::npos;
}

// Requests never go through a proxy for the loopback interface.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"NO_PROXY", "no_proxy"})
        if (const char* v = std::getenv(name); v && *v) {
            list += ",";
            list += v;
            break;
        }
    return list;
}

}  // namespace

// Owns the curl multi handle and every transfer in flight. Main thread only.
class WebRequestPool {
public:
    static WebRequestPool& Instance() {
        // Kept across resets: the requests in flight belong to their callers.
        return EngineContext::State<WebRequestPool, StateLifetime::Process>();
    }

    // One result waiting to be handed over. Remove sets request to null to drop it; alive expires
    // when the request is destroyed, and must be tested before request is dereferenced.
    struct Delivery {
        WebRequest* request;
        std::weak_ptr<bool> alive;
        WebRequestResult result;
        long code;
        std::string error;
    };

    // Reports a failure that never reached curl. It waits in pending_ for a poll, which keeps the
    // callback out of Send.
    void QueueDelivery(WebRequest* r, WebRequestResult result, long code, std::string error) {
        pending_.push_back({r, r->alive_, result, code, std::move(error)});
        EnsureHook();
    }

    bool Start(WebRequest* r, std::string& error);
    void Remove(WebRequest* r);
    void Poll();
    void AbortAll();
    int ActiveCount() const { return static_cast<int>(active_.size() + pending_.size()); }
    void Own(std::unique_ptr<WebRequest> r) { owned_.push_back(std::move(r)); }

    // Read when a transfer starts, to decide whether to install SslContext, and again inside that
    // callback when TLS is set up.
    std::string extraCaFile;

private:
    friend class engine::EngineContext;  // owns the one pool
    WebRequestPool() = default;

    // Re-registered for every new transfer, so the pool keeps being polled even after
    // someone cleared all frame hooks (tests do between cases).
    void EnsureHook() {
        // A headless run keeps pace with the wall clock while a transfer is in flight.
        Application::SetRealTimeWork([] { return WebRequestPool::Instance().ActiveCount() > 0; });
        if (hookId_ != 0) FrameHooks::Remove(hookId_);
        hookId_ = FrameHooks::Add(FramePhase::PostQueue, [] { WebRequestPool::Instance().Poll(); });
    }
    // The hook stays while any of the three lists has entries; owned_ counts too, since SweepOwned
    // runs from Poll and would not free those requests without it.
    void MaybeUnhook() {
        if (hookId_ != 0 && active_.empty() && pending_.empty() && owned_.empty()) {
            FrameHooks::Remove(hookId_);
            hookId_ = 0;
        }
    }
    void Deliver(Delivery& d);
    // Frees requests given to SendAndForget once they are done. It runs after the deliveries in
    // Poll, so a request is still alive while its own callback runs.
    void SweepOwned() {
        owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                    [](const std::unique_ptr<WebRequest>& r) { return r->IsDone() || !r->IsSent(); }),
                     owned_.end());
    }

    // Created by the first Start and then shared by later transfers, which lets curl reuse
    // connections between them.
    CURLM* multi_ = nullptr;
    std::vector<WebRequest*> active_;
    std::vector<Delivery> pending_;
    std::vector<std::unique_ptr<WebRequest>> owned_;
    int hookId_ = 0;
    bool polling_ = false;
};

// ---- curl callbacks (they reach the request through its private fields) ----------------

struct WebRequestCallbacks {
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        const size_t n = size * count;
        // Counts bytes after curl has decoded them, so the limit covers the expanded size of a
        // gzip body. With a limit of 100 and 90 bytes stored, a chunk of 10 is kept and a chunk of
        // 11 is refused whole. The tooLarge_ flag lets Poll replace curl's generic write error
        // with a clear message.
        if (static_cast<std::int64_t>(r->download_.size() + n) > r->maxDownload_) {
            r->tooLarge_ = true;
            return 0;  // aborts the transfer with a write error
        }
        r->download_.insert(r->download_.end(), data, data + n);
        return n;
    }

    // Called by curl once per header line, line ending included. Returning anything but n would
    // abort the transfer, so blank lines and lines without a colon are accepted and ignored.
    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        const size_t n = size * count;
        std::string_view line(data, n);
        line = TrimEnd(line);
        if (line.empty()) return n;
        if (StartsWithIgnoreCase(line, "HTTP/")) {
            // A new response (after a redirect or a 100 Continue) starts over.
            r->statusLine_ = std::string(line);
            // After a 302 followed by a 200, just the headers of the 200 remain.
            r->responseHeaders_.clear();
            return n;
        }
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            r->responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))),
                                             std::string(Trim(line.substr(colon + 1))));
        return n;
    }

    // Adds the extra file to the certificate store curl has prepared for this connection, so the
    // system bundle still applies. A load failure is only logged and the handshake goes on; a
    // server that depends on the extra certificate then fails verification.
    static CURLcode SslContext(CURL*, void* sslCtx, void*) {
        const std::string& file = WebRequestPool::Instance().extraCaFile;
        if (!file.empty()) {
            const CurlApi* api = Curl();
            X509_STORE* store = api && api->ssl_ctx_get_cert_store
                                    ? api->ssl_ctx_get_cert_store(static_cast<SSL_CTX*>(sslCtx))
                                    : nullptr;
            if (!store || X509_STORE_load_file(store, file.c_str()) != 1)
                Log::Warning("[WebRequest] cannot load extra CA file " + file);
            // OpenSSL keeps errors in a per-thread queue, and a leftover entry could be mistaken
            // for a failure of the TLS calls that follow.
            ERR_clear_error();
        }
        return CURLE_OK;
    }
};

// Builds the curl transfer from the request's fields and adds it to the multi handle. On failure
// it fills error and may leave easy_ and headerList_ set; Send then calls Remove to release them.
bool WebRequestPool::Start(WebRequest* r, std::string& error) {
    const CurlApi* api = Curl();
    if (!api) {
        error = "Cannot connect: the HTTP library is not available";
        return false;
    }
    if (!multi_) multi_ = api->multi_init();
    CURL* easy = multi_ ? api->easy_init() : nullptr;
    if (!easy) {
        error = "cannot create a transfer";
        return false;
    }
    r->easy_ = easy;
    // Poll gets the request back from a finished easy handle through this pointer.
    api->easy_setopt(easy, CURLOPT_PRIVATE, r);
    api->easy_setopt(easy, CURLOPT_URL, r->url_.c_str());
    // curl writes into this buffer during the transfer and does not copy it, so the request must
    // outlive its easy handle. The destructor ensures this by calling Remove.
    api->easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorBuffer_);
    // NOSIGNAL stays off on the main thread: curl then keeps SIGPIPE from a peer that
    // hung up from ending the process.
    api->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A ninth redirect makes curl fail the transfer, which Poll reports as ConnectionError.
    api->easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    api->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // gzip etc., decoded by curl
    // Certificate and host name checks are never switched off.
    api->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Built once, so later changes to the environment variables have no effect on this process.
    static const std::string noProxy = NoProxyList();
    api->easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
    if (!extraCaFile.empty()) {
        api->easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &WebRequestCallbacks::SslContext);
#if LIBCURL_VERSION_NUM >= 0x075700
        api->easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);  // the added CA must not leak into the cache
#endif
    }
    api->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::Write);
    api->easy_setopt(easy, CURLOPT_WRITEDATA, r);
    api->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::Header);
    api->easy_setopt(easy, CURLOPT_HEADERDATA, r);
    // curl reads 0 ms as no limit, so a tiny timeout is raised to 1 ms: 0.0004 s is 0.4 ms and
    // would otherwise be truncated to 0.
    if (r->timeoutSeconds_ > 0)
        api->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, r->timeoutSeconds_ * 1000.0)));

    const std::string& m = r->method_;
    if (m == "GET") {
        api->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (m == "HEAD") {
        api->easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // The body options below make curl issue a POST; CUSTOMREQUEST replaces the method word,
        // which is how PUT and PATCH send their body. The comparison is case-sensitive, so "get"
        // also lands in this branch.
        if (m != "POST") api->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m.c_str());
        // Methods that carry a body send it even when empty (Content-Length: 0).
        if (m == "POST" || m == "PUT" || m == "PATCH" || !r->body_.empty()) {
            // The explicit size lets the body contain NUL bytes. curl keeps the POSTFIELDS pointer
            // without copying the data, so body_ must not change or move until Remove has run.
            api->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->body_.size()));
            api->easy_setopt(easy, CURLOPT_POSTFIELDS, r->body_.empty() ? "" : reinterpret_cast<const char*>(r->body_.data()));
        }
    }

    curl_slist* list = nullptr;
    bool hasContentType = false;
    for (const auto& [name, value] : r->headers_) {
        if (EqualsIgnoreCase(name, "Content-Type")) hasContentType = true;
        list = api->slist_append(list, (name + ": " + value).c_str());
    }
    // A Content-Type set through SetRequestHeader wins over contentType_, so the header is not
    // sent twice.
    if (!hasContentType && !r->contentType_.empty() && (m != "GET" && m != "HEAD"))
        list = api->slist_append(list, ("Content-Type: " + r->contentType_).c_str());
    list = api->slist_append(list, "Expect:");  // no 100-continue round trip for bodies
    // curl uses the list without copying it, so it is kept on the request and freed in Remove
    // after the easy handle is gone.
    r->headerList_ = list;
    api->easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (api->multi_add_handle(multi_, easy) != CURLM_OK) {
        error = "cannot start the transfer";
        return false;
    }
    active_.push_back(r);
    EnsureHook();
    return true;
}

// Takes the request out of the pool and frees its curl resources. Fields are nulled as they are
// freed, so a second call does nothing harmful. The easy handle leaves the multi handle before
// cleanup, as curl requires.
void WebRequestPool::Remove(WebRequest* r) {
    // A request holds curl's handles only once curl has started it.
    const CurlApi* api = r->easy_ || r->headerList_ ? Curl() : nullptr;
    if (r->easy_) {
        api->multi_remove_handle(multi_, static_cast<CURL*>(r->easy_));
        api->easy_cleanup(static_cast<CURL*>(r->easy_));
        r->easy_ = nullptr;
    }
    if (r->headerList_) {
        api->slist_free_all(static_cast<curl_slist*>(r->headerList_));
        r->headerList_ = nullptr;
    }
    active_.erase(std::remove(active_.begin(), active_.end(), r), active_.end());
    // Entries are blanked, not erased, so the list keeps its size; they still count in ActiveCount
    // until the next poll swaps them out.
    for (Delivery& d : pending_)
        if (d.request == r) d.request = nullptr;
}

void WebRequestPool::Deliver(Delivery& d) {
    WebRequest* r = d.request;
    // The order matters: request may point to freed memory, and the alive test stops the chain
    // before IsDone reads it. IsDone covers a request disposed by an earlier callback in the same
    // batch, which Remove cannot blank because the batch is no longer in pending_.
    if (!r || d.alive.expired() || r->IsDone()) return;
    // State is final before the callback runs, so the callback can read Result and the response.
    r->Finish(d.result, d.code, std::move(d.error));
    if (!r->OwnerAlive() || !r->callback_) return;
    // The callback may dispose or destroy the request: nothing touches it afterwards.
    WebRequest::Callback callback = r->callback_;
    try {
        callback(*r);
    } catch (const std::exception& e) {
        Log::Exception(std::string("[WebRequest] completion callback threw: ") + e.what());
    } catch (...) {
        Log::Exception("[WebRequest] completion callback threw");
    }
}

// One step of the pool: drop orphans, let curl work, collect finished transfers, deliver, then
// free owned requests. Delivery comes after the loop over curl's messages, so callbacks may start
// or dispose requests without disturbing that loop.
void WebRequestPool::Poll() {
    if (polling_) return;  // a callback that polls again does nothing
    polling_ = true;

    // Requests whose owner went away end silently.
    std::vector<WebRequest*> orphans;
    // Collected first and disposed afterwards, because Dispose erases from active_ through Remove.
    for (WebRequest* r : active_)
        if (!r->OwnerAlive()) orphans.push_back(r);
    for (const Delivery& d : pending_)
        if (d.request && !d.alive.expired() && !d.request->OwnerAlive()) orphans.push_back(d.request);
    for (WebRequest* r : orphans) r->Dispose();

    std::vector<Delivery> ready;
    ready.swap(pending_);  // results queued from here on wait for the next poll

    int running = 0;
    int left = 0;
    const CurlApi* api = multi_ ? Curl() : nullptr;  // no transfer was ever started without it
    if (api) api->multi_perform(multi_, &running);
    while (CURLMsg* msg = api ? api->multi_info_read(multi_, &left) : nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        WebRequest* r = nullptr;
        api->easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
        if (!r) continue;
        // The message belongs to curl and becomes invalid once Remove frees the handle, so the
        // code, status and error text are read before that call.
        const CURLcode code = msg->data.result;
        long http = 0;
        api->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &http);
        WebRequestResult result;
        std::string error;
        // A failed transfer may still have an HTTP status: a 200 whose body exceeds the limit ends
        // as ConnectionError with response code 200. Without a curl error, 404 is a ProtocolError
        // and 304 a Success.
        if (code != CURLE_OK) {
            result = WebRequestResult::ConnectionError;
            if (r->tooLarge_)
                error = "download larger than " + std::to_string(r->maxDownload_) + " bytes";
            else if (code == CURLE_OPERATION_TIMEDOUT)
                error = "Request timeout";
            else  // curl's own text says which check failed (certificate, DNS, refused ...)
                error = r->errorBuffer_[0] ? std::string(r->errorBuffer_) : std::string(api->easy_strerror(code));
        } else if (http >= 400) {
            result = WebRequestResult::ProtocolError;
            error = r->statusLine_.empty() ? "HTTP " + std::to_string(http) : r->statusLine_;
        } else {
            result = WebRequestResult::Success;
        }
        Remove(r);
        ready.push_back({r, r->alive_, result, http, std::move(error)});
    }

    for (Delivery& d : ready) Deliver(d);
    SweepOwned();
    polling_ = false;
    MaybeUnhook();
}

// Works on a copy of the list because each Dispose changes active_. Waiting routines are released
// through Dispose, while callbacks are not run.
void WebRequestPool::AbortAll() {
    std::vector<WebRequest*> all = active_;
    for (const Delivery& d : pending_)
        if (d.request && !d.alive.expired()) all.push_back(d.request);
    for (WebRequest* r : all) r->Dispose();
    pending_.clear();
    owned_.clear();
    MaybeUnhook();
}

// ---- WebRequest ----------------------------------------------------------------------------

WebRequest::WebRequest(std::string method, std::string url, Bytes body, std::string contentType)
    : method_(std::move(method)), url_(std::move(url)), body_(std::move(body)), contentType_(std::move(contentType)) {}

// Needs no work for a request without curl handles; a record still queued for it is recognised by
// the expired alive_.
WebRequest::~WebRequest() {
    if (easy_ || headerList_) WebRequestPool::Instance().Remove(this);
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}, {}));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, std::string contentType) {
    return std::unique_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body), std::move(contentType)));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    return Post(std::move(url), ToBytes(body), std::move(contentType));
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, Bytes body, std::string contentType) {
    return std::unique_ptr<WebRequest>(new WebRequest("PUT", std::move(url), std::move(body), std::move(contentType)));
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view body, std::string contentType) {
    return Put(std::move(url), ToBytes(body), std::move(contentType));
}

std::unique_ptr<WebRequest> WebRequest::Create(std::string method, std::string url, Bytes body,
                                               std::string contentType) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(method), std::move(url), std::move(body),
                                                      std::move(contentType)));
}

// Replaces an existing header whatever its letter case, so setting "accept" after "Accept" changes
// the value and keeps the first spelling. Refused after Send, when the header list may already
// have been built.
bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (sent_) {
        Log::Error("[WebRequest] header set after Send: " + std::string(name));
        return false;
    }
    if (!IsToken(name) || !IsSafeHeaderValue(value)) {
        // A malformed name is logged as "?" to keep its control characters out of the log.
        Log::Error("[WebRequest] refused malformed header \"" + std::string(IsToken(name) ? name : "?") + "\"");
        return false;
    }
    for (auto& [n, v] : headers_)
        if (EqualsIgnoreCase(n, name)) {
            v = std::string(value);
            return true;
        }
    headers_.emplace_back(std::string(name), std::string(value));
    return true;
}

void WebRequest::SetContentType(std::string contentType) {
    if (IsSafeHeaderValue(contentType))
        contentType_ = std::move(contentType);
    else
        Log::Error("[WebRequest] refused malformed content type");
}

void WebRequest::SetTimeout(double seconds) { timeoutSeconds_ = seconds > 0 ? seconds : 0; }

// Zero or a negative number does not mean unlimited: the limit becomes 0 and the first body byte
// fails the transfer.
void WebRequest::SetMaxDownloadBytes(std::int64_t bytes) { maxDownload_ = bytes > 0 ? bytes : 0; }

// A null owner removes the tie, and the request then runs independently. Otherwise the lambda
// holds the control record, not the object, and an object marked pending already counts as gone.
void WebRequest::SetOwner(const Object* owner) {
    if (!owner) {
        ownerAlive_ = nullptr;
        return;
    }
    ownerAlive_ = [ctl = detail::ControlOf(owner)] { return ctl && ctl->object && !ctl->pending; };
}

// Unlike a null Object, an empty weak pointer counts as expired, so the request is dropped at the
// next poll.
void WebRequest::SetOwner(std::weak_ptr<void> owner) {
    ownerAlive_ = [owner = std::move(owner)] { return !owner.expired(); };
}

void WebRequest::OnComplete(Callback callback) { callback_ = std::move(callback); }

bool WebRequest::OwnerAlive() const { return !ownerAlive_ || ownerAlive_(); }

// Marks the request as sent before the checks, so one that fails them cannot be sent again. Each
// failure is queued and arrives like a network error, with response code 0. After Dispose it
// returns the completion that is already done.
Completion WebRequest::Send() {
    if (sent_ || disposed_) return completion_;
    sent_ = true;
    WebRequestPool& pool = WebRequestPool::Instance();
    if (!Device::IsOnline()) {
        pool.QueueDelivery(this, WebRequestResult::ConnectionError, 0, "Cannot connect: the device is offline");
        return completion_;
    }
    if (!IsHttpUrl(url_)) {
        Log::Error("[WebRequest] refused URL that is not http(s): " + url_);
        pool.QueueDelivery(this, WebRequestResult::ConnectionError, 0, "Unsupported URL");
        return completion_;
    }
    if (!IsToken(method_)) {
        pool.QueueDelivery(this, WebRequestResult::ConnectionError, 0, "Invalid method");
        return completion_;
    }
    std::string error;
    if (!pool.Start(this, error)) {
        // Frees what Start left behind; it must come before QueueDelivery, since Remove would
        // blank the new record.
        pool.Remove(this);
        pool.QueueDelivery(this, WebRequestResult::ConnectionError, 0, error);
    }
    return completion_;
}

// Can be called repeatedly. After completion it leaves the result and the downloaded data
// readable. A request that was never sent becomes done with its result still InProgress and no
// error text.
void WebRequest::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    WebRequestPool::Instance().Remove(this);
    if (!done_) {
        done_ = true;
        if (sent_) {
            result_ = WebRequestResult::ConnectionError;
            error_ = "Request aborted";
        }
        completion_.Done();  // a routine waiting on it moves on
    }
}

void WebRequest::Finish(WebRequestResult result, long code, std::string error) {
    done_ = true;
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    completion_.Done();
}

// Repeated headers are not joined: with two Set-Cookie lines, the second value is returned.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
    std::string value;
    for (const auto& [n, v] : responseHeaders_)
        if (EqualsIgnoreCase(n, name)) value = v;
    return value;
}

// The pool takes ownership before Send, and moving the unique_ptr leaves the object in place, so r
// stays valid. An empty callback keeps one set earlier with OnComplete.
void WebRequest::SendAndForget(std::unique_ptr<WebRequest> request, Callback callback) {
    if (!request) return;
    if (callback) request->OnComplete(std::move(callback));
    WebRequest* r = request.get();
    WebRequestPool::Instance().Own(std::move(request));
    r->Send();
}

void WebRequest::PollAll() { WebRequestPool::Instance().Poll(); }

int WebRequest::ActiveCount() { return WebRequestPool::Instance().ActiveCount(); }

void WebRequest::AbortAll() { WebRequestPool::Instance().AbortAll(); }

void WebRequest::SetExtraCaFile(const std::filesystem::path& pemFile) {
    WebRequestPool::Instance().extraCaFile = pemFile.string();
}

}  // namespace engine
