/*
 * Turns app lifecycle signals, finished matches and ad callbacks into analytics events, backed by
 * counters in Prefs that survive restarts. Events fan out through ForAgents, which picks agents by
 * whether they are UA agents, while the device, version and similar user properties bypass the
 * agents and go straight to the backend once it is ready. Agents should be added before Start,
 * because events are not queued for late arrivals. Start loads the first-open time before
 * retention and session logic use it. Ad methods update today's number and the running USD totals
 * first, then send, so each event carries figures that include itself.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/clock/Clock.h"
#include "engine/device/Device.h"
#include "engine/formats/StringFormat.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "services/NativeHelper.h"

namespace Orvane::GameOps {

namespace {

using engine::Prefs;

// LogUserRetained matches these exactly: a player who opens on day 2 and next on day 4 sends
// nothing for day 3.
constexpr int kRetentionDays[] = {1, 3, 7, 14, 21, 28, 30};

int64_t NowUnixSeconds() { return engine::Clock::UtcNowSeconds(); }

// Text that does not parse becomes 0, the Unix epoch, which LogSession sees as a very long
// absence.
int64_t StoredUnixSeconds(const char* key, const char* fallback) {
    return engine::ParseInt64(Prefs::GetString(key, fallback)).value_or(0);
}

// Drops the time of day, so subtracting two results counts midnights crossed rather than full
// 24-hour periods.
int64_t DayNumber(const engine::DateTime& dt) { return engine::Calendar::DaysFromCivil(dt.year, dt.month, dt.day); }

engine::AnalyticsStandIn& Backend() { return engine::AnalyticsStandIn::Instance(); }

}  // namespace

// Without an app service there are no subscriptions and no routines, so backend user properties
// are not reported; events to agents and stored counters still work.
AnalyticsManager::AnalyticsManager(int32_t durationSessionTimeout, IMainAppService* appService)
    : _durationSessionTimeout(durationSessionTimeout), _appService(appService) {
    if (_appService) {
        _pauseSubscription = _appService->SubscribeAppPause([this](bool paused) {
            if (paused) {
                SaveEnterBackgroundStartTime();
            } else {
                // Coming back may happen on a later day, so the daily counts are rolled over
                // before the time away is judged as a new session or a continued one.
                CheckToUpdateNewDateData();
                LogSession();
            }
        });
        _dateSubscription = _appService->SubscribeAppDateChanged([this] {
            // Refreshes _retainedDays, which ReportUserRetainedDays below compares with the last
            // stored value; in the other order it would report yesterday's number.
            LogUserRetained();
            CheckToUpdateNewDateData();
            StartRoutine(ReportUserRetainedDays());
        });
        // Quitting leaves the same timestamp as pausing, so the next launch can measure the time
        // away from it.
        _quitSubscription = _appService->SubscribeAppQuit([this] { SaveEnterBackgroundStartTime(); });
    }
    // On a new local day this zeroes the stored daily numbers, and the reads below then load 0; on
    // the same day they resume where the last run ended.
    CheckToUpdateNewDateData();
    _bannerCumValueUSD = Prefs::GetFloat(KEY_BANNER_AD_CUM_VALUE_USD, 0);
    _interstitialCumValueUSD = Prefs::GetFloat(KEY_INTERSTITIAL_AD_CUM_VALUE_USD, 0);
    _rewardedCumValueUSD = Prefs::GetFloat(KEY_REWARDED_AD_CUM_VALUE_USD, 0);
    _adCumSumValueUSD = Prefs::GetFloat(KEY_AD_CUM_SUM_VALUE_USD, 0);
    _bannerAdViewNumberToday = Prefs::GetInt(KEY_SHOW_BANNER_NUMBER_TODAY, 0);
    _interstitialAdViewNumberToday = Prefs::GetInt(KEY_SHOW_INTERSTITIAL_NUMBER_TODAY, 0);
    _rewardedAdViewNumberToday = Prefs::GetInt(KEY_SHOW_REWARDED_NUMBER_TODAY, 0);
}

// The routines are member coroutines that use this object after each wait, so they must be stopped
// before its members go away.
AnalyticsManager::~AnalyticsManager() {
    _reportRoutine.Stop();
    for (const auto& routine : _routines) routine.Stop();
}

// Takes ownership; a null pointer is dropped, which lets ForAgents dereference every entry
// unchecked.
void AnalyticsManager::AddAgent(std::unique_ptr<IAnalyticsAgent> agent) {
    if (agent) _analyticsAgents.push_back(std::move(agent));
}

// LogFirstOpenDate has to run first: the retained-day count and the second-session windows are
// both measured from the time it loads.
void AnalyticsManager::Start() {
    LogFirstOpenDate();
    LogUserRetained();
    // A new session starts the report itself.
    if (!LogSession()) StartUserPropertiesReport();
}

void AnalyticsManager::StartRoutine(engine::Routine routine) {
    if (!_appService) return;
    // Clears out finished handles on each start so the list does not grow with every date change.
    std::erase_if(_routines, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    engine::RoutineHandle handle = _appService->StartRoutine(std::move(routine));
    // A routine that already ended during the start call needs no later Stop, so its handle is not
    // kept.
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
}

// ---- stored counters ----

// A counter is read from the store on first use; a write stores it only when it changes.
namespace {
// A negative cache means "not loaded yet", so these counters must hold 0 or more. A key that was
// never stored reads as 0.
int32_t ReadCounter(int32_t& cache, const char* key) {
    if (cache < 0) cache = Prefs::GetInt(key, 0);
    return cache;
}
void WriteCounter(int32_t& cache, const char* key, int32_t value) {
    // Comparing through ReadCounter loads the stored value first, so setting 0 on a counter that
    // was never saved writes nothing.
    if (value == ReadCounter(cache, key)) return;
    cache = value;
    Prefs::SetInt(key, value);
    Prefs::Flush();
}
}  // namespace

int32_t AnalyticsManager::SessionCount() { return ReadCounter(_sessionCount, KEY_SESSION_COUNT); }
void AnalyticsManager::SetSessionCount(int32_t value) { WriteCounter(_sessionCount, KEY_SESSION_COUNT, value); }
int32_t AnalyticsManager::MatchCount() { return ReadCounter(_matchCount, KEY_MATCH_COUNT); }
void AnalyticsManager::SetMatchCount(int32_t value) { WriteCounter(_matchCount, KEY_MATCH_COUNT, value); }
int32_t AnalyticsManager::DayMatchCount() { return ReadCounter(_dayMatchCount, KEY_DAY_MATCH_COUNT); }
void AnalyticsManager::SetDayMatchCount(int32_t value) { WriteCounter(_dayMatchCount, KEY_DAY_MATCH_COUNT, value); }
int32_t AnalyticsManager::InterstitialAdViewCount() {
    return ReadCounter(_interstitialAdViewCount, KEY_VIEW_INTERSTITIAL_COUNT);
}
void AnalyticsManager::SetInterstitialAdViewCount(int32_t value) {
    WriteCounter(_interstitialAdViewCount, KEY_VIEW_INTERSTITIAL_COUNT, value);
}

// ---- fan-out ----

template <class Fn>
void AnalyticsManager::ForAgents(bool uaOnly, bool nonUaOnly, Fn&& fn) {
    // With both flags false every agent is called; uaOnly keeps UA agents, nonUaOnly keeps the
    // rest, and setting both would reach none. Calls run in the order the agents were added.
    for (const auto& agent : _analyticsAgents) {
        if (uaOnly && !agent->IsUAAgent()) continue;
        if (nonUaOnly && agent->IsUAAgent()) continue;
        fn(*agent);
    }
}

// With allAgents false the event goes to non-UA agents only, not to a default subset of both
// kinds. Use TrackUAEvent for the opposite selection.
void AnalyticsManager::TrackEvent(const std::string& eventName, bool allAgents) {
    ForAgents(false, !allAgents, [&](IAnalyticsAgent& a) { a.LogEvent(eventName); });
}

void AnalyticsManager::TrackUAEvent(const std::string& eventName) {
    ForAgents(true, false, [&](IAnalyticsAgent& a) { a.LogEvent(eventName); });
}

void AnalyticsManager::TrackEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters,
                                                bool allAgents) {
    ForAgents(false, !allAgents, [&](IAnalyticsAgent& a) { a.LogEventWithParameters(eventName, parameters); });
}

void AnalyticsManager::TrackUAEventWithParameters(const std::string& eventName,
                                                  const AnalyticsParameters& parameters) {
    ForAgents(true, false, [&](IAnalyticsAgent& a) { a.LogEventWithParameters(eventName, parameters); });
}

// Reaches the agents only. The properties in ReportUserProperties are set on the backend directly
// and do not pass through here.
void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    ForAgents(false, false, [&](IAnalyticsAgent& a) { a.SetUserProperty(name, value); });
}

void AnalyticsManager::TrackSceneName(const std::string& sceneName, const std::string& sceneClass) {
    ForAgents(false, false, [&](IAnalyticsAgent& a) { a.LogSceneName(sceneName, sceneClass); });
}

// Purchases are reported to UA agents alone, under one fixed event name whatever the product.
void AnalyticsManager::LogRevenue(double value, const std::string& currency, const std::string& transactionId,
                                  const std::string& productId) {
    ForAgents(true, false, [&](IAnalyticsAgent& a) {
        a.LogRevenue("in_app_purchase", value, currency, transactionId, productId, "", "");
    });
}

// Goes to UA agents, whereas LogAdImpression goes to the others. Neither calls the other, and
// neither changes the stored USD totals.
void AnalyticsManager::LogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                                    const std::string& adPlacement) {
    ForAgents(true, false, [&](IAnalyticsAgent& a) { a.LogAdRevenue(revenue, networkName, adUnitId, adPlacement); });
}

// ---- first open, retention, day and session ----

void AnalyticsManager::LogFirstOpenDate() {
    // The first-open time is written once, as Unix seconds in text, and is only read on later
    // starts. Everything measured from installation age depends on this key keeping its value.
    const std::string stored = Prefs::GetString(KEY_FIRST_OPEN_DATE, "");
    if (stored.empty()) {
        _firstOpenUnixSeconds = NowUnixSeconds();
        Prefs::SetString(KEY_FIRST_OPEN_DATE, std::to_string(_firstOpenUnixSeconds));
        Prefs::Flush();
    } else {
        _firstOpenUnixSeconds = engine::ParseInt64(stored).value_or(0);
    }
    // The calendar call takes milliseconds. UTC parts are used because LogUserRetained subtracts
    // them from a UTC date.
    _firstOpenDate = engine::Calendar::UtcParts(_firstOpenUnixSeconds * 1000);
}

// Fractional elapsed time, unlike the whole calendar days in _retainedDays: 129600 seconds gives
// 1.5.
double AnalyticsManager::DaysSinceFirstOpen() const {
    return static_cast<double>(SecondsSinceFirstOpen()) / 86400.0;
}

// Meaningful only after LogFirstOpenDate has run; a device clock set back before the first open
// makes it negative.
int64_t AnalyticsManager::SecondsSinceFirstOpen() const { return NowUnixSeconds() - _firstOpenUnixSeconds; }

void AnalyticsManager::LogUserRetained() {
    // Counts UTC date changes: a first open at 23:50 and a return at 00:10 give 1, though only 20
    // minutes passed.
    _retainedDays = static_cast<int32_t>(DayNumber(engine::Clock::UtcNow()) - DayNumber(_firstOpenDate));
    _playerInfo.RetainedDays = _retainedDays;
    if (std::find(std::begin(kRetentionDays), std::end(kRetentionDays), _retainedDays) == std::end(kRetentionDays))
        return;
    const std::string name = engine::StringFormat("retained_user_day_{0}", _retainedDays);
    // The event name doubles as a stored flag, so reopening the app or a repeated call on the same
    // day does not send the event again.
    if (Prefs::GetInt(name, 0) != 0) return;
    Prefs::SetInt(name, 1);
    Prefs::Flush();
    TrackUAEvent(name);
}

// Works on the local date, while retention uses UTC, so the two can roll over at different moments
// of the day.
void AnalyticsManager::CheckToUpdateNewDateData() {
    const engine::DateTime today = engine::Clock::LocalNow();
    // 5 March 2024 becomes "5032024". The day is not padded, but the two-digit month and the year
    // after it keep dates distinct.
    const std::string date = engine::StringFormat("{0}{1:00}{2}", today.day, today.month, today.year);
    // Tests for a different date, not a later one, so moving the device clock back a day also
    // resets the daily counts.
    if (date == Prefs::GetString(KEY_LAST_OPEN_DATE, "")) return;
    Prefs::SetString(KEY_LAST_OPEN_DATE, date);
    Prefs::SetInt(KEY_SHOW_BANNER_NUMBER_TODAY, 0);
    Prefs::SetInt(KEY_SHOW_INTERSTITIAL_NUMBER_TODAY, 0);
    Prefs::SetInt(KEY_SHOW_REWARDED_NUMBER_TODAY, 0);
    _bannerAdViewNumberToday = 0;
    _interstitialAdViewNumberToday = 0;
    _rewardedAdViewNumberToday = 0;
    SetDayMatchCount(0);
}

// Returns true when a new session was counted, in which case the property report has been
// requested too; Start relies on this to avoid asking twice.
bool AnalyticsManager::LogSession() {
    // With no saved timestamp the fallback "0" makes the time away equal to the whole Unix time,
    // so a first launch counts as session 1.
    const int64_t away = NowUnixSeconds() - StoredUnixSeconds(KEY_ENTER_BACKGROUND_START_TIME, "0");
    // An absence exactly as long as the timeout starts a new session: with a timeout of 30, 29
    // seconds continues the old one and 30 does not.
    if (away < _durationSessionTimeout) return false;
    const int32_t count = SessionCount() + 1;
    SetSessionCount(count);
    // Tests equality on a count that grows by one, so the loyal-user call is made at the third
    // session and not repeated at later ones.
    if (count == 3)
        ForAgents(false, false, [](IAnalyticsAgent& a) { a.LogLoyalUser(); });
    // The milestones inside lie between session 2 and session 20, so the limit costs nothing now;
    // one added above 29 would need it raised.
    if (count <= 29) {
        if (count == 2) {
            // The limits are 2 and 3 days in seconds. A second session 30 hours after first open
            // (108000) sends both d1 and d2, one at 60 hours (216000) sends d2 only, and one at 80
            // hours sends neither.
            const int64_t seconds = SecondsSinceFirstOpen();
            if (seconds < 172800) {
                LogOpenSecondTimeInDay(1);
                LogOpenSecondTimeInDay(2);
            } else if (seconds < 259200) {
                LogOpenSecondTimeInDay(2);
            }
        }
        LogStartSession(count);
    }
    StartUserPropertiesReport();
    return true;
}

void AnalyticsManager::LogOpenSecondTimeInDay(int day) {
    // Restricts the event names that can be produced to the d1 and d2 forms.
    if (day == 1 || day == 2) TrackUAEvent(engine::StringFormat("open_2nd_session_d{0}", day));
}

void AnalyticsManager::LogStartSession(int session) {
    // Unlike the second-session events, these go to every agent, for example "start_10th_session".
    if (session == 10 || session == 15 || session == 20)
        TrackEvent(engine::StringFormat("start_{0}th_session", session), true);
}

// Flushed at once because a mobile system may end a backgrounded process without giving it another
// chance to write. LogSession reads this value back.
void AnalyticsManager::SaveEnterBackgroundStartTime() {
    Prefs::SetString(KEY_ENTER_BACKGROUND_START_TIME, std::to_string(NowUnixSeconds()));
    Prefs::Flush();
}

// ---- user properties ----

void AnalyticsManager::StartUserPropertiesReport() {
    // Only one report runs at a time; a request made while one is still waiting for the backend is
    // dropped, since the running one will cover it.
    if (_reportRoutine.IsRunning() || !_appService) return;
    _reportRoutine = _appService->StartRoutine(ReportUserProperties());
}

// Checks once per frame with no time limit. It dereferences _appService, so routines that wait
// here must be started through the methods that check it for null first.
engine::Routine AnalyticsManager::WaitForBackendReady() {
    while (!_appService->IsAnalyticsBackendReady()) co_await engine::NextFrame{};
}

// Each stored property acts as its own "already sent" record: it is sent when missing or changed,
// saved, and then copied into _playerInfo from the store, so the copy is filled even when nothing
// was sent.
engine::Routine AnalyticsManager::ReportUserProperties() {
    co_await WaitForBackendReady();

    if (Prefs::GetString(KEY_USER_PROPERTY_DEVICE_TYPE, "").empty()) {
        const DisplayMetrics m = NativeHelper::GetDisplayMetrics();
        // Pixels divided by dots per inch give inches. An unknown density of 0 yields a size of 0,
        // which ends up classed as "Phone" instead of dividing by zero.
        const double width = m.xdpi > 0 ? m.widthPixels / static_cast<double>(m.xdpi) : 0;
        const double height = m.ydpi > 0 ? m.heightPixels / static_cast<double>(m.ydpi) : 0;
        const double diagonal = std::sqrt(width * width + height * height);
        const double density = m.density > 0 ? m.density : 1.0;
        // Sorting the sides makes the label independent of screen rotation. A 1080 x 2400 screen
        // at 420 dpi and density 2.625 has a diagonal of about 6.27 inches and becomes
        // "Phone_411_914".
        const int smaller = static_cast<int>(std::min(m.widthPixels, m.heightPixels) / density);
        const int larger = static_cast<int>(std::max(m.widthPixels, m.heightPixels) / density);
        const std::string device =
            engine::StringFormat("{0}_{1}_{2}", diagonal < 6.5 ? "Phone" : "Tablet", smaller, larger);
        Backend().SetUserProperty("Device", device);
        Prefs::SetString(KEY_USER_PROPERTY_DEVICE_TYPE, device);
    }
    _playerInfo.Device = Prefs::GetString(KEY_USER_PROPERTY_DEVICE_TYPE, "");

    if (Prefs::GetString(KEY_USER_PROPERTY_JOIN_DATE, "").empty()) {
        // Uses the local calendar, so near midnight the join date can differ by a day from the UTC
        // _firstOpenDate. 5 March 2024 is written as "20240305".
        const engine::DateTime local = engine::Calendar::LocalParts(_firstOpenUnixSeconds * 1000);
        const std::string joinDate = engine::StringFormat("{0}{1:00}{2:00}", local.year, local.month, local.day);
        Backend().SetUserProperty("JoinDate", joinDate);
        Prefs::SetString(KEY_USER_PROPERTY_JOIN_DATE, joinDate);
        Prefs::Flush();
    }
    _playerInfo.JoinDate = Prefs::GetString(KEY_USER_PROPERTY_JOIN_DATE, "");

    const std::string version = engine::Device::AppVersion();
    // Compares values instead of checking for a missing one, so the property is sent again after
    // each app update.
    if (Prefs::GetString(KEY_USER_PROPERTY_VERSION, "") != version) {
        Backend().SetUserProperty("Version", version);
        Prefs::SetString(KEY_USER_PROPERTY_VERSION, version);
        Prefs::Flush();
    }
    _playerInfo.Version = Prefs::GetString(KEY_USER_PROPERTY_VERSION, "");

    co_await ReportUserRetainedDays();

    // Cleared before listeners run, so one that asks for another report is not turned away as if
    // this one were still in progress.
    _reportRoutine = {};
    // Raised at the end of every completed report, including one where nothing had changed and
    // nothing was sent.
    OnRequiredUserPropertiesReported.Invoke();
    // The answer comes through a callback requested after the listeners ran, so they cannot count
    // on LimitedAdTracking being filled in. It is not stored, so each report sends it afresh.
    NativeHelper::RequestIsLimitedAdTracking([this](bool limited) {
        Backend().SetUserProperty("LimitedAdTracking", limited ? "True" : "False");
        _playerInfo.LimitedAdTracking = limited;
    });
}

engine::Routine AnalyticsManager::ReportUserRetainedDays() {
    if (Prefs::GetInt(KEY_USER_PROPERTY_RETAINEDDAYS, -1) == _retainedDays) co_return;
    // Copied because a date change during the wait below can alter _retainedDays; the value sent
    // must be the one saved.
    const int32_t days = _retainedDays;
    // Saved before waiting, so a second routine started meanwhile by a date change or a report
    // sees the same number and ends without sending a duplicate.
    Prefs::SetInt(KEY_USER_PROPERTY_RETAINEDDAYS, days);
    Prefs::Flush();
    // A clock set before the first-open date gives a negative count, which is recorded but not
    // sent.
    if (days < 0) co_return;
    co_await WaitForBackendReady();
    Backend().SetUserProperty("RetainedDays", std::to_string(days));
}

// Takes its strings by value because the coroutine may wait many frames, long after the caller's
// strings are gone.
engine::Routine AnalyticsManager::ReportBackendUserProperty(std::string name, std::string value) {
    co_await WaitForBackendReady();
    Backend().SetUserProperty(name, value);
}

void AnalyticsManager::AttributionChangedDelegate(const engine::AttributionInfo& attribution) {
    if (!_appService) return;
    // The posted task may run after the caller's attribution object has ended, so it carries its
    // own copy of the name.
    const std::string network = attribution.network;
    _appService->RunOnMainThread([this, network] {
        // The first non-empty network wins: later attribution changes are ignored, and an empty
        // one does not use up the slot.
        if (!Prefs::GetString(KEY_ATTRIBUTION_MEDIASOURCE, "").empty() || network.empty()) return;
        Prefs::SetString(KEY_ATTRIBUTION_MEDIASOURCE, network);
        Prefs::Flush();
        StartRoutine(ReportBackendUserProperty("Mediasource", network));
    });
}

// ---- matches and tutorial ----

void AnalyticsManager::LogFinishedGameCount() {
    // The daily count is reset by CheckToUpdateNewDateData; the lifetime count below is not, and
    // it alone drives the milestones.
    SetDayMatchCount(DayMatchCount() + 1);
    const int32_t matches = MatchCount() + 1;
    SetMatchCount(matches);
    switch (matches) {
        case 1:
            // Only the first match has a time limit: finished 30 hours after first open (1.25
            // days), it sends nothing. Matches 1 and 2 go to UA agents, while 3, 5 and 10 go to
            // all.
            if (DaysSinceFirstOpen() <= 1.0) TrackUAEvent("finish_1st_game_d1");
            break;
        case 2: TrackUAEvent("finish_2nd_game"); break;
        case 3: TrackEvent("finish_3rd_game", true); break;
        case 5: TrackEvent("finish_5th_games", true); break;
        case 10: TrackEvent("finish_10th_games", true); break;
        default: break;
    }
}

// Sends on each call, with no stored flag, so the caller must make sure it is called once per
// player.
void AnalyticsManager::LogTutorialFinished() { TrackUAEvent("finish_tutorial"); }

// ---- ad events ----

void AnalyticsManager::AddValue(float& total, const char* key, float value) {
    // Every amount goes into both the format's own total and the shared sum: 0.02 for a banner and
    // 0.05 for a rewarded ad leave the sum 0.07 higher. Amounts must be in USD. Nothing is flushed
    // here; the callers do that.
    total += value;
    _adCumSumValueUSD += value;
    Prefs::SetFloat(key, total);
    Prefs::SetFloat(KEY_AD_CUM_SUM_VALUE_USD, _adCumSumValueUSD);
}

void AnalyticsManager::CountImpression(int32_t& today, int32_t count, const char* countKey, float& total,
                                       const char* totalKey, float estValueUSD) {
    // The caller works out the new number, since banners simply add one while the other formats
    // use NextAdNumber.
    today = count;
    Prefs::SetInt(countKey, today);
    // A negative estimate means no value is known: the impression is still counted but the totals
    // stay as they were. Zero is accepted as a value.
    if (estValueUSD >= 0) AddValue(total, totalKey, estValueUSD);
    Prefs::Flush();
}

void AnalyticsManager::AddUsdValue(const std::string& currency, float& total, const char* totalKey, double value) {
    // Other currencies are not converted but left out of the totals, which keeps them purely USD.
    // "USD" and "usd" are treated alike.
    if (engine::ToLowerAscii(currency) != "usd") return;
    // Feeds the same totals as CountImpression, so an amount passed both as an impression estimate
    // and as an ad value is added twice.
    AddValue(total, totalKey, static_cast<float>(value));
    Prefs::Flush();
}

void AnalyticsManager::SendImpression(const std::string& adPlatform, const char* adFormat,
                                      const std::string& adUnitId, const std::string& adNetwork, int adNumber,
                                      const std::string& adPlacement, float estValueUSD) {
    engine::Log::Info("a======== adplacement = " + adPlacement);
    AnalyticsParameters parameters{{"ad_platform", adPlatform},  {"ad_format", std::string(adFormat)},
                                   {"ad_platform_unit_id", adUnitId}, {"ad_source", adNetwork},
                                   {"ad_number", adNumber},       {"ad_placement", adPlacement}};
    // Uses the same test as CountImpression, so the value fields appear exactly when the totals
    // were raised. The cumulative figure covers all ad formats, not just this one.
    if (estValueUSD >= 0) {
        parameters.emplace_back("est_value_usd", estValueUSD);
        parameters.emplace_back("cum_value_usd", _adCumSumValueUSD);
    }
    TrackEventWithParameters("bi_ad_impression", parameters, false);
}

void AnalyticsManager::LogBIAdImpressionBanner(const std::string& adPlatform, const std::string& adPlacement,
                                               const std::string& adUnitId, const std::string& adNetwork,
                                               float estValueUSD) {
    // Counting comes before sending, so the event's ad number and cumulative value already include
    // this impression.
    CountImpression(_bannerAdViewNumberToday, _bannerAdViewNumberToday + 1, KEY_SHOW_BANNER_NUMBER_TODAY,
                    _bannerCumValueUSD, KEY_BANNER_AD_CUM_VALUE_USD, estValueUSD);
    SendImpression(adPlatform, "banner", adUnitId, adNetwork, _bannerAdViewNumberToday, adPlacement, estValueUSD);
    ForAgents(false, false, [](IAnalyticsAgent& a) { a.LogShowBannerAd(); });
}

void AnalyticsManager::LogBIAdImpressionInterstitial(const std::string& adPlatform, const std::string& adPlacement,
                                                     const std::string& adUnitId, const std::string& adNetwork,
                                                     int prevAdNumber, float estValueUSD) {
    CountImpression(_interstitialAdViewNumberToday, NextAdNumber(prevAdNumber, _interstitialAdViewNumberToday),
                    KEY_SHOW_INTERSTITIAL_NUMBER_TODAY, _interstitialCumValueUSD, KEY_INTERSTITIAL_AD_CUM_VALUE_USD,
                    estValueUSD);
    SendImpression(adPlatform, "interstitial", adUnitId, adNetwork, _interstitialAdViewNumberToday, adPlacement,
                   estValueUSD);
    ForAgents(false, false, [](IAnalyticsAgent& a) { a.LogShowInterstitialAd(); });
    // Separately raises the lifetime interstitial count, which is not reset daily and drives the
    // view milestones.
    LogViewInterstitialAd();
}

void AnalyticsManager::LogBIAdImpressionRewarded(const std::string& adPlatform, const std::string& adPlacement,
                                                 const std::string& adUnitId, const std::string& adNetwork,
                                                 int prevAdNumber, float estValueUSD) {
    CountImpression(_rewardedAdViewNumberToday, NextAdNumber(prevAdNumber, _rewardedAdViewNumberToday),
                    KEY_SHOW_REWARDED_NUMBER_TODAY, _rewardedCumValueUSD, KEY_REWARDED_AD_CUM_VALUE_USD, estValueUSD);
    SendImpression(adPlatform, "rewarded", adUnitId, adNetwork, _rewardedAdViewNumberToday, adPlacement,
                   estValueUSD);
    // For this format the impression is also what tells the agents that a rewarded ad was
    // completed, so call it at a point where both hold.
    ForAgents(false, false, [&](IAnalyticsAgent& a) { a.LogCompleteRewardedAd(adUnitId, adNetwork); });
}

void AnalyticsManager::LogViewInterstitialAd() {
    const int32_t count = InterstitialAdViewCount() + 1;
    SetInterstitialAdViewCount(count);
    const double days = DaysSinceFirstOpen();
    const struct {
        int count;
        int days;
    } milestones[] = {{30, 3}, {50, 7}, {75, 14}};
    // Needs the exact count within the time window. The 30th view after 2.5 days sends
    // "view_30_inters_in_3_days"; after 3.2 days it sends nothing, and view 31 cannot make up for
    // it.
    for (const auto& m : milestones)
        if (count == m.count && days <= m.days)
            TrackUAEvent(engine::StringFormat("view_{0}_inters_in_{1}_days", m.count, m.days));
}

// A click does not raise the banner number; it reports the number of the latest counted banner.
void AnalyticsManager::LogBIAdClickBanner(const std::string& adPlatform, const std::string& adPlacement,
                                          const std::string& adUnitId, const std::string& adNetwork) {
    TrackEventWithParameters("bi_ad_click",
                             {{"ad_platform", adPlatform},
                              {"ad_format", std::string("banner")},
                              {"ad_platform_unit_id", adUnitId},
                              {"ad_source", adNetwork},
                              {"ad_number", _bannerAdViewNumberToday},
                              {"ad_placement", adPlacement}},
                             false);
    ForAgents(false, false, [&](IAnalyticsAgent& a) { a.LogBannerAdClicked(adUnitId, adNetwork); });
}

void AnalyticsManager::LogBIAdClickInterstitial(const std::string& adPlatform, const std::string& adPlacement,
                                                const std::string& adUnitId, const std::string& adNetwork,
                                                int prevAdNumber) {
    // Updates the number in memory only; the stored daily number is written by CountImpression.
    _interstitialAdViewNumberToday = NextAdNumber(prevAdNumber, _interstitialAdViewNumberToday);
    TrackEventWithParameters("bi_ad_click",
                             {{"ad_platform", adPlatform},
                              {"ad_format", std::string("interstitial")},
                              {"ad_platform_unit_id", adUnitId},
                              {"ad_source", adNetwork},
                              {"ad_number", _interstitialAdViewNumberToday},
                              {"ad_placement", adPlacement}},
                             false);
    ForAgents(false, false, [&](IAnalyticsAgent& a) { a.LogInterstitialAdClicked(adUnitId, adNetwork); });
}

void AnalyticsManager::SendValue(const std::string& adPlatform, const char* adFormat, const std::string& adPlacement,
                                 const std::string& adUnitId, const std::string& adNetwork, int adNumber,
                                 double estimatedValue, const std::string& currency, int precisionType) {
    engine::Log::Info("b======= Log bi ad value : " + adPlacement);
    // The amount is always sent along with its currency, but est_value_usd is added only for USD,
    // matching the rule in AddUsdValue for what enters the totals.
    const bool usd = engine::ToLowerAscii(currency) == "usd";
    AnalyticsParameters parameters{{"ad_platform", adPlatform},
                                   {"ad_format", std::string(adFormat)},
                                   {"ad_platform_unit_id", adUnitId},
                                   {"ad_source", adNetwork},
                                   {"ad_number", adNumber},
                                   {"estimated_value", static_cast<float>(estimatedValue)},
                                   {"est_value_currency", currency},
                                   {"precision_type", precisionType},
                                   {"cum_value_usd", _adCumSumValueUSD},
                                   {"ad_placement", adPlacement}};
    if (usd) parameters.emplace_back("est_value_usd", static_cast<float>(estimatedValue));
    TrackEventWithParameters("bi_ad_value", parameters, false);
}

void AnalyticsManager::LogBIAdValueBanner(const std::string& adPlatform, const std::string& adPlacement,
                                          const std::string& adUnitId, const std::string& adNetwork,
                                          double estimatedValue, const std::string& currency, int precisionType) {
    // Must come before SendValue, which reads the shared sum for cum_value_usd; otherwise the
    // event would miss its own amount.
    AddUsdValue(currency, _bannerCumValueUSD, KEY_BANNER_AD_CUM_VALUE_USD, estimatedValue);
    SendValue(adPlatform, "banner", adPlacement, adUnitId, adNetwork, _bannerAdViewNumberToday, estimatedValue,
              currency, precisionType);
}

void AnalyticsManager::LogBIAdValueInterstitial(const std::string& adPlatform, const std::string& adPlacement,
                                                const std::string& adUnitId, const std::string& adNetwork,
                                                int prevAdNumber, double estimatedValue, const std::string& currency,
                                                int precisionType) {
    // A non-USD amount still produces the event below, with a cumulative value that has not moved.
    AddUsdValue(currency, _interstitialCumValueUSD, KEY_INTERSTITIAL_AD_CUM_VALUE_USD, estimatedValue);
    _interstitialAdViewNumberToday = NextAdNumber(prevAdNumber, _interstitialAdViewNumberToday);
    SendValue(adPlatform, "interstitial", adPlacement, adUnitId, adNetwork, _interstitialAdViewNumberToday,
              estimatedValue, currency, precisionType);
}

void AnalyticsManager::LogBIAdValueRewarded(const std::string& adPlatform, const std::string& adPlacement,
                                            const std::string& adUnitId, const std::string& adNetwork,
                                            int prevAdNumber, double estimatedValue, const std::string& currency,
                                            int precisionType) {
    engine::Log::Info("a======== LogBIAdValueRewarded = " + adPlacement);
    AddUsdValue(currency, _rewardedCumValueUSD, KEY_REWARDED_AD_CUM_VALUE_USD, estimatedValue);
    // Brings the rewarded number up to date before it is sent, because the value callback can
    // arrive separately from the impression call.
    _rewardedAdViewNumberToday = NextAdNumber(prevAdNumber, _rewardedAdViewNumberToday);
    SendValue(adPlatform, "rewarded", adPlacement, adUnitId, adNetwork, _rewardedAdViewNumberToday, estimatedValue,
              currency, precisionType);
}

void AnalyticsManager::LogBIAdRequestFailed(const std::string& adPlatform, const std::string& adFormat,
                                            const std::string& adUnitId, const std::string& errorMessage) {
    // A failed request leaves the daily numbers and totals untouched, so the event carries no ad
    // number.
    TrackEventWithParameters("bi_ad_request_failed",
                             {{"ad_platform", adPlatform},
                              {"ad_format", adFormat},
                              {"ad_platform_unit_id", adUnitId},
                              {"error_message", errorMessage}},
                             false);
}

void AnalyticsManager::LogAdImpression(const std::string& adPlatform, const std::string& adNetwork,
                                       const std::string& adUnitName, const std::string& adFormat,
                                       const std::string& currency, double revenue) {
    // Independent of "bi_ad_impression": it raises no counter or total, and the revenue is passed
    // on unconverted in the caller's currency.
    TrackEventWithParameters("ad_impression",
                             {{"ad_platform", adPlatform},
                              {"ad_source", adNetwork},
                              {"ad_unit_name", adUnitName},
                              {"ad_format", adFormat},
                              {"currency", currency},
                              {"value", revenue}},
                             false);
}

}  // namespace Orvane::GameOps
