#pragma once
// The round shop shown before every round: three offers drawn by the battle
// rules, bought by dragging one onto the board (charged only when it lands), a
// reroll for 5 battle money, the luck slot at half price, and the fight button
// that closes the shop and begins the round.
#include <vector>

#include "core/Dialog.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class InGameStoreGearItem;

class InGameGearStoreDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(InGameGearStoreDialog, "InGameGearStoreDialog")

public:
    static constexpr int RerollPrice = 5;

    std::vector<engine::Handle<InGameStoreGearItem>> storeGearItems;
    engine::Handle<engine::Button> btnReroll;
    engine::Handle<engine::Button> btnFight;
    engine::Handle<engine::Transform> hand;
    engine::Handle<InGameStoreGearItem> selectedGearItem;
    std::vector<engine::Handle<InGameStoreGearItem>> usedStoreGearItems;
    bool triggerLuck = false;
    engine::Handle<InGameStoreGearItem> triggerLuckGearItem;
    bool isGuide = false;

    void Show();
    void ClickReroll();
    void ClickFight();
    void HandleBeginDrag(InGameStoreGearItem* slot, engine::Vector3 position);
    void HandleOnDrag(engine::Vector3 position);
    void HandleEndDrag();
    void HandleStoreGearDragEnd(bool placeToLevel);
    void HandleCloseDialogAndBeginRound();
    void CheckLuck();
    bool CanTriggerLuck() const;
    void RefreshStoreGearItem();
    void CheckGuide();
    void HandleGuideChange() { CheckGuide(); }

    bool IsUsed(const InGameStoreGearItem* slot) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowButtons(bool reroll, bool fight);

    engine::Subscription dragEndSub_;
    engine::Subscription guideSub_;
    int rerollListener_ = 0;
    int fightListener_ = 0;
};
