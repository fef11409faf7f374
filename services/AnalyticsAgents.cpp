/*
 * Translates the game's analytics calls into those of two SDKs. Both agents work alike: a call is
 * sent directly when Ready holds and is queued otherwise, while a routine started in the
 * constructor waits for the back end, empties the queue and sets _flushed. Ready needs that flag
 * as well as the back end's own state, so a new call cannot overtake the held ones. The
 * attribution agent first maps event names to tokens and drops unmapped ones; the product agent
 * keeps names and passes typed parameters.
 */
#include "services/AnalyticsAgents.h"

#include <algorithm>

#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsStandIn.h"

namespace Orvane::GameOps {

namespace {

// The first `max` characters (code points) of UTF-8 text.
std::string CutText(const std::string& text, size_t max) {
    // Counts lead bytes only, so a cut never splits a character. With max 2, "aéb" is four bytes:
    // a and é are counted, the continuation byte is skipped, and b at index 3 ends the text as
    // "aé". Text of exactly max characters comes back whole.
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // continuation byte
        if (count++ == max) return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) {
    // The branches run from special to general: the last one takes the remaining integer types,
    // and bool must be caught before it or it would print as 1 or 0.
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, float>)
                return engine::FormatFloat(v);
            else if constexpr (std::is_same_v<T, double>)
                return engine::FormatDouble(v);
            else
                return std::to_string(v);
        },
        value);
}

// ---- user-acquisition base ----

void UAAnalyticsAgent::LogShowBannerAd() {
    // The general event goes out beside the specific one. Each passes through the virtual LogEvent
    // on its own, so in the attribution agent either needs its own token to be sent.
    LogEvent(EVENT_SHOW_AD);
    LogEvent(EVENT_SHOW_BANNER_AD);
}

void UAAnalyticsAgent::LogShowInterstitialAd() {
    LogEvent(EVENT_SHOW_AD);
    LogEvent(EVENT_SHOW_INTERSTITIAL_AD);
}

void UAAnalyticsAgent::LogBannerAdClicked(const std::string&, const std::string&) {
    LogEvent(EVENT_CLICK_AD);
    LogEvent(EVENT_CLICK_BANNER_AD);
}

void UAAnalyticsAgent::LogInterstitialAdClicked(const std::string&, const std::string&) {
    LogEvent(EVENT_CLICK_AD);
    LogEvent(EVENT_CLICK_INTERSTITIAL_AD);
}

void UAAnalyticsAgent::LogCompleteRewardedAd(const std::string&, const std::string&) {
    LogEvent(EVENT_COMPLETE_REWARDED_ADS);
}

// ---- attribution ----

AttributionAnalyticsAgent::AttributionAnalyticsAgent(const std::string& /*appToken*/,
                                                     const std::vector<std::string>& eventNames,
                                                     const std::vector<std::string>& eventTokens,
                                                     IMainAppService* appService)
    : _appService(appService) {
    if (eventNames.size() != eventTokens.size())
        engine::Log::Error("[AttributionAnalyticsAgent] The attribution configuration has " +
                           std::to_string(eventNames.size()) + " event names and " +
                           std::to_string(eventTokens.size()) + " event tokens; the unpaired entries are ignored.");
    const size_t pairs = std::min(eventNames.size(), eventTokens.size());
    // try_emplace leaves an existing entry alone, which is how the first token survives a repeat.
    // Names a, b, c with two tokens give two pairs, and c stays unmapped.
    for (size_t i = 0; i < pairs; ++i)
        if (!_eventTokens.try_emplace(eventNames[i], eventTokens[i]).second)
            engine::Log::Error("[AttributionAnalyticsAgent] The attribution event name \"" + eventNames[i] +
                               "\" is repeated; its first token is kept.");
    // Without an app service no routine starts, _flushed stays false and events remain queued. The
    // destructor stops the routine because it works on this object's members.
    if (_appService) _waitRoutine = _appService->StartRoutine(WaitForAttributionReady());
}

std::optional<std::string> AttributionAnalyticsAgent::TokenOf(const std::string& eventName) const {
    const auto it = _eventTokens.find(eventName);
    if (it == _eventTokens.end()) return std::nullopt;
    return it->second;
}

void AttributionAnalyticsAgent::Send(const Pending& item) {
    engine::AttributionStandIn& sdk = engine::AttributionStandIn::Instance();
    if (const auto* event = std::get_if<engine::AttributionEvent>(&item))
        sdk.TrackEvent(*event);
    else
        sdk.TrackAdRevenue(std::get<engine::AttributionAdRevenue>(item));
}

void AttributionAnalyticsAgent::SendOrQueue(Pending item) {
    if (Ready())
        Send(item);
    else
        _pendingEvents.push_back(std::move(item));
}

void AttributionAnalyticsAgent::LogEvent(const std::string& eventName) {
    const auto token = TokenOf(eventName);
    // An unmapped name is dropped here, before the queue, so PendingCount covers only items that
    // can be sent.
    if (!token) return;
    SendOrQueue(engine::AttributionEvent(*token));
}

void AttributionAnalyticsAgent::LogEventWithParameters(const std::string& eventName,
                                                       const AnalyticsParameters& parameters) {
    const auto token = TokenOf(eventName);
    if (!token) return;
    engine::AttributionEvent event(*token);
    // Every value travels as text here, unlike in the product agent: true becomes "True" and an
    // empty value "".
    for (const auto& [name, value] : parameters) event.AddCallbackParameter(name, AnalyticsValueText(value));
    SendOrQueue(std::move(event));
}

