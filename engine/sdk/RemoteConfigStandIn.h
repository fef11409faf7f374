#pragma once
// Remote-configuration stand-in. Values come from DATA_DIR/remote_config.json
// (a JSON object of key -> value) or from an http(s) URL; the outcome of the
// next fetches can be scripted: success, throttled, failure, pending (the task
// ends but the status stays pending), never completes - through the API or
// DATA_DIR/stand-ins/remote_config.json ({"outcomes": ["throttled", "success"],
// "default_outcome": "success"}). Every completion arrives through the
// main-thread queue. Every call and outcome is recorded as a JSON line in
// DATA_DIR/sdk/remote_config.jsonl, and the activated values are kept in
// DATA_DIR/sdk/remote_config_active.json, so a later run starts with them.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class FetchOutcome { Success, Throttled, Failure, Pending, NeverCompletes };
enum class ConfigValueSource { StaticValue, DefaultValue, RemoteValue };

const char* LastFetchStatusName(LastFetchStatus status);        // "Success", "Failure", "Pending"
const char* FetchFailureReasonName(FetchFailureReason reason);  // "Invalid", "Throttled", "Error"
const char* FetchOutcomeName(FetchOutcome outcome);             // "success", "throttled", ... (settings file)

// A task's end as its continuation sees it.
struct TaskResult {
    bool isCompleted = true;
    bool isFaulted = false;
    std::string error;
};

// One configuration value, with the conversions of the back end.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ConfigValueSource source) : text_(std::move(text)), source_(source) {}
    bool BooleanValue() const;  // "true"/"1"/"yes"/"on" (any case)
    double DoubleValue() const;  // 0 when not a number
    int64_t LongValue() const;   // 0 when not an integer (a double text is truncated)
    const std::string& StringValue() const { return text_; }
    ConfigValueSource Source() const { return source_; }

private:
    std::string text_;
    ConfigValueSource source_ = ConfigValueSource::StaticValue;
};

using ConfigDefault = std::variant<bool, int64_t, double, std::string>;

class RemoteConfigStandIn {
public:
    static RemoteConfigStandIn& Instance();

    void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults, std::function<void(TaskResult)> done);
    // Fetches unless the last successful fetch is younger than
    // cacheExpirationSeconds (then the cached values count as fetched).
    void FetchAsync(int64_t cacheExpirationSeconds, std::function<void(TaskResult)> done);
    // Makes the fetched values active; the continuation gets whether anything changed.
    void ActivateAsync(std::function<void(bool activated)> done);

    LastFetchStatus GetLastFetchStatus() const { return lastStatus_; }
    FetchFailureReason GetLastFetchFailureReason() const { return lastReason_; }
    int64_t LastFetchTimeMs() const { return lastFetchTimeMs_; }

    ConfigValue GetValue(const std::string& key) const;
    std::vector<std::string> Keys() const;

    // Where fetched values come from: a file path or an http(s) URL; empty =
    // DATA_DIR/remote_config.json.
    void SetSource(const std::string& pathOrUrl);
    // Next fetch outcomes, in order; when none is queued, the default outcome
    // (success unless changed) applies.
    void QueueFetchOutcome(FetchOutcome outcome);

    // Forgets everything held in memory (not the files): the state of a new run.
    void Reset();

private:
    friend class EngineContext;  // owns the one instance
    RemoteConfigStandIn() = default;
    FetchOutcome NextOutcome();
    void LoadOnce();
    void Record(std::string_view kind, std::string_view name, nlohmann::ordered_json params = nlohmann::ordered_json::object());
    void SaveActive();
    void CompleteFetch(std::map<std::string, std::string> values, bool ok, const std::string& error,
                       std::function<void(TaskResult)> done);
    void FinishFetch(std::map<std::string, std::string> values, bool ok, const std::string& error,
                     std::function<void(TaskResult)> done);

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    bool fetchedActivated_ = true;
    LastFetchStatus lastStatus_ = LastFetchStatus::Pending;
    FetchFailureReason lastReason_ = FetchFailureReason::Invalid;
    int64_t lastFetchTimeMs_ = 0;
    int64_t lastSuccessMs_ = -1;
    std::string source_;
    std::deque<FetchOutcome> outcomes_;
    FetchOutcome defaultOutcome_ = FetchOutcome::Success;
    uint64_t generation_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
