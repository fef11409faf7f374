#pragma once
// The chest dialog after a chest round: shows the chest's rewards (as many as it
// has cells) and grants all of them when it opens; claim only closes it, which
// runs the round-win continuation once.
#include <functional>
#include <vector>

#include "battle/RewardData.h"
#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}
class RewardItem;

class GameChestDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(GameChestDialog, "GameChestDialog")

public:
    std::vector<engine::Handle<RewardItem>> rewardItems;
    engine::Handle<engine::Button> btnClaim;
    float cellSpacing = 0.0f;  // see ResultRewardPanel

    void Show(const std::vector<RewardData>& rewardDatas, std::function<void()> onClose);
    void OnClickClaim();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int claimListener_ = 0;
};
