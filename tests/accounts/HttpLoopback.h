#pragma once
// An HTTP server on 127.0.0.1 (an ephemeral port, its own thread) for the
// network client tests: it records every request and answers through a route
// function.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string contentType;
    bool hasContentType = false;
    std::string authorization;
};

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

class HttpLoopback {
public:
    using Route = std::function<Answer(const SeenRequest&)>;

    explicit HttpLoopback(Route route) : route_(std::move(route)) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            SeenRequest seen{req.method, req.path, req.body, req.get_header_value("Content-Type"),
                             req.has_header("Content-Type"), req.get_header_value("Authorization")};
            {
                std::lock_guard<std::mutex> lock(mutex_);
                seen_.push_back(seen);
            }
            const Answer answer = route_(seen);
            res.status = answer.status;
            res.set_content(answer.body, answer.contentType.c_str());
        };
        server_.set_keep_alive_max_count(1);  // one request a connection: stopping never waits
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        server_.Put(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~HttpLoopback() {
        server_.stop();
        thread_.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<SeenRequest> Seen() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

private:
    Route route_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
};
