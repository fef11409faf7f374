/*
 * Fills the reward cells, opens the dialog and pays the rewards out within one Show call, so claim
 * has nothing left to grant. The button listener lives from OnEnable to OnDisable.
 */
#include "battle/GameChestDialog.h"

#include "battle/ResultPanels.h"
#include "battle/RewardClaimHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void GameChestDialog::Show(const std::vector<RewardData>& rewardDatas, std::function<void()> onClose) {
    OnClose = std::move(onClose);
    ShowRewardCells(rewardItems, rewardDatas, cellSpacing);
    Activate();
    RewardClaimHandle::ClaimRewards(rewardDatas, "Level", false, false, false);
}

void GameChestDialog::OnClickClaim() {
    // A click that arrives once the dialog is no longer listed is ignored.
    if (!IsListed()) return;
    DeactivateDirectly();
}

void GameChestDialog::OnEnable() {
    engine::Handle<GameChestDialog> self(this);
    if (engine::Button* b = btnClaim.get())
        claimListener_ = b->onClick.AddListener([self] {
            if (GameChestDialog* d = self.get()) d->OnClickClaim();
        });
}

void GameChestDialog::OnDisable() {
    if (engine::Button* b = btnClaim.get()) b->onClick.RemoveListener(claimListener_);
    claimListener_ = 0;
}
