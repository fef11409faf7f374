/*
 * Declares the object through which game and ad code report events, together with the record that
 * describes the player. Public calls take an event or an ad report; the private Send, Add and
 * Count helpers hold steps that the ad formats share, and ForAgents hands the result to the chosen
 * agents. Counters, today's ad numbers and dollar totals are state shared by these calls, with a
 * stored key beside them so that the values outlast a run. Longer work runs as routines whose
 * handles the manager keeps.
 */
#pragma once
// The kit's analytics front. Counts sessions, matches, retention days and ad views
// in the stored preferences and turns their milestones into events, keeps today's
// ad counts and the cumulative ad value in US dollars for the "bi_" ad events,
// reports the user properties to the product-analytics back end, and fans every
// event out to its agents: user-acquisition events to the attribution agent, game
// and business-intelligence events to the product-analytics agent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Calendar.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/sdk/AttributionStandIn.h"
#include "services/AnalyticsAgents.h"
#include "services/AnalyticsParameters.h"
#include "services/IMainAppService.h"

namespace Orvane::GameOps {

// Plain value record: a copy duplicates its texts and shares nothing with the source. A fresh one
// has empty texts, zero retained days and limited ad tracking off.
struct UserInfo {
    std::string JoinDate;
    std::string Mediasource;
    int32_t RetainedDays = 0;
    std::string Version;
    bool LimitedAdTracking = false;
    std::string Device;

    // Uses the compiler's own assignment, so a field added to the struct is copied with no change
    // here. Cloning an object onto itself leaves it as it was.
    void Clone(const UserInfo& other) { *this = other; }
};

class AnalyticsManager {
public:
    // These texts name values kept on players' devices. Changing one makes the old value
    // unreachable, so that date or counter would start afresh after an update; the C++ constant
    // itself can be renamed freely.
    static constexpr const char* KEY_FIRST_OPEN_DATE = "FIRST_OPEN_DATE";
    static constexpr const char* KEY_ATTRIBUTION_MEDIASOURCE = "ATTRIBUTION_MEDIASOURCE";
    static constexpr const char* KEY_SESSION_COUNT = "SESSION_COUNT";
    static constexpr const char* KEY_MATCH_COUNT = "MATCH_COUNT";
    static constexpr const char* KEY_DAY_MATCH_COUNT = "DAY_MATCH_COUNT";
    static constexpr const char* KEY_LAST_OPEN_DATE = "LAST_OPEN_DATE";
    static constexpr const char* KEY_ENTER_BACKGROUND_START_TIME = "ENTER_BACKGROUND_START_TIME";
    static constexpr const char* KEY_VIEW_INTERSTITIAL_COUNT = "VIEW_INTERSTITIAL_COUNT";
    static constexpr const char* KEY_SHOW_BANNER_NUMBER_TODAY = "SHOW_BANNER_NUMBER_TODAY";
    static constexpr const char* KEY_SHOW_INTERSTITIAL_NUMBER_TODAY = "SHOW_INTERSTITIAL_NUMBER_TODAY";
    static constexpr const char* KEY_SHOW_REWARDED_NUMBER_TODAY = "SHOW_REWARDED_NUMBER_TODAY";
    // A total and its key travel to the helpers as separate arguments, so the caller must keep the
    // pair together. The banner total passed with the interstitial key would overwrite the other
    // format's stored value.
    static constexpr const char* KEY_BANNER_AD_CUM_VALUE_USD = "BANNER_AD_CUM_VALUE_USD";
    static constexpr const char* KEY_INTERSTITIAL_AD_CUM_VALUE_USD = "INTERSTITIAL_AD_CUM_VALUE_USD";
    static constexpr const char* KEY_REWARDED_AD_CUM_VALUE_USD = "REWARDED_AD_CUM_VALUE_USD";
    static constexpr const char* KEY_AD_CUM_SUM_VALUE_USD = "AD_CUM_SUM_VALUE_USD";
    static constexpr const char* KEY_USER_PROPERTY_JOIN_DATE = "USER_PROPERTY_JOIN_DATE";
    static constexpr const char* KEY_USER_PROPERTY_VERSION = "USER_PROPERTY_VERSION";
    static constexpr const char* KEY_USER_PROPERTY_DEVICE_TYPE = "USER_PROPERTY_DEVICE_TYPE";
    static constexpr const char* KEY_USER_PROPERTY_RETAINEDDAYS = "USER_PROPERTY_RETAINEDDAYS";

