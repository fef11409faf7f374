#pragma once
// What the level's win and fail dialogs have in common: the progress and reward
// panels, Collect and a second button beside it (collect twice, revive), both wired
// while the dialog is enabled, and the showing count that lets an ad completion
// meant for an earlier showing be told apart.
#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}
class LevelData;
class ResultProgressPanel;
class ResultRewardPanel;

class ResultDialog : public Pellam::Dialog::Dialog {
public:
    engine::Handle<ResultProgressPanel> progressPanel;
    engine::Handle<ResultRewardPanel> rewardPanel;
    engine::Handle<engine::Button> btnCollect;
    const LevelData* levelData = nullptr;

    virtual void ClickCollect() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The button beside Collect and what a tap on it does.
    virtual engine::Button* SecondButton() const = 0;
    virtual void ClickSecond() = 0;

    // Raised at every showing: an ad completion meant for an earlier showing is ignored.
    int showing_ = 0;

private:
    int collectListener_ = 0;
    int secondListener_ = 0;
};
