#pragma once
// libcurl, loaded the first time a transfer starts (an HTTP request, a mail),
// so a run that sends nothing never maps it nor the TLS, protocol and name
// libraries it brings. Calls go through the table: `api->easy_setopt(...)`
// takes the same arguments as curl_easy_setopt.
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <initializer_list>
#include <string>

namespace engine {

struct CurlApi {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    // From the TLS library curl runs on, for adding a CA file to a transfer's
    // trust store; null when curl is built on another TLS library.
    decltype(&SSL_CTX_get_cert_store) ssl_ctx_get_cert_store = nullptr;
};

// libcurl, loaded and initialised once for the process (safe from any thread);
// null when it cannot be loaded, the reason logged once.
const CurlApi* Curl();
// Whether a library of one of these names loads with every function the
// table holds; `error` says why not.
bool CanLoadCurlLibrary(std::initializer_list<const char*> names, std::string& error);

}  // namespace engine
