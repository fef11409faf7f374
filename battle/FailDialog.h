#pragma once
// The level's fail dialog: how far the player got and the rewards of a lost
// level (round 1's row), a revive for a rewarded ad ("FailRevive") while the
// rules allow one, else the rewards granted at once; collect goes home.
#include <functional>
#include <string>

#include "battle/ResultDialog.h"

class FailDialog : public ResultDialog {
    GF_COMPONENT(FailDialog, "FailDialog")

public:
    engine::Handle<engine::Button> btnRevive;
    const LevelData* firstRoundData = nullptr;
    std::function<void()> onRevive;
    std::function<void()> onFailBackHome;

    void Show(const LevelData* levelData, std::function<void()> onRevive, std::function<void()> onFailBackHome);
    void ClickRevive();
    void ClickCollect() override;

protected:
    engine::Button* SecondButton() const override;
    void ClickSecond() override;

private:
    void HandleClaimRewards();
    void Grant();

    static constexpr float kUnplaced = -1e9f;
    float collectX_ = kUnplaced;  // the template's place of collect beside revive
};
