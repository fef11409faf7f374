/*
 * Compares the rows of the content singletons with fixed rules and with each other, and returns
 * the broken rules as lines of text. Run() hooks an error listener into the log, goes through the
 * tables in a fixed order and gathers lines in problems_ by way of Fail and FailTable. Much of the
 * work is following ids from table to table: level rows point at enemies, goods and a layout,
 * gears at soldiers or weapons, shop slots at gears. The checks write nothing back, and a broken
 * rule does not end the run, so one run can report many problems.
 */
#pragma once
// The rules the shipped content tables must keep, checked through the game's own
// table loaders. Each broken rule gives one line naming the table and the row,
// e.g. "LevelConfig row 14 (level 1-4 round 4): a boss round spawns 3 normal or
// elite enemies".
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/ContentTables.h"
#include "battle/EnemyConfig.h"
#include "battle/GearConfig.h"
#include "battle/InGameStoreConfig.h"
#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "engine/log/Log.h"
#include "home/ConstDataConfig.h"
#include "home/GoodsConfig.h"
#include "home/WeaponUnlockSystem.h"
#include "ui/NumberDisplayerConfig.h"

namespace content_test {

// The constants the battle reads (by id).
inline const std::vector<int>& BattleConstantIds() {
    // Ids 6 and 16 to 18 are not listed, so a table without them passes. A constant that the
    // battle starts to read must be added here, or its missing row goes unreported.
    static const std::vector<int> ids{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22};
    return ids;
}

// Holds the findings of one run. The tables are singletons, so two objects see the same rows; a
// caller that swaps the table files must clear the table caches before Run(), or the rows read
// earlier are checked again.
class TableChecks {
public:
    // The tables are read (if not yet) while the checks run: the errors their
    // loaders log about rows they mend count among the problems too.
    std::vector<std::string> Run() {
        // Lets the same object run twice without repeating the lines of the first run.
        problems_.clear();
        std::vector<std::string> logged;
        // The listener writes into the local vector by reference, so it has to be removed before
        // Run() returns. It must also be in place before the first check, because that check may
        // be what loads a table and makes its loader log errors.
        const int listener = engine::Log::AddListener([&logged](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error) logged.push_back(m);
        });
        CheckLevels();
        CheckLayouts();
        CheckActors();
        CheckGears();
        CheckShop();
        CheckGoodsAndConstants();
        CheckWeapons();
        CheckNumberDisplays();
        engine::Log::RemoveListener(listener);
        // Loader errors come after the checks' own lines. A row that its loader has mended may
        // pass the checks, and then the logged error is the one trace of it.
        problems_.insert(problems_.end(), logged.begin(), logged.end());
        return problems_;
    }

private:
    // The number is the row's id, not its place in the array: the soldier row at index 10 is
    // reported as row 2000.
    void Fail(const std::string& table, int row, const std::string& what) {
        problems_.push_back(table + " row " + std::to_string(row) + ": " + what);
    }
    // For problems with no row to name, such as a missing chapter or a missing gear kind.
    void FailTable(const std::string& table, const std::string& what) { problems_.push_back(table + ": " + what); }
    static std::string LevelName(int c, int l) { return "level " + std::to_string(c) + "-" + std::to_string(l); }

    bool HasGoods(int id) const { return GoodsConfig::Instance().GetConfigByID(id) != nullptr; }

    // The two tests are independent, so one reward can give two lines. A value of 0 passes. The
    // field text goes into the message to tell apart the several rewards of one level row.
    void CheckReward(const LevelData& r, const RewardData& reward, const char* field) {
        if (!HasGoods(reward.id))
            Fail("LevelConfig", r.id, std::string(field) + " names goods " + std::to_string(reward.id) + ", not in GoodsConfig");
        if (reward.value < 0) Fail("LevelConfig", r.id, std::string(field) + " has a negative value");
    }

