#pragma once
// The battle's event catalogue: what the battle's views learn from the rules. The
// battle system (InGameSystem) carries these as its own fields; its rule classes
// fire them. Views subscribe when enabled and unsubscribe when disabled.
#include <functional>

#include "battle/BattleTypes.h"
#include "battle/GearConfig.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/math/Vector.h"

class ActorBaseItem;
class ActorBaseModel;
class GearItem;

struct InGameEvents {
    engine::Event<GameLevelState, GameLevelState> onStateChange;  // old, new
    engine::Event<> onSelectedGearChange;
    engine::Event<const GearData&, engine::Vector3> onCreateGearFromStore;
    engine::Event<bool> onStoreGearDragEnd;  // the shop gear was used
    engine::Event<GearItem*> onGearPosChange;
    engine::Event<> onGearCountReduce;
    engine::Event<> onGearRateChange;
    engine::Event<GearItem*> onGearMerge;  // the merge target
    engine::Event<int, engine::Vector3> onGenerateSolider;  // soldier row id, world position
    engine::Event<int, engine::Vector3, ActorBaseItem*> onGenerateGearWeapon;  // GearWeaponType, position, target
    engine::Event<int> onGenerateEnemy;  // enemy row id
    engine::Event<> onEnemyDie;
    engine::Event<ActorBaseItem*> onActorDie;
    engine::Event<> onPlayerBaseHPChange;
    engine::Event<> onGameFail;
    engine::Event<> onRoundWin;
    engine::Event<> onRevive;
    engine::Event<> onRoundBegin;
    engine::Event<> onInGameMoneyChange;
    engine::Event<const ActorBaseModel&, engine::Vector3, ActorBaseItem*> onActorRangedWeaponAttack;
    // Start transform (or none), amount, completion that credits the money (run it once).
    engine::Event<engine::Handle<const engine::Transform>, int, std::function<void()>> onShowAddInGameMoneyAnim;
    engine::Event<float> onGenerateBossWheelWeapon;  // attack power
    engine::Event<GearWeaponType, engine::Vector3> onShowGearWeaponAttackEffect;
    engine::Event<int, engine::Vector3, DamageDir> onShowDamageNum;
};
