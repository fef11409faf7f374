#include "services/AnalyticsManager.h"

void AnalyticsManager::TrackEvent(const std::string& name, bool) { engine::AnalyticsStandIn::Instance().LogEvent(name); }

void AnalyticsManager::TrackEventWithParameters(const std::string& name,
                                                const std::vector<engine::AnalyticsParameter>& parameters, bool) {
    engine::AnalyticsStandIn::Instance().LogEvent(name, parameters);
}
