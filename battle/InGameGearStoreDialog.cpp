/*
 * Runs the shop between rounds: it rolls for luck, fills the slots with the drawn offers, and
 * turns a drag on a slot into a gear on the board. Starting a drag fires onCreateGearFromStore;
 * the level model's selected gear then receives the movement, and the outcome comes back through
 * onStoreGearDragEnd, where the money is taken. selectedGearItem links these steps and stays set
 * from the start of a drag until its outcome. Fight closes the shop before the round begins, after
 * a notice if no valid attacker is owned.
 */
#include "battle/InGameGearStoreDialog.h"

#include <algorithm>

#include "battle/BattleNoticeDialogs.h"
#include "battle/GearConfig.h"
#include "battle/GearItem.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameStoreGearItem.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/DialogManager.h"
#include "core/LDebug.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "home/MissionSystem.h"
#include "home/TalentSystem.h"
#include "ui/AudioClipHelper.h"

namespace {

InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }

// Looked up afresh at each step of a drag instead of being kept, so a gear that was never made or
// has since gone reads as null.
GearItem* SelectedGear() { return Game().NowLevelModel().selectedGear.get(); }

}  // namespace

void InGameGearStoreDialog::Show() {
    isGuide = false;
    if (engine::Transform* h = hand.get()) h->gameObject()->SetActive(false);
    selectedGearItem.Reset();
    usedStoreGearItems.clear();
    // The luck roll comes before the refill because RefreshStoreGearItem compares each slot with
    // triggerLuckGearItem to decide which one gets the luck offer.
    CheckLuck();
    RefreshStoreGearItem();
    Activate();
    const bool guideDone = App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.Value();
    // Until the tutorial shows its own steps the buttons stay offered, so a first
    // level can always be fought.
    ShowButtons(true, true);
    if (!guideDone) CheckGuide();
}

void InGameGearStoreDialog::ShowButtons(bool reroll, bool fight) {
    if (engine::Button* b = btnReroll.get()) b->gameObject()->SetActive(reroll);
    if (engine::Button* b = btnFight.get()) b->gameObject()->SetActive(fight);
}

void InGameGearStoreDialog::CheckGuide() {
    // The first-level tutorial's steps are shown by the tutorial's own views.
}

// The callbacks hold a handle, not this, and do nothing once the dialog is gone. OnDisable undoes
// each registration made here; otherwise a second enable would make one click or one drop count
// twice.
void InGameGearStoreDialog::OnEnable() {
    engine::Handle<InGameGearStoreDialog> self(this);
    dragEndSub_ = Game().onStoreGearDragEnd.Add([self](bool placed) {
        if (InGameGearStoreDialog* d = self.get()) d->HandleStoreGearDragEnd(placed);
    });
    guideSub_ = App::Instance().GetSystem<InGameGuideSystem>().onGuideChange.Add([self] {
        if (InGameGearStoreDialog* d = self.get()) d->HandleGuideChange();
    });
    if (engine::Button* b = btnReroll.get())
        rerollListener_ = b->onClick.AddListener([self] {
            if (InGameGearStoreDialog* d = self.get()) d->ClickReroll();
        });
    if (engine::Button* b = btnFight.get())
        fightListener_ = b->onClick.AddListener([self] {
            if (InGameGearStoreDialog* d = self.get()) d->ClickFight();
        });
}

void InGameGearStoreDialog::OnDisable() {
    dragEndSub_.Reset();
    guideSub_.Reset();
    if (engine::Button* b = btnReroll.get()) b->onClick.RemoveListener(rerollListener_);
    if (engine::Button* b = btnFight.get()) b->onClick.RemoveListener(fightListener_);
    rerollListener_ = fightListener_ = 0;
}

bool InGameGearStoreDialog::CanTriggerLuck() const {
    const int luck = App::Instance().GetSystem<TalentSystem>().Model().LuckBuff.Value();
    // Without the talent's buff no random number is drawn and nothing is logged.
    if (luck <= 0) return false;
    const int r = engine::Random::Range(0, 100);
    LDebug::Log(engine::StringFormat("CanTriggerLuck randomValue:{0} LuckBuff.Value:{1}", r, luck));
    return r <= luck;
}

void InGameGearStoreDialog::CheckLuck() {
    // Cleared before the roll, so a roll that misses does not leave the previous shop's lucky slot
    // in force.
    triggerLuckGearItem.Reset();
    triggerLuck = CanTriggerLuck();
    if (triggerLuck && !storeGearItems.empty())
        triggerLuckGearItem = storeGearItems[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(storeGearItems.size())))];
}

// Slot i takes the i-th drawn id. A slot with no id, or with an id that has no config row, is
// logged and hidden while the others are still filled.
void InGameGearStoreDialog::RefreshStoreGearItem() {
    const std::vector<int> ids = Game().GetStoreGearIDList();
    engine::Handle<InGameGearStoreDialog> self(this);
    for (size_t i = 0; i < storeGearItems.size(); ++i) {
        InGameStoreGearItem* slot = storeGearItems[i].get();
        if (!slot) continue;
        const GearData* row = i < ids.size() ? GearConfig::Instance().GetConfigByID(ids[i]) : nullptr;
        if (!row) {
            engine::Log::Error("InGameGearStoreDialog: no gear row " + std::to_string(i < ids.size() ? ids[i] : 0) +
                               " for slot " + std::to_string(i));
            slot->gameObject()->SetActive(false);
            continue;
        }
        // True for the slot CheckLuck picked; after a miss the handle is empty and every slot gets
        // false.
        slot->Init(row, storeGearItems[i] == triggerLuckGearItem && triggerLuckGearItem.get() != nullptr);
        slot->BindAction(
            [self](InGameStoreGearItem* s, engine::Vector3 p) {
                if (InGameGearStoreDialog* d = self.get()) d->HandleBeginDrag(s, p);
            },
            [self](engine::Vector3 p) {
                if (InGameGearStoreDialog* d = self.get()) d->HandleOnDrag(p);
            },
            [self] {
                if (InGameGearStoreDialog* d = self.get()) d->HandleEndDrag();
            });
        // Brings back slots that an earlier sale or a missing row had hidden.
        slot->gameObject()->SetActive(true);
        slot->RefreshGearItem(true);
    }
}

