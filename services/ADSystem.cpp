#include "services/ADSystem.h"

#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/log/Log.h"

bool ADSystem::CanShowInter() const {
    engine::Log::Debug("====== Canshow Inter : " +
                       engine::Calendar::FormatDateTime(engine::Calendar::LocalParts(lastShowInterTime)));
    const int64_t seconds = (engine::Clock::UtcNowMs() - lastShowInterTime) / 1000;
    engine::Log::Debug("====== thresholdTime = " + std::to_string(ThresholdSeconds));
    if (!isFirstShowInter) return true;
    return seconds >= ThresholdSeconds;
}

void ADSystem::HandleShowInter() {
    lastShowInterTime = engine::Clock::UtcNowMs();
    isFirstShowInter = true;
}
