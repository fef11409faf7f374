// GearItem: spawn progress gained by each driven step while the level plays.
#include "battle/ActorBaseItem.h"
#include "battle/GearItem.h"
#include "battle/InGameSystem.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "home/ConstDataConfig.h"

namespace {
// Caps of the progress a weapon gear and a soldier gear gain per step.
constexpr int kWeaponStepCap = 13, kSoliderStepCap = 14;
}  // namespace

// Takes the smaller of the gear's rate and a configured cap: with rate 0.4 and cap 0.25 a step
// adds 0.25. Types other than Weapon get the soldier cap, and a missing cap counts as 0, so a
// positive rate then adds nothing.
float GearItem::GetRateAdd() const {
    if (!model_ || !model_->Data) return 0.0f;
    const int cap = model_->Data->type == GearType::Weapon ? kWeaponStepCap : kSoliderStepCap;
    return std::min(model_->rate, ConstDataConfig::GetNumber(cap, 0.0f));
}

void GearItem::AddGenerateProgress() {
    if (!model_ || !model_->Data || Game().GameState != GameLevelState::Playing) return;
    const GearType type = model_->Data->type;
    if (type != GearType::Solider && type != GearType::Weapon) return;
    model_->generateProgress += GetRateAdd();
    // The spawn check is handed over as the animation's callback, while the progress itself is
    // already raised here.
    ChangeSpriteFrontFillAmountWithAnim(model_->generateProgress, 0.1f, [this] { HandleGenerateCheck(); });
}

void GearItem::HandleGenerateCheck() {
    if (!model_ || !model_->Data) return;
    // Two spawns at most per check: 2.3 spawns twice and leaves 0.3, while 3.2 leaves 1.2 for the
    // next check.
    for (int i = 0; i < 2 && model_->generateProgress >= 1.0f; ++i) {
        if (model_->Data->type == GearType::Weapon)
            HandleGenerateWeapon();
        else
            HandleGenerateSolider();
        // Subtracting 1 instead of clearing keeps the surplus, so 1.25 goes on from 0.25. The
        // progress is spent even when the call above found nothing to launch.
        model_->generateProgress -= 1.0f;
        SetSpriteFrontFillAmountImmediate(model_->generateProgress);
    }
}

void GearItem::HandleGenerateWeapon() {
    InGameSystem& game = Game();
    const int id = model_->Data->IntValue();
    if (id == static_cast<int>(GearWeaponType::Coin)) {
        game.HandleGenerateCoin(transform());
    } else if (id == static_cast<int>(GearWeaponType::Fish)) {
        game.HandleGenerateGearWeapon(id, Position(), nullptr);
    } else if (ActorBaseItem* target = game.FindNearestEnemyToPlayerBase()) {
        game.HandleGenerateGearWeapon(id, Position(), target);
    }
}

void GearItem::HandleGenerateSolider() {
    if (engine::GameObject* fx = createSoliderEffectObj.get()) {
        // Switching off first gives an effect that is still active from the last spawn a fresh
        // activation.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    if (const SoliderData* troop = model_->Data->GetSoliderData()) Game().HandleGenerateSolider(troop->id, Position());
}
