#pragma once
// What the battle rules ask of the battle scene and its dialogs: sounds, the result
// dialogs, the boss notice and the controller's end flag. The scene installs its own
// (InGameSystem::SetHooks); without one the rules run alone: no sounds, no dialogs,
// and the boss notice completes at once.
#include <functional>

class LevelData;
class EnemyData;

enum class BattleSound { SoldierBorn, GetCoin, RoundWin, GameWin, GameFail };

class InGameHooks {
public:
    virtual ~InGameHooks() = default;

    virtual void PlaySound(BattleSound /*sound*/) {}
    // The win dialog, which grants the row's level rewards at once.
    virtual void ShowWinDialog(const LevelData* /*row*/) {}
    // The fail dialog with its two continuations.
    virtual void ShowFailDialog(const LevelData* /*row*/, std::function<void()> /*onRevive*/,
                                std::function<void()> /*onFailBackHome*/) {}
    // The boss notice; runs onComplete when it closes.
    virtual void ShowBossInfo(const EnemyData* /*boss*/, std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    // Hides every dialog before going home.
    virtual void HideAllDialogs() {}
    // The scene controller's end flag: a lost level settled without revive.
    virtual bool IsEndGame() const { return false; }
};
