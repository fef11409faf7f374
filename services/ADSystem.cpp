/*
 * Times the gap between interstitials: HandleShowInter stamps both clocks, and CanShowInter
 * compares the monotonic stamp with the threshold.
 */
#include "services/ADSystem.h"

#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/log/Log.h"

bool ADSystem::CanShowInter() const {
    engine::Log::Debug("====== Canshow Inter : " +
                       engine::Calendar::FormatDateTime(engine::Calendar::LocalParts(lastShowInterTime)));
    const double seconds = engine::Clock::RealSeconds() - lastShowInterRealSeconds_;
    engine::Log::Debug("====== thresholdTime = " + std::to_string(ThresholdSeconds));
    // Set by HandleShowInter, so false means none was shown since Init and the elapsed seconds
    // have no meaning yet.
    if (!isFirstShowInter) return true;
    // A microsecond of slack for the rounding of the summed frame times.
    return seconds + 1e-6 >= static_cast<double>(ThresholdSeconds);
}

void ADSystem::HandleShowInter() {
    lastShowInterTime = engine::Clock::UtcNowMs();
    lastShowInterRealSeconds_ = engine::Clock::RealSeconds();
    isFirstShowInter = true;
}
