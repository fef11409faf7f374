// GearItem: who may drag, the drag itself and what a drop does.
#include "battle/GearConfig.h"
#include "battle/GearItem.h"
#include "battle/GearPlaceItem.h"
#include "battle/InGameSceneHooks.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

using engine::Vector3;

bool GearItem::IsSelected() const {
    // Selection is kept in the level model and not in the gear, so selecting another gear
    // deselects this one.
    return App::IsCreated() && Game().NowLevelModel().selectedGear.get() == this;
}

bool GearItem::NeedSkipDragGearInGuide() const {
    const auto& rule = SceneHooks().needSkipDragGearInGuide;
    // With no hook installed, no gear is held back.
    return rule && rule(*this);
}

void GearItem::HandleBeginDrag(Vector3 /*worldPoint*/) {
    if (!model_ || Game().GameState != GameLevelState::ShowStore || NeedSkipDragGearInGuide()) return;
    // The selection made here is the permission for the rest of the drag: if it is refused, the
    // later drag and end calls find IsSelected false and do nothing.
    if (model_->CanMove()) Game().ChangeSelectedGear(this);
}

void GearItem::HandleOnDrag(Vector3 worldPoint) {
    InGameSystem& game = Game();
    if (!model_ || game.GameState != GameLevelState::ShowStore || NeedSkipDragGearInGuide() || !IsSelected()) return;
    // Stops a slide home that is still running, which would pull the gear away from the pointer.
    engine::Tweens::Kill(transform());
    transform()->SetPosition({worldPoint.x, worldPoint.y, 0.0f});
    if (model_->state == GearState::InLevel) {
        game.RefreshRecycle(game.CanRecycleGear(this) ? RecycleType::CanSell : RecycleType::HighLight, this);
        RefreshSortingOrder(true);
    }
}

GearOPType GearItem::GetGearOPTypeToTargetPlace(const GearItem* target) const {
    // An empty cell and the gear's own cell both count as a move; the latter brings the gear back
    // to where it was.
    if (!target || target == this) return GearOPType::Move;
    const GearModel* other = target->Model();
    if (!other || !model_) return GearOPType::Null;
    // Tested before the exchange, so equal numbers merge rather than swap. Two 7s can merge, while
    // two 8s on the board only change places.
    if (model_->Type() == GearType::Num && other->Type() == GearType::Num && model_->numValue == other->numValue &&
        model_->numValue <= 7)
        return GearOPType::Merge;
    // Only a board gear has a cell to give in return: a 3 from the board dropped on a 4 swaps, the
    // same 3 from the shop goes back. A power gear cannot be pushed from its cell by a drop.
    if (model_->state == GearState::InLevel && other->Type() != GearType::Power) return GearOPType::Exchange;
    return GearOPType::Null;
}

void GearItem::HandleEndDrag() {
    InGameSystem& game = Game();
    if (!model_ || game.GameState != GameLevelState::ShowStore || NeedSkipDragGearInGuide() || !IsSelected()) return;
    // Selling comes before the search for a cell, so a gear over the sell zone is not also dropped
    // on a nearby place.
    if (game.CanRecycleGear(this)) {
        game.HandleRecycleGear(this);
        engine::Object::Destroy(gameObject());
        game.ChangeSelectedGear(nullptr);
        return;
    }
    game.RefreshRecycle(RecycleType::Normal, this);
    RefreshSortingOrder(false);

    GearPlaceItem* slot = nullptr;
    GearOPType op = GearOPType::Null;
    GearItem* target = nullptr;
    if (game.FindNearestPlaceItem(Position(), slot) && slot) {
        target = game.FindGearItem(slot->Model().rowCol);
        op = GetGearOPTypeToTargetPlace(target);
        const auto& guide = SceneHooks().checkGuideWhenDragEnd;
        // The hook can veto a drop that the rules allow; the gear then returns as after an invalid
        // drop.
        if (op != GearOPType::Null && guide && !guide(*this, *slot)) op = GearOPType::Null;
    }
    switch (op) {
        case GearOPType::Null: HandleGearBack(); break;
        case GearOPType::Move: HandleGearMove(*slot); break;
        case GearOPType::Exchange: {
            // Looked up before either move, because HandleGearMove overwrites the model's cell.
            // With A at (0, 1) dropped on B at (2, 3), B goes to (0, 1) first and A then takes (2,
            // 3).
            GearPlaceItem* own = game.FindPlaceItem(model_->rowCol);
            if (own && target) target->HandleGearMove(*own);
            HandleGearMove(*slot);
            break;
        }
        case GearOPType::Merge: HandleGearMerge(*target); break;
    }
    // A shop gear going back clears the selection itself once it is home.
    if (game.NowLevelModel().selectedGear.get() == this || op != GearOPType::Null) game.ChangeSelectedGear(nullptr);
    RefreshRotateByPlaceGearDir();
}

