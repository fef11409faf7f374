#pragma once
// The home guide: the persisted step counter, the registry of step targets and the
// chains of steps that the home screen and its panels run.
//
// A step counts as done (GuideID moves on) once its overlay really shows. A chain
// interrupted by quitting resumes at the step GuideID names: every GuideID inside a
// chain maps to that chain's entry (GetGuideChainEntry), and RunGuideChain starts
// at the current step.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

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

class GuideUIItem;

// One step of a chain: beforeShow runs just before the step is shown, afterClose
// after the player tapped it (before the next step shows).
struct GuideChainStep {
    int step = 0;
    std::function<void()> beforeShow;
    std::function<void()> afterClose;
};

class GuideUISystem final : public PelSystem {
public:
    static constexpr int GuideOver = 15;

    // Binds the step counter and the new-player flag to their stored values.
    void Init() override;
    void Destroy() override {}

    PersistenceData<bool>& IsNewPlayer() const { return *isNewPlayer_; }
    // The next step to show; 15 once the guide is over.
    PersistenceData<int>& GuideID() const { return *guideId_; }

    // Logs "======== HasFinishGuide {GuideID} > {id}"; true when id is below GuideID.
    bool HasFinishGuide(int id) const;

    // The marker of that step replaces an earlier one. Markers are held weakly: one
    // destroyed with its scene reads as gone.
    void RegisterGuideItem(GuideUIItem& item);
    // Unless the step is finished: the DynamicGuideUIItem of target (added when
    // missing) takes the step and registers.
    void RegisterDynamicGuideItem(GuideUIType guideType, engine::GameObject* target);
    // The live marker of a step, or nullptr.
    GuideUIItem* GetGuideItem(int step) const;

    // Shows the marker of the current step, when one is registered.
    bool CheckAndShowGuide(std::function<void()> closeCallBack);
    // Shows an active marker whose step is the current one through the overlay; the
    // step is done (FinishNowGuide) only when the overlay reports it on screen.
    // True when it showed.
    bool CheckAndShowGuide(GuideUIItem* item, std::function<void()> closeCallBack);
    // GuideID + 1 (stored), then logs "======== FinishNowGuide {new}".
    void FinishNowGuide();
    bool IsFroceGuide() const { return true; }
    void EnterGameCloseGuide() {}

    // The guide overlay, set by the overlay dialog: shows the marker (masked when
    // isFroceGuide), runs onClose after the tap, and returns whether it is on screen.
    std::function<bool(GuideUIItem& item, bool isFroceGuide, std::function<void()> onClose)> ShowGuideUI;

    // The entry step of the chain that holds step id (1, 5, 7, 9 or 11), 0 when none.
    static int GetGuideChainEntry(int id);
    // Shows the chain's steps one after the other from the step equal to GuideID.
    // When a step cannot show (no live, active marker, or no overlay) the chain
    // stops there and onStop(false) runs; GuideID still names that step, so the next
    // check resumes it. After the last step's close onStop(true) runs. False when
    // GuideID is not a step of the chain or its step did not show.
    bool RunGuideChain(std::vector<GuideChainStep> steps, std::function<void(bool finished)> onStop = {});

private:
    bool ShowChainFrom(std::shared_ptr<std::vector<GuideChainStep>> steps, std::size_t index,
                       std::shared_ptr<std::function<void(bool)>> onStop);

    std::unique_ptr<PersistenceData<bool>> isNewPlayer_;
    std::unique_ptr<PersistenceData<int>> guideId_;
    std::map<int, engine::Handle<GuideUIItem>> guideUIItems;
    // Close actions outlive nothing: they check this token before touching the system.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