    // Works in two passes. The first checks each row alone and files it under chapter and level in
    // byLevel; the second walks that map to find gaps in the numbering and rules that concern a
    // whole level, such as its first and last round.
    void CheckLevels() {
        const LevelConfig& levels = LevelConfig::Instance();
        if (levels.All().empty()) return FailTable("LevelConfig", "no rows");
        const EnemyConfig& enemies = EnemyConfig::Instance();
        std::map<int, std::map<int, std::vector<const LevelData*>>> byLevel;
        std::set<int> ids;
        for (const LevelData& r : levels.All()) {
            // insert() gives false in second when the id is already there, so the later row is the
            // one reported. The row still goes through the remaining checks.
            if (!ids.insert(r.id).second) Fail("LevelConfig", r.id, "id used twice");
            if (r.chapter < 1 || r.level < 1 || r.round < 1) {
                Fail("LevelConfig", r.id, "chapter, level and round count from 1");
                // A row with a number below 1 stays out of byLevel. The second pass counts up from
                // 1 and relies on the map holding no smaller keys.
                continue;
            }
            // The map keeps pointers into the loaded table, so the LevelConfig cache must not be
            // cleared while this method runs.
            byLevel[r.chapter][r.level].push_back(&r);
            const std::string where = " (" + LevelName(r.chapter, r.level) + " round " + std::to_string(r.round) + ")";
            // With a type given, the enemy must be of exactly that type. With nullopt any troop
            // will do except a boss or a base. An unknown id is reported first and its type is not
            // looked at, which keeps the null pointer from being read.
            auto enemyOfType = [&](int id, const char* field, std::optional<SoliderType> type) {
                const EnemyData* e = enemies.GetConfigByID(id);
                if (!e)
                    Fail("LevelConfig", r.id, std::string(field) + " " + std::to_string(id) + " is not in EnemyConfig" + where);
                else if (type && e->soliderType != *type)
                    Fail("LevelConfig", r.id, std::string(field) + " " + std::to_string(id) + " has the wrong troop type" + where);
                else if (!type && (e->soliderType == SoliderType::Base || e->soliderType == SoliderType::Boss))
                    Fail("LevelConfig", r.id, std::string(field) + " " + std::to_string(id) + " is a boss or a base" + where);
            };
            // The ids are checked even when the matching count is 0, so an unused list with a bad
            // id is still reported.
            for (int id : r.normalEnemyIDs) enemyOfType(id, "normal enemy", std::nullopt);
            for (int id : r.eliteEnemyIDs) enemyOfType(id, "elite enemy", std::nullopt);
            // An id of 0 or less means that the round has no enemy base.
            if (r.enemyBaseID > 0) enemyOfType(r.enemyBaseID, "enemy base", SoliderType::Base);
            // The sum is used by both branches below. A boss round with 2 normal and 0 elite
            // enemies gives 2, which is not 0, and the message says "spawns 2".
            const int spawned = r.normalEnemyCount + r.eliteEnemyCount;
            if (r.normalEnemyCount < 0 || r.eliteEnemyCount < 0) Fail("LevelConfig", r.id, "a negative enemy count" + where);
            if (r.roundType == RoundType::Boss) {
                if (r.bossID <= 0)
                    Fail("LevelConfig", r.id, "a boss round without its boss" + where);
                else
                    enemyOfType(r.bossID, "boss", SoliderType::Boss);
                if (spawned != 0)
                    Fail("LevelConfig", r.id, "a boss round spawns " + std::to_string(spawned) + " normal or elite enemies" + where);
                if (r.round == 1) Fail("LevelConfig", r.id, "a level's first round is a boss round" + where);
            } else {
                // An enemy base is enough to make a normal round valid; without one at least one
                // enemy must be spawned.
                if (spawned <= 0 && r.enemyBaseID <= 0)
                    Fail("LevelConfig", r.id, "a normal round with no enemy to spawn and no enemy base" + where);
                if (r.normalEnemyCount > 0 && r.normalEnemyIDs.empty())
                    Fail("LevelConfig", r.id, "normal enemies to spawn but no normal enemy ids" + where);
                if (r.eliteEnemyCount > 0 && r.eliteEnemyIDs.empty())
                    Fail("LevelConfig", r.id, "elite enemies to spawn but no elite enemy ids" + where);
                // timeSum is the time over which the enemies are spread, so it matters just when
                // there is something to spawn. A round with a base alone may leave it at 0.
                if (spawned > 0 && r.timeSum <= 0.0f) Fail("LevelConfig", r.id, "enemies spread over no time" + where);
            }
            for (const RewardData& w : r.chestRewardDatas) CheckReward(r, w, "chest reward");
            for (const RewardData& w : r.levelWinRewardDatas) CheckReward(r, w, "level reward");
            // These three rewards are single values, not lists, so even a row that means to pay
            // nothing must name existing goods, with the value 0.
            CheckReward(r, r.killEnemyRewardData, "kill reward");
            CheckReward(r, r.killBossRewardData, "boss kill reward");
            CheckReward(r, r.roundWinReward, "round win reward");
        }
        // Chapters 1..max, levels 1..max, rounds 1..count, each once.
        const int maxChapter = byLevel.empty() ? 0 : byLevel.rbegin()->first;
        for (int c = 1; c <= maxChapter; ++c) {
            // The test must come before byLevel[c]: operator[] would insert an empty chapter, and
            // rbegin() on an empty map is undefined. A chapter that is present has at least one
            // level, since entries are made by adding a row.
            if (!byLevel.count(c)) {
                FailTable("LevelConfig", "chapter " + std::to_string(c) + " has no rows");
                continue;
            }
            if (!ChapterDataConfig::Instance().GetConfigByID(c))
                FailTable("ChapterDataConfig", "no row for chapter " + std::to_string(c));
            const auto& chapter = byLevel[c];
            for (int l = 1; l <= chapter.rbegin()->first; ++l) {
                const auto it = chapter.find(l);
                if (it == chapter.end()) {
                    FailTable("LevelConfig", LevelName(c, l) + " has no rows (levels are numbered without gaps)");
                    continue;
                }
                std::vector<int> rounds;
                for (const LevelData* r : it->second) rounds.push_back(r->round);
                std::sort(rounds.begin(), rounds.end());
                // After sorting, place i must hold round i + 1, which catches gaps and repeats
                // alike. Rounds 1, 7, 3, 4 sort to 1, 3, 4, 7; place 1 holds 3 instead of 2, so
                // the row of round 3 is named with "1 to 4". Rounds 1, 1, 2 fail at the second 1.
                for (int i = 0; i < static_cast<int>(rounds.size()); ++i)
                    if (rounds[i] != i + 1) {
                        const LevelData* r = levels.GetData(c, l, rounds[i]);
                        Fail("LevelConfig", r ? r->id : 0,
                             LevelName(c, l) + " has rounds other than 1 to " + std::to_string(rounds.size()));
                        // One line per level is enough: after a gap the later rounds are out of
                        // place too.
                        break;
                    }
                // Level rewards are looked for on the round 1 row. The last round below is found
                // by the number of rows, so when the numbering is broken the lookup may find no
                // row, and the chest rule is then skipped.
                if (const LevelData* first = levels.GetData(c, l, 1); first && first->levelWinRewardDatas.empty())
                    Fail("LevelConfig", first->id, LevelName(c, l) + " round 1 has no level rewards");
                // Battle money lasts for the level only: the last round's chest gives something that lasts.
                if (const LevelData* last = levels.GetData(c, l, static_cast<int>(rounds.size())))
                    for (const RewardData& w : last->chestRewardDatas)
                        if (const GoodsData* goods = GoodsConfig::Instance().GetConfigByID(w.id);
                            goods && goods->intID == static_cast<int>(GoodsID::InGameMoney))
                            Fail("LevelConfig", last->id,
                                 LevelName(c, l) + " ends with a chest of battle money, which the level's end throws away");
                if (!LevelLayoutConfig::Instance().GetData(c, l))
                    FailTable("LevelLayoutConfig", "no row for " + LevelName(c, l));
            }
        }
    }

