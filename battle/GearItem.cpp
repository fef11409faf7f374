#include "battle/GearItem.h"

#include "battle/InGameSystem.h"
#include "core/App.h"

void GearItem::Init(const GearModel& model) {
    model_ = model;
    transform()->SetPosition(model.nowPos);
}

float GearItem::GetPowerGearRotateSpeed() const {
    const auto neighbours = App::Instance().GetSystem<InGameSystem>().GetNeighborGears(this);
    return GameConst::GearPowerBasicSpeed + 0.5f * static_cast<float>(neighbours.size());
}

void GearItem::RefreshPowerGearSpeed() { rotationAngle = 360.0f / GetPowerGearRotateSpeed(); }