    // Subscribes to the hub's pause, day-change and quit notices and starts the day.
    AnalyticsManager(int32_t durationSessionTimeout, IMainAppService* appService);
    ~AnalyticsManager();
    // Deleting the copy operations also leaves the class without implicit moves, so a manager
    // keeps one address for life. Member routines such as ReportUserProperties depend on that, as
    // they hold its this pointer while suspended.
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Takes ownership: the caller passes the agent with std::move and is left with a null pointer.
    // When the vector grows it moves the owning pointers, not the agents, so an agent's address
    // stays valid.
    void AddAgent(std::unique_ptr<IAnalyticsAgent> agent);
    // The list cannot be changed through this reference, but const does not pass through
    // unique_ptr, so a caller can still use an agent's non-const methods.
    const std::vector<std::unique_ptr<IAnalyticsAgent>>& Agents() const { return _analyticsAgents; }
    // First open, retention, session, then the user-property report.
    void Start();
    // Raised at the end of every user-property report.
    engine::Event<> OnRequiredUserPropertiesReported;

    // ---- fan-out
    void TrackEvent(const std::string& eventName, bool allAgents);
    void TrackUAEvent(const std::string& eventName);
    void TrackEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters,
                                  bool allAgents);
    void TrackUAEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void TrackSceneName(const std::string& sceneName, const std::string& sceneClass);
    void LogRevenue(double value, const std::string& currency, const std::string& transactionId,
                    const std::string& productId);
    void LogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                      const std::string& adPlacement);

    // ---- ad events (the hub's relays); estValueUSD < 0: no estimate
    void LogBIAdImpressionBanner(const std::string& adPlatform, const std::string& adPlacement,
                                 const std::string& adUnitId, const std::string& adNetwork, float estValueUSD);
    // Full-screen formats pass prevAdNumber, which the banner form lacks. NextAdNumber compares it
    // with today's count: with 3 and 3 it gives 4, and with 3 and 4 it also gives 4. Callbacks of
    // one ad therefore agree on the number whether they run before or after the count moves from 3
    // to 4.
    void LogBIAdImpressionInterstitial(const std::string& adPlatform, const std::string& adPlacement,
                                       const std::string& adUnitId, const std::string& adNetwork, int prevAdNumber,
                                       float estValueUSD);
    void LogBIAdImpressionRewarded(const std::string& adPlatform, const std::string& adPlacement,
                                   const std::string& adUnitId, const std::string& adNetwork, int prevAdNumber,
                                   float estValueUSD);
    void LogBIAdClickBanner(const std::string& adPlatform, const std::string& adPlacement,
                            const std::string& adUnitId, const std::string& adNetwork);
    void LogBIAdClickInterstitial(const std::string& adPlatform, const std::string& adPlacement,
                                  const std::string& adUnitId, const std::string& adNetwork, int prevAdNumber);
    // The value comes with its own currency, unlike estValueUSD of an impression, which is in
    // dollars by contract. No exchange rate is passed along, so an amount in another currency
    // cannot join the dollar totals.
    void LogBIAdValueBanner(const std::string& adPlatform, const std::string& adPlacement,
                            const std::string& adUnitId, const std::string& adNetwork, double estimatedValue,
                            const std::string& currency, int precisionType);
    void LogBIAdValueInterstitial(const std::string& adPlatform, const std::string& adPlacement,
                                  const std::string& adUnitId, const std::string& adNetwork, int prevAdNumber,
                                  double estimatedValue, const std::string& currency, int precisionType);
    void LogBIAdValueRewarded(const std::string& adPlatform, const std::string& adPlacement,
                              const std::string& adUnitId, const std::string& adNetwork, int prevAdNumber,
                              double estimatedValue, const std::string& currency, int precisionType);
    // One method serves the formats here, so the caller names the format as text; the impression,
    // click and value reports have it in their method names.
    void LogBIAdRequestFailed(const std::string& adPlatform, const std::string& adFormat,
                              const std::string& adUnitId, const std::string& errorMessage);
    void LogAdImpression(const std::string& adPlatform, const std::string& adNetwork, const std::string& adUnitName,
                         const std::string& adFormat, const std::string& currency, double revenue);

    void LogFinishedGameCount();
    void LogTutorialFinished();
    // The attribution SDK's callback; may arrive on any thread.
    void AttributionChangedDelegate(const engine::AttributionInfo& attribution);

    // ---- state
    engine::DateTime FirstOpenDate() const { return _firstOpenDate; }
    int32_t RetainedDays() const { return _retainedDays; }
    int32_t BannerAdNumber() const { return _bannerAdViewNumberToday; }
    int32_t InterstitialAdNumber() const { return _interstitialAdViewNumberToday; }
    int32_t RewardedAdNumber() const { return _rewardedAdViewNumberToday; }
    float BannerCumValueUSD() const { return _bannerCumValueUSD; }
    float InterstitialCumValueUSD() const { return _interstitialCumValueUSD; }
    float RewardedCumValueUSD() const { return _rewardedCumValueUSD; }
    float AdCumSumValueUSD() const { return _adCumSumValueUSD; }
    // Returns a reference to the live record, so a later SetPlayerInfo changes what the holder
    // sees. Copy it to keep a snapshot.
    const UserInfo& PlayerInfo() const { return _playerInfo; }
    void SetPlayerInfo(const UserInfo& info) { _playerInfo = info; }
    // Asks the report's own handle, so there is no separate flag to reset when the report ends.
    bool IsReportingUserProperties() const { return _reportRoutine.IsRunning(); }

    int32_t SessionCount();
    void SetSessionCount(int32_t value);
    int32_t MatchCount();
    void SetMatchCount(int32_t value);
    int32_t DayMatchCount();
    void SetDayMatchCount(int32_t value);
    int32_t InterstitialAdViewCount();
    void SetInterstitialAdViewCount(int32_t value);

