/*
 * Turns analytics calls into JSON lines. Each logging method picks a kind, a name and a params
 * object and hands them to Record, the one place that checks the collection switch, counts the
 * line and appends it. The dependency check runs apart from that path: it answers through the
 * posted queue and sets the flag behind DefaultApp(). Logging does not wait for that check.
 */
#include "engine/sdk/AnalyticsStandIn.h"

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/device/StandInSupport.h"

namespace engine {
namespace {

const char* StatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "available";
        case DependencyStatus::UnavailableDisabled: return "unavailable_disabled";
        case DependencyStatus::UnavailableMissing: return "unavailable_missing";
        case DependencyStatus::UnavailableOther: return "unavailable_other";
    }
    return "unavailable_other";
}

}  // namespace

AnalyticsStandIn& AnalyticsStandIn::Instance() {
    return EngineContext::State<AnalyticsStandIn, StateLifetime::Process>();  // its own Reset clears it
}

void AnalyticsStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    // Copied at call time, so a SetDependencyStatus made before the posted answer runs affects
    // only later checks.
    const DependencyStatus status = dependencyStatus_;
    StandIn::Post([this, status, continuation = std::move(continuation)] {
        // Set before the continuation runs, so that code can already ask DefaultApp().
        available_ = status == DependencyStatus::Available;
        Log::Info(std::string("[Analytics] dependency check: ") + StatusName(status));
        if (continuation) continuation(status);
    });
}

void AnalyticsStandIn::SetDependencyStatus(DependencyStatus status) {
    dependencyStatus_ = status;
}

void AnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
}

void AnalyticsStandIn::SetLogLevel(AnalyticsLogLevel level) {
    logLevel_ = level;
}

void AnalyticsStandIn::Record(const char* kind, const std::string& name, nlohmann::ordered_json params) {
    // With collection off a call leaves neither a line nor a count.
    if (!collectionEnabled_) return;
    ++recorded_;
    StandIn::AppendJsonLine(StandIn::DataDir() / "analytics.jsonl", StandIn::Envelope(kind, name, std::move(params)));
}

void AnalyticsStandIn::LogEvent(const std::string& name) {
    Record("event", name, nlohmann::ordered_json::object());
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // Visiting keeps the JSON type: the integer 3 is written as 3, the string "3" in quotes. A
    // name given twice keeps its first place and its last value.
    for (const auto& param : params)
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    Record("event", name, std::move(p));
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    Record("user_property", name, nlohmann::ordered_json{{"value", value}});
}

void AnalyticsStandIn::SetUserId(const std::string& id) {
    // Shares the kind "user_id" with SetCrashReporterUserId; only the scope tells the two lines
    // apart.
    Record("user_id", id, nlohmann::ordered_json{{"scope", "analytics"}});
}

void AnalyticsStandIn::SetCrashReporterUserId(const std::string& id) {
    Record("user_id", id, nlohmann::ordered_json{{"scope", "crash_reporter"}});
}

void AnalyticsStandIn::LogScreenView(const std::string& screenName, const std::string& screenClass) {
    Record("screen", screenName, nlohmann::ordered_json{{"screen_class", screenClass}});
}

void AnalyticsStandIn::CrashLog(const std::string& message) {
    Record("crash_log", message, nlohmann::ordered_json::object());
}

// Restores memory only; lines already written stay in the file.
void AnalyticsStandIn::Reset() {
    dependencyStatus_ = DependencyStatus::Available;
    available_ = false;
    collectionEnabled_ = true;
    logLevel_ = AnalyticsLogLevel::Info;
    recorded_ = 0;
}

}  // namespace engine
