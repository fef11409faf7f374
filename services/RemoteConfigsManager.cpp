/*
 * Runs a polling state machine that fetches and activates back-end values and lets the app service
 * apply them once it is ready. Run starts a coroutine that launches a fetch and then watches the
 * status frame by frame, while the back end's completions move that status on. A successful
 * activation only raises a flag, which CheckApplyLastFetchedConfigs consumes later. A generation
 * number and an alive token decide whether a completion may still touch the manager. The second
 * class answers from a map filled at Initialize and fetches nothing.
 */
#include "services/RemoteConfigsManager.h"

#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace Orvane::GameOps {

namespace {

int64_t Now() { return engine::Clock::UtcNowSeconds(); }

engine::RemoteConfigStandIn& Backend() { return engine::RemoteConfigStandIn::Instance(); }

}  // namespace

// ---- RemoteConfigsManager ---------------------------------------------------------------

RemoteConfigsManager::RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch,
                                           IMainAppService* appService)
    : _durationCacheExpired(durationCacheExpired),
      _durationRetryNextFetch(durationRetryNextFetch),
      _isRemoteConfigsExisted(engine::Prefs::GetInt(KEY_REMOTE_CONFIGS_EXISTED, 0) > 0),
      _appService(appService) {}

// Pending callbacks hold only a weak reference to alive_, so they return early once that member is
// gone. The loop runs on this object's members and must be stopped before they go.
RemoteConfigsManager::~RemoteConfigsManager() {
    *alive_ = false;
    if (_appService && loop_.IsRunning()) _appService->StopRoutine(loop_);
}

void RemoteConfigsManager::SetIsRemoteConfigsExisted(bool existed) {
    // An unchanged value returns here, so repeated successful fetches do not write and flush the
    // preferences again.
    if (existed == _isRemoteConfigsExisted) return;
    _isRemoteConfigsExisted = existed;
    engine::Prefs::SetInt(KEY_REMOTE_CONFIGS_EXISTED, existed ? 1 : 0);
    engine::Prefs::Flush();
}

void RemoteConfigsManager::Initialize(const RemoteConfigDefaults& defaultConfigs) {
    // _initializing covers the time until the back end answers, _isInitialized the time after. A
    // second call in either state is dropped together with its defaults.
    if (_isInitialized || _initializing) return;
    _initializing = true;
    std::map<std::string, engine::ConfigDefault> defaults;
    for (const auto& [key, value] : defaultConfigs) {
        // The visitor receives the type the variant holds, so each ConfigDefault is built from the
        // real value and not from a converted one.
        std::visit([&](const auto& v) { defaults[key] = engine::ConfigDefault(v); }, value);
    }
    std::weak_ptr<bool> alive = alive_;
    Backend().SetDefaultsAsync(defaults, [this, alive](engine::TaskResult) {
        if (alive.expired()) return;
        _initializing = false;
        const bool existed = _isRemoteConfigsExisted;
        // Set before the app service is called, so code run from ShouldApplyFetchedConfigs already
        // sees the manager as initialized.
        _isInitialized = true;
        if (!existed) {
            if (_appService) _appService->ShouldApplyFetchedConfigs();  // first run: the defaults
        } else {
            // If the back end is not ready yet, the flag stays raised and a later check applies
            // the values.
            _shouldApplyFetchedResult = true;
            CheckApplyLastFetchedConfigs();  // the values activated in an earlier run
        }
    });
}

void RemoteConfigsManager::CheckApplyLastFetchedConfigs() {
    // A failed condition leaves the flag as it is, so this can be called repeatedly until the app
    // service is ready.
    if (!_appService || !_isRemoteConfigsExisted || !_appService->IsAnalyticsBackendReady() ||
        !_shouldApplyFetchedResult)
        return;
    engine::Log::Info("[RemoteConfigs] Apply last fetched remote configs!");
    _appService->ShouldApplyFetchedConfigs();
    _shouldApplyFetchedResult = false;
}

