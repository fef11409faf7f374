#pragma once
// Keeps interstitials at least 300 s apart within a run (nothing is stored).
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
    void HandleShowInter();
    static std::string MakeKey(const std::string& key) { return "ADSystem_" + key; }

    bool isFirstShowInter = false;
    int64_t lastShowInterTime = 0;  // local clock, Unix ms of when the last interstitial completed
};
