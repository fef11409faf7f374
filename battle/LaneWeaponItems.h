#pragma once
// Gear weapons and boss wheels in play: the battle keeps them in lists so that it
// can clear them. Their flight and hits live in GearWeaponItems and
// BossWheelWeaponItem.
#include "battle/BossWheelWeaponItem.h"
#include "battle/GearWeaponItems.h"