bool InGameGearStoreDialog::IsUsed(const InGameStoreGearItem* slot) const {
    // Compares live pointers, so an entry whose slot has been destroyed reads as null and matches
    // no real slot.
    return std::any_of(usedStoreGearItems.begin(), usedStoreGearItems.end(),
                       [slot](const auto& h) { return h.get() == slot; });
}

void InGameGearStoreDialog::HandleBeginDrag(InGameStoreGearItem* slot, engine::Vector3 position) {
    // One drag at a time: a second slot is refused until the first drag's outcome has cleared
    // selectedGearItem. Money is not checked here but on release, so an offer that is too dear can
    // still be picked up.
    if (!slot || selectedGearItem.get() || IsUsed(slot) || !slot->Data()) return;
    // Set before the event goes out, so that a listener that ends the drag at once still lets
    // HandleStoreGearDragEnd find the slot.
    selectedGearItem = slot;
    slot->RefreshGearItem(false);
    Game().onCreateGearFromStore.Invoke(*slot->Data(), position);
    AudioClipHelper::Try(&AudioClipHelper::PlayPickUpGear);
}

void InGameGearStoreDialog::HandleOnDrag(engine::Vector3 position) {
    if (!selectedGearItem.get()) return;
    if (GearItem* gear = SelectedGear()) gear->HandleOnDrag(position);
}

// Passes the release on to the gear and leaves selectedGearItem set, because
// HandleStoreGearDragEnd needs it to know which slot to charge or restore. Only the branch without
// a gear clears it here, as no outcome can be expected then.
void InGameGearStoreDialog::HandleEndDrag() {
    InGameStoreGearItem* slot = selectedGearItem.get();
    if (!slot) return;
    GearItem* gear = SelectedGear();
    if (!gear) {
        // No gear came to be (or it is gone): the offer stays.
        slot->RefreshGearItem(true);
        selectedGearItem.Reset();
        return;
    }
    // Having exactly the price is enough: with 10 money a gear for 10 may be placed, while with 9
    // it is sent back.
    if (Game().NowLevelModel().ingameMoney < slot->GetPrice())
        gear->HandleStoreGearBack();
    else
        gear->HandleEndDrag();
}

void InGameGearStoreDialog::HandleStoreGearDragEnd(bool placeToLevel) {
    InGameStoreGearItem* slot = selectedGearItem.get();
    // Cleared before anything else happens, so a repeated event, or one for a drag this shop did
    // not start, finds no slot and charges nothing.
    selectedGearItem.Reset();
    if (!slot) return;
    if (placeToLevel) {
        // A sold slot is both recorded and hidden; the record is what makes HandleBeginDrag refuse
        // it until the next reroll or Show.
        usedStoreGearItems.emplace_back(slot);
        const int price = slot->GetPrice();
        slot->gameObject()->SetActive(false);
        Game().ChangeInGameMoney(-price);
    } else {
        slot->RefreshGearItem(true);
    }
}

void InGameGearStoreDialog::ClickReroll() {
    if (isGuide) return;
    InGameSystem& game = Game();
    // Exactly 5 is enough and leaves 0. The price is paid before the new draw, and a refused click
    // changes neither the offers nor the luck.
    if (game.NowLevelModel().ingameMoney < RerollPrice) return;
    game.ChangeInGameMoney(-RerollPrice);
    CheckLuck();
    RefreshStoreGearItem();
    // The refill has put new offers into sold slots as well; if their records stayed, those offers
    // would be visible but could not be dragged.
    usedStoreGearItems.clear();
    App::Instance().GetSystem<MissionSystem>().RecordDailyJob(MissionFinishType::RefreshShop, 1, true);
}

void InGameGearStoreDialog::ClickFight() {
    if (isGuide || !IsListed()) return;
    if (Game().OwnValidAttackerGear()) {
        HandleCloseDialogAndBeginRound();
        return;
    }
    // The notice may outlive the shop, so its continue goes through a handle.
    engine::Handle<InGameGearStoreDialog> self(this);
    auto begin = [self] {
        if (InGameGearStoreDialog* d = self.get()) d->HandleCloseDialogAndBeginRound();
    };
    // The shop stays open behind the notice; its continue begins the round.
    auto* notice = Pellam::Dialog::DialogManager::Instance()->GetDialog<NoAttackerGearNoticeDialog>();
    // Without a notice to show, the round begins at once, so the button still works.
    if (!notice) {
        begin();
        return;
    }
    notice->Show(begin);
}

void InGameGearStoreDialog::HandleCloseDialogAndBeginRound() {
    // Checked again because the notice can call back after the shop has closed; this keeps a late
    // or second call from beginning another round.
    if (!IsListed()) return;
    DeactivateDirectly();
    Game().HandleLevelRoundBegin();
}
