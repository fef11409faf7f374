#pragma once
// The battle scene tests' fixture: the hand-made battle tables with full unit rows,
// the scene "Game" loaded as the game loads it, frames stepped at the fixed step,
// and helpers that drag gears with pointer events and put units on the lane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GearMoveHandler.h"
#include "battle/InGameManager.h"
#include "battle/InGameSceneHooks.h"
#include "battle/InGameStoreStandIn.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "BattleTestSupport.h"

namespace battle_test {

class SceneTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        SceneHooks() = InGameSceneHooks{};
        WriteUnitTables();
        App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.SetValue(true);
        BeforeSceneLoad();
        RegisterInGameScene();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        Step(1);
    }
    void TearDown() override {
        SceneHooks() = InGameSceneHooks{};
        engine::Tweens::Clear();
        BattleTest::TearDown();
    }

    // Tables written before the scene loads (a test fixture may add its own).
    virtual void BeforeSceneLoad() {}

    // Unit rows with every value the lane reads; constants that keep the spawn
    // rules quiet (enemies would start at round time 100).
    void WriteUnitTables() {
        WriteTable("SoliderConfig", R"([
            {"id":1000,"soliderType":1,"HP":30,"moveSpeed":2,"ATKSpeed":1,"ATKPower":10,"ATKDis":1,"ATKAnimTime":0.2,
             "gearRate":0.3,"cost":0,"level":1,"icon":"solider_melee"},
            {"id":2000,"soliderType":2,"remoteWeaponType":1,"HP":20,"moveSpeed":1,"ATKSpeed":1,"ATKPower":5,"ATKDis":4,
             "ATKAnimTime":0.2,"gearRate":0.2,"cost":50,"level":1,"icon":"solider_arrow"},
            {"id":3000,"soliderType":3,"HP":40,"moveSpeed":2,"ATKSpeed":1,"ATKPower":8,"ATKDis":1,"ATKAnimTime":0.2,
             "skillTypes":[1],"gearRate":0.18,"cost":150,"level":1,"icon":"solider_spear"}
        ])");
        WriteTable("EnemyConfig", R"([
            {"id":101,"soliderType":1,"HP":100,"moveSpeed":1,"ATKSpeed":1.5,"ATKPower":4,"ATKDis":1,"ATKAnimTime":0.3,"icon":"enemy_grunt"},
            {"id":102,"soliderType":1,"HP":20,"moveSpeed":1,"ATKSpeed":1.5,"ATKPower":4,"ATKDis":1,"ATKAnimTime":0.3,"icon":"enemy_grunt"},
            {"id":103,"soliderType":1,"HP":20,"moveSpeed":4,"ATKSpeed":1,"ATKPower":4,"ATKDis":0.1,"ATKAnimTime":0.3,"icon":"enemy_runner"},
            {"id":201,"soliderType":1,"HP":80,"moveSpeed":1,"ATKSpeed":1,"ATKPower":9,"ATKDis":1,"skillTypes":[2]},
            {"id":301,"soliderType":5,"HP":600,"moveSpeed":0.5,"ATKSpeed":2,"ATKPower":20,"ATKDis":1.2},
            {"id":401,"soliderType":4,"HP":300,"basePos":{"x":4,"y":-3,"z":0}}
        ])");
        WriteTable("ConstDataConfig", R"([
            {"id":1,"numberValue":100},{"id":2,"numberValue":100},{"id":3,"numberValue":0.2},
            {"id":4,"numberValue":0.3},{"id":5,"numberValue":0.4},{"id":7,"numberValue":0.6},{"id":11,"numberValue":3.7},
            {"id":12,"numberValue":2.9},{"id":13,"numberValue":0.5},{"id":14,"numberValue":0.5},
            {"id":15,"numberValue":100},{"id":19,"numberValue":9},{"id":20,"numberValue":9},
            {"id":21,"numberValue":9},{"id":22,"numberValue":9}
        ])");
        SoliderConfig::ClearCache();
        EnemyConfig::ClearCache();
        ConstDataConfig::ClearCache();
    }

    static InGameManager& Manager() { return *InGameManager::Instance(); }
    static void Step(int frames = 1) { engine::Application::StepFrames(frames, 0.02); }
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // A gear on the board that the player may drag (not from the layout).
    GearItem* PlaceMovable(int row, int col, int gearId) {
        GearPlaceItem* slot = Game().FindPlaceItem({row, col});
        GearItem* gear = Manager().CreateGearInLevel(*slot, gearId);
        gear->Model()->bornFromLevel = false;
        return gear;
    }

    static engine::Vector2 ToScreen(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static engine::PointerEventData Pointer(int id, engine::Vector3 world) {
        engine::PointerEventData e;
        e.pointerId = id;
        e.position = ToScreen(world);
        return e;
    }

    // A whole drag through the gear's move handler, as the event system sends it.
    static void Drag(GearItem* gear, engine::Vector3 to, int pointerId = 0) {
        GearMoveHandler* handler = gear->moveHandler.get();
        ASSERT_NE(handler, nullptr);
        auto begin = Pointer(pointerId, gear->Position());
        handler->OnBeginDrag(begin);
        auto move = Pointer(pointerId, to);
        handler->OnDrag(move);
        handler->OnEndDrag(move);
    }
    static void DragToSlot(GearItem* gear, int row, int col) { Drag(gear, InGameManager::SlotPosition(row, col)); }

    // Puts a unit on the lane at x, standing on the ground.
    SoliderItem* LandSolider(int id, float x) {
        SoliderItem* unit = Manager().CreateSolider(id, {x, -3.3f, 0.0f});
        return unit;
    }
    EnemyItem* LandEnemy(int id, float x) {
        EnemyItem* unit = Manager().CreateEnemy(id);
        unit->transform()->SetPosition({x, -3.3f, 0.0f});
        return unit;
    }
    // Steps until the predicate holds (at most `seconds`).
    template <class F>
    static bool StepUntil(F&& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    static void BeginRound() {
        Game().HandleLevelRoundBegin();
        Step(1);
    }
};

}  // namespace battle_test
