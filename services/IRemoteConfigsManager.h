#pragma once
// The kit's remote-configuration interface: the manager over the product-analytics
// back end's remote values, or its do-nothing variant. The hub owns one
// (OrvaneApp::RemoteConfigsManager) and hands it the defaults once the back end
// reports itself available.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Orvane::GameOps {

// A default value: a flag, a 64-bit integer or a text.
using RemoteConfigDefault = std::variant<bool, int64_t, std::string>;
using RemoteConfigDefaults = std::map<std::string, RemoteConfigDefault>;

class IConfigValue {
public:
    virtual ~IConfigValue() = default;
    virtual bool BooleanValue() const = 0;
    virtual double DoubleValue() const = 0;
    virtual int64_t LongValue() const = 0;
    virtual std::string StringValue() const = 0;
};

class IRemoteConfigsManager {
public:
    virtual ~IRemoteConfigsManager() = default;
    virtual bool IsInitialized() const = 0;
    // Unix seconds of the last activated fetch.
    virtual int64_t LastSuccessfulFetchTimeStamp() const = 0;
    virtual bool IsFirstFetchCompleted() const = 0;
    virtual bool IsFirstFetchSuccessful() const = 0;
    virtual void CheckApplyLastFetchedConfigs() = 0;
    virtual void Initialize(const RemoteConfigDefaults& defaultConfigs) = 0;
    // Starts the fetch loop.
    virtual void Run() = 0;
    // The current value of `key`; nullptr when the manager knows no value for it.
    virtual std::shared_ptr<const IConfigValue> GetValue(const std::string& key) const = 0;
};

}  // namespace Orvane::GameOps