private:
    void LogFirstOpenDate();
    void LogUserRetained();
    void CheckToUpdateNewDateData();
    // Counts a new session; false when this is still the last one.
    bool LogSession();
    void LogOpenSecondTimeInDay(int day);
    void LogStartSession(int session);
    void SaveEnterBackgroundStartTime();
    void LogViewInterstitialAd();
    void StartUserPropertiesReport();
    engine::Routine ReportUserProperties();
    engine::Routine ReportUserRetainedDays();
    // Takes both texts by value because a routine's frame keeps copies of its parameters. With
    // references, a caller's temporary could be gone by the time the routine resumes.
    engine::Routine ReportBackendUserProperty(std::string name, std::string value);
    engine::Routine WaitForBackendReady();
    void StartRoutine(engine::Routine routine);

    // Adds an estimate to a format's total and to the sum, storing both.
    void AddValue(float& total, const char* key, float value);
    // A value report: counted only in US dollars.
    void AddUsdValue(const std::string& currency, float& total, const char* totalKey, double value);
    // Today's count of a format becomes `count` and an estimate adds to its total.
    void CountImpression(int32_t& today, int32_t count, const char* countKey, float& total, const char* totalKey,
                         float estValueUSD);
    // The argument order differs from the public reports and from SendValue: here the placement
    // follows the ad number, there it precedes the unit id. Most of these are strings, so the
    // compiler does not notice a swap.
    void SendImpression(const std::string& adPlatform, const char* adFormat, const std::string& adUnitId,
                        const std::string& adNetwork, int adNumber, const std::string& adPlacement,
                        float estValueUSD);
    void SendValue(const std::string& adPlatform, const char* adFormat, const std::string& adPlacement,
                   const std::string& adUnitId, const std::string& adNetwork, int adNumber, double estimatedValue,
                   const std::string& currency, int precisionType);
    // The shared ad_number of one full-screen ad's callbacks.
    static int NextAdNumber(int prevAdNumber, int today) { return prevAdNumber == today ? prevAdNumber + 1 : today; }
    double DaysSinceFirstOpen() const;
    int64_t SecondsSinceFirstOpen() const;

    template <class Fn>
    void ForAgents(bool uaOnly, bool nonUaOnly, Fn&& fn);

    engine::DateTime _firstOpenDate{};
    int64_t _firstOpenUnixSeconds = 0;
    int32_t _retainedDays = 0;
    int32_t _durationSessionTimeout = 0;
    // Starts at -1, which no real count can equal, so a count not yet read stays distinct from a
    // genuine zero. The same holds for the three counters below.
    int32_t _sessionCount = -1;
    int32_t _matchCount = -1;
    int32_t _dayMatchCount = -1;
    int32_t _interstitialAdViewCount = -1;
    int32_t _bannerAdViewNumberToday = 0;
    int32_t _interstitialAdViewNumberToday = 0;
    int32_t _rewardedAdViewNumberToday = 0;
    // What goes into a format's total must also go into _adCumSumValueUSD, which AddValue does in
    // one step. Adding 0.02 to a banner total of 0.10 makes it 0.12 and raises the sum by the same
    // 0.02; changing a total directly would break that match.
    float _bannerCumValueUSD = 0;
    float _interstitialCumValueUSD = 0;
    float _rewardedCumValueUSD = 0;
    float _adCumSumValueUSD = 0;
    std::vector<std::unique_ptr<IAnalyticsAgent>> _analyticsAgents;
    // Raw pointer without a default: the constructor has to set it, and the service must live as
    // long as the manager uses it.
    IMainAppService* _appService;
    engine::RoutineHandle _reportRoutine;
    std::vector<engine::RoutineHandle> _routines;  // stopped with the manager
    UserInfo _playerInfo;
    // Members are destroyed in reverse order, so the subscriptions, declared last, go before the
    // player record, handles and agents. Moving them up would let a subscription outlive members
    // that its handler may use.
    engine::Subscription _pauseSubscription;
    engine::Subscription _dateSubscription;
    engine::Subscription _quitSubscription;
};

}  // namespace Orvane::GameOps

using Orvane::GameOps::AnalyticsManager;
