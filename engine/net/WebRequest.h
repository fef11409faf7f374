#pragma once
// HTTP(S) requests on libcurl's multi interface, polled once a frame (PostQueue phase).
//
//   auto req = WebRequest::Get("https://example.test/config.json");
//   req->SetTimeout(10);                   // real seconds, 0 = none
//   co_await req->Send();                  // from a routine; or req->OnComplete(fn)
//   if (req->Result() == WebRequestResult::Success) Use(req->DownloadedText());
//
// Completion (callback and awaitable) is delivered on the main thread during a later
// poll, never inside Send(). A request is aborted silently - no callback - when it is
// disposed, destroyed, or its owner dies. TLS certificates and host names are always
// verified. While the device reports no reachability every request fails fast with a
// connection error. Only http and https URLs are fetched (redirects included).
#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formats/Bytes.h"
#include "engine/formats/Json.h"
#include "engine/formats/Result.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Object;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

const char* ToString(WebRequestResult result);

class WebRequest {
public:
    using Callback = std::function<void(WebRequest&)>;

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, Bytes body,
                                            std::string contentType = "application/octet-stream");
    static std::unique_ptr<WebRequest> Post(std::string url, std::string_view body,
                                            std::string contentType = "application/x-www-form-urlencoded");
    static std::unique_ptr<WebRequest> Put(std::string url, Bytes body,
                                           std::string contentType = "application/octet-stream");
    static std::unique_ptr<WebRequest> Put(std::string url, std::string_view body,
                                           std::string contentType = "text/plain; charset=utf-8");
    // Any other method token ("DELETE", "HEAD", "PATCH"); an empty body sends none.
    static std::unique_ptr<WebRequest> Create(std::string method, std::string url, Bytes body = {},
                                              std::string contentType = {});

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // ---- before Send -------------------------------------------------------------------
    // Adds or replaces a header. Names must be HTTP tokens and values free of CR/LF/NUL;
    // anything else is refused with a logged error (returns false).
    bool SetRequestHeader(std::string_view name, std::string_view value);
    void SetContentType(std::string contentType);
    void SetTimeout(double seconds);  // real seconds; 0 = none
    void SetMaxDownloadBytes(std::int64_t bytes);  // default 256 MiB; larger bodies fail
    // The request is aborted silently once the owner is gone.
    void SetOwner(const Object* owner);
    void SetOwner(std::weak_ptr<void> owner);
    void OnComplete(Callback callback);
    std::any userState;

    // Starts the transfer and returns what a routine awaits. Calling it twice has no effect
    // beyond returning the same completion.
    Completion Send();
    Completion Send(Callback callback) {
        OnComplete(std::move(callback));
        return Send();
    }
    // Stops the transfer now; no callback runs. Waiting routines are released.
    void Dispose();

    // ---- results -------------------------------------------------------------------------
    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    bool IsSent() const { return sent_; }
    bool IsDone() const { return done_; }
    bool IsDisposed() const { return disposed_; }
    WebRequestResult Result() const { return result_; }
    long ResponseCode() const { return responseCode_; }
    // "" on success; curl's reason for connection errors; the status line for HTTP >= 400.
    const std::string& Error() const { return error_; }
    const Bytes& DownloadedBytes() const { return download_; }
    std::string DownloadedText() const { return ToText(download_); }
    // The body parsed as JSON; an error result for an unparsable body.
    engine::Result<Json> DownloadedJson() const { return JsonParse(DownloadedText()); }
    // Response header by case-insensitive name ("" when absent; last value wins).
    std::string GetResponseHeader(std::string_view name) const;
    Completion Completed() const { return completion_; }

    // ---- the request pool ------------------------------------------------------------------
    // Hands a request to the pool, which keeps it alive until it completes (or its owner
    // dies) and then frees it after the callback.
    static void SendAndForget(std::unique_ptr<WebRequest> request, Callback callback = {});
    // Drives every transfer once; the frame hook calls this, tests may call it directly.
    static void PollAll();
    static int ActiveCount();
    // Aborts every request silently (application shutdown).
    static void AbortAll();
    // Trusts this PEM file's certificates in addition to the system bundle (tests use it
    // for a local server's own certificate). Empty path = system bundle only.
    static void SetExtraCaFile(const std::filesystem::path& pemFile);

private:
    friend class WebRequestPool;
    friend struct WebRequestCallbacks;
    WebRequest(std::string method, std::string url, Bytes body, std::string contentType);
    void Finish(WebRequestResult result, long code, std::string error);
    bool OwnerAlive() const;

    std::string method_;
    std::string url_;
    Bytes body_;
    std::string contentType_;
    std::vector<std::pair<std::string, std::string>> headers_;
    double timeoutSeconds_ = 0;
    std::int64_t maxDownload_ = 256ll * 1024 * 1024;
    std::function<bool()> ownerAlive_;
    Callback callback_;
    Completion completion_;

    bool sent_ = false;
    bool done_ = false;
    bool disposed_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    Bytes download_;
    std::string statusLine_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    void* easy_ = nullptr;  // CURL*
    void* headerList_ = nullptr;  // curl_slist*
    char errorBuffer_[256] = {};
    bool tooLarge_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
