// ActorBaseItem: hits, the health bar, the hit flash and death of every unit.
#include "battle/ActorBaseItem.h"

#include <algorithm>

#include "battle/InGameSceneHooks.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/formats/StringFormat.h"

namespace {
// Null until the App exists, so callers skip the battle rules and a unit can still take hits
// without them.
InGameSystem* Game() { return App::IsCreated() ? &App::Instance().GetSystem<InGameSystem>() : nullptr; }
constexpr float kFlashSeconds = 0.2f;
}  // namespace

// Both bases must be named here: one left out would be default-constructed and the clone would
// lose its template parts. model_ is not listed and so starts null.
ActorBaseItem::ActorBaseItem(const ActorBaseItem& other)
    : engine::Component(other), ActorBaseItemParts(other) {}

void ActorBaseItem::Awake() { HandleAwake(); }

void ActorBaseItem::ChangeActionState(ActorActionStateType state) {
    if (!model_) return;
    if (model_->actionState == ActorActionStateType::Win || model_->actionState == ActorActionStateType::Die) return;
    model_->actionState = state;
}

// Order matters: a dodge leaves before anything is shown, and a unit already at zero HP is not hit
// again, so it dies once. Damage 10 against defense 4 takes 6 HP; against defense 12 it takes 0,
// yet the bar and the flash still appear.
void ActorBaseItem::HandleBeAttacked(float damage) {
    if (!model_ || IsDestroyed()) return;
    if (model_->CanDodge()) return;
    if (model_->HP <= 0.0f) return;
    const float dealt = std::max(0.0f, damage - model_->GetDefense());
    model_->HP -= dealt;
    const float full = model_->GetHP();
    RefreshBlood(true, full > 0.0f ? model_->HP / full : 0.0f);
    if (InGameSystem* game = Game()) {
        const engine::Transform* point = bloodPanelPoint.get();
        const engine::Vector3 at = point ? point->position() : transform()->position();
        // The cast drops the fraction: 2.7 dealt is shown as 2.
        game->onShowDamageNum.Invoke(static_cast<int>(dealt), at,
                                     model_->actorType == ActorType::Enemy ? DamageDir::Left : DamageDir::Right);
    }
    if (IsDestroyed()) return;  // a listener may have ended the round
    if (model_->HP > 0.0f) {
        SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        if (gameObject()->activeInHierarchy()) {
            // Stopping the running flash restarts the time. With hits at 0 s and 0.15 s the red
            // lasts until 0.35 s; the first routine would have ended it at 0.2 s.
            StopRoutine("Flash");
            StartRoutine("Flash", FlashRoutine());
        }
    } else if (model_->actionState != ActorActionStateType::Die) {
        ChangeActionState(ActorActionStateType::Die);
        HandleDie();
    }
}

engine::Routine ActorBaseItem::FlashRoutine() {
    co_await engine::WaitForSeconds{kFlashSeconds};
    // The tint is chosen after the wait, so a unit that became a fish during the flash gets its
    // fish colour.
    if (model_ && model_->isEatFish)
        SetColor(eatFishColor);
    else
        ResetColor();
}

void ActorBaseItem::HandleDie() {
    PlaySceneSound(BattleSceneSound::SoldierDie);
    if (InGameSystem* game = Game()) game->HandleDie(this);
}

void ActorBaseItem::RefreshBlood(bool show, float progress) {
    ActorBloodPanel* panel = bloodPanel.get();
    if (!panel) return;
    panel->gameObject()->SetActive(show);
    if (!show) return;
    // HP can fall below zero on the last hit, so the fill is clamped to 0..1.
    if (engine::Image* img = panel->imgBlood.get()) img->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    if (engine::Text* text = panel->textHP.get()) {
        // Only base units show their HP as a number; the others have just the bar.
        const bool isBase = model_ && model_->Data && model_->Data->soliderType == SoliderType::Base;
        text->gameObject()->SetActive(isBase);
        if (isBase) text->SetText(engine::StringFormat("{0}", model_->HP));
    }
}

void ActorBaseItem::SetColor(engine::Color color) {
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetColor(color);
}

void ActorBaseItem::ResetColor() { SetColor(engine::Color::White()); }
