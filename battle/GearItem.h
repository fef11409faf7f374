#pragma once
// One gear object in the scene (a shop gear being dragged or a gear on the board).
// The battle rules read its model and position; drawing, dragging and turning are
// added by the scene side.
#include <optional>

#include "battle/GearModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class GearItem : public engine::Component {
    GF_COMPONENT(GearItem, "GearItem")

public:
    // Stores the model and puts the object at the model's position.
    virtual void Init(const GearModel& model);

    GearModel* Model() { return model_ ? &*model_ : nullptr; }
    const GearModel* Model() const { return model_ ? &*model_ : nullptr; }
    const GearData* Data() const { return model_ ? model_->Data : nullptr; }
    engine::Vector3 Position() const { return transform()->position(); }

    // Seconds per turn of a power gear: 1 + 0.5 per passive neighbour.
    float GetPowerGearRotateSpeed() const;
    // rotationAngle = 360 / GetPowerGearRotateSpeed().
    virtual void RefreshPowerGearSpeed();
    float rotationAngle = 360.0f;

private:
    std::optional<GearModel> model_;
};
