/*
 * Opens the curl shared library at run time, fills a table of function pointers from it and hands
 * out that table. The first call to the accessor loads and initialises the library, and later
 * calls return the same pointer, or the same null. A separate check runs the same loading step for
 * given names, but throws the result away and does not initialise curl.
 */
#include "engine/net/CurlLibrary.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/runtime/SharedLibrary.h"

namespace engine {

namespace {

// Keeps the library handle beside the pointers that lead into it, so both live and die together.
struct LoadedCurl {
    std::unique_ptr<SharedLibrary> library;
    CurlApi api;
};

std::unique_ptr<LoadedCurl> LoadCurl(std::initializer_list<const char*> names, std::string& error) {
    auto curl = std::make_unique<LoadedCurl>();
    curl->library = SharedLibrary::Open(names, error);
    const SharedLibrary* lib = curl->library.get();
    if (!lib) return nullptr;
    CurlApi& a = curl->api;
    // The chain stops at the first function that fails to bind, and a partly filled table is never
    // returned.
    const bool ok = lib->Bind(a.easy_init, "curl_easy_init", error) &&
                    lib->Bind(a.easy_setopt, "curl_easy_setopt", error) &&
                    lib->Bind(a.easy_getinfo, "curl_easy_getinfo", error) &&
                    lib->Bind(a.easy_perform, "curl_easy_perform", error) &&
                    lib->Bind(a.easy_cleanup, "curl_easy_cleanup", error) &&
                    lib->Bind(a.easy_strerror, "curl_easy_strerror", error) &&
                    lib->Bind(a.slist_append, "curl_slist_append", error) &&
                    lib->Bind(a.slist_free_all, "curl_slist_free_all", error) &&
                    lib->Bind(a.multi_init, "curl_multi_init", error) &&
                    lib->Bind(a.multi_add_handle, "curl_multi_add_handle", error) &&
                    lib->Bind(a.multi_remove_handle, "curl_multi_remove_handle", error) &&
                    lib->Bind(a.multi_perform, "curl_multi_perform", error) &&
                    lib->Bind(a.multi_info_read, "curl_multi_info_read", error);
    if (!ok) return nullptr;
    // Found in curl's own dependencies when it runs on OpenSSL.
    a.ssl_ctx_get_cert_store = reinterpret_cast<decltype(a.ssl_ctx_get_cert_store)>(lib->Symbol("SSL_CTX_get_cert_store"));
    return curl;
}

}  // namespace

const CurlApi* Curl() {
    // Kept to the end of the process: curl's TLS library registers exit handlers.
    static const CurlApi* const api = []() -> const CurlApi* {
        std::string error;
        std::unique_ptr<LoadedCurl> curl = LoadCurl({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}, error);
        if (!curl) {
            Log::Error("[Net] cannot load the HTTP library (" + error + "); requests fail");
            return nullptr;
        }
        // Kept out of the table because it is called just once, here, before any caller sees the
        // table.
        decltype(&curl_global_init) globalInit = nullptr;
        if (!curl->library->Bind(globalInit, "curl_global_init", error) || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::Error("[Net] cannot start the HTTP library" + (error.empty() ? std::string() : " (" + error + ")") +
                       "; requests fail");
            return nullptr;
        }
        // release() keeps the object from being freed on return, which would leave the stored
        // pointer dangling.
        return &curl.release()->api;
    }();
    return api;
}

bool CanLoadCurlLibrary(std::initializer_list<const char*> names, std::string& error) {
    return LoadCurl(names, error) != nullptr;
}

}  // namespace engine
