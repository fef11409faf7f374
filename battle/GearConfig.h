#pragma once
// The gear table, the board's enums and constants.
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "core/IConfig.h"
#include "core/ScriptableConfigGroup.h"

class SoliderData;

enum class GearType { Power = 0, Solider = 1, Weapon = 2, Num = 3, Rate = 4 };
enum class GearState { InStore = 0, InLevel = 1 };
enum class GearPlaceDirType { Tip = 0, Flank = 1 };
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

// A board position: x the row (0 at the top), y the column (0 at the left).
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

class GameConst {
public:
    static constexpr int mapRows = 4;
    static constexpr int mapCols = 6;
    static constexpr float PlaceOffsetX = 1.72f;
    static constexpr float PlaceOffsetY = 1.72f;
    static constexpr float GearPowerBasicSpeed = 1.0f;
    static constexpr float PassiveRotationAngle = 45.0f;
    static constexpr float PassiveRotationTime = 0.19f;
    // Row/column offset of the neighbour in direction Up, Down, Left, Right.
    static constexpr std::array<Vector2Int, 4> gridDirections{
        {Vector2Int{-1, 0}, Vector2Int{1, 0}, Vector2Int{0, -1}, Vector2Int{0, 1}}};

    static constexpr bool IsOnBoard(Vector2Int rowCol) {
        return rowCol.x >= 0 && rowCol.x < mapRows && rowCol.y >= 0 && rowCol.y < mapCols;
    }
    // Tip when row + column is even, Flank when odd.
    static constexpr GearPlaceDirType DirTypeOf(Vector2Int rowCol) {
        return (rowCol.x + rowCol.y) % 2 == 0 ? GearPlaceDirType::Tip : GearPlaceDirType::Flank;
    }
};

class GearData : public IConfig {
public:
    int id = 0;
    GearType type = GearType::Num;
    // Solider: soldier row id; Weapon: weapon row id; Num: the number; Rate: the multiplier.
    float value = 0.0f;
    float gearRate = 0.0f;  // what a Num (added) or Rate (multiplied) gear gives its network
    int buyPrice = 0;
    int sellPrice = 0;
    std::string icon;      // sprite name
    std::string iconIdle;  // sprite name

    int ID() const override { return id; }
    int IntValue() const { return static_cast<int>(value); }

    // The gear's troop type has a row at the player's level.
    bool IsSoliderUnlock() const;
    // The gear's weapon row exists and is unlocked.
    bool IsWeaponUnlock() const;
    // The soldier row of the player's current level of this gear's troop type.
    const SoliderData* GetSoliderData() const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GearData, id, type, value, gearRate, buyPrice, sellPrice, icon,
                                                iconIdle)
};

class GearConfig final : public ScriptableConfigGroup<GearData, GearConfig> {};