    // The reverse of the layout lookup in CheckLevels: there a level must have a layout, here a
    // layout must belong to a level. Round 1 stands for the level, as a level has to start with
    // it.
    void CheckLayouts() {
        for (const LevelLayoutData& row : LevelLayoutConfig::Instance().All()) {
            if (!LevelConfig::Instance().GetData(row.chapter, row.level, 1))
                Fail("LevelLayoutConfig", row.id, LevelName(row.chapter, row.level) + " is not in LevelConfig");
            // Slots must be unique within one layout row, so the set is made anew for each row.
            std::set<int> used;
            for (const LevelLayoutInfo& info : row.layoutInfos) {
                // Slots count from 0, so the highest one is rows times columns minus 1.
                if (info.pos < 0 || info.pos >= GameConst::mapRows * GameConst::mapCols)
                    Fail("LevelLayoutConfig", row.id, "slot " + std::to_string(info.pos) + " is off the board");
                if (!used.insert(info.pos).second)
                    Fail("LevelLayoutConfig", row.id, "slot " + std::to_string(info.pos) + " holds two gears");
                if (!GearConfig::Instance().GetConfigByID(info.gearID))
                    Fail("LevelLayoutConfig", row.id, "gear " + std::to_string(info.gearID) + " is not in GearConfig");
            }
        }
    }

