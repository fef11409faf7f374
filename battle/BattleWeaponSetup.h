#pragma once
// Plugs the lane weapons, the battle's sounds, notices and the first-level
// tutorial's rules into the battle scene: registers the templates
// "Battle/ActorWeaponItem", "Battle/GearWeaponItem",
// "Battle/GearWeaponWithRigidbodyItem", "Battle/BossWheelWeaponItem" and the
// dialogs of BattleNoticeDialogs, and sets the matching InGameSceneHooks.
// Call once at start-up, before the scene "Game" loads.
#include <string_view>

class BattleWeaponSetup {
public:
    static void Register();
    // The catalogue sound for a scene sound name (BattleSceneSound, and the rules'
    // "SoldierBorn", "GetCoin", "RoundWin", "GameWin", "GameFail"); false for an
    // unknown name.
    static bool PlaySound(std::string_view name);
};
