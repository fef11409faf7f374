#pragma once
// Keeps interstitials at least 300 s apart within a run (nothing is stored). The
// spacing is measured on the monotonic clock, which moving the device's clock
// does not wind back or forward; the wall-clock time is kept for the log.
#include <cstdint>
#include <string>

#include "core/PelSystem.h"

class ADSystem final : public PelSystem {
public:
    static constexpr int64_t ThresholdSeconds = 300;

    void Init() override { isFirstShowInter = false; }
    void Destroy() override {}

    // True before the first interstitial of the run, else when 300 s have passed.
    bool CanShowInter() const;
    // An interstitial was watched: the spacing starts now.
    void HandleShowInter();
    static std::string MakeKey(const std::string& key) { return "ADSystem_" + key; }

    bool isFirstShowInter = false;
    int64_t lastShowInterTime = 0;  // local clock, Unix ms of when the last interstitial completed

private:
    double lastShowInterRealSeconds_ = 0;  // monotonic seconds of the same moment
};