void RemoteConfigsManager::Run() {
    if (!_appService) return;
    if (loop_.IsRunning()) {
        engine::Log::Info("[RemoteConfigs] Fetch loop already running");
        return;
    }
    loop_ = _appService->StartRoutine(FetchLoop());
}

std::shared_ptr<const IConfigValue> RemoteConfigsManager::GetValue(const std::string& key) const {
    // Each call builds a new wrapper and never returns null, unlike the dummy manager.
    return std::make_shared<ConfigValueWrapper>(Backend().GetValue(key));
}

engine::ConfigValue RemoteConfigsManager::GetAnalyticsBackendValue(const std::string& key) const {
    return Backend().GetValue(key);
}

// Each branch suspends at least once per pass; a branch without a co_await would spin for ever
// inside one frame.
engine::Routine RemoteConfigsManager::FetchLoop() {
    for (;;) {
        switch (_remoteConfigsStatus) {
            case RemoteConfigsStatus::FetchedSuccess:
                engine::Log::Info("[RemoteConfigs] Waiting for cache expired: " + std::to_string(_durationCacheExpired) +
                                  "s");
                co_await engine::WaitForSeconds{static_cast<float>(_durationCacheExpired)};
                _remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
                co_await engine::NextFrame{};
                break;
            case RemoteConfigsStatus::Fetching:
                // The status stays Fetching until activation has finished, so the limit covers
                // both steps. A fetch started at real second 100 is given up from second 160 on.
                if (engine::Clock::RealSeconds() - fetchStartedAt_ >= kFetchTimeOutSeconds) {
                    engine::Log::Warning("[RemoteConfigs] Fetch did not complete in " +
                                         std::to_string(static_cast<int>(kFetchTimeOutSeconds)) + "s; retrying later");
                    // Moving the number on makes a late completion of the abandoned fetch fail its
                    // comparison, so it cannot change the status of a newer one.
                    ++fetchGeneration_;
                    FetchFailed(_durationRetryNextFetch);
                }
                co_await engine::NextFrame{};
                break;
            case RemoteConfigsStatus::ShouldFetch: {
                // A failure at 1000 with a 30 s retry sets 1030, so at 1010 there are 20 s left.
                // The initial 0 gives a negative rest and the first fetch starts at once.
                const int64_t remaining = _shouldWaitForNextFetchTime - Now();
                if (remaining > 0) {
                    engine::Log::Info("[RemoteConfigs] Waiting for next fetch time: " + std::to_string(remaining) + "s");
                    co_await engine::WaitForSeconds{static_cast<float>(remaining)};
                }
                // Set before the call: if a completion ran inside it, setting Fetching afterwards
                // would overwrite the result.
                _remoteConfigsStatus = RemoteConfigsStatus::Fetching;
                FetchRemoteConfigs();
                co_await engine::NextFrame{};
                break;
            }
        }
    }
}

// Stores an absolute time in UTC seconds and does not wait itself; the loop sleeps for the rest
// when it next sees ShouldFetch.
void RemoteConfigsManager::FetchFailed(int64_t waitSeconds) {
    _remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
    _shouldWaitForNextFetchTime = Now() + waitSeconds;
}

