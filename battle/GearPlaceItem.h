#pragma once
// One board slot in the scene: its row/column and catch area.
#include "battle/GearModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class GearPlaceItem : public engine::Component {
    GF_COMPONENT(GearPlaceItem, "GearPlaceItem")

public:
    void Init(const GearPlaceModel& model) { model_ = model; }
    const GearPlaceModel& Model() const { return model_; }
    engine::Vector3 Position() const { return transform()->position(); }

private:
    GearPlaceModel model_;
};