    // Serves soldiers and enemies alike. With fights false, as for enemy bases, the hit points and
    // the name tag are all that is checked, since a base has no need of attack or movement values.
    void CheckActor(const std::string& table, const ActorData& a, bool fights) {
        if (a.HP <= 0.0f) Fail(table, a.id, "no hit points");
        if (a.nameTag.empty()) Fail(table, a.id, "no name tag");
        if (!fights) return;
        if (a.ATKSpeed <= 0.0f) Fail(table, a.id, "no time between attacks");
        if (a.ATKPower <= 0.0f) Fail(table, a.id, "no attack power");
        if (a.ATKDis <= 0.0f) Fail(table, a.id, "no reach");
        if (a.moveSpeed <= 0.0f) Fail(table, a.id, "does not move");
        // ATKSpeed is the time between two attacks, so a larger number is slower. A hit at 1.2
        // with attacks 1.0 apart is reported; equal times pass.
        if (a.ATKAnimTime > a.ATKSpeed) Fail(table, a.id, "its hit lands after the next attack starts");
        if (a.soliderType == SoliderType::Arrow && a.remoteWeaponType == ActorRemoteWeaponType::Null)
            Fail(table, a.id, "a ranged unit without a projectile");
    }

    void CheckActors() {
        const SoliderConfig& soldiers = SoliderConfig::Instance();
        for (const SoliderData& s : soldiers.All()) {
            CheckActor("SoliderConfig", s, true);
            const int type = static_cast<int>(s.soliderType);
            // Must come before the MakeID test, which is meant for the three soldier troops. The
            // continue also skips the gearRate test for such a row.
            if (type < 1 || type > 3) {
                Fail("SoliderConfig", s.id, "troop type " + std::to_string(type) + " is not a soldier troop");
                continue;
            }
            // The id is computed from troop and level, so a row with a good level but a shifted id
            // is caught: the level 2 row moved to id 1005 is reported as row 1005 together with
            // the id it belongs at.
            if (s.id != SoliderConfig::MakeID(s.soliderType, s.level))
                Fail("SoliderConfig", s.id, "level " + std::to_string(s.level) + " of troop " + std::to_string(type) +
                                                " belongs at id " + std::to_string(SoliderConfig::MakeID(s.soliderType, s.level)));
            if (s.gearRate <= 0.0f) Fail("SoliderConfig", s.id, "a soldier gear of this row would never spawn");
        }
        // Levels must run from 1 to the highest without gaps. A troop with no rows gives one line,
        // as the loop from 1 to a maximum below 1 does nothing.
        for (SoliderType t : {SoliderType::Melee, SoliderType::Arrow, SoliderType::Spear}) {
            const int max = soldiers.GetMaxLevel(t);
            if (max < 1) FailTable("SoliderConfig", "troop " + std::to_string(static_cast<int>(t)) + " has no rows");
            for (int level = 1; level <= max; ++level)
                if (!soldiers.GetLevelData(t, level))
                    FailTable("SoliderConfig", "troop " + std::to_string(static_cast<int>(t)) + " has no level " +
                                                   std::to_string(level) + " row");
        }
        // If the row is missing nothing is said here, because the loop above has reported it
        // already.
        if (const SoliderData* first = soldiers.GetLevelData(SoliderType::Melee, 1); first && first->cost != 0)
            Fail("SoliderConfig", first->id, "the first troop is not free");
        for (const EnemyData& e : EnemyConfig::Instance().All()) {
            const bool base = e.soliderType == SoliderType::Base;
            CheckActor("EnemyConfig", e, !base);
            if (base && e.basePos.x <= 0.0f) Fail("EnemyConfig", e.id, "an enemy base must stand on the enemies' side");
        }
    }

