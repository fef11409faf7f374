#pragma once
// A test-only player for the balance test: what a person does in the round shop,
// done through the calls the shop and the gear drags make (a shop gear is created
// with onCreateGearFromStore and dropped with GearItem::HandleGearMove or
// HandleGearMerge, then paid for; a reroll costs 5 and draws again).
//
// Plans:
// - Tutorial: the first-level tutorial's steps exactly (the guided offer onto the
//   guided cell, the guided board move, reroll, fight), nothing else.
// - BuyAndMerge: a greedy buyer. It values a board by the production of its
//   attacker gears (the rate rule of the power network, soldiers counted higher
//   than weapons), buys the affordable offer that raises that value most per coin,
//   drops it on the best cell or merges a number gear into its twin, and rerolls
//   while it has money to spare and nothing worth buying.
// - BuyNothing: goes straight to the fight.
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/GearConfig.h"
#include "battle/GearItem.h"
#include "battle/GearPlaceItem.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "home/ConstDataConfig.h"
#include "home/WeaponUnlockSystem.h"

namespace balance {

enum class Plan { Tutorial, BuyAndMerge, BuyNothing };

inline const char* PlanName(Plan plan) {
    switch (plan) {
        case Plan::Tutorial: return "tutorial";
        case Plan::BuyAndMerge: return "buy+merge";
        case Plan::BuyNothing: return "buy nothing";
    }
    return "?";
}

// A board as gear ids by slot (row x 6 + column), 0 for an empty slot.
using Board = std::array<int, GameConst::mapRows * GameConst::mapCols>;

// Production value of a board: for every attacker gear, its rate by the network
// rule (capped per turn as the gear caps it) times what its spawn is worth (a
// soldier 1, a weapon 0.7, a coin 0.3).
class BoardValue {
public:
    static float Of(const Board& board) {
        float total = 0.0f;
        std::array<bool, kSlots> done{};
        for (int s = 0; s < kSlots; ++s) {
            if (done[s] || !IsAttacker(board[s])) continue;
            const std::vector<int> network = Network(board, s);
            std::set<int> powers;
            for (int m : network)
                for (int n : Neighbours(m))
                    if (IsPower(board[n])) powers.insert(n);
            float sNum = 0.0f, sRate = 0.0f;
            for (int m : network) {
                const GearData* g = Row(board[m]);
                if (g->type == GearType::Num) sNum += g->gearRate;
                if (g->type == GearType::Rate) sRate += g->gearRate;
            }
            int bestI = 0;
            for (int p : powers) {
                int i = 1;
                for (int n : Neighbours(p))
                    if (IsPassive(board[n]) && std::find(network.begin(), network.end(), n) == network.end()) ++i;
                bestI = std::max(bestI, i);
            }
            const float reduction = bestI >= 2 ? ConstDataConfig::GetNumber(bestI + 1, 0.0f) : 0.0f;
            const float c = static_cast<float>(powers.size());
            for (int m : network) {
                if (!IsAttacker(board[m])) continue;
                done[m] = true;
                const GearData* g = Row(board[m]);
                const float rate = std::max(sRate, 1.0f) * ((1.0f - reduction) * (sNum + BasicRate(*g)) * c);
                // A turn adds at most the cap of its kind (constants 13 and 14) to the spawn progress.
                const float cap = ConstDataConfig::GetNumber(g->type == GearType::Weapon ? 13 : 14, 0.0f);
                total += std::min(rate, cap) * Worth(*g);
            }
        }
        return total;
    }

    static constexpr int kSlots = GameConst::mapRows * GameConst::mapCols;

