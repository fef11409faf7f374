#pragma once
// What the battle scene asks of the views other parts of the battle bring: the
// round shop, the chest and result dialogs, the boss notice, the tutorial's drag
// rules, the gear weapons, boss wheels and unit projectiles, and the scene's
// sounds. Each is an optional function set once at start-up (before the scene
// "Game" loads); an unset one takes the default written next to it.
#include <functional>
#include <string_view>
#include <vector>

#include "battle/RewardData.h"
#include "engine/math/Vector.h"

class ActorBaseItem;
class ActorBaseModel;
class EnemyData;
class GearItem;
class GearPlaceItem;
class LevelData;
namespace engine {
class GameObject;
}

struct InGameSceneHooks {
    // ---- round shop and dialogs ----
    // Opens the round shop. Unset: the scene's stand-in shop strip with a Fight button.
    std::function<void()> showStore;
    // The chest dialog with the round's chest rewards; onClosed runs once when it closes.
    // Unset: onClosed runs at once.
    std::function<void(const std::vector<RewardData>& rewards, std::function<void()> onClosed)> showChestDialog;
    // Win and fail dialogs and the boss notice (see InGameHooks). Unset: nothing,
    // and the boss notice completes at once.
    std::function<void(const LevelData* row)> showWinDialog;
    std::function<void(const LevelData* row, std::function<void()> onRevive, std::function<void()> onBackHome)>
        showFailDialog;
    std::function<void(const EnemyData* boss, std::function<void()> onComplete)> showBossInfo;

    // ---- first-level tutorial ----
    // Runs before the level begins (the tutorial restarts unless finished).
    std::function<void()> checkGuideFinish;
    // Whether the tutorial blocks dragging this gear now. Unset: never.
    std::function<bool(const GearItem& gear)> needSkipDragGearInGuide;
    // A drop on `slot`: false sends the gear back; true lets the drop go on (and
    // finishes the tutorial step when it was the one asked for). Unset: true.
    std::function<bool(const GearItem& gear, const GearPlaceItem& slot)> checkGuideWhenDragEnd;

    // ---- lane weapons: set up a clone made from the registered template ----
    // Template paths the scene clones from when registered: "Battle/GearWeaponItem",
    // "Battle/GearWeaponWithRigidbodyItem", "Battle/BossWheelWeaponItem",
    // "Battle/ActorWeaponItem". Unset or unregistered: the event is logged and skipped.
    std::function<void(engine::GameObject& clone, int weaponId, ActorBaseItem* target)> initGearWeapon;
    std::function<void(engine::GameObject& clone, float atkPower)> initBossWheel;
    std::function<void(engine::GameObject& clone, const ActorBaseModel& attacker, ActorBaseItem* target)>
        launchActorWeapon;

    // ---- sounds of the scene, by name (see BattleSceneSound) ----
    std::function<void(std::string_view name)> playSound;
};

// Sound names the scene plays through InGameSceneHooks::playSound.
namespace BattleSceneSound {
inline constexpr std::string_view GearDrop = "GearDrop";
inline constexpr std::string_view GearBuy = "GearBuy";
inline constexpr std::string_view GearMerge = "GearMerge";
inline constexpr std::string_view GearTurn = "GearTurn";
inline constexpr std::string_view SoldierGround = "SoldierGround";
inline constexpr std::string_view SoldierDie = "SoldierDie";
inline constexpr std::string_view SoldierMeleeATK = "SoldierMeleeATK";
inline constexpr std::string_view SoldierMeleeHit = "SoldierMeleeHit";
inline constexpr std::string_view SoldierArcherATK = "SoldierArcherATK";
inline constexpr std::string_view SoldierGunnerATK = "SoldierGunnerATK";
inline constexpr std::string_view AxeThrow = "AxeThrow";
inline constexpr std::string_view SpearThrow = "SpearThrow";
}  // namespace BattleSceneSound

// The one set of hooks of the process.
InGameSceneHooks& SceneHooks();
// Plays a scene sound when a player is set.
void PlaySceneSound(std::string_view name);
