#pragma once
// Attribution stand-in: configuration, start, events by token (revenue,
// transaction and product ids, de-duplication, callback parameters), ad
// revenue records and the attribution callback. Every call is appended to
// DATA_DIR/attribution.jsonl in the analytics envelope.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class AttributionEnvironment { Production, Sandbox };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionInfo {
    std::string trackerToken;
    std::string trackerName;
    std::string network = "Organic";
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool allowSuppressLogLevel = false;
    bool sendInBackground = false;
    int eventDeduplicationIdsMaxSize = 20;
    std::function<void(const AttributionInfo&)> attributionChanged;
    std::string socialAppId;
};

struct AttributionEvent {
    explicit AttributionEvent(std::string token) : eventToken(std::move(token)) {}
    void SetRevenue(double amount, std::string currencyCode) { revenue = amount; currency = std::move(currencyCode); }
    void SetTransactionId(std::string id) { transactionId = std::move(id); }
    void SetProductId(std::string id) { productId = std::move(id); }
    void SetDeduplicationId(std::string id) { deduplicationId = std::move(id); }
    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }

    std::string eventToken;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    std::string productId;
    std::string deduplicationId;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AttributionAdRevenue {
    explicit AttributionAdRevenue(std::string sourceName) : source(std::move(sourceName)) {}
    void SetRevenue(double amount, std::string currencyCode) { revenue = amount; currency = std::move(currencyCode); }

    std::string source;  // e.g. kAdRevenueSourceMediation
    double revenue = 0;
    std::string currency = "USD";
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

// The component the attribution SDK keeps on its own persistent host object; the
// stand-in sends nothing from it, so it only marks the host.
class AttributionHost final : public Component {
    GF_COMPONENT(AttributionHost, "Engine.AttributionHost")
};

class AttributionStandIn {
public:
    // The source name for revenue reported by the ad-mediation stand-in.
    static constexpr const char* kAdRevenueSourceMediation = "ad_mediation";

    static AttributionStandIn& Instance();

    // Starts the SDK; the attribution callback follows through the main-thread
    // queue with the scripted network ("Organic" unless set).
    void Start(AttributionConfig config);
    bool IsStarted() const { return started_; }

    // Events with a de-duplication id already among the last N (config, 20)
    // are dropped. Events before Start are recorded as "event_before_start".
    void TrackEvent(const AttributionEvent& event);
    void TrackAdRevenue(const AttributionAdRevenue& record);

    // Tracking-authorisation stubs: status 0 (not determined); the prompt
    // answers 0 a frame later.
    int GetAppTrackingAuthorizationStatus() const { return 0; }
    void RequestTrackingAuthorization(std::function<void(int)> completion);

    // Test/script: what the next attribution reports.
    void SetScriptedAttribution(AttributionInfo info);
    const AttributionInfo& Attribution() const { return attribution_; }

    void Reset();

private:
    friend class EngineContext;  // owns the one instance
    AttributionStandIn() = default;

    AttributionConfig config_;
    bool started_ = false;
    AttributionInfo attribution_;
    std::deque<std::string> recentDedupIds_;
};

}  // namespace engine
