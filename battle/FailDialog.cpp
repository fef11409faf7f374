/*
 * Shows a lost level's progress and rewards and offers a revive or the way home. The moment of
 * granting depends on the revive: without one the loss is final, and Show grants at once; with one
 * the grant waits for collect, since a revived battle goes on. Both buttons copy their
 * continuation, close the dialog and only then run it.
 */
#include "battle/FailDialog.h"

#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "battle/ResultPanels.h"
#include "battle/RewardClaimHandle.h"
#include "core/App.h"
#include "battle/InGameManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/ADMudule.h"

namespace {
// The scene controller's end flag: while set, the battle's pause report stays silent.
void SetEndGame(bool value) {
    if (InGameManager::IsInited()) InGameManager::Instance()->IsEndGame = value;
}
}  // namespace

void FailDialog::Show(const LevelData* row, std::function<void()> revive, std::function<void()> backHome) {
    levelData = row;
    onRevive = std::move(revive);
    onFailBackHome = std::move(backHome);
    // Numbers this showing, so that an ad result asked for by an earlier one can be told apart.
    ++showing_;
    InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    const int m = game.GetNowLevelRoundMax();
    // The current round was lost, so it is not counted: losing in round 3 of 5 passes 2 and 5.
    if (ResultProgressPanel* progress = progressPanel.get()) progress->Show(false, game.NowLevelModel().round - 1, m);
    // Rewards come from the level's round-1 row, whichever round was lost.
    firstRoundData = row ? LevelConfig::Instance().GetData(row->chapter, row->level, 1) : nullptr;
    if (!firstRoundData) engine::Log::Error("FailDialog: the lost level has no round-1 row; nothing to grant");
    if (ResultRewardPanel* rewards = rewardPanel.get())
        rewards->Show(firstRoundData ? firstRoundData->levelWinRewardDatas : std::vector<RewardData>{});
    const bool canRevive = game.CanShowRevive();
    if (engine::Button* revive = btnRevive.get()) revive->gameObject()->SetActive(canRevive);
    // Alone, collect takes the middle.
    if (engine::Button* collect = btnCollect.get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(collect->transform())) {
            // Remembered once, before the first move. Read again after a showing without revive,
            // it would give 0 and the button would stay in the middle.
            if (collectX_ == kUnplaced) collectX_ = rect->anchoredPosition().x;
            rect->SetAnchoredPositionX(canRevive ? collectX_ : 0.0f);
        }
    Activate();
    // Rewards are granted here, before the player presses collect.
    if (!canRevive) {
        game.TrackGameOverFail();
        Grant();
        SetEndGame(true);
    }
}

void FailDialog::Grant() {
    if (firstRoundData)
        RewardClaimHandle::ClaimRewards(firstRoundData->levelWinRewardDatas, "Level", false, false, false);
}

void FailDialog::HandleClaimRewards() {
    InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    // Not granted at Show while the revive was offered.
    if (game.CanShowRevive()) Grant();
    // Filled on both paths, even when Show has already made the grant; without a row the list is
    // empty.
    game.BackHomeReleaseRewards =
        firstRoundData ? firstRoundData->GetLevelWinRewardDatas() : std::vector<RewardData>{};
    SetEndGame(false);
}

engine::Button* FailDialog::SecondButton() const { return btnRevive.get(); }

void FailDialog::ClickSecond() { ClickRevive(); }

void FailDialog::ClickRevive() {
    if (!IsListed() || !App::Instance().GetSystem<InGameSystem>().CanShowRevive()) return;
    engine::Handle<FailDialog> self(this);
    // Captured by value, to be compared with showing_ when the ad ends.
    const int showing = showing_;
    ADMudule::ShowRewardedAd(RewardPosName(RewardPos::FailRevive), [self, showing](bool earned) {
        FailDialog* d = self.get();
        // Only for the showing that asked, and while it is still open (a collect in
        // between went home already).
        if (!earned || !d || d->showing_ != showing || !d->IsListed()) return;
        InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
        // Two ad results may arrive for one showing; the flag lets only the first revive the
        // battle.
        if (game.NowLevelModel().hasRevive) return;
        game.NowLevelModel().hasRevive = true;
        // Copied to a local first, so that the call does not rely on the dialog after it has
        // closed.
        std::function<void()> revive = d->onRevive;
        d->DeactivateDirectly();
        if (revive) revive();
    });
}

void FailDialog::ClickCollect() {
    // A second click after closing must not claim again.
    if (!IsListed()) return;
    HandleClaimRewards();
    std::function<void()> backHome = onFailBackHome;
    DeactivateDirectly();
    if (backHome) backHome();
}
