#pragma once
// The home guide's persisted step counter.
#include <memory>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"

enum class GuideUIType {
    Null = 0,
    ClickStrengthenPanel = 1,
    UpgradeTroops1 = 2,
    ClickBattlePanel = 3,
    ClickPlayBtn = 4,
    ClickStrengthenPanel2 = 5,
    UpgradeTroops2 = 6,
    ClickTalentPanel = 7,
    UpgradeTalent = 8,
    ClickStrengthenPanel3 = 9,
    UnlockFirstWeapon = 10,
    ClickShopPanel = 11,
    ClaimFreeGoods1 = 12,
    ClaimFreeGoods2 = 13,
    ClaimFreeGoods3 = 14,
};

class GuideUISystem final : public PelSystem {
public:
    // Binds the step counter and the new-player flag to their stored values.
    void Init() override;
    void Destroy() override {}

    PersistenceData<bool>& IsNewPlayer() const { return *isNewPlayer_; }
    // The next step to show; 15 once the guide is over.
    PersistenceData<int>& GuideID() const { return *guideId_; }

    // Logs "======== HasFinishGuide {GuideID} > {id}"; true when id is below GuideID.
    bool HasFinishGuide(int id) const;

private:
    std::unique_ptr<PersistenceData<bool>> isNewPlayer_;
    std::unique_ptr<PersistenceData<int>> guideId_;
};
