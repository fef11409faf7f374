#pragma once
// The level's win dialog: grants the level's rewards when it opens, and offers to
// collect them, or to collect them once more for a rewarded ad ("WinDoubleClaim");
// either way it then goes home.
#include <string>

#include "battle/ResultDialog.h"

class WinDialog : public ResultDialog {
    GF_COMPONENT(WinDialog, "WinDialog")

public:
    engine::Handle<engine::Button> btnCollectDouble;

    void Show(const LevelData* levelData);
    void ClickCollect() override;
    void ClickCollectDouble();
    // Whether the ad's second grant was made for this showing.
    bool DoubleClaimed() const { return doubleClaimed_; }

protected:
    engine::Button* SecondButton() const override;
    void ClickSecond() override;

private:
    void HandleClaimRewards(const std::string& from, bool isDouble);
    void BackHome();

    bool doubleClaimed_ = false;
};
