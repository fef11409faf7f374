// Remote values fetched from an http URL served on the loopback interface.
#include "StandInFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/sdk/RemoteConfigStandIn.h"

using namespace engine;

namespace {

// Answers every connection with one fixed JSON body; stops by itself.
class OneBodyServer {
public:
    // The port stays zero in the cleared address, so the system picks a free one and getsockname
    // reads it back. The socket is bound and listening before the constructor returns, so a client
    // can connect to Url() at once.
    explicit OneBodyServer(std::string body) : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        // Started last, because Loop uses the descriptor right away.
        thread_ = std::thread([this] { Loop(); });
    }
    ~OneBodyServer() {
        // The order matters: the flag ends the loop, the join waits for it, usually no longer than
        // one 50 ms poll, and only then is the descriptor closed that the loop was polling.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote_config.json"; }

private:
    void Loop() {
        for (int rounds = 0; !stop_ && rounds < 200; ++rounds) {  // at most ~10 s
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            // The request is read but not parsed, so every path gets the same body.
            char buf[2048];
            (void)::recv(c, buf, sizeof buf, 0);
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                      std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
            (void)::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST_F(StandInFixture, RemoteValuesComeFromAnHttpUrl) {
    auto& config = RemoteConfigStandIn::Instance();
    // This test uses the plain fixture, whose SetUp does not reset the shared instance.
    config.Reset();
    OneBodyServer server(R"({"interstitial_ad_id": "remote-inter", "use_adaptive_banner": "true"})");
    config.SetSource(server.Url());
    std::optional<TaskResult> result;
    config.FetchAsync(0, [&](TaskResult r) { result = r; });
    // The reply crosses a real socket, so real time has to pass: up to 400 rounds of 5 ms, about 2
    // s. PollAll moves the web request on, and Step runs what was queued for the main thread.
    for (int i = 0; i < 400 && !result; ++i) {
        WebRequest::PollAll();
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isFaulted) << result->error;
    config.ActivateAsync(nullptr);
    Step();
    EXPECT_EQ(config.GetValue("interstitial_ad_id").StringValue(), "remote-inter");
    // The server sent the string "true" and not a JSON boolean; it still reads as true.
    EXPECT_TRUE(config.GetValue("use_adaptive_banner").BooleanValue());
    config.Reset();
}

}  // namespace
