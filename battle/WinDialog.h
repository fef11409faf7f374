#pragma once
// The level's win dialog: grants the level's rewards when it opens, and offers to
// collect them, or to collect them once more for a rewarded ad ("WinDoubleClaim");
// either way it then goes home.
#include <string>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}
class LevelData;
class ResultProgressPanel;
class ResultRewardPanel;

class WinDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(WinDialog, "WinDialog")

public:
    engine::Handle<ResultProgressPanel> progressPanel;
    engine::Handle<ResultRewardPanel> rewardPanel;
    engine::Handle<engine::Button> btnCollectDouble;
    engine::Handle<engine::Button> btnCollect;
    const LevelData* levelData = nullptr;

    void Show(const LevelData* levelData);
    void ClickCollect();
    void ClickCollectDouble();
    // Whether the ad's second grant was made for this showing.
    bool DoubleClaimed() const { return doubleClaimed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClaimRewards(const std::string& from, bool isDouble);
    void BackHome();

    int collectListener_ = 0;
    int doubleListener_ = 0;
    bool doubleClaimed_ = false;
    // Raised at every showing: an ad completion meant for an earlier showing is ignored.
    int showing_ = 0;
};
