#pragma once
// Gear weapons and boss wheels in play: the battle keeps them in lists so that it
// can clear them; their flight and hits are the scene side's.
#include "battle/BattleTypes.h"
#include "engine/scene/Component.h"

class GearWeaponBaseItem : public engine::Component {
    GF_COMPONENT(GearWeaponBaseItem, "GearWeaponBaseItem")

public:
    GearWeaponType weaponType = GearWeaponType::Axe;
};

class BossWheelWeaponItem : public engine::Component {
    GF_COMPONENT(BossWheelWeaponItem, "BossWheelWeaponItem")

public:
    float atkPower = 0.0f;
};
