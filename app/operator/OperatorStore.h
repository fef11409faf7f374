#pragma once
// What the local operator service received, kept in one SQLite file: the
// registrations with the user id each device was given, and the feedback
// messages. Every value goes in as a bound parameter. Thread-safe.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace operator_service {

struct StoredRegistration {
    int64_t id = 0;
    std::string receivedAt;  // "YYYY-MM-DD HH:MM:SS" UTC
    std::string userId;
    std::string projectId;
    std::string advertisingId;
    std::string body;
};

struct StoredFeedback {
    int64_t id = 0;
    std::string receivedAt;
    std::string email;
    std::string feedback;
    int64_t rating = 0;
    std::string device;
    std::string version;
    int64_t timestamp = 0;
    std::string body;
};

class OperatorStore {
public:
    // Opens (creating) the database; ":memory:" keeps it in memory. Throws
    // std::runtime_error when the file cannot be opened or set up.
    explicit OperatorStore(const std::string& path);
    ~OperatorStore();
    OperatorStore(const OperatorStore&) = delete;
    OperatorStore& operator=(const OperatorStore&) = delete;

    // The user id for this advertising id: the one given before, else a new one.
    // An empty advertising id always gets a new id.
    std::string UserIdFor(const std::string& advertisingId);
    void AddRegistration(const std::string& userId, const std::string& projectId, const std::string& advertisingId,
                         const std::string& body);
    void AddFeedback(const StoredFeedback& feedback);

    std::vector<StoredRegistration> Registrations();
    std::vector<StoredFeedback> Feedback();

private:
    void Exec(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace operator_service
