#pragma once
// The application-lifetime battle system: the player's progress and the level state.
#include <string>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

enum class GameLevelState { Null = 0, ShowStore = 1, Playing = 2, Pause = 3, RoundFinish = 4, Win = 5, Fail = 6 };

class InGameSystem final : public PelSystem {
public:
    InGameSystem();

    static std::string MakeKey(const std::string& key) { return "InGameSystem_" + key; }

    // The chapter being played and the level being played within it.
    PersistenceData<int> UnlockChapter{MakeKey("UnlockChapter"), 1};
    PersistenceData<int> UnlockLevel{MakeKey("UnlockLevel"), 1};
    // Level id of the last won level.
    PersistenceData<std::string> LatestWinChapterLevel{"LatestWinChapterLevel", ""};

    GameLevelState GameState = GameLevelState::Null;
    int gearDragEventPointerId = -1;
    std::string GameMode;

    engine::Event<GameLevelState, GameLevelState> onStateChange;

    void Init() override;
    void Destroy() override {}
};
