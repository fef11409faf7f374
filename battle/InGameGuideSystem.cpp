#include "battle/InGameGuideSystem.h"

#include "battle/InGameSystem.h"
#include "core/App.h"

bool InGameGuideSystem::IsFinishGuide() const {
    if (!firstLevelGuideFinish.Value()) return false;
    const InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    return game.UnlockChapter.Value() > 1 || game.UnlockLevel.Value() > 1;
}
