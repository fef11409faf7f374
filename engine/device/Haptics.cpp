/*
 * Each impact is stamped once, then kept twice: in a mutex-guarded list that Recorded() copies
 * out, and as a JSON line appended through StandIn, which has its own lock for the file.
 */
#include "engine/device/Haptics.h"

#include <mutex>

#include "engine/context/EngineContext.h"
#include "engine/device/StandInSupport.h"

namespace engine {
namespace {

struct HapticState {
    std::mutex mutex;
    std::vector<HapticImpact> impacts;
};

HapticState& State() {
    return EngineContext::State<HapticState>();
}

}  // namespace

const char* HapticStrengthName(HapticStrength strength) {
    switch (strength) {
        case HapticStrength::Light: return "light";
        case HapticStrength::Medium: return "medium";
        case HapticStrength::Heavy: return "heavy";
    }
    // Reached only by a value outside the enum, which then counts as light.
    return "light";
}

void Haptics::Init() {}
void Haptics::Release() {}

void Haptics::Impact(HapticStrength strength) {
    HapticImpact impact{strength, StandIn::NowMs(), StandIn::ClockText()};
    {
        // The lock ends before the file write, so callers of Recorded() do not wait for the disk.
        std::lock_guard lock(State().mutex);
        State().impacts.push_back(impact);
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["ts_ms"] = impact.timeMs;
    line["clock"] = impact.clock;
    line["strength"] = HapticStrengthName(strength);
    StandIn::AppendJsonLine(StandIn::DataDir() / "haptics.jsonl", line);
}

std::vector<HapticImpact> Haptics::Recorded() {
    std::lock_guard lock(State().mutex);
    return State().impacts;
}

void Haptics::ClearRecorded() {
    std::lock_guard lock(State().mutex);
    // Only the list empties; lines already in haptics.jsonl stay.
    State().impacts.clear();
}

}  // namespace engine
