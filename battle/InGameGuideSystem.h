#pragma once
// The first-level tutorial's registered system: whether the tutorial is finished
// decides the first scene.
#include <string>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

struct InGameGuideModel {
    int nowGuideIndex = 0;
    int nowGuideStepIndex = 0;
    void Reset() {
        nowGuideIndex = 0;
        nowGuideStepIndex = 0;
    }
};

class InGameGuideSystem final : public PelSystem {
public:
    static std::string MakeKey(const std::string& key) { return "InGameGuideSystem_" + key; }

    PersistenceData<bool> firstLevelGuideFinish{MakeKey("firstLevelGuideFinish"), false};
    engine::Event<> onGuideChange;

    void Init() override { model_ = InGameGuideModel{}; }
    void Destroy() override {}

    InGameGuideModel& Model() { return model_; }
    // The tutorial flag is set and the player is past the first level.
    bool IsFinishGuide() const;

private:
    InGameGuideModel model_;
};
