#pragma once
// Every unit on the lane that can be hit: it owns its model; the battle rules read
// the model and the unit's horizontal position. Hits, movement and drawing are
// added by the scene side.
#include <memory>

#include "battle/ActorModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class ActorBaseItem : public engine::Component {
    GF_COMPONENT(ActorBaseItem, "ActorBaseItem")

public:
    ActorBaseItem() = default;
    // A clone starts without a model.
    ActorBaseItem(const ActorBaseItem& other) : engine::Component(other) {}

    virtual void Init(std::unique_ptr<ActorBaseModel> model) { model_ = std::move(model); }
    ActorBaseModel* Model() const { return model_.get(); }
    float PositionX() const { return transform()->position().x; }
    bool IsDead() const { return !model_ || model_->HP <= 0.0f; }

    // Ignored once the unit is in Win or Die.
    virtual void ChangeActionState(ActorActionStateType state);

private:
    std::unique_ptr<ActorBaseModel> model_;
};

class SoliderItem : public ActorBaseItem {
    GF_COMPONENT(SoliderItem, "SoliderItem")
};