    static const GearData* Row(int id) { return id > 0 ? GearConfig::Instance().GetConfigByID(id) : nullptr; }
    static bool IsPower(int id) {
        const GearData* g = Row(id);
        return g && g->type == GearType::Power;
    }
    static bool IsPassive(int id) {
        const GearData* g = Row(id);
        return g && g->type != GearType::Power;
    }
    static bool IsAttacker(int id) {
        const GearData* g = Row(id);
        return g && (g->type == GearType::Solider || g->type == GearType::Weapon);
    }
    static std::vector<int> Neighbours(int slot) {
        std::vector<int> out;
        const Vector2Int at{slot / GameConst::mapCols, slot % GameConst::mapCols};
        for (Vector2Int d : GameConst::gridDirections) {
            const Vector2Int n = at + d;
            if (GameConst::IsOnBoard(n)) out.push_back(n.x * GameConst::mapCols + n.y);
        }
        return out;
    }

private:
    static std::vector<int> Network(const Board& board, int start) {
        std::vector<int> seen{start};
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (int n : Neighbours(seen[i]))
                if (IsPassive(board[n]) && std::find(seen.begin(), seen.end(), n) == seen.end()) seen.push_back(n);
        return seen;
    }
    static float BasicRate(const GearData& g) {
        if (g.type == GearType::Solider) {
            const SoliderData* row = g.GetSoliderData();
            return row ? row->gearRate : 0.0f;
        }
        if (g.type == GearType::Weapon) {
            const WeaponData* row = WeaponConfig::Instance().GetConfigByID(g.IntValue());
            return row ? row->GearRate : 0.0f;
        }
        return 0.0f;
    }
    static float Worth(const GearData& g) {
        if (g.type == GearType::Solider) return 1.0f;
        return g.IntValue() == static_cast<int>(GearWeaponType::Coin) ? 0.3f : 0.7f;
    }
};

// One shop phase played by a plan. Construct it when the shop opens; Play() leaves
// the board and the money as the player left them, ready for the fight.
class ShopVisit {
public:
    explicit ShopVisit(Plan plan) : plan_(plan) {}

    void Play() {
        offers_ = Game().GetStoreGearIDList();
        switch (plan_) {
            case Plan::Tutorial: PlayTutorial(); break;
            case Plan::BuyAndMerge: PlayGreedy(); break;
            case Plan::BuyNothing: break;
        }
    }

    int spent() const { return spent_; }
    // What was bought where, e.g. "201@9 300+8" (+ a merge), for the verbose log.
    const std::string& log() const { return log_; }
    int bought() const { return bought_; }
    int rerolls() const { return rerolls_; }

private:
    static InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
    static InGameGuideSystem& Guide() { return App::Instance().GetSystem<InGameGuideSystem>(); }
    static int Slot(Vector2Int rc) { return rc.x * GameConst::mapCols + rc.y; }
    static Vector2Int RowCol(int slot) { return {slot / GameConst::mapCols, slot % GameConst::mapCols}; }

    static Board CurrentBoard() {
        Board board{};
        for (const auto& h : Game().NowLevelModel().gearItems)
            if (const GearItem* g = h.get(); g && g->Model()) board[Slot(g->Model()->rowCol)] = g->Model()->id;
        return board;
    }
    static bool CanMerge(int movingId, int targetId) {
        const GearData* a = BoardValue::Row(movingId);
        const GearData* b = BoardValue::Row(targetId);
        return a && b && a->type == GearType::Num && b->type == GearType::Num && a->IntValue() == b->IntValue() &&
               a->IntValue() <= 7;
    }

    // The first-level tutorial: every guided step of this shop phase, in order.
    void PlayTutorial() {
        for (int guard = 0; guard < 8; ++guard) {
            if (Guide().firstLevelGuideFinish.Value()) return;
            const InGameGuideData* step = Guide().GetNowGuideData();
            if (!step) return;
            switch (step->stepType) {
                case InGameGuideStepType::DragGearStoreToLevel: {
                    const auto& d = *step->gearStoreToLevelData;
                    const int offer = d.storeIndex < static_cast<int>(offers_.size()) ? offers_[d.storeIndex] : 0;
                    if (offer <= 0 || !Buy(d.storeIndex, Slot(d.rowCol))) return;
                    Guide().FinishNowStepGuide();
                    break;
                }
                case InGameGuideStepType::DragGearMoveInLevel: {
                    const auto& d = *step->gearInLevelData;
                    MoveOnBoard(d.rowColBegin, d.rowColEnd);
                    Guide().FinishNowStepGuide();
                    break;
                }
                case InGameGuideStepType::ClickReroll:
                    Guide().FinishNowStepGuide();
                    Reroll();
                    return;  // the tutorial ends here; its player fights at once
                case InGameGuideStepType::ClickFight:
                    Guide().FinishNowStepGuide();
                    return;
            }
        }
    }

