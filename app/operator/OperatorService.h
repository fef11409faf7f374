#pragma once
// The local operator service: a small HTTP server that answers the kit's user
// registration (POST /api/v1/users, Basic credentials required) and feedback
// (POST /api/v1/feedback) the way the operator's service does, and keeps what it
// received in SQLite (OperatorStore). It can be told to answer slowly, with an
// error status or with broken JSON, for every request or for the next few, per
// end point: through the API here or through POST /control (same credentials).
//
// Replies: {"success":true,"result":{"orvane_id":"..."}} or
//          {"success":false,"err":{"err_code":N,"message":"..."}}.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/operator/OperatorStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace operator_service {

enum class Endpoint { Users, Feedback };

// How to answer. status 0 answers normally; a status below 400 is answered after
// the request was handled and stored (204 with no body); 400 and above answer
// with that status and an error reply, storing nothing. brokenJson answers 200
// with a cut-off JSON text, and a replyBody answers with exactly that text (with
// the status, 200 when none is given); both store nothing.
struct Behaviour {
    int delayMs = 0;
    int status = 0;
    bool brokenJson = false;
    std::string replyBody;
};

struct ServiceSettings {
    std::string host = "127.0.0.1";
    int port = 8790;  // 0 = any free port
    std::string databasePath = "operator.sqlite";
    std::string userName;  // Basic credentials the registration requires
    std::string password;
    size_t maxBodyBytes = 64 * 1024;
};

// What arrived last at an end point (tests check the headers the client sent).
struct ReceivedRequest {
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;
};

class OperatorService {
public:
    static constexpr const char* kUsersPath = "/api/v1/users";
    static constexpr const char* kFeedbackPath = "/api/v1/feedback";
    static constexpr const char* kControlPath = "/control";

    // Opens the store; throws std::runtime_error when it cannot, or when the
    // credentials are empty.
    explicit OperatorService(ServiceSettings settings);
    ~OperatorService();
    OperatorService(const OperatorService&) = delete;
    OperatorService& operator=(const OperatorService&) = delete;

    // Binds and serves on a thread of its own; false when the address cannot be bound.
    bool Start();
    void Stop();
    int Port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

    // The standing behaviour of an end point, and one-shot behaviours used by the
    // next requests before it, in order.
    void SetBehaviour(Endpoint endpoint, Behaviour behaviour);
    void QueueBehaviour(Endpoint endpoint, Behaviour behaviour);
    int RequestCount(Endpoint endpoint) const;
    ReceivedRequest LastRequest(Endpoint endpoint) const;

    OperatorStore& Store() { return store_; }

private:
    struct EndpointState {
        Behaviour standing;
        std::deque<Behaviour> queued;
        int requests = 0;
        ReceivedRequest last;
    };

    Behaviour Take(Endpoint endpoint, const httplib::Request& request);
    bool Authorised(const httplib::Request& request) const;
    void HandleUsers(const httplib::Request& request, httplib::Response& response);
    void HandleFeedback(const httplib::Request& request, httplib::Response& response);
    void HandleControl(const httplib::Request& request, httplib::Response& response);
    // Applies a delay and an error or broken-JSON answer; true when the request is answered.
    bool AnswerByBehaviour(const Behaviour& behaviour, httplib::Response& response);

    ServiceSettings settings_;
    std::string expectedAuthorization_;
    OperatorStore store_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<Endpoint, EndpointState> endpoints_;
    std::mutex sleepMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace operator_service