    void CheckGears() {
        const GearConfig& gears = GearConfig::Instance();
        if (!gears.GetConfigByID(InGameSystem::StoreFillerGearID))
            FailTable("GearConfig", "no row for the shop's filler gear " + std::to_string(InGameSystem::StoreFillerGearID));
        // Gathers the kinds seen, so that the loop at the end can name those without a single
        // gear.
        std::set<GearType> types;
        for (const GearData& g : gears.All()) {
            types.insert(g.type);
            if (g.buyPrice <= 0) Fail("GearConfig", g.id, "no buy price");
            // Selling at the buy price or for 0 is allowed; the rule keeps a buy and sell round
            // from earning money.
            if (g.sellPrice < 0 || g.sellPrice > g.buyPrice) Fail("GearConfig", g.id, "sells for more than it costs");
            switch (g.type) {
                case GearType::Solider: {
                    const SoliderData* s = SoliderConfig::Instance().GetConfigByID(g.IntValue());
                    if (!s) Fail("GearConfig", g.id, "soldier row " + std::to_string(g.IntValue()) + " is not in SoliderConfig");
                    break;
                }
                case GearType::Weapon:
                    if (!WeaponConfig::Instance().GetConfigByID(g.IntValue()))
                        Fail("GearConfig", g.id, "weapon " + std::to_string(g.IntValue()) + " is not in WeaponConfig");
                    break;
                case GearType::Num:
                    // Values up to 7 need a successor; 8 ends the chain and is not followed. If
                    // row 300 holds 5, gear 301 must be a number gear holding 6. The ids must be
                    // consecutive, so no other gear can be put between two numbers.
                    if (g.IntValue() <= 7) {  // two equal number gears merge into the next id
                        const GearData* next = gears.GetConfigByID(g.id + 1);
                        if (!next || next->type != GearType::Num || next->IntValue() != g.IntValue() + 1)
                            Fail("GearConfig", g.id, "a merge gives gear " + std::to_string(g.id + 1) +
                                                         ", which is not the number " + std::to_string(g.IntValue() + 1));
                    }
                    if (g.gearRate <= 0.0f) Fail("GearConfig", g.id, "a number gear that adds nothing");
                    break;
                case GearType::Rate:
                    // The bound is 1 and not 0 because the rate multiplies: a factor of 1 changes
                    // nothing and a smaller one would weaken the result.
                    if (g.gearRate <= 1.0f) Fail("GearConfig", g.id, "a rate gear that multiplies by 1 or less");
                    break;
                // This kind has no rule beyond the prices and its presence in the table. The case
                // is written out so that the switch names the kind.
                case GearType::Power: break;
            }
        }
        for (GearType t : {GearType::Power, GearType::Solider, GearType::Weapon, GearType::Num, GearType::Rate})
            if (!types.count(t)) FailTable("GearConfig", "no gear of kind " + std::to_string(static_cast<int>(t)));
    }

