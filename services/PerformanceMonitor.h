#pragma once
// Trace hooks of the kit's performance monitoring; no monitor runs in this build,
// so every hook does nothing.
#include <string>

namespace Orvane::GameOps {

class PerformanceMonitor {
public:
    static void StartPMTrace(const std::string& /*name*/) {}
    static void StopPMTrace(const std::string& /*name*/) {}
    static void SetPMTraceAttribute(const std::string& /*name*/, const std::string& /*attribute*/,
                                    const std::string& /*value*/) {}
    static void IncrementPMTraceMetric(const std::string& /*name*/, const std::string& /*metric*/, long /*value*/) {}
};

// Remote values read straight from the back end: not wired in this build, every
// key answers false, 0, 0 and no text.
class AnalyticsBackendUtils {
public:
    struct ConfigValue {
        bool BooleanValue = false;
        double DoubleValue = 0;
        long long LongValue = 0;
        std::string StringValue;
    };
    static ConfigValue GetRemoteConfigValue(const std::string& /*key*/) { return {}; }
};

}  // namespace Orvane::GameOps
