#pragma once
// Haptic impacts. Nothing shakes on a desktop: every impact is recorded in
// order, in memory and as a line of DATA_DIR/haptics.jsonl.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HapticStrength { Light, Medium, Heavy };

const char* HapticStrengthName(HapticStrength strength);  // "light", "medium", "heavy"

struct HapticImpact {
    HapticStrength strength;
    int64_t timeMs;      // Unix ms on the engine clock
    std::string clock;   // "YYYY-MM-DD HH:MM:SS.mmm" local
};

class Haptics {
public:
    // The platform's haptic engine start and stop: no-ops kept for the callers.
    static void Init();
    static void Release();

    static void Impact(HapticStrength strength);
    static void LightImpact() { Impact(HapticStrength::Light); }
    static void MediumImpact() { Impact(HapticStrength::Medium); }
    static void HeavyImpact() { Impact(HapticStrength::Heavy); }

    // Impacts since start or the last ClearRecorded(), in order.
    static std::vector<HapticImpact> Recorded();
    static void ClearRecorded();
};

}  // namespace engine
