#pragma once
// Product-analytics stand-in: dependency check, events with typed parameters,
// user properties, user id, screen views and crash-reporter log lines. Every
// call is appended in call order to DATA_DIR/analytics.jsonl as
// {"ts_ms", "clock", "kind", "name", "params"}.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// One event parameter: a 64-bit integer, a double or a string.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v ? v : "")) {}
};

class AnalyticsStandIn {
public:
    static AnalyticsStandIn& Instance();

    // Answers through the main-thread queue, a frame or more later.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation);
    // Test/script control of that answer (default Available).
    void SetDependencyStatus(DependencyStatus status);

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetLogLevel(AnalyticsLogLevel level);
    // The default app instance; true once the dependency check said available.
    bool DefaultApp() const { return available_; }

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params);
    void SetUserProperty(const std::string& name, const std::string& value);
    // The analytics user id and the crash reporter's (one line each).
    void SetUserId(const std::string& id);
    void SetCrashReporterUserId(const std::string& id);
    void LogScreenView(const std::string& screenName, const std::string& screenClass);
    void CrashLog(const std::string& message);

    // Back to a fresh stand-in (tests).
    void Reset();

private:
    friend class EngineContext;  // owns the one instance
    AnalyticsStandIn() = default;
    void Record(const char* kind, const std::string& name, nlohmann::ordered_json params);

    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    bool available_ = false;
    bool collectionEnabled_ = true;
    AnalyticsLogLevel logLevel_ = AnalyticsLogLevel::Info;
    int recorded_ = 0;
};

}  // namespace engine
