#pragma once
// The kit's analytics manager: hands game events to the product-analytics back end.
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsStandIn.h"

class AnalyticsManager {
public:
    // allAgents false: the product-analytics agent only.
    void TrackEvent(const std::string& name, bool allAgents);
    void TrackEventWithParameters(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters,
                                  bool allAgents);
};
