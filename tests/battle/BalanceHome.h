#pragma once
// The home side of the balance players: what a won level leaves behind and what a
// guided player does with it between levels. A guided player spends its silver
// coins on troop levels and its green coins on talents, the cheapest step first,
// until nothing more is affordable, through the calls the strengthen and talent
// panels make; a player who never upgrades keeps its coins.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/LevelConfig.h"
#include "battle/RewardClaimHandle.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "home/GoodsConfig.h"
#include "home/SoliderLevelSystem.h"
#include "home/TalentSystem.h"

namespace balance {

// The lasting currencies a won level grants: every round's chest and the level's
// win rewards (battle money stays in the level and is left out).
inline void GrantWonLevel(int chapter, int level) {
    const std::vector<const LevelData*> rounds = LevelConfig::Instance().GetDatas(chapter, level);
    std::vector<RewardData> rewards;
    for (const LevelData* row : rounds)
        for (const RewardData& r : row->chestRewardDatas)
            if (r.id != static_cast<int>(GoodsID::InGameMoney)) rewards.push_back(r);
    if (!rounds.empty())
        for (const RewardData& r : rounds.back()->levelWinRewardDatas) rewards.push_back(r);
    RewardClaimHandle::ClaimRewards(rewards, "Level");
}

class GuidedHome {
public:
    // Troop levels first (silver), then talents (green coins); returns what was
    // bought, e.g. "Melee2 Arrow1 T1.3", for the test log.
    static std::string SpendAll() {
        std::string bought;
        while (SoliderLevelModel* troop = CheapestTroop()) {
            const int next = troop->level.Value() + 1;
            if (!troop->LevelUp()) break;
            bought += SoliderTypeName(troop->GetSoliderType()) + std::to_string(next) + " ";
        }
        TalentSystem& talents = App::Instance().GetSystem<TalentSystem>();
        talents.InitTalentModel();  // as the talent panel does when it wakes
        talents.CheckNodeState();
        for (auto cell = CheapestTalent(); cell.row > 0; cell = CheapestTalent()) {
            if (!talents.ClaimTalentReward(cell.row, cell.node)) break;
            bought += "T" + std::to_string(cell.row) + "." + std::to_string(cell.node) + " ";
        }
        return bought;
    }

    // "melee 5 arrow 1 spear 0 | damage 1 defense 2 hp 2 dodge 0 luck 0 income 2".
    static std::string Describe() {
        const SoliderLevelSystem& troops = App::Instance().GetSystem<SoliderLevelSystem>();
        const TalentSystemModel& t = App::Instance().GetSystem<TalentSystem>().Model();
        std::string out;
        for (const auto& m : troops.soliderLevelModels)
            out += SoliderTypeName(m->GetSoliderType()) + " " + std::to_string(m->level.Value()) + " ";
        out += "| damage " + std::to_string(t.DamageBuff.Value()) + " defense " + std::to_string(t.DefenseBuff.Value()) +
               " hp " + std::to_string(t.HealthBuff.Value()) + " dodge " + std::to_string(t.DodgeBuff.Value()) +
               " luck " + std::to_string(t.LuckBuff.Value()) + " income " + std::to_string(t.IncomeBuff.Value());
        return out;
    }

private:
    // The troop whose next level costs least and is affordable (Melee, Arrow, Spear on a tie).
    static SoliderLevelModel* CheapestTroop() {
        const int silver = App::Instance().CurrencyModel().SilverCoin.Value();
        SoliderLevelModel* best = nullptr;
        for (const auto& m : App::Instance().GetSystem<SoliderLevelSystem>().soliderLevelModels) {
            if (!m->DataNext || m->HasReachLevelMax() || m->DataNext->cost > silver) continue;
            if (!best || m->DataNext->cost < best->DataNext->cost) best = m.get();
        }
        return best;
    }

    struct Cell {
        int row = 0, node = 0;
    };
    // The open, unclaimed cell with a buff whose price is lowest and affordable (lower rows first on a tie).
    static Cell CheapestTalent() {
        const TalentSystem& talents = App::Instance().GetSystem<TalentSystem>();
        const int green = App::Instance().CurrencyModel().GreenCoin.Value();
        Cell best;
        int bestPrice = 0;
        for (const auto& model : talents.talentModels) {
            const TalentData* row = TalentConfig::Instance().GetConfigByID(model->ID);
            if (!row) continue;
            for (int node = 1; node <= 3; ++node) {
                const TalentReward* cell = row->GetReward(node);
                if (!cell || cell->x == 0 || cell->z > green) continue;
                if (talents.GetState(model->ID, node) != TalentNodeState::Unlock) continue;
                if (best.row == 0 || cell->z < bestPrice) {
                    best = {model->ID, node};
                    bestPrice = cell->z;
                }
            }
        }
        return best;
    }
};

}  // namespace balance