void AttributionAnalyticsAgent::LogRevenue(const std::string& eventName, double value, const std::string& currency,
                                           const std::string& transactionId, const std::string& productId,
                                           const std::string&, const std::string&) {
    const auto token = TokenOf(eventName);
    if (!token) return;
    engine::AttributionEvent event(*token);
    event.SetRevenue(value, currency);
    event.SetTransactionId(transactionId);
    event.SetProductId(productId);
    // The transaction id doubles as the deduplication id, so two reports of one purchase carry the
    // same key.
    event.SetDeduplicationId(transactionId);
    event.AddCallbackParameter("transaction_id", transactionId);
    event.AddCallbackParameter("product_id", productId);
    SendOrQueue(std::move(event));
}

// Needs no token, so ad revenue is sent whatever the event map holds. It shares the events' queue
// and keeps its place among them.
void AttributionAnalyticsAgent::LogAdRevenue(double revenue, const std::string& networkName,
                                             const std::string& adUnitId, const std::string& adPlacement) {
    engine::AttributionAdRevenue record(engine::AttributionStandIn::kAdRevenueSourceMediation);
    record.SetRevenue(revenue, "USD");
    record.adRevenueNetwork = networkName;
    record.adRevenueUnit = adUnitId;
    record.adRevenuePlacement = adPlacement;
    SendOrQueue(std::move(record));
}

// Uses _appService untested; the constructor starts it only when the pointer is set.
engine::Routine AttributionAnalyticsAgent::WaitForAttributionReady() {
    while (!_appService->IsAttributionReady()) co_await engine::NextFrame{};
    std::vector<Pending> pending = std::move(_pendingEvents);
    _pendingEvents.clear();
    for (const Pending& item : pending) Send(item);
    // Set after the last held item is sent; set earlier, it would let a call made meanwhile go
    // straight through, ahead of older items.
    _flushed = true;
}

// ---- product analytics ----

ProductAnalyticsAgent::ProductAnalyticsAgent(IMainAppService* appService) : _appService(appService) {
    if (_appService) _waitRoutine = _appService->StartRoutine(WaitForBackendReady());
}

void ProductAnalyticsAgent::Send(const std::string& eventName, const AnalyticsParameters& parameters) const {
    std::vector<engine::AnalyticsParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        // Integers widen to int64_t and floats to double, so numbers stay numbers. Text, bool and
        // the empty value go as text, cut to the length limit.
        if (const auto* i = std::get_if<int32_t>(&value))
            typed.emplace_back(name, static_cast<int64_t>(*i));
        else if (const auto* l = std::get_if<int64_t>(&value))
            typed.emplace_back(name, *l);
        else if (const auto* f = std::get_if<float>(&value))
            typed.emplace_back(name, static_cast<double>(*f));
        else if (const auto* d = std::get_if<double>(&value))
            typed.emplace_back(name, *d);
        else
            typed.emplace_back(name, CutText(AnalyticsValueText(value), kMaxParameterTextLength));
    }
    engine::AnalyticsStandIn::Instance().LogEvent(eventName, typed);
}

void ProductAnalyticsAgent::LogEvent(const std::string& eventName) {
    // The missing parameter list marks a plain event, which the flush must tell apart from one
    // logged with an empty list.
    if (Ready())
        engine::AnalyticsStandIn::Instance().LogEvent(eventName);
    else
        _pendingEvents.push_back({eventName, std::nullopt});
}

void ProductAnalyticsAgent::LogEventWithParameters(const std::string& eventName,
                                                   const AnalyticsParameters& parameters) {
    if (Ready())
        Send(eventName, parameters);
    else
        _pendingEvents.push_back({eventName, parameters});
}

void ProductAnalyticsAgent::SetUserProperty(const std::string& name, const std::string& value) {
    if (Ready())
        engine::AnalyticsStandIn::Instance().SetUserProperty(name, value);
    else
        _pendingUserProperties.push_back({name, value});
}

void ProductAnalyticsAgent::LogSceneName(const std::string& sceneName, const std::string& sceneClass) {
    if (Ready())
        engine::AnalyticsStandIn::Instance().LogScreenView(sceneName, sceneClass);
    else
        _pendingSceneNames.push_back({sceneName, sceneClass});
}

engine::Routine ProductAnalyticsAgent::WaitForBackendReady() {
    while (!_appService->IsAnalyticsBackendReady()) co_await engine::NextFrame{};
    engine::AnalyticsStandIn& backend = engine::AnalyticsStandIn::Instance();
    // Each list is swapped out before it is walked, which leaves the member empty and keeps the
    // loop off a vector that a call could grow. Events go first, then user properties, then screen
    // views; call order holds within each kind.
    for (const EventData& event : std::exchange(_pendingEvents, {})) {
        if (event.Parameters)
            Send(event.EventName, *event.Parameters);
        else
            backend.LogEvent(event.EventName);
    }
    for (const UserProperty& property : std::exchange(_pendingUserProperties, {}))
        backend.SetUserProperty(property.Name, property.Value);
    for (const SceneData& scene : std::exchange(_pendingSceneNames, {})) backend.LogScreenView(scene.Name, scene.Class);
    // From here on Ready depends only on the back end's state.
    _flushed = true;
}

}  // namespace Orvane::GameOps
