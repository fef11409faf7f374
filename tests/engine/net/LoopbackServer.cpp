/*
 * Runs a small HTTP or raw-socket server on the loopback interface for network tests, with TLS if
 * asked. The constructors prepare a certificate when needed, open the listening socket and start
 * one thread, which accepts connections and handles them one after another. A raw handler gets the
 * Connection itself; otherwise Serve parses one request, records it under the mutex and writes the
 * handler's response. Waiting is cut into short slices that check the stop flag, so the destructor
 * can join the thread soon after setting it.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/formats/Crypto.h"
#include "engine/formats/Text.h"

namespace net_test {

namespace {

// Returns a listening socket owned by the caller and stores its port in the argument. Throws if
// the socket cannot be set up.
int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below finds out which.
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        throw std::runtime_error("bind/listen failed");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject because it signs itself. The key
    // identifier is hashed from its public key, so the key must be set before extensions are
    // added.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("bad certificate extension");
    // Adds a copy at the end of the list, so the extension is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A self-signed certificate for 127.0.0.1 / localhost, valid for a day.
SSL_CTX* MakeTlsContext(const std::filesystem::path& pemOut, const std::string& altNames) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (!key) throw std::runtime_error("key generation failed");
    X509* cert = X509_new();
    // The field counts from zero: 2 means version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 4242);
    // Starts an hour in the past so that a slightly different clock does not reject it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Marked as its own authority so that a client can load the PEM file as its trust root.
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert, NID_subject_key_identifier, "hash");
    AddExtension(cert, NID_subject_alt_name, altNames.c_str());
    // Signing comes last, since a later change to the certificate would invalidate the signature.
    if (X509_sign(cert, key, EVP_sha256()) == 0) throw std::runtime_error("signing failed");

    FILE* f = std::fopen(pemOut.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write certificate");
    // The file holds the certificate alone; the private key stays in memory.
    PEM_write_X509(f, cert);
    std::fclose(f);

    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, key);
    // The context took its own references to both objects, so these can be released.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ctx;
}

}  // namespace

// Returns the first header whose name matches without regard to case, or an empty string, so an
// absent header and an empty one look alike.
std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (engine::EqualsIgnoreCase(n, name)) return v;
    return {};
}

bool Connection::Stopping() const { return stop_ && stop_->load(); }

// Waits for input and appends one read of up to 4096 bytes to the buffer. False covers a timeout,
// a stop, an error and a closed peer alike.
bool Connection::Fill(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!Stopping() && std::chrono::steady_clock::now() < deadline) {
        SSL* ssl = static_cast<SSL*>(ssl_);
        // TLS may hold decrypted bytes already taken off the socket. Polling would then wait for
        // data that has arrived.
        if (!(ssl && SSL_pending(ssl) > 0)) {
            pollfd p{fd_, POLLIN, 0};
            // Slices of 20 ms let the loop notice the stop flag long before the full timeout.
            const int r = poll(&p, 1, 20);
            if (r < 0) return false;
            if (r == 0) continue;
        }
        char buf[4096];
        const int n = ssl ? SSL_read(ssl, buf, sizeof buf) : static_cast<int>(recv(fd_, buf, sizeof buf, 0));
        if (n <= 0) return false;
        buffer_.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    return false;
}

// Takes one line out of the buffer without its line ending and leaves the rest for the next read.
// The timeout applies to each wait for data, not to the line as a whole.
bool Connection::ReadLine(std::string& line, int timeoutMs) {
    while (true) {
        const std::size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            buffer_.erase(0, nl + 1);
            return true;
        }
        if (!Fill(timeoutMs)) return false;
    }
}

// Loops because a send may accept just part of the data.
bool Connection::Write(std::string_view data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const int n = ssl_ ? SSL_write(static_cast<SSL*>(ssl_), data.data() + sent, static_cast<int>(data.size() - sent))
                           : static_cast<int>(send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL));
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

LoopbackServer::LoopbackServer(Handler handler, bool tls, std::string altNames)
    : handler_(std::move(handler)), tls_(tls), altNames_(std::move(altNames)) {
    Start();
}

// The certificate is made ready but no handshake is requested here; the handler starts it itself
// with UpgradeToTls, as a protocol that begins in plain text needs.
LoopbackServer::LoopbackServer(RawHandler handler, bool withCertificate) : raw_(std::move(handler)) {
    if (withCertificate) {
        certFile_ = std::filesystem::temp_directory_path() / ("gf_net_cert_" + engine::Crypto::NewUuidCompact() + ".pem");
        sslCtx_ = MakeTlsContext(certFile_, "IP:127.0.0.1,DNS:localhost");
    }
    Start();
}

bool Connection::UpgradeToTls() {
    if (!sslCtx_ || ssl_) return false;
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(sslCtx_));
    SSL_set_fd(ssl, fd_);
    // Stored before the handshake so that Loop frees it even when the handshake fails.
    ssl_ = ssl;
    // Plain-text bytes left from before the handshake must not be read as if they had come over
    // TLS.
    buffer_.clear();
    return SSL_accept(ssl) == 1;
}

void LoopbackServer::Start() {
    if (tls_) {
        certFile_ = std::filesystem::temp_directory_path() / ("gf_net_cert_" + engine::Crypto::NewUuidCompact() + ".pem");
        sslCtx_ = MakeTlsContext(certFile_, altNames_);
    }
    // The socket listens before the thread starts, so a client may connect as soon as the
    // constructor returns; the system queues it.
    listenFd_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Loop(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    // The thread uses the listening socket and the TLS context, so both are released after it has
    // ended.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
    if (sslCtx_) SSL_CTX_free(static_cast<SSL_CTX*>(sslCtx_));
    if (!certFile_.empty()) {
        std::error_code ec;
        std::filesystem::remove(certFile_, ec);
    }
}

std::string LoopbackServer::BaseUrl() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

// Returns a copy made under the lock, since the server thread may be adding to the list.
std::vector<HttpRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Opens and closes a listener to find a port where nothing answers. Another process could take it
// later, so use it at once.
int LoopbackServer::UnusedPort() {
    int port = 0;
    const int fd = ListenOnLoopback(port);
    close(fd);
    return port;
}

void LoopbackServer::Loop() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // Writing to a connection the client has closed raises SIGPIPE, which would end the process.
    // Plain sends suppress it by flag, but SSL_write has no such flag, so the signal is blocked
    // for this thread.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        const int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Counted before the TLS handshake, so a client that refuses the certificate is included.
        ++connections_;
        Connection c;
        c.fd_ = fd;
        c.stop_ = &stop_;
        c.sslCtx_ = sslCtx_;
        bool ok = true;
        if (tls_) {
            SSL* ssl = SSL_new(static_cast<SSL_CTX*>(sslCtx_));
            SSL_set_fd(ssl, fd);
            ok = SSL_accept(ssl) == 1;  // fails when the client refuses the certificate
            c.ssl_ = ssl;
        }
        if (ok) {
            if (raw_)
                raw_(c);
            else
                Serve(c);
        }
        if (SSL* ssl = static_cast<SSL*>(c.ssl_)) {
            if (ok) SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        // OpenSSL keeps its error queue per thread. Entries from a failed handshake would
        // otherwise be blamed on the next connection.
        ERR_clear_error();
        close(fd);
    }
}

void LoopbackServer::Serve(Connection& c) {
    HttpRequest req;
    std::string line;
    if (!c.ReadLine(line)) return;
    const auto parts = engine::Split(line, ' ');
    if (parts.size() < 3) return;
    req.method = parts[0];
    req.target = parts[1];
    while (c.ReadLine(line) && !line.empty()) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        req.headers.emplace_back(std::string(engine::Trim(line.substr(0, colon))),
                                 std::string(engine::Trim(line.substr(colon + 1))));
    }
    // A missing or unreadable length counts as 0, so the request has no body.
    const std::size_t length = static_cast<std::size_t>(engine::ParseInt64(req.Header("Content-Length")).value_or(0));
    // Part of the body may have arrived with the headers and is already in the buffer. If the rest
    // does not come, the request is recorded with what there is.
    while (c.buffer_.size() < length)
        if (!c.Fill(5000)) break;
    req.body = c.buffer_.substr(0, std::min(length, c.buffer_.size()));
    {
        std::lock_guard lock(mutex_);
        // Recorded before the response is sent, so a client that has its answer will find the
        // request in Requests().
        requests_.push_back(req);
    }
    // Called without the lock, so a handler may call Requests() itself.
    HttpResponse res = handler_(req);
    // Sleeps in 10 ms steps to stay responsive to a stop: a delay of 25 takes three steps, about
    // 30 ms.
    for (int waited = 0; waited < res.delayMs && !stop_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (stop_) return;
    std::string out = "HTTP/1.1 " + std::to_string(res.status) + " " + res.reason + "\r\n";
    for (const auto& [n, v] : res.headers) out += n + ": " + v + "\r\n";
    out += "Content-Length: " + std::to_string(res.body.size()) + "\r\nConnection: close\r\n\r\n";
    // A HEAD response announces the length the body would have but leaves the body out.
    if (req.method != "HEAD") out += res.body;
    c.Write(out);
}

}  // namespace net_test
