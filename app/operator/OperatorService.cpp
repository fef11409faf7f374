/*
 * Serves registration and feedback requests over HTTP, stores what it accepts and can be told to
 * answer badly. Start binds the port and runs the server on its own thread; Stop wakes delayed
 * answers and joins that thread. Both end point handlers first call Take, which records the
 * request and picks the Behaviour to use, then let AnswerByBehaviour reply in place of the normal
 * handling. HandleControl changes the same behaviours over HTTP. mutex_ guards the behaviours and
 * records, while sleepMutex_ guards only the stop flag that delayed answers wait on.
 */
#include "app/operator/OperatorService.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace operator_service {

namespace {

using Json = nlohmann::ordered_json;

// Error codes of the registration replies (the kit's own numbering).
constexpr int kBodyEmpty = 1;
constexpr int kPlatformNotSupport = 2;
constexpr int kMissingProjectId = 6;
// Shared by all three POST handlers for a body that is not a JSON object, and by the control
// handler for an unknown endpoint name.
constexpr int kMalformedRequest = 9999;
// The m_platform value a registration must carry. It has the same number as kPlatformNotSupport,
// but this one is read from requests and that one is sent in replies.
constexpr int kAndroidPlatform = 2;

// Each 3 bytes, rounded up, become 4 characters, and EVP_EncodeBlock also writes a closing NUL.
// For 5 bytes the buffer is 4 * ((5 + 2) / 3) + 1 = 9, and the resize drops the NUL to leave 8.
std::string Base64(const std::string& text) {
    std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Failure(httplib::Response& response, int status, int code, const std::string& message) {
    Reply(response, status, Json{{"success", false}, {"err", Json{{"err_code", code}, {"message", message}}}});
}

// A member of another type is treated like a missing one and gives an empty string, so callers
// need a single check.
std::string TextMember(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 for a missing member and for anything but a JSON integer: both "2" and 2.0 read as 0.
int64_t IntMember(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

}  // namespace

// store_ is opened from settings_, as the parameter has already been moved from; settings_ is
// declared before store_ and so is ready by then.
OperatorService::OperatorService(ServiceSettings settings)
    : settings_(std::move(settings)), store_(settings_.databasePath) {
    if (settings_.userName.empty() || settings_.password.empty())
        throw std::runtime_error("the operator service needs a user name and a password");
    expectedAuthorization_ = "Basic " + Base64(settings_.userName + ":" + settings_.password);
    // Creates both entries up front, because the const getters use at(), which throws for a key
    // that is not there.
    endpoints_[Endpoint::Users];
    endpoints_[Endpoint::Feedback];
}

// Stops first, since destroying a std::thread that is still joinable ends the process.
OperatorService::~OperatorService() { Stop(); }

// Calling it while the server exists changes nothing and returns true. After Stop it can be called
// again, which is why stopping_ is cleared here.
bool OperatorService::Start() {
    if (server_) return true;
    {
        std::lock_guard lock(sleepMutex_);
        stopping_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    server_->set_payload_max_length(settings_.maxBodyBytes);
    server_->set_keep_alive_max_count(1);  // one request a connection, so Stop never waits on an idle one
    server_->Post(kUsersPath, [this](const httplib::Request& q, httplib::Response& r) { HandleUsers(q, r); });
    server_->Post(kFeedbackPath, [this](const httplib::Request& q, httplib::Response& r) { HandleFeedback(q, r); });
    server_->Post(kControlPath, [this](const httplib::Request& q, httplib::Response& r) { HandleControl(q, r); });
    server_->Get("/health", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
    if (settings_.port == 0) {
        port_ = server_->bind_to_any_port(settings_.host);
    } else {
        port_ = server_->bind_to_port(settings_.host, settings_.port) ? settings_.port : -1;
    }
    // Dropping the server after a failed bind lets Start be tried again and leaves Stop with
    // nothing to do.
    if (port_ <= 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    // The wait that follows is bounded, 500 rounds of 2 ms or about one second; the result true
    // stands for the bound port.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be missed: wait until it serves.
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

// The flag is set under sleepMutex_ so that a delayed answer cannot miss it between testing it and
// going to sleep. Waking the sleepers comes before the join, which would otherwise last as long as
// the longest delay.
void OperatorService::Stop() {
    if (!server_) return;
    {
        std::lock_guard lock(sleepMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

// Useful only after a successful Start, as the port is 0 until then.
std::string OperatorService::BaseUrl() const { return "http://" + settings_.host + ":" + std::to_string(port_); }

// Leaves queued behaviours in place; they are still used up before the new standing one applies.
void OperatorService::SetBehaviour(Endpoint endpoint, Behaviour behaviour) {
    std::lock_guard lock(mutex_);
    endpoints_[endpoint].standing = behaviour;
}

void OperatorService::QueueBehaviour(Endpoint endpoint, Behaviour behaviour) {
    std::lock_guard lock(mutex_);
    endpoints_[endpoint].queued.push_back(behaviour);
}

int OperatorService::RequestCount(Endpoint endpoint) const {
    std::lock_guard lock(mutex_);
    return endpoints_.at(endpoint).requests;
}

ReceivedRequest OperatorService::LastRequest(Endpoint endpoint) const {
    std::lock_guard lock(mutex_);
    return endpoints_.at(endpoint).last;
}

// Records the request and uses up one queued behaviour in a single locked step, so two requests at
// once cannot get the same one. With two behaviours queued, the third request gets the standing
// one. Of repeated headers only the last value is kept.
Behaviour OperatorService::Take(Endpoint endpoint, const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    EndpointState& state = endpoints_[endpoint];
    ++state.requests;
    state.last.headers.clear();
    for (const auto& [name, value] : request.headers) state.last.headers[Lower(name)] = value;
    state.last.body = request.body;
    if (state.queued.empty()) return state.standing;
    const Behaviour next = state.queued.front();
    state.queued.pop_front();
    return next;
}

// CRYPTO_memcmp compares equal lengths in a time that does not depend on where the texts differ,
// so the sizes are compared first. A missing header reads as an empty string and fails on size.
bool OperatorService::Authorised(const httplib::Request& request) const {
    const std::string given = request.get_header_value("Authorization");
    return given.size() == expectedAuthorization_.size() &&
           CRYPTO_memcmp(given.data(), expectedAuthorization_.data(), given.size()) == 0;
}

// The delay applies to whatever answer follows. A status from 1 to 399 returns false here, so the
// handler still stores the request and then replies with that status.
bool OperatorService::AnswerByBehaviour(const Behaviour& behaviour, httplib::Response& response) {
    if (behaviour.delayMs > 0) {
        // Interruptible, so that Stop never waits for a slow answer.
        std::unique_lock lock(sleepMutex_);
        // The lock is released while waiting, so several delayed answers can wait side by side.
        // The predicate ignores stray wake-ups and returns at once when a stop has already begun.
        wake_.wait_for(lock, std::chrono::milliseconds(behaviour.delayMs), [this] { return stopping_; });
    }
    // brokenJson wins when a reply text is set as well.
    if (behaviour.brokenJson || !behaviour.replyBody.empty()) {
        response.status = behaviour.status ? behaviour.status : 200;
        response.set_content(behaviour.brokenJson ? R"({"success":tru)" : behaviour.replyBody, "application/json");
        return true;
    }
    if (behaviour.status >= 400) {
        // The status doubles as the error code: 503 gives HTTP 503 with err_code 503.
        Failure(response, behaviour.status, behaviour.status, "answered with status " + std::to_string(behaviour.status));
        return true;
    }
    return false;
}

void OperatorService::HandleUsers(const httplib::Request& request, httplib::Response& response) {
    // Taken before the credentials are checked, so a refused request is counted, kept as the last
    // one and uses up a queued behaviour, though its delay and answer are not applied.
    const Behaviour behaviour = Take(Endpoint::Users, request);
    if (!Authorised(request)) {
        response.set_header("WWW-Authenticate", "Basic realm=\"operator\"");
        Failure(response, 401, 401, "unauthorised");
        return;
    }
    if (AnswerByBehaviour(behaviour, response)) return;
    if (request.body.empty()) return Failure(response, 400, kBodyEmpty, "request body is empty");
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object, so the next check covers broken JSON and arrays alike.
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Failure(response, 400, kMalformedRequest, "request body is not a JSON object");
    // This refusal and the one for a missing project_id travel with HTTP 200; only the body tells
    // the client that it failed. A missing m_platform reads as 0 and is refused here.
    if (IntMember(body, "m_platform") != kAndroidPlatform)
        return Failure(response, 200, kPlatformNotSupport, "platform not supported");
    const std::string projectId = TextMember(body, "project_id");
    if (projectId.empty()) return Failure(response, 200, kMissingProjectId, "project_id is missing");
    const std::string advertisingId = TextMember(body, "android_advertising_id");
    const std::string userId = store_.UserIdFor(advertisingId);
    store_.AddRegistration(userId, projectId, advertisingId, request.body);
    std::printf("[operator] registration stored for user %s\n", userId.c_str());
    std::fflush(stdout);
    Reply(response, behaviour.status ? behaviour.status : 200,
          Json{{"success", true}, {"result", Json{{"orvane_id", userId}}}});
    // Reply has filled in a JSON body, which a 204 answer may not carry.
    if (response.status == 204) response.body.clear();
}

void OperatorService::HandleFeedback(const httplib::Request& request, httplib::Response& response) {
    const Behaviour behaviour = Take(Endpoint::Feedback, request);
    if (AnswerByBehaviour(behaviour, response)) return;
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Failure(response, 400, kMalformedRequest, "request body is not a JSON object");
    // Missing or mistyped members are stored as empty text or 0, and the raw body is kept beside
    // them.
    StoredFeedback f;
    f.email = TextMember(body, "email");
    f.feedback = TextMember(body, "feedback");
    f.rating = IntMember(body, "rating");
    f.device = TextMember(body, "device");
    f.version = TextMember(body, "version");
    f.timestamp = IntMember(body, "timestamp");
    f.body = request.body;
    store_.AddFeedback(f);
    std::printf("[operator] feedback stored (rating %lld)\n", static_cast<long long>(f.rating));
    std::fflush(stdout);
    const int status = behaviour.status ? behaviour.status : 200;
    if (status == 204) {
        response.status = 204;
        return;
    }
    Reply(response, status, Json{{"success", true}});
}

void OperatorService::HandleControl(const httplib::Request& request, httplib::Response& response) {
    if (!Authorised(request)) {
        response.set_header("WWW-Authenticate", "Basic realm=\"operator\"");
        return Failure(response, 401, 401, "unauthorised");
    }
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Failure(response, 400, kMalformedRequest, "request body is not a JSON object");
    Behaviour behaviour;
    // Clamped as 64-bit before the cast, so a huge number cannot wrap: 700000 becomes 600000 and
    // -5 becomes 0.
    behaviour.delayMs = static_cast<int>(std::clamp<int64_t>(IntMember(body, "delay_ms"), 0, 600'000));
    behaviour.status = static_cast<int>(std::clamp<int64_t>(IntMember(body, "status"), 0, 599));
    behaviour.replyBody = TextMember(body, "reply_body");
    const auto broken = body.find("broken_json");
    behaviour.brokenJson = broken != body.end() && broken->is_boolean() && broken->get<bool>();
    const bool once = body.contains("once") && body["once"].is_boolean() && body["once"].get<bool>();
    const std::string which = TextMember(body, "endpoint");
    std::vector<Endpoint> targets;
    // A missing endpoint means both, like "all"; an unknown name leaves the list empty and is
    // refused before any behaviour changes.
    if (which == "users" || which == "all" || which.empty()) targets.push_back(Endpoint::Users);
    if (which == "feedback" || which == "all" || which.empty()) targets.push_back(Endpoint::Feedback);
    if (targets.empty()) return Failure(response, 400, kMalformedRequest, "endpoint is users, feedback or all");
    // With once set, each target gets its own queued copy, so "all" affects one request at each
    // end point.
    for (Endpoint e : targets) once ? QueueBehaviour(e, behaviour) : SetBehaviour(e, behaviour);
    Reply(response, 200, Json{{"success", true}});
}

}  // namespace operator_service
