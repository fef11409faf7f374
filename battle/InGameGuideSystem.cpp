/*
 * Steps the player through the first level's tutorial, a table of four guides that each hold a few
 * steps. Two indices in the model mark the current step; FinishNowStepGuide moves them on,
 * refreshes the cached step and then notifies the listeners. Init has to fill the table first,
 * because the cached step is a pointer into it.
 */
#include "battle/InGameGuideSystem.h"

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/LDebug.h"
#include "engine/formats/StringFormat.h"
#include "services/TrackingManager.h"

namespace {

// Each of these builders fills only the data that matches its step type, so a reader must check
// stepType before opening an optional.
InGameGuideData StoreToLevel(int step, int row, int col) {
    return {step, InGameGuideStepType::DragGearStoreToLevel, InGameGuideDragGearStoreToLevelData(1, {row, col}),
            std::nullopt};
}
InGameGuideData MoveInLevel(int step, Vector2Int from, Vector2Int to) {
    return {step, InGameGuideStepType::DragGearMoveInLevel, std::nullopt, InGameGuideDragGearInLevelData(from, to)};
}
InGameGuideData Click(int step, InGameGuideStepType type) { return {step, type, std::nullopt, std::nullopt}; }

}  // namespace

void InGameGuideSystem::Init() {
    // Replaced together with the table, since a step pointer kept from the old table would dangle.
    model_ = InGameGuideModel{};
    allGuideDatas = {
        {StoreToLevel(0, 1, 3), Click(1, InGameGuideStepType::ClickFight)},
        {StoreToLevel(0, 1, 4), MoveInLevel(1, {1, 4}, {1, 3}), Click(2, InGameGuideStepType::ClickFight)},
        {StoreToLevel(0, 2, 2), MoveInLevel(1, {1, 4}, {2, 3}), Click(2, InGameGuideStepType::ClickFight)},
        {StoreToLevel(0, 2, 2), Click(1, InGameGuideStepType::ClickReroll)},
    };
}

const InGameGuideData* InGameGuideSystem::GetNowGuideData() {
    const int guide = model_.nowGuideIndex, step = model_.nowGuideStepIndex;
    // Running past the end is the normal state once the tutorial is done; it clears the cache and
    // returns null.
    if (guide < 0 || guide >= static_cast<int>(allGuideDatas.size()) || step < 0 ||
        step >= static_cast<int>(allGuideDatas[static_cast<size_t>(guide)].size())) {
        model_.nowGuideData = nullptr;
        return nullptr;
    }
    model_.nowGuideData = &allGuideDatas[static_cast<size_t>(guide)][static_cast<size_t>(step)];
    return model_.nowGuideData;
}

void InGameGuideSystem::FinishNowStepGuide() {
    const int guide = model_.nowGuideIndex, step = model_.nowGuideStepIndex;
    LDebug::Log(engine::StringFormat("======== FinishNowStepGuide {0} - {1}", guide, step));
    if (guide >= static_cast<int>(allGuideDatas.size())) return;  // the script is done: nothing to finish
    // Tested against the indices from before the advance: guide 3, step 1 is the table's last
    // step, so this is reported as the tutorial completes.
    if (guide == 3 && step == 1)
        if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackTutorial(1);
    ++model_.nowGuideStepIndex;
    // Finishing step 1 of guide 0, which has two steps, moves on to guide 1, step 0. After guide 3
    // the index becomes 4 and the tutorial counts as finished.
    if (model_.nowGuideStepIndex >= static_cast<int>(allGuideDatas[static_cast<size_t>(guide)].size())) {
        ++model_.nowGuideIndex;
        model_.nowGuideStepIndex = 0;
        if (model_.nowGuideIndex >= static_cast<int>(allGuideDatas.size())) firstLevelGuideFinish.SetValue(true);
    }
    // Refreshed before the event, so listeners see the new step, or null at the end.
    GetNowGuideData();
    onGuideChange.Invoke();
}

bool InGameGuideSystem::IsNeedDragGearGuide() const {
    // Reads the cached step, so it is only as current as the last GetNowGuideData call.
    if (firstLevelGuideFinish.Value() || !model_.nowGuideData) return false;
    return model_.nowGuideData->stepType == InGameGuideStepType::DragGearStoreToLevel ||
           model_.nowGuideData->stepType == InGameGuideStepType::DragGearMoveInLevel;
}

bool InGameGuideSystem::IsFinishGuide() const {
    if (!firstLevelGuideFinish.Value()) return false;
    const InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    // Finishing the steps is not enough: chapter 1 with level 1 is still unfinished, while level 2
    // or chapter 2 counts.
    return game.UnlockChapter.Value() > 1 || game.UnlockLevel.Value() > 1;
}

void InGameGuideSystem::CheckGuideFinish() {
    if (IsFinishGuide()) return;
    // A player who did the steps but has not unlocked anything beyond the first level goes through
    // the tutorial again.
    model_.Reset();
    firstLevelGuideFinish.SetValue(false);
}
