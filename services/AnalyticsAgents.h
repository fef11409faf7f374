#pragma once
// Analytics agents: one adapter per back end behind the analytics manager. Each
// accepts calls before its back end is ready and holds what it cannot send yet;
// its routine hands the held items over once, in call order, at the first frame
// in which the back end is ready.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/sdk/AttributionStandIn.h"
#include "services/AnalyticsParameters.h"
#include "services/IMainAppService.h"

namespace Orvane::GameOps {

class IAnalyticsAgent {
public:
    virtual ~IAnalyticsAgent() = default;
    // True for user-acquisition agents (the attribution agent).
    virtual bool IsUAAgent() const = 0;
    virtual void LogSceneName(const std::string& sceneName, const std::string& sceneClass) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    // The two trailing texts are passed empty and read by no agent.
    virtual void LogRevenue(const std::string& eventName, double value, const std::string& currency,
                            const std::string& transactionId, const std::string& productId,
                            const std::string& receipt, const std::string& signature) = 0;
    // Revenue in US dollars.
    virtual void LogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                              const std::string& adPlacement) = 0;
    virtual void LogLoyalUser() = 0;
    virtual void LogShowBannerAd() = 0;
    virtual void LogShowInterstitialAd() = 0;
    virtual void LogBannerAdClicked(const std::string& adUnitId, const std::string& adNetwork) = 0;
    virtual void LogInterstitialAdClicked(const std::string& adUnitId, const std::string& adNetwork) = 0;
    virtual void LogCompleteRewardedAd(const std::string& adUnitId, const std::string& adNetwork) = 0;
};

// Base of user-acquisition agents: the ad hooks send fixed plain events through
// the agent's own LogEvent.
class UAAnalyticsAgent : public IAnalyticsAgent {
public:
    static constexpr const char* EVENT_LOYAL_USERS = "loyal_users";
    static constexpr const char* EVENT_SHOW_AD = "show_ad";
    static constexpr const char* EVENT_SHOW_BANNER_AD = "show_banner";
    static constexpr const char* EVENT_SHOW_INTERSTITIAL_AD = "show_interstitial";
    static constexpr const char* EVENT_CLICK_AD = "click_ad";
    static constexpr const char* EVENT_CLICK_BANNER_AD = "click_banner_ad";
    static constexpr const char* EVENT_CLICK_INTERSTITIAL_AD = "click_interstitial_ad";
    static constexpr const char* EVENT_COMPLETE_REWARDED_ADS = "complete_rewarded_ads";

    bool IsUAAgent() const final { return true; }
    void LogLoyalUser() override { LogEvent(EVENT_LOYAL_USERS); }
    void LogShowBannerAd() final;
    void LogShowInterstitialAd() final;
    void LogBannerAdClicked(const std::string& adUnitId, const std::string& adNetwork) final;
    void LogInterstitialAdClicked(const std::string& adUnitId, const std::string& adNetwork) final;
    void LogCompleteRewardedAd(const std::string& adUnitId, const std::string& adNetwork) final;
};

// The user-acquisition agent over the attribution SDK. Only events whose names
// the configuration maps to a token reach the SDK; events and ad-revenue records
// wait until the hub reports the SDK started.
class AttributionAnalyticsAgent final : public UAAnalyticsAgent {
public:
    // Names and tokens pair up position by position; entries of the longer list
    // beyond the shorter one are reported and left out, and a repeated name keeps
    // its first token. The app token is not kept.
    AttributionAnalyticsAgent(const std::string& appToken, const std::vector<std::string>& eventNames,
                              const std::vector<std::string>& eventTokens, IMainAppService* appService);

    void LogSceneName(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& eventName) override;
    void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void LogRevenue(const std::string& eventName, double value, const std::string& currency,
                    const std::string& transactionId, const std::string& productId, const std::string& receipt,
                    const std::string& signature) override;
    void LogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                      const std::string& adPlacement) override;

    ~AttributionAnalyticsAgent() override { _waitRoutine.Stop(); }

    std::optional<std::string> TokenOf(const std::string& eventName) const;
    size_t PendingCount() const { return _pendingEvents.size(); }

private:
    using Pending = std::variant<engine::AttributionEvent, engine::AttributionAdRevenue>;
    // Straight through only once the held items went out, so the order holds.
    bool Ready() const { return _flushed && _appService && _appService->IsAttributionReady(); }
    engine::Routine WaitForAttributionReady();
    void SendOrQueue(Pending item);
    static void Send(const Pending& item);

    std::map<std::string, std::string> _eventTokens;
    std::vector<Pending> _pendingEvents;
    IMainAppService* _appService;
    engine::RoutineHandle _waitRoutine;
    bool _flushed = false;
};

// The agent over the product-analytics back end: events with typed parameters,
// user properties and screen views, each held until the back end is ready.
class ProductAnalyticsAgent final : public IAnalyticsAgent {
public:
    static constexpr const char* EVENT_LOYAL_USERS = "LoyalUsers";
    // Longer text parameters are cut to this many characters.
    static constexpr size_t kMaxParameterTextLength = 100;

    explicit ProductAnalyticsAgent(IMainAppService* appService);
    ~ProductAnalyticsAgent() override { _waitRoutine.Stop(); }

    bool IsUAAgent() const override { return false; }
    void LogSceneName(const std::string& sceneName, const std::string& sceneClass) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& eventName) override;
    void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void LogRevenue(const std::string&, double, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&) override {}
    void LogAdRevenue(double, const std::string&, const std::string&, const std::string&) override {}
    void LogLoyalUser() override { LogEvent(EVENT_LOYAL_USERS); }
    void LogShowBannerAd() override {}
    void LogShowInterstitialAd() override {}
    void LogBannerAdClicked(const std::string&, const std::string&) override {}
    void LogInterstitialAdClicked(const std::string&, const std::string&) override {}
    void LogCompleteRewardedAd(const std::string&, const std::string&) override {}

    size_t PendingCount() const {
        return _pendingEvents.size() + _pendingUserProperties.size() + _pendingSceneNames.size();
    }

private:
    struct EventData {
        std::string EventName;
        std::optional<AnalyticsParameters> Parameters;
    };
    struct UserProperty {
        std::string Name;
        std::string Value;
    };
    struct SceneData {
        std::string Name;
        std::string Class;
    };

    bool Ready() const { return _flushed && _appService && _appService->IsAnalyticsBackendReady(); }
    engine::Routine WaitForBackendReady();
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) const;

    std::vector<EventData> _pendingEvents;
    std::vector<UserProperty> _pendingUserProperties;
    std::vector<SceneData> _pendingSceneNames;
    IMainAppService* _appService;
    engine::RoutineHandle _waitRoutine;
    bool _flushed = false;
};

}  // namespace Orvane::GameOps
