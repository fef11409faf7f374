#pragma once
// Small enumerations shared by the battle's rules and its scene components.

// The two sides of the lane.
enum class ActorType { Solider = 0, Enemy = 1 };

// Gear weapons; equal to the weapon table's row ids.
enum class GearWeaponType { Axe = 1, Wheel = 2, LYBar = 3, Coin = 4, Spear = 5, Fish = 6 };

// Which way a damage number drifts.
enum class DamageDir { Left = 0, Right = 1 };

// Looks of the sell zone.
enum class RecycleType { Normal = 0, HighLight = 1, CanSell = 2 };

// The level state machine.
enum class GameLevelState { Null = 0, ShowStore = 1, Playing = 2, Pause = 3, RoundFinish = 4, Win = 5, Fail = 6 };

// "Null", "ShowStore", ... as log lines print the state.
const char* GameLevelStateName(GameLevelState state);
