#include "battle/ActorBaseItem.h"

void ActorBaseItem::ChangeActionState(ActorActionStateType state) {
    if (!model_) return;
    if (model_->actionState == ActorActionStateType::Win || model_->actionState == ActorActionStateType::Die) return;
    model_->actionState = state;
}
