#pragma once
// The level's fail dialog: how far the player got and the rewards of a lost
// level (round 1's row), a revive for a rewarded ad ("FailRevive") while the
// rules allow one, else the rewards granted at once; collect goes home.
#include <functional>
#include <string>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}
class LevelData;
class ResultProgressPanel;
class ResultRewardPanel;

class FailDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(FailDialog, "FailDialog")

public:
    engine::Handle<ResultProgressPanel> progressPanel;
    engine::Handle<ResultRewardPanel> rewardPanel;
    engine::Handle<engine::Button> btnRevive;
    engine::Handle<engine::Button> btnCollect;
    const LevelData* levelData = nullptr;
    const LevelData* firstRoundData = nullptr;
    std::function<void()> onRevive;
    std::function<void()> onFailBackHome;

    void Show(const LevelData* levelData, std::function<void()> onRevive, std::function<void()> onFailBackHome);
    void ClickRevive();
    void ClickCollect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClaimRewards();
    void Grant();

    int reviveListener_ = 0;
    int collectListener_ = 0;
    int showing_ = 0;
    static constexpr float kUnplaced = -1e9f;
    float collectX_ = kUnplaced;  // the template's place of collect beside revive
};