    void CheckShop() {
        const InGameStoreConfig& shop = InGameStoreConfig::Instance();
        for (const InGameStoreData& row : shop.All()) {
            // Slots count from 1 in the messages, matching the store2Infos style of the table's
            // fields. ++slot therefore has to run for good and bad slots alike.
            int slot = 1;
            for (const auto& infos : row.GetAllStoreInfos()) {
                int weights = 0;
                for (const InGameStoreInfo& info : infos) {
                    if (!GearConfig::Instance().GetConfigByID(info.gearID))
                        Fail("InGameStoreConfig", row.id, "slot " + std::to_string(slot) + " offers gear " +
                                                              std::to_string(info.gearID) + ", not in GearConfig");
                    if (info.weight < 0) Fail("InGameStoreConfig", row.id, "a negative weight");
                    weights += info.weight;
                }
                // An empty slot and a slot whose weights are all 0 both sum to 0, and a draw by
                // weight could pick nothing from them.
                if (weights <= 0) Fail("InGameStoreConfig", row.id, "slot " + std::to_string(slot) + " can offer nothing");
                ++slot;
            }
        }
        // The longest level in any chapter sets how many rounds the shop must cover. With a
        // longest level of 5 rounds, rows for rounds 1 to 5 are needed in both the guide and the
        // normal kind.
        int maxRound = 0;
        for (const LevelData& r : LevelConfig::Instance().All()) maxRound = std::max(maxRound, r.round);
        for (int round = 1; round <= maxRound; ++round)
            for (InGameStoreType type : {InGameStoreType::Guide, InGameStoreType::Normal})
                if (!shop.GetData(round, type))
                    FailTable("InGameStoreConfig", std::string("no ") + (type == InGameStoreType::Guide ? "guide" : "normal") +
                                                       " row for round " + std::to_string(round));
    }

    void CheckGoodsAndConstants() {
        for (int id = 1; id <= 4; ++id)
            if (!HasGoods(id)) FailTable("GoodsConfig", "no row for goods " + std::to_string(id));
        for (const GoodsData& g : GoodsConfig::Instance().All())
            if (g.icon.empty()) Fail("GoodsConfig", g.intID, "no icon");
        for (int id : BattleConstantIds())
            if (!ConstDataConfig::Instance().GetConfigByID(id))
                FailTable("ConstDataConfig", "no row for constant " + std::to_string(id));
        // Production caps and sharing penalties are fractions; board limits are counts.
        for (int id : {3, 4, 5, 13, 14}) {
            // Both ends are allowed, so 0 and 1 pass and a value of 3 is reported.
            const float v = ConstDataConfig::GetNumber(id, 0.0f);
            if (v < 0.0f || v > 1.0f) Fail("ConstDataConfig", id, "must lie between 0 and 1");
        }
        for (int id : {19, 20, 21, 22})
            if (ConstDataConfig::GetNumber(id, 0.0f) < 1.0f) Fail("ConstDataConfig", id, "a board limit below 1");
    }

    void CheckWeapons() {
        // With no level rows the highest chapter is taken as 0, so GetMaxChapter() is not asked on
        // an empty table and each weapon row below is reported.
        const int maxChapter = LevelConfig::Instance().All().empty() ? 0 : LevelConfig::Instance().GetMaxChapter();
        for (int id = 1; id <= 6; ++id)
            if (!WeaponConfig::Instance().GetConfigByID(id)) FailTable("WeaponConfig", "no row for weapon " + std::to_string(id));
        for (const WeaponData& w : WeaponConfig::Instance().All()) {
            const int c = static_cast<int>(w.UnlockChapter.x), l = static_cast<int>(w.UnlockChapter.y);
            // The order matters: the chapter is known to be within range before its highest level
            // is asked for. Level 0 is accepted, while a weapon set to 9-1 fails as soon as the
            // last chapter is below 9.
            if (c < 1 || c > maxChapter || l < 0 || l > LevelConfig::Instance().GetMaxLevelInChapter(c))
                Fail("WeaponConfig", w.id, "unlocks after " + LevelName(c, l) + ", which the levels never reach");
            if (w.GearRate <= 0.0f) Fail("WeaponConfig", w.id, "a weapon gear of this row would never throw");
        }
    }

    void CheckNumberDisplays() {
        NumberDisplayerConfig& speeds = NumberDisplayerConfig::Instance();
        for (DisplaySpeedType t : {DisplaySpeedType::Slow, DisplaySpeedType::Medium1, DisplaySpeedType::Medium2,
                                   DisplaySpeedType::Fast}) {
            // The step is what a displayed number moves by, so 0 or less would keep it from
            // reaching a higher target.
            if (speeds.GetIntSpeedData(t).Step <= 0)
                FailTable("NumberDisplayerConfig", "speed type " + std::to_string(static_cast<int>(t)) + " never counts");
        }
    }

    // Filled by Fail and FailTable in the order the checks run. Run() returns a copy, so the
    // result outlives this object.
    std::vector<std::string> problems_;
};

}  // namespace content_test
