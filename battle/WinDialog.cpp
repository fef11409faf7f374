/*
 * Opens the win dialog, grants the level's rewards at once, and goes home on either button.
 * Collect therefore pays nothing itself, while the other button pays the same rewards again once
 * its ad is earned. The showing number and doubleClaimed_ tie that later grant to the showing that
 * asked for it.
 */
#include "battle/WinDialog.h"

#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "battle/ResultPanels.h"
#include "battle/RewardClaimHandle.h"
#include "core/App.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "services/ADMudule.h"

void WinDialog::Show(const LevelData* row) {
    levelData = row;
    doubleClaimed_ = false;
    ++showing_;
    const int n = App::Instance().GetSystem<InGameSystem>().GetNowLevelRoundMax();
    if (ResultProgressPanel* progress = progressPanel.get()) progress->Show(true, n, n);
    if (ResultRewardPanel* rewards = rewardPanel.get())
        rewards->Show(row ? row->levelWinRewardDatas : std::vector<RewardData>{});
    Activate();
    HandleClaimRewards("Level", false);
}

void WinDialog::HandleClaimRewards(const std::string& from, bool isDouble) {
    InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    if (!levelData) {
        engine::Log::Error("WinDialog: no level row, nothing granted");
        // Cleared so that a list left from an earlier level is not carried home.
        game.BackHomeReleaseRewards.clear();
        return;
    }
    RewardClaimHandle::ClaimRewards(levelData->levelWinRewardDatas, from, isDouble, false, false);
    game.BackHomeReleaseRewards = levelData->GetLevelWinRewardDatas();
}

void WinDialog::ClickCollect() {
    if (!IsListed()) return;
    DeactivateDirectly();
    BackHome();
}

engine::Button* WinDialog::SecondButton() const { return btnCollectDouble.get(); }

void WinDialog::ClickSecond() { ClickCollectDouble(); }

void WinDialog::ClickCollectDouble() {
    if (!IsListed() || doubleClaimed_) return;
    // The ad may finish after the dialog is gone, so the callback holds a handle and the showing
    // number, not a bare pointer.
    engine::Handle<WinDialog> self(this);
    const int showing = showing_;
    ADMudule::ShowRewardedAd(RewardPosName(RewardPos::WinDoubleClaim), [self, showing](bool earned) {
        WinDialog* d = self.get();
        // Only for the showing that asked, once, and while it is still open.
        if (!earned || !d || d->showing_ != showing || d->doubleClaimed_ || !d->IsListed()) return;
        d->doubleClaimed_ = true;
        // Not doubled, because the first grant was already made on opening: a reward of 50 comes
        // to 100 in all.
        d->HandleClaimRewards("Ads", false);
        d->DeactivateDirectly();
        d->BackHome();
    });
}

void WinDialog::BackHome() {
    App::Instance().EnterHome();
    ADMudule::ShowInterstitialAds(InsertPosName(InsertPos::complete_wave), nullptr);
}