void RemoteConfigsManager::FetchRemoteConfigs() {
    engine::Log::Info("[RemoteConfigs] FetchRemotConfigsAsync");
    _lastFetchTimeStamp = Now();
    fetchStartedAt_ = engine::Clock::RealSeconds();
    // The callbacks keep this copy and compare it with the member, so only the newest fetch can
    // report a result.
    const uint64_t generation = ++fetchGeneration_;
    std::weak_ptr<bool> alive = alive_;
    Backend().FetchAsync(_durationCacheExpired, [this, alive, generation](engine::TaskResult result) {
        if (alive.expired() || generation != fetchGeneration_) return;
        if (!result.isCompleted) {
            FetchFailed(_durationRetryNextFetch);
            return;
        }
        switch (Backend().GetLastFetchStatus()) {
            case engine::LastFetchStatus::Success:
                engine::Log::Info("[RemoteConfigs] FetchRemoteConfigsComplete => Activating...!");
                Backend().ActivateAsync([this, alive, generation](bool) {
                    // Checked again because the timeout can strike, or the manager be destroyed,
                    // between the fetch and its activation.
                    if (alive.expired() || generation != fetchGeneration_) return;
                    const int64_t fetchMs = Backend().LastFetchTimeMs();
                    engine::Log::Info("[RemoteConfigs] Remote data is loaded and ready (last fetch time " +
                                      engine::Calendar::FormatDateTime(engine::Calendar::UtcParts(fetchMs)) + ").");
                    // Persisted so that the next run's Initialize goes for the activated values
                    // instead of the plain defaults.
                    SetIsRemoteConfigsExisted(true);
                    _lastSuccessfulFetchTimeStamp = Now();
                    _isFirstFetchSuccessful = true;
                    _remoteConfigsStatus = RemoteConfigsStatus::FetchedSuccess;
                    // Only marks the values as waiting; they reach the game at the next
                    // CheckApplyLastFetchedConfigs.
                    _shouldApplyFetchedResult = true;
                    _isFirstFetchCompleted = true;
                });
                return;
            case engine::LastFetchStatus::Failure: {
                const auto reason = Backend().GetLastFetchFailureReason();
                FetchFailed(reason == engine::FetchFailureReason::Throttled ? DURATION_THROTTLED_WAIT
                                                                            : _durationRetryNextFetch);
                engine::Log::Info(std::string("[RemoteConfigs] FetchRemoteConfigs failed with reason: ") +
                                  engine::FetchFailureReasonName(reason));
                return;
            }
            case engine::LastFetchStatus::Pending:
                engine::Log::Info(std::string("[RemoteConfigs] Fetch status: ") +
                                  engine::LastFetchStatusName(engine::LastFetchStatus::Pending) + " (" +
                                  engine::FetchFailureReasonName(Backend().GetLastFetchFailureReason()) + ")");
                // Left pending, the loop would wait for ever: retried like a failure.
                FetchFailed(_durationRetryNextFetch);
                return;
        }
    });
}

// ---- DummyRemoteConfigsManager ------------------------------------------------------------

bool DummyRemoteConfigsManager::ConfigValue::BooleanValue() const {
    // The conversions test for bool, then integer, and take the rest as text. std::get throws on
    // another type, so a new alternative in RemoteConfigDefault needs its own branch in all four.
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return *i != 0;
    return engine::ParseBool(std::get<std::string>(value_)).value_or(false);
}

double DummyRemoteConfigsManager::ConfigValue::DoubleValue() const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    return engine::ParseDouble(std::get<std::string>(value_)).value_or(0);
}

int64_t DummyRemoteConfigsManager::ConfigValue::LongValue() const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return *i;
    return engine::ParseInt64(std::get<std::string>(value_)).value_or(0);
}

std::string DummyRemoteConfigsManager::ConfigValue::StringValue() const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return std::to_string(*i);
    return std::get<std::string>(value_);
}

void DummyRemoteConfigsManager::Initialize(const RemoteConfigDefaults& defaultConfigs) {
    // A repeated call replaces the keys it names and keeps the others.
    for (const auto& [key, value] : defaultConfigs) _configs[key] = std::make_shared<ConfigValue>(value);
    _isInitialized = true;
    if (_appService) _appService->ShouldApplyFetchedConfigs();
    CheckApplyLastFetchedConfigs();
}

void DummyRemoteConfigsManager::CheckApplyLastFetchedConfigs() {
    if (_appService) _appService->ShouldApplyFetchedConfigs();
}

void DummyRemoteConfigsManager::Run() {
    // No fetch takes place; the time of the call stands for both the last fetch and the last
    // success.
    _lastSuccessfulFetchTimeStamp = _lastFetchTimeStamp = Now();
    if (_appService) _appService->ShouldApplyFetchedConfigs();
}

std::shared_ptr<const IConfigValue> DummyRemoteConfigsManager::GetValue(const std::string& key) const {
    const auto it = _configs.find(key);
    // An unknown key gives null, so callers must check before reading a value.
    return it == _configs.end() ? nullptr : it->second;
}

}  // namespace Orvane::GameOps