void GearItem::HandleCancelDrag() {
    if (!App::IsCreated() || !model_) return;
    InGameSystem& game = Game();
    // Remembered before the selection is cleared, since the return at the end still depends on it.
    const bool selected = IsSelected();
    if (selected) game.ChangeSelectedGear(nullptr);
    game.RefreshRecycle(RecycleType::Normal, this);
    RefreshSortingOrder(false);
    // Still in the scene (another object left the hierarchy): back to its place.
    if (selected && gameObject()->activeInHierarchy() && !IsDestroyed()) HandleGearBack();
}

void GearItem::HandleGearMove(GearPlaceItem& slot) {
    InGameSystem& game = Game();
    // Read now, because the state changes to InLevel further down.
    const bool fromStore = model_->state == GearState::InStore;
    // Must come before the animation and the angle, which take their target position and cell type
    // from the model.
    model_->RefreshPos(slot.Model().rowCol, slot.Model().gearPlaceDirType, slot.Position());
    RefreshRotateByPlaceGearDir();
    HandleMoveAnim();
    if (!fromStore) {
        PlaySceneSound(BattleSceneSound::GearDrop);
    } else {
        game.onStoreGearDragEnd.Invoke(true);
        // The state has to change before RefreshSpeedPanel, which shows the rate only for gears on
        // the board.
        model_->state = GearState::InLevel;
        ChangeLayer(false);
        game.NowLevelModel().gearItems.emplace_back(this);
        RefreshSpeedPanel();
        PlaySceneSound(BattleSceneSound::GearBuy);
    }
    // Comes last, so the game finds the gear already in its list with its new cell and state.
    game.HandleGearMove(this);
}

void GearItem::HandleGearMerge(GearItem& target) {
    InGameSystem& game = Game();
    GearModel* targetModel = target.Model();
    // A merge the gear table cannot make (no next row) is no merge: nothing is
    // bought, and the gear goes back where it came from.
    if (!targetModel || !GearConfig::Instance().HasConfigByID(model_->id + 1)) {
        engine::Log::Error("GearConfig has no row " + std::to_string(model_->id + 1) + " for the merge of two gears " +
                           std::to_string(model_->id) + "; the gear goes back");
        HandleGearBack();
        return;
    }
    if (model_->state == GearState::InStore) game.onStoreGearDragEnd.Invoke(true);
    // The next number is taken to be the next id in the table, so the number rows must keep
    // consecutive ids.
    targetModel->HandleGearMerge(model_->id + 1);
    // The dragged gear leaves the game's records before the game handles the merge for the target,
    // which is the gear that stays.
    game.RemoveGear(this);
    game.HandleGearMerge(&target);
    engine::Object::Destroy(gameObject());
    PlaySceneSound(BattleSceneSound::GearMerge);
}

void GearItem::HandleGearBack() {
    if (model_->state == GearState::InStore) {
        HandleStoreGearBack();
        return;
    }
    // The drag moved only the object and left the model alone, so nowPos is still the place the
    // gear was picked up from.
    HandleMoveAnim();
    RefreshGearSprite();
}

void GearItem::HandleStoreGearBack() {
    // Cleared at once and not after the slide, so the gear no longer takes drag calls on its way
    // back.
    Game().ChangeSelectedGear(nullptr);
    engine::Handle<GearItem> self(this);
    // The shop gear object is discarded once it is home; false tells the listeners that it was not
    // placed.
    HandleMoveAnim([self] {
        GearItem* g = self.get();
        if (!g) return;
        engine::Object::Destroy(g->gameObject());
        Game().onStoreGearDragEnd.Invoke(false);
    });
}

void GearItem::HandleMoveAnim(std::function<void()> callBack) {
    engine::Tweens::Kill(transform());
    if (!model_) return;
    if (engine::Vector3::Distance(transform()->position(), model_->nowPos) < 1e-6f) {
        // Already there: no tween would run, but the caller still hears the end.
        transform()->SetPosition(model_->nowPos);
        // The call is tied to the transform, so a later Tweens::Kill on it, for example from a new
        // drag, cancels this ending just as it would cancel a real slide.
        if (callBack) engine::Tweens::DelayedCall(0.0f, std::move(callBack)).SetTarget(transform());
        return;
    }
    auto tween = engine::Tweens::Move(transform(), model_->nowPos, 0.2f);
    if (callBack) tween.OnComplete(std::move(callBack));
}