    void PlayGreedy() {
        for (int guard = 0; guard < 40; ++guard) {
            if (BuyBestOffer()) continue;
            // Nothing worth its price: reroll while that leaves enough for a gear.
            if (rerolls_ < kMaxRerolls && Game().NowLevelModel().ingameMoney >= 5 + kRerollReserve) {
                Reroll();
                continue;
            }
            return;
        }
    }

    // Buys the offer with the best gain per coin; false when none is affordable and useful.
    bool BuyBestOffer() {
        const int money = Game().NowLevelModel().ingameMoney;
        const Board board = CurrentBoard();
        const float before = BoardValue::Of(board);
        float bestScore = 0.0f;
        int bestOffer = -1, bestSlot = -1;
        for (int o = 0; o < static_cast<int>(offers_.size()); ++o) {
            const GearData* g = BoardValue::Row(offers_[o]);
            if (!g || g->buyPrice > money) continue;
            for (int s = 0; s < BoardValue::kSlots; ++s) {
                Board after = board;
                const bool merge = CanMerge(g->id, board[s]);
                if (board[s] != 0 && !merge) continue;
                after[s] = merge ? board[s] + 1 : g->id;
                const float gain = BoardValue::Of(after) - before;
                if (gain <= 1e-4f) continue;
                // A merge keeps a cell free: worth a little more than the same gain elsewhere.
                const float score = gain * (merge ? 1.1f : 1.0f) / static_cast<float>(std::max(1, g->buyPrice));
                if (score > bestScore) {
                    bestScore = score;
                    bestOffer = o;
                    bestSlot = s;
                }
            }
        }
        if (bestOffer < 0) return false;
        return Buy(bestOffer, bestSlot);
    }

    // The shop's buy: a gear made under the finger, dropped on the slot (placed, or
    // merged into its twin), then paid.
    bool Buy(int offerIndex, int slot) {
        const GearData* data = BoardValue::Row(offers_[offerIndex]);
        InGameSystem& game = Game();
        if (!data || game.NowLevelModel().ingameMoney < data->buyPrice) return false;
        GearPlaceItem* place = game.FindPlaceItem(RowCol(slot));
        if (!place) return false;
        GearItem* target = game.FindGearItem(RowCol(slot));
        if (target && !(target->Model() && CanMerge(data->id, target->Model()->id))) return false;
        game.onCreateGearFromStore.Invoke(*data, place->Position());
        GearItem* gear = game.NowLevelModel().selectedGear.get();
        if (!gear) return false;
        if (target)
            gear->HandleGearMerge(*target);
        else
            gear->HandleGearMove(*place);
        game.ChangeSelectedGear(nullptr);
        game.ChangeInGameMoney(-data->buyPrice);
        spent_ += data->buyPrice;
        ++bought_;
        log_ += std::to_string(data->id) + (target ? "+" : "@") + std::to_string(slot) + " ";
        offers_.erase(offers_.begin() + offerIndex);
        return true;
    }

    // A board gear dragged onto another cell: a move, a merge or an exchange.
    static void MoveOnBoard(Vector2Int from, Vector2Int to) {
        InGameSystem& game = Game();
        GearItem* gear = game.FindGearItem(from);
        GearPlaceItem* own = game.FindPlaceItem(from);
        GearPlaceItem* place = game.FindPlaceItem(to);
        if (!gear || !own || !place || !gear->Model()->CanMove()) return;
        GearItem* target = game.FindGearItem(to);
        if (!target) {
            gear->HandleGearMove(*place);
        } else if (CanMerge(gear->Model()->id, target->Model()->id)) {
            gear->HandleGearMerge(*target);
        } else if (target->Model()->Type() != GearType::Power) {
            target->HandleGearMove(*own);
            gear->HandleGearMove(*place);
        }
    }

    void Reroll() {
        InGameSystem& game = Game();
        if (game.NowLevelModel().ingameMoney <= 4) return;
        game.ChangeInGameMoney(-5);
        spent_ += 5;
        ++rerolls_;
        log_ += "reroll ";
        offers_ = game.GetStoreGearIDList();
    }

    static constexpr int kMaxRerolls = 3;
    static constexpr int kRerollReserve = 8;

    Plan plan_;
    std::vector<int> offers_;
    int spent_ = 0;
    int bought_ = 0;
    int rerolls_ = 0;
    std::string log_;
};

}  // namespace balance
