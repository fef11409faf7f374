#pragma once
// The first-level tutorial's registered system: a fixed script of four guides,
// one per store phase of the first level, each a short row of steps (drag a shop
// offer onto a board cell, move a board gear, press fight, press reroll). It
// keeps the position in the script and the stored finished flag; the shop, the
// HUD and the gear drags read the current step (InGameGuideRules,
// InGameGuideView). Whether the tutorial is finished decides the first scene.
#include <optional>
#include <string>
#include <vector>

#include "battle/GearConfig.h"
#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

enum class InGameGuideStepType { DragGearStoreToLevel = 0, DragGearMoveInLevel = 1, ClickFight = 2, ClickReroll = 3 };

struct InGameGuideDragGearStoreToLevelData {
    InGameGuideDragGearStoreToLevelData(int storeIndex_, Vector2Int rowCol_) : storeIndex(storeIndex_), rowCol(rowCol_) {}
    int storeIndex;     // the shop slot to drag from
    Vector2Int rowCol;  // x = row (from the top), y = column
};

struct InGameGuideDragGearInLevelData {
    InGameGuideDragGearInLevelData(Vector2Int begin, Vector2Int end) : rowColBegin(begin), rowColEnd(end) {}
    Vector2Int rowColBegin;
    Vector2Int rowColEnd;
};

struct InGameGuideData {
    InGameGuideData(int step_, InGameGuideStepType stepType_,
                    std::optional<InGameGuideDragGearStoreToLevelData> gearStoreToLevelData_,
                    std::optional<InGameGuideDragGearInLevelData> gearInLevelData_)
        : step(step_),
          stepType(stepType_),
          gearStoreToLevelData(gearStoreToLevelData_),
          gearInLevelData(gearInLevelData_) {}
    int step;
    InGameGuideStepType stepType;
    std::optional<InGameGuideDragGearStoreToLevelData> gearStoreToLevelData;
    std::optional<InGameGuideDragGearInLevelData> gearInLevelData;
};

struct InGameGuideModel {
    int nowGuideIndex = 0;
    int nowGuideStepIndex = 0;
    const InGameGuideData* nowGuideData = nullptr;  // the step last read
    void Reset() {
        nowGuideData = nullptr;
        nowGuideIndex = 0;
        nowGuideStepIndex = 0;
    }
};

class InGameGuideSystem final : public PelSystem {
public:
    static std::string MakeKey(const std::string& key) { return "InGameGuideSystem_" + key; }

    PersistenceData<bool> firstLevelGuideFinish{MakeKey("firstLevelGuideFinish"), false};
    // Raised after every finished step.
    engine::Event<> onGuideChange;
    std::vector<std::vector<InGameGuideData>> allGuideDatas;

    void Init() override;
    void Destroy() override {}

    InGameGuideModel& Model() { return model_; }
    const InGameGuideModel& Model() const { return model_; }

    // The current step (remembered in the model); nullptr once the script is
    // done: a step past the end of the script is never read.
    const InGameGuideData* GetNowGuideData();
    // The current step is done: the next one, the next guide, or the flag.
    void FinishNowStepGuide();
    // The flag is false and the current step is a drag step.
    bool IsNeedDragGearGuide() const;
    // The tutorial flag is set and the player is past the first level.
    bool IsFinishGuide() const;
    // Unless IsFinishGuide: back to guide 0, step 0, and the flag stored false.
    void CheckGuideFinish();

private:
    InGameGuideModel model_;
};
