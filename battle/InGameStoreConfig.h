#pragma once
// The round shop's table: per round number, three lists of candidate gears with weights.
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IConfig.h"
#include "core/ScriptableConfigGroup.h"

enum class InGameStoreType { Guide = 0, Normal = 1 };

class InGameStoreInfo {
public:
    int gearID = 0;
    int weight = 0;

    InGameStoreInfo() = default;
    InGameStoreInfo(int gearID_, int weight_) : gearID(gearID_), weight(weight_) {}

    // Soldier gears need their troop, weapon gears their weapon; other gears always pass.
    bool IsUnlock() const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InGameStoreInfo, gearID, weight)
};

class InGameStoreData : public IConfig {
public:
    int id = 0;
    int round = 0;
    InGameStoreType storeType = InGameStoreType::Normal;
    std::vector<InGameStoreInfo> store1Infos;
    std::vector<InGameStoreInfo> store2Infos;
    std::vector<InGameStoreInfo> store3Infos;

    int ID() const override { return id; }
    std::vector<std::vector<InGameStoreInfo>> GetAllStoreInfos() const { return {store1Infos, store2Infos, store3Infos}; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InGameStoreData, id, round, storeType, store1Infos, store2Infos,
                                                store3Infos)
};

class InGameStoreConfig final : public ScriptableConfigGroup<InGameStoreData, InGameStoreConfig> {
public:
    // The first row of that round whose type is Guide while the first-level tutorial
    // is unfinished and Normal once it is; nullptr when there is none.
    const InGameStoreData* GetData(int round) const;
    const InGameStoreData* GetData(int round, InGameStoreType type) const;

protected:
    // Broken offers are reported with their row and slot and mended: a gear the gear
    // table lacks is left out, a negative weight counts 0; a slot that can offer
    // nothing is named (the shop's filler gear takes its place).
    void OnRowsLoaded() override;
};
