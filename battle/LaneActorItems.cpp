// The three kinds of unit: soldiers (the fish), enemies (the raised health bar)
// and the enemy base (stands, never moves, falls inactive).
#include "battle/ActorBaseItem.h"
#include "battle/EnemyConfig.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"

void SoliderItem::HandleEatFish() {
    if (!model_ || !model_->Data) return;
    model_->isEatFish = true;
    model_->HP = model_->Data->HP * 2.0f;
    engine::Handle<SoliderItem> self(this);
    engine::Tweens::Scale(transform(), 1.3f, 0.5f).OnComplete([self] {
        if (SoliderItem* s = self.get()) s->SetColor(s->eatFishColor);
    });
}

void EnemyItem::Init(std::unique_ptr<ActorBaseModel> model) {
    ActorItem::Init(std::move(model));
    const auto* row = model_ ? dynamic_cast<const EnemyData*>(model_->Data) : nullptr;
    if (engine::Transform* point = bloodPanelPoint.get(); point && row) {
        engine::Vector3 p = point->localPosition();
        p.y += row->bloodPanelOffsetY;
        point->SetLocalPosition(p);
    }
}

void EnemyBaseItem::Init(std::unique_ptr<ActorBaseModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    if (engine::SpriteRenderer* body = baseSpriteRenderer.get(); body && model_->Data) {
        engine::SpritePtr sprite = engine::Sprites::Get(model_->Data->icon);
        // Without a picture of its own the base shows the generic enemy base.
        if (sprite->placeholder) sprite = engine::Sprites::Get("enemy_base");
        body->SetSprite(sprite);
    }
    model_->placeState = ActorPlaceStateType::Ground;
    RefreshBlood(true, 1.0f);
    ResetColor();
}

void EnemyBaseItem::HandleDie() {
    ActorBaseItem::HandleDie();
    if (!IsDestroyed() && gameObject()) gameObject()->SetActive(false);
}
