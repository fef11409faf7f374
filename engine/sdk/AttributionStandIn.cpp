/*
 * Records attribution calls as JSON lines and keeps the state that shapes them: the config given
 * to Start, the scripted attribution and the recent de-duplication ids. Start writes its line and,
 * if the config has a callback, posts the attribution answer. TrackEvent may come before Start;
 * the kind it writes and its limit on remembered ids depend on whether Start has run.
 */
#include "engine/sdk/AttributionStandIn.h"

#include <algorithm>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/device/StandInSupport.h"

namespace engine {
namespace {

const char* EnvironmentName(AttributionEnvironment e) {
    return e == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

void Append(const char* kind, const std::string& name, nlohmann::ordered_json params) {
    StandIn::AppendJsonLine(StandIn::DataDir() / "attribution.jsonl", StandIn::Envelope(kind, name, std::move(params)));
}

}  // namespace

AttributionStandIn& AttributionStandIn::Instance() {
    return EngineContext::State<AttributionStandIn, StateLifetime::Process>();  // its own Reset clears it
}

void AttributionStandIn::Start(AttributionConfig config) {
    // A second Start changes nothing: the first config and callback stay in force until Reset.
    if (started_) {
        Log::Warning("[Attribution] already started");
        return;
    }
    config_ = std::move(config);
    // TrackEvent casts this to size_t, where -1 would become a huge limit and the id list would
    // never be trimmed. With 0 each id is removed right after it is added, so no repeat is found.
    if (config_.eventDeduplicationIdsMaxSize < 0) config_.eventDeduplicationIdsMaxSize = 0;
    started_ = true;
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    p["environment"] = EnvironmentName(config_.environment);
    p["send_in_background"] = config_.sendInBackground;
    p["dedup_ids_max"] = config_.eventDeduplicationIdsMaxSize;
    p["log_suppressed"] = config_.logLevel == AttributionLogLevel::Suppress;
    if (!config_.socialAppId.empty()) p["social_app_id"] = config_.socialAppId;
    // The app token identifies the app, not a secret; it is recorded.
    Append("start", config_.appToken, std::move(p));
    if (config_.attributionChanged) {
        // Copies, so the answer reports the attribution as it stood at Start, even if
        // SetScriptedAttribution or Reset runs before the queue does.
        const AttributionInfo info = attribution_;
        auto callback = config_.attributionChanged;
        StandIn::Post([info, callback] {
            Append("attribution", info.network, nlohmann::ordered_json{{"tracker_name", info.trackerName}});
            callback(info);
        });
    }
}

void AttributionStandIn::TrackEvent(const AttributionEvent& event) {
    if (!event.deduplicationId.empty()) {
        // A repeat returns before the push and so does not renew the id's place. With a limit of
        // 2, the ids A, B, C leave B and C, and A is accepted again.
        const bool seen = std::find(recentDedupIds_.begin(), recentDedupIds_.end(), event.deduplicationId) !=
                          recentDedupIds_.end();
        if (seen) {
            Log::Info("[Attribution] event " + event.eventToken + " dropped: repeated de-duplication id");
            return;
        }
        recentDedupIds_.push_back(event.deduplicationId);
        // Ids gathered before Start, under the limit of 20, can need several pops once a smaller
        // configured limit applies.
        const size_t max = static_cast<size_t>(started_ ? config_.eventDeduplicationIdsMaxSize : 20);
        while (recentDedupIds_.size() > max) recentDedupIds_.pop_front();
    }
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // Currency is written only together with a revenue; a revenue of 0 still counts as set.
    if (event.revenue) {
        p["revenue"] = *event.revenue;
        p["currency"] = event.currency;
    }
    if (!event.transactionId.empty()) p["transaction_id"] = event.transactionId;
    if (!event.productId.empty()) p["product_id"] = event.productId;
    if (!event.deduplicationId.empty()) p["deduplication_id"] = event.deduplicationId;
    if (!event.callbackParameters.empty()) {
        nlohmann::ordered_json cb = nlohmann::ordered_json::object();
        for (const auto& [k, v] : event.callbackParameters) cb[k] = v;
        p["callback_params"] = std::move(cb);
    }
    Append(started_ ? "event" : "event_before_start", event.eventToken, std::move(p));
}

void AttributionStandIn::TrackAdRevenue(const AttributionAdRevenue& record) {
    // Needs no Start and drops no repeats: each call gives one line of the same kind.
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    p["revenue"] = record.revenue;
    p["currency"] = record.currency;
    p["network"] = record.adRevenueNetwork;
    p["unit"] = record.adRevenueUnit;
    p["placement"] = record.adRevenuePlacement;
    Append("ad_revenue", record.source, std::move(p));
}

void AttributionStandIn::RequestTrackingAuthorization(std::function<void(int)> completion) {
    if (!completion) return;
    StandIn::Post([completion = std::move(completion)] { completion(0); });
}

void AttributionStandIn::SetScriptedAttribution(AttributionInfo info) {
    attribution_ = std::move(info);
}

void AttributionStandIn::Reset() {
    config_ = AttributionConfig{};
    started_ = false;
    attribution_ = AttributionInfo{};
    recentDedupIds_.clear();
}

}  // namespace engine
