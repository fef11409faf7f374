#pragma once
// A tiny server for the network tests: 127.0.0.1, an ephemeral port, one thread, one
// connection at a time, "Connection: close". Speaks HTTP (optionally over TLS with a
// self-signed certificate made at start-up) or hands the raw connection to a handler.
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace net_test {

struct HttpRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string Header(std::string_view name) const;  // case-insensitive, "" when absent
};

struct HttpResponse {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int delayMs = 0;  // wait before answering (cut short when the server stops)
};

// One accepted connection (plain or TLS).
class Connection {
public:
    // Reads one CRLF- or LF-terminated line (without the terminator); false on close/timeout.
    bool ReadLine(std::string& line, int timeoutMs = 5000);
    bool Write(std::string_view data);
    bool Stopping() const;
    // Switches the connection to TLS with the server's certificate (a STARTTLS reply was
    // sent); data buffered before the switch is dropped.
    bool UpgradeToTls();

private:
    friend class LoopbackServer;
    bool Fill(int timeoutMs);
    int fd_ = -1;
    void* ssl_ = nullptr;
    std::string buffer_;
    const std::atomic<bool>* stop_ = nullptr;
    void* sslCtx_ = nullptr;
};

class LoopbackServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    using RawHandler = std::function<void(Connection&)>;

    // tls: a certificate for `altNames` (subjectAltName syntax) is made at start-up.
    explicit LoopbackServer(Handler handler, bool tls = false, std::string altNames = "IP:127.0.0.1,DNS:localhost");
    // withCertificate: a certificate is made so the handler can UpgradeToTls().
    explicit LoopbackServer(RawHandler handler, bool withCertificate = false);
    ~LoopbackServer();

    int Port() const { return port_; }
    std::string BaseUrl() const;
    std::vector<HttpRequest> Requests() const;
    int ConnectionCount() const { return connections_.load(); }
    // PEM file of the TLS certificate (empty for plain servers).
    const std::filesystem::path& CertificateFile() const { return certFile_; }

    // A port on 127.0.0.1 that nothing listens on (bound, then closed).
    static int UnusedPort();

private:
    void Start();
    void Loop();
    void Serve(Connection& c);

    Handler handler_;
    RawHandler raw_;
    bool tls_ = false;
    std::string altNames_;
    void* sslCtx_ = nullptr;
    std::filesystem::path certFile_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::thread thread_;
};

}  // namespace net_test
