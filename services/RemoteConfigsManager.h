#pragma once
// Remote configuration over the product-analytics back end: the defaults handed
// over at initialisation, an endless fetch loop (after a success it waits the
// cache expiry, after a failure the retry time, 1800 s when throttled), the
// activation of fetched values, and the application of values activated in an
// earlier run at start. A fetch that stays pending, or does not complete within
// kFetchTimeOutSeconds of real time, counts as a failure and is retried. A second
// Run while the loop runs (each new session asks again) starts no second loop.
//
// DummyRemoteConfigsManager is the do-nothing variant: its values are the defaults.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "services/IMainAppService.h"
#include "services/IRemoteConfigsManager.h"

namespace Orvane::GameOps {

// One back-end value with the back end's own conversions.
class ConfigValueWrapper final : public IConfigValue {
public:
    explicit ConfigValueWrapper(engine::ConfigValue value) : value_(std::move(value)) {}
    bool BooleanValue() const override { return value_.BooleanValue(); }
    double DoubleValue() const override { return value_.DoubleValue(); }
    int64_t LongValue() const override { return value_.LongValue(); }
    std::string StringValue() const override { return value_.StringValue(); }

private:
    engine::ConfigValue value_;
};

class RemoteConfigsManager final : public IRemoteConfigsManager {
public:
    enum class RemoteConfigsStatus { ShouldFetch = 0, Fetching = 1, FetchedSuccess = 2 };

    static constexpr int DURATION_THROTTLED_WAIT = 1800;
    static constexpr const char* KEY_REMOTE_CONFIGS_EXISTED = "REMOTE_CONFIGS_EXISTED";
    static constexpr double kFetchTimeOutSeconds = 60;

    RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch, IMainAppService* appService);
    ~RemoteConfigsManager() override;

    bool IsInitialized() const override { return _isInitialized; }
    int64_t LastSuccessfulFetchTimeStamp() const override { return _lastSuccessfulFetchTimeStamp; }
    bool IsFirstFetchCompleted() const override { return _isFirstFetchCompleted; }
    bool IsFirstFetchSuccessful() const override { return _isFirstFetchSuccessful; }
    void CheckApplyLastFetchedConfigs() override;
    void Initialize(const RemoteConfigDefaults& defaultConfigs) override;
    void Run() override;
    std::shared_ptr<const IConfigValue> GetValue(const std::string& key) const override;

    // The back end's raw value (nothing in the kit calls it).
    engine::ConfigValue GetAnalyticsBackendValue(const std::string& key) const;
    int64_t LastFetchTimeStamp() const { return _lastFetchTimeStamp; }
    RemoteConfigsStatus Status() const { return _remoteConfigsStatus; }
    int64_t ShouldWaitForNextFetchTime() const { return _shouldWaitForNextFetchTime; }
    bool IsRunning() const { return loop_.IsRunning(); }
    bool IsRemoteConfigsExisted() const { return _isRemoteConfigsExisted; }
    void SetIsRemoteConfigsExisted(bool existed);

private:
    engine::Routine FetchLoop();
    void FetchRemoteConfigs();
    void FetchFailed(int64_t waitSeconds);

    int _durationCacheExpired = 0;
    int _durationRetryNextFetch = 0;
    bool _isRemoteConfigsExisted = false;
    RemoteConfigsStatus _remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
    int64_t _shouldWaitForNextFetchTime = 0;
    bool _shouldApplyFetchedResult = false;
    bool _isFirstFetchCompleted = false;
    bool _isFirstFetchSuccessful = false;
    bool _isInitialized = false;
    bool _initializing = false;
    int64_t _lastSuccessfulFetchTimeStamp = 0;
    int64_t _lastFetchTimeStamp = 0;
    IMainAppService* _appService = nullptr;

    engine::RoutineHandle loop_;
    uint64_t fetchGeneration_ = 0;  // completions of an abandoned fetch are dropped
    double fetchStartedAt_ = 0;     // real seconds
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The do-nothing variant: answers with the defaults and applies them at once.
class DummyRemoteConfigsManager final : public IRemoteConfigsManager {
public:
    // The raw default with general conversions (a text that does not convert gives false / 0).
    class ConfigValue final : public IConfigValue {
    public:
        explicit ConfigValue(RemoteConfigDefault value) : value_(std::move(value)) {}
        bool BooleanValue() const override;
        double DoubleValue() const override;
        int64_t LongValue() const override;
        std::string StringValue() const override;

    private:
        RemoteConfigDefault value_;
    };

    explicit DummyRemoteConfigsManager(IMainAppService* appService) : _appService(appService) {}

    bool IsInitialized() const override { return _isInitialized; }
    int64_t LastSuccessfulFetchTimeStamp() const override { return _lastSuccessfulFetchTimeStamp; }
    bool IsFirstFetchCompleted() const override { return true; }
    bool IsFirstFetchSuccessful() const override { return true; }
    void CheckApplyLastFetchedConfigs() override;
    void Initialize(const RemoteConfigDefaults& defaultConfigs) override;
    void Run() override;
    std::shared_ptr<const IConfigValue> GetValue(const std::string& key) const override;
    int64_t LastFetchTimeStamp() const { return _lastFetchTimeStamp; }

private:
    std::map<std::string, std::shared_ptr<const ConfigValue>> _configs;
    bool _isInitialized = false;
    int64_t _lastSuccessfulFetchTimeStamp = 0;
    int64_t _lastFetchTimeStamp = 0;
    IMainAppService* _appService = nullptr;
};

}  // namespace Orvane::GameOps
