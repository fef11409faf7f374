#pragma once
// The state of one gear object and of one board slot.
#include "battle/GearConfig.h"
#include "engine/math/Vector.h"

class GearModel {
public:
    GearModel(int id, Vector2Int rowCol, GearPlaceDirType gearPlaceDirType, engine::Vector3 nowPos, GearState state,
              bool bornFromLevel);

    int id = 0;
    Vector2Int rowCol;
    engine::Vector3 nowPos;
    GearState state = GearState::InStore;
    GearPlaceDirType gearPlaceDirType = GearPlaceDirType::Tip;
    float rate = 0.0f;
    float generateProgress = 0.0f;
    int numValue = 0;
    bool bornFromLevel = false;
    // The row for id; nullptr (with a logged error) when the table has none.
    const GearData* Data = nullptr;

    const GearData* GetData() const { return Data; }
    GearType Type() const { return Data ? Data->type : GearType::Num; }
    bool CanMove() const;
    void RefreshPos(Vector2Int rowCol, GearPlaceDirType gearPlaceDirType, engine::Vector3 nowPos);
    // Becomes the row `id`; a merge target that does not exist is refused with a logged error.
    bool HandleGearMerge(int id);
    void Reset() { generateProgress = 0.0f; }
    // The attacker's own base rate (Num/Rate: gearRate; soldier: troop row; weapon: weapon row).
    float GetBasicRate() const;

private:
    void LoadData();
};

class GearPlaceModel {
public:
    GearPlaceModel() = default;
    GearPlaceModel(Vector2Int rowCol_, GearPlaceDirType dirType) : rowCol(rowCol_), gearPlaceDirType(dirType) {}

    Vector2Int rowCol;
    GearPlaceDirType gearPlaceDirType = GearPlaceDirType::Tip;
};
