#pragma once
// The battle tests' fixture: a clean engine and application root (in-memory
// preferences, virtual clock), hand-made tables or the shipped content, a board of
// 24 slots, gears from a text picture, and units on the lane.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ContentTables.h"
#include "battle/ActorBaseItem.h"
#include "battle/EnemyConfig.h"
#include "battle/GearConfig.h"
#include "battle/GearItem.h"
#include "battle/GearPlaceItem.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameStoreConfig.h"
#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "core/GameTestSupport.h"
#include "core/JobManager.h"
#include "engine/scene/Object.h"
#include "home/ConstDataConfig.h"
#include "home/GoodsConfig.h"
#include "home/SoliderLevelSystem.h"
#include "home/TalentSystem.h"
#include "home/WeaponUnlockSystem.h"

namespace battle_test {

// Drops every cached table so that the next access loads the current files.
inline void ClearTables() {
    ClearAllTableCaches();
}

// Gear ids of the hand-made gear table.
namespace gear {
constexpr int Power = 1, Solider = 2, Weapon = 3, Num1 = 4, Num2 = 5, Rate15 = 6, Rate05 = 7, ArrowSolider = 8,
              LockedWeapon = 9, Coin = 10;
}

class BattleTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Delayed calls run on the job runner; an earlier test's shutdown left it quitting.
        MonoSingleton<JobManager>::ResetForNewRun();
        ClearTables();
        if (UseShippedContent()) {
            engine::Paths::SetResourcesDir({});
        } else {
            UsePrivateResources();
            WriteHandMadeTables();
        }
        engine::Resources::ClearCache();
        App::Instance();  // tables are in place before the root's systems start
        // The melee troop at level 1, as a fresh player has it.
        Troops().GetSoliderLevelModel(SoliderType::Melee)->level.SetValue(1);
    }
    void TearDown() override {
        ClearTables();
        GameTest::TearDown();
    }

    virtual bool UseShippedContent() const { return false; }

    // Hand-made tables: a compact gear set, one troop row per type, a few enemies,
    // constants with round numbers, and a two-level chapter 1 plus a chapter 2.
    void WriteHandMadeTables() {
        WriteTable("GearConfig", R"([
            {"id":1,"type":0,"value":0,"gearRate":0,"buyPrice":10,"sellPrice":5},
            {"id":2,"type":1,"value":1000,"gearRate":0,"buyPrice":8,"sellPrice":4},
            {"id":3,"type":2,"value":1,"gearRate":0,"buyPrice":8,"sellPrice":4},
            {"id":4,"type":3,"value":1.9,"gearRate":0.1,"buyPrice":3,"sellPrice":1},
            {"id":5,"type":3,"value":2,"gearRate":0.2,"buyPrice":6,"sellPrice":3},
            {"id":6,"type":4,"value":1.5,"gearRate":1.5,"buyPrice":10,"sellPrice":5},
            {"id":7,"type":4,"value":0.5,"gearRate":0.5,"buyPrice":10,"sellPrice":5},
            {"id":8,"type":1,"value":2000,"gearRate":0,"buyPrice":10,"sellPrice":5},
            {"id":9,"type":2,"value":6,"gearRate":0,"buyPrice":10,"sellPrice":5},
            {"id":10,"type":2,"value":4,"gearRate":0,"buyPrice":6,"sellPrice":3},
            {"id":300,"type":3,"value":1,"gearRate":0.05,"buyPrice":3,"sellPrice":1}
        ])");
        WriteTable("SoliderConfig", R"([
            {"id":1000,"soliderType":1,"HP":30,"ATKPower":10,"ATKDis":2,"gearRate":0.3,"cost":0,"level":1},
            {"id":2000,"soliderType":2,"remoteWeaponType":1,"HP":20,"ATKPower":5,"ATKDis":4,"gearRate":0.2,"cost":50,"level":1},
            {"id":3000,"soliderType":3,"HP":40,"ATKPower":8,"ATKDis":2,"skillTypes":[1],"gearRate":0.18,"cost":150,"level":1}
        ])");
        WriteTable("WeaponConfig", R"([
            {"id":1,"UnlockChapter":{"x":1,"y":0},"GearRate":0.5,"ATKPower":6},
            {"id":4,"UnlockChapter":{"x":1,"y":0},"GearRate":0.4},
            {"id":6,"UnlockChapter":{"x":3,"y":5},"GearRate":0.5}
        ])");
        WriteTable("EnemyConfig", R"([
            {"id":101,"soliderType":1,"HP":100,"ATKPower":4,"ATKDis":1},
            {"id":102,"soliderType":1,"HP":20,"ATKPower":4,"ATKDis":1},
            {"id":201,"soliderType":1,"HP":80,"ATKPower":9,"ATKDis":1,"skillTypes":[2]},
            {"id":301,"soliderType":5,"HP":600,"ATKPower":20,"ATKDis":1.2},
            {"id":401,"soliderType":4,"HP":300,"basePos":{"x":4,"y":-3,"z":0}}
        ])");
        WriteTable("ConstDataConfig", R"([
            {"id":1,"numberValue":1},{"id":2,"numberValue":4},{"id":3,"numberValue":0.2},
            {"id":4,"numberValue":0.3},{"id":5,"numberValue":0.4},{"id":11,"numberValue":3.7},
            {"id":12,"numberValue":2.9},{"id":13,"numberValue":0.5},{"id":14,"numberValue":0.5},
            {"id":15,"numberValue":3},{"id":19,"numberValue":9},{"id":20,"numberValue":9},
            {"id":21,"numberValue":9},{"id":22,"numberValue":9}
        ])");
        // Chapter 1: level 1 (rounds: normal, base, boss), level 2 (one normal round);
        // chapter 2: level 1 (one normal round).
        WriteTable("LevelConfig", R"([
            {"id":1,"chapter":1,"level":1,"round":1,"roundType":0,"normalEnemyIDs":[102],"eliteEnemyIDs":[201],
             "normalEnemyCount":3,"eliteEnemyCount":0,"timeSum":6,"killEnemyRewardData":{"id":1,"value":2},
             "killBossRewardData":{"id":1,"value":10},"roundWinReward":{"id":1,"value":8},
             "levelWinRewardDatas":[{"id":2,"value":100}]},
            {"id":2,"chapter":1,"level":1,"round":2,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":2,
             "timeSum":4,"enemyBaseID":401,"killEnemyRewardData":{"id":1,"value":2},
             "killBossRewardData":{"id":1,"value":10},"roundWinReward":{"id":1,"value":9}},
            {"id":3,"chapter":1,"level":1,"round":3,"roundType":1,"bossID":301,
             "killEnemyRewardData":{"id":1,"value":2},"killBossRewardData":{"id":1,"value":15},
             "roundWinReward":{"id":1,"value":10},"levelWinRewardDatas":[{"id":2,"value":100}]},
            {"id":4,"chapter":1,"level":2,"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":2,
             "timeSum":4,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":8}},
            {"id":5,"chapter":2,"level":1,"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":2,
             "timeSum":4,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":8}}
        ])");
        WriteTable("LevelLayoutConfig", R"([
            {"id":1,"chapter":1,"level":1,"layoutInfos":[{"pos":8,"gearID":1},{"pos":9,"gearID":2}]},
            {"id":2,"chapter":1,"level":2,"layoutInfos":[]},
            {"id":3,"chapter":2,"level":1,"layoutInfos":[]}
        ])");
        WriteTable("GoodsConfig", R"([{"intID":1},{"intID":2},{"intID":3},{"intID":4}])");
    }

    static InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
    static InGameNowLevelModel& Level() { return Game().NowLevelModel(); }
    static SoliderLevelSystem& Troops() { return App::Instance().GetSystem<SoliderLevelSystem>(); }
    static TalentSystemModel& Talents() { return App::Instance().GetSystem<TalentSystem>().Model(); }

    // The 24 slots at their scene positions, in slot order.
    void BuildSlots() {
        for (int r = 0; r < GameConst::mapRows; ++r)
            for (int c = 0; c < GameConst::mapCols; ++c) {
                engine::GameObject* go = engine::GameObject::Create("Place");
                auto* place = go->AddComponent<GearPlaceItem>();
                place->Init(GearPlaceModel({r, c}, GameConst::DirTypeOf({r, c})));
                go->transform()->SetPosition(SlotPosition(r, c));
                Level().placeItems.emplace_back(place);
            }
    }
    static engine::Vector3 SlotPosition(int row, int col) {
        return {-4.3f + 1.72f * static_cast<float>(col), 6.504f - 1.72f * static_cast<float>(row), 0.0f};
    }

    // A gear standing on the board.
    GearItem* PlaceGear(int row, int col, int gearId, bool bornFromLevel = false) {
        engine::GameObject* go = engine::GameObject::Create("Gear");
        auto* gear = go->AddComponent<GearItem>();
        gear->Init(GearModel(gearId, {row, col}, GameConst::DirTypeOf({row, col}), SlotPosition(row, col),
                             GearState::InLevel, bornFromLevel));
        Level().gearItems.emplace_back(gear);
        return gear;
    }

    // Gears from a picture of the board, one string per row:
    // P power, S soldier, W weapon, 1/2 number gears, R rate x1.5, r rate x0.5, '.' empty.
    void PlaceBoard(const std::vector<std::string>& rows) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                const int id = GearIdOf(rows[r][c]);
                if (id > 0) PlaceGear(r, c, id);
            }
    }
    static int GearIdOf(char ch) {
        switch (ch) {
            case 'P': return gear::Power;
            case 'S': return gear::Solider;
            case 'W': return gear::Weapon;
            case '1': return gear::Num1;
            case '2': return gear::Num2;
            case 'R': return gear::Rate15;
            case 'r': return gear::Rate05;
            default: return 0;
        }
    }

    // A grounded unit on the lane at x, added to its side's list.
    ActorBaseItem* AddUnit(ActorType type, int rowId, float x, bool grounded = true) {
        engine::GameObject* go = engine::GameObject::Create(type == ActorType::Enemy ? "Enemy" : "Solider");
        ActorBaseItem* unit = type == ActorType::Enemy ? go->AddComponent<ActorBaseItem>() : go->AddComponent<SoliderItem>();
        if (type == ActorType::Enemy)
            unit->Init(std::make_unique<EnemyModel>(rowId, ActorType::Enemy));
        else
            unit->Init(std::make_unique<SoliderModel>(rowId, ActorType::Solider));
        if (grounded) unit->Model()->placeState = ActorPlaceStateType::Ground;
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        (type == ActorType::Enemy ? Level().enemyItems : Level().soliderItems).emplace_back(unit);
        return unit;
    }

    // A unit dies as the lane does it: reported, then its object destroyed.
    static void Kill(ActorBaseItem* unit) {
        unit->Model()->HP = 0.0f;
        Game().HandleDie(unit);
        engine::Object::Destroy(unit->gameObject());
    }

    // Money flights land at once.
    void LandMoneyFlightsAtOnce() {
        flightSub_ = Game().onShowAddInGameMoneyAnim.Add(
            [](engine::Handle<const engine::Transform>, int, const std::function<void()>& done) { done(); });
    }

    engine::Subscription flightSub_;
};

}  // namespace battle_test
