// The first-level tutorial: its script step by step, the stored flag, the drag
// rules on the board, the steps the view finishes (fight, reroll), and the
// restart of an unfinished tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameGuideView.h"
#include "core/PoolManager.h"
#include "services/TrackingManager.h"

namespace {

// Has to match the key the flag is saved under, letter for letter. The tests read it with a
// default of -1, which tells "nothing stored" apart from a stored false, 0.
constexpr const char* kFlagKey = "PersistenceData_System.Boolean_InGameGuideSystem_firstLevelGuideFinish";

class Tutorial : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Added after the base setup. The tests count the tutorial reports as lines in the log,
        // not as calls on this component.
        engine::GameObject::Create("_OrvaneApp")->AddComponent<TrackingManager>();
    }
    static InGameGuideSystem& Guide() { return App::Instance().GetSystem<InGameGuideSystem>(); }
    int TutorialReports(int step) const {
        // Matches on the text, so a change in the wording of the report would turn the counts to
        // 0.
        return CountContaining("========= TrackTutorial step: " + std::to_string(step));
    }
    // Finishes steps until guide g, step s is current.
    static void AdvanceTo(int g, int s) {
        while (Guide().Model().nowGuideIndex != g || Guide().Model().nowGuideStepIndex != s) Guide().FinishNowStepGuide();
        // The loop above ends only for a step at or ahead of the current one, since finishing past
        // the end of the script changes nothing. This read then leaves the reached step in the
        // model's nowGuideData.
        Guide().GetNowGuideData();
    }
};

TEST_F(Tutorial, TheScriptRunsStepByStepToTheStoredFlag) {
    using T = InGameGuideStepType;
    // One expected step. Which of a and b count depends on the type; fight and reroll steps leave
    // both at zero and the loop doesn't look at them.
    struct Step {
        int guide, step;
        T type;
        Vector2Int a, b;  // store: (cell, -); move: (from, to)
    };
    // Ten steps in four guides. The step index starts again at 0 in each guide, so both numbers
    // are needed to name a step.
    const Step script[] = {
        {0, 0, T::DragGearStoreToLevel, {1, 3}, {}}, {0, 1, T::ClickFight, {}, {}},
        {1, 0, T::DragGearStoreToLevel, {1, 4}, {}}, {1, 1, T::DragGearMoveInLevel, {1, 4}, {1, 3}},
        {1, 2, T::ClickFight, {}, {}},               {2, 0, T::DragGearStoreToLevel, {2, 2}, {}},
        {2, 1, T::DragGearMoveInLevel, {1, 4}, {2, 3}}, {2, 2, T::ClickFight, {}, {}},
        {3, 0, T::DragGearStoreToLevel, {2, 2}, {}}, {3, 1, T::ClickReroll, {}, {}},
    };
    int changes = 0, flagEvents = 0;
    auto changeSub = Guide().onGuideChange.Add([&] { ++changes; });
    // Adding the new value as a number counts only the changes to true; a change to false adds 0.
    auto flagSub = Guide().firstLevelGuideFinish.OnValueChange.Add([&](bool, bool now) { flagEvents += now; });
    EXPECT_FALSE(Guide().firstLevelGuideFinish.Value());
    for (const Step& s : script) {
        SCOPED_TRACE(std::to_string(s.guide) + "-" + std::to_string(s.step));
        // Read anew in each turn, because finishing a step moves the indices on and the earlier
        // data no longer describes the current step.
        const InGameGuideData* data = Guide().GetNowGuideData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(Guide().Model().nowGuideData, data);
        EXPECT_EQ(data->step, s.step);
        EXPECT_EQ(data->stepType, s.type);
        // Both kinds of drag need the drag guide, the two click steps don't.
        EXPECT_EQ(Guide().IsNeedDragGearGuide(), s.type == T::DragGearStoreToLevel || s.type == T::DragGearMoveInLevel);
        if (s.type == T::DragGearStoreToLevel) {
            // Checked with ASSERT because the next lines read through it; a step of another type
            // need not carry this part.
            ASSERT_TRUE(data->gearStoreToLevelData);
            EXPECT_EQ(data->gearStoreToLevelData->storeIndex, 1);
            EXPECT_EQ(data->gearStoreToLevelData->rowCol.x, s.a.x);
            EXPECT_EQ(data->gearStoreToLevelData->rowCol.y, s.a.y);
        }
        if (s.type == T::DragGearMoveInLevel) {
            ASSERT_TRUE(data->gearInLevelData);
            EXPECT_EQ(data->gearInLevelData->rowColBegin.x, s.a.x);
            EXPECT_EQ(data->gearInLevelData->rowColBegin.y, s.a.y);
            EXPECT_EQ(data->gearInLevelData->rowColEnd.x, s.b.x);
            EXPECT_EQ(data->gearInLevelData->rowColEnd.y, s.b.y);
        }
        // Checked before finishing, so on the last step it shows that reaching the step isn't
        // enough: only finishing it sets the flag.
        EXPECT_FALSE(Guide().firstLevelGuideFinish.Value());
        Guide().FinishNowStepGuide();
        // The message carries guide and step, so a count of 1 proves that this very step was
        // finished, and only once.
        EXPECT_EQ(CountContaining("======== FinishNowStepGuide " + std::to_string(s.guide) + " - " +
                                  std::to_string(s.step)),
                  1);
    }
    // Ten steps give ten change events, so finishing the last step, which leaves no step to show,
    // is announced too.
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(flagEvents, 1);
    EXPECT_TRUE(Guide().firstLevelGuideFinish.Value());
    EXPECT_EQ(engine::Prefs::GetInt(kFlagKey, -1), 1);
    EXPECT_EQ(TutorialReports(1), 1);
    // Past the end of the script no step is read and nothing more is finished.
    EXPECT_EQ(Guide().GetNowGuideData(), nullptr);
    EXPECT_FALSE(Guide().IsNeedDragGearGuide());
    Guide().FinishNowStepGuide();
    // The index rests at 4, one past the last guide, and the extra call neither moves it nor
    // reports or announces anything.
    EXPECT_EQ(Guide().Model().nowGuideIndex, 4);
    EXPECT_EQ(TutorialReports(1), 1);
    EXPECT_EQ(changes, 10);
}

TEST_F(Tutorial, FinishedOnlyWithTheFlagAndPastTheFirstLevel) {
    struct Case {
        bool flag;
        int chapter, level;
        bool finished;
    };
    // Both conditions are needed: the flag, and progress beyond 1-1. The last case has level 1
    // again but chapter 2, so the chapter has to be weighed as well as the level.
    const Case cases[] = {{false, 1, 1, false}, {true, 1, 1, false}, {false, 1, 2, false},
                          {true, 1, 2, true},   {true, 2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.chapter) + "-" + std::to_string(c.level));
        Guide().firstLevelGuideFinish.SetValue(c.flag);
        Game().UnlockChapter.SetValue(c.chapter);
        Game().UnlockLevel.SetValue(c.level);
        // Guide 2, step 1 is neither start nor end, so a restart shows in both indices. The steps
        // finished on the way stop short of the script's end, so the flag set above stays as the
        // case wants it.
        AdvanceTo(2, 1);
        EXPECT_EQ(Guide().IsFinishGuide(), c.finished);
        Guide().CheckGuideFinish();
        // Unless finished: the script starts again and the flag is stored false.
        EXPECT_EQ(Guide().Model().nowGuideIndex, c.finished ? 2 : 0);
        EXPECT_EQ(Guide().Model().nowGuideStepIndex, c.finished ? 1 : 0);
        EXPECT_EQ(Guide().firstLevelGuideFinish.Value(), c.finished);
        // An unfinished tutorial is written as 0 and doesn't just leave the key unset, which would
        // read -1.
        EXPECT_EQ(engine::Prefs::GetInt(kFlagKey, -1), c.finished ? 1 : 0);
        // A finished case leaves the model at 2-1; the reset lets the next case start from the
        // beginning.
        Guide().Model().Reset();
    }
}

class TutorialBoard : public Tutorial {
protected:
    void SetUp() override {
        Tutorial::SetUp();
        // The slots come last, after the base setup, and are needed by every test here that drops
        // a gear on a cell.
        BuildSlots();
    }
    GearPlaceItem* Slot(int r, int c) { return Game().FindPlaceItem({r, c}); }
    // Makes a gear as the shop would offer it: the state InStore marks it, the cell (-1, -1) lies
    // off the board, and it isn't entered in the level's gear list.
    GearItem* ShopGear(int gearId) {
        engine::GameObject* go = engine::GameObject::Create("ShopGear");
        auto* gear = go->AddComponent<GearItem>();
        gear->Init(GearModel(gearId, {-1, -1}, GearPlaceDirType::Tip, {0, -6, 0}, GearState::InStore, false));
        return gear;
    }
};

TEST_F(TutorialBoard, ADragStepAllowsOnlyTheShopGearOntoTheGuidedCell) {
    GearItem* board = PlaceGear(1, 2, battle_test::gear::Solider);
    GearItem* shop = ShopGear(battle_test::gear::Solider);
    Guide().GetNowGuideData();  // guide 0, step 0: shop slot 1 to (1, 3)
    // True means that the drag is refused.
    EXPECT_TRUE(InGameGuideRules::NeedSkipDragGear(*board));
    EXPECT_FALSE(InGameGuideRules::NeedSkipDragGear(*shop));
    EXPECT_FALSE(InGameGuideRules::CheckWhenDragEnd(*shop, *Slot(1, 4)));  // back to the shop
    // A drop on the wrong cell leaves the step open, so the player can try again.
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 0);
    // The check does more than answer: a drop on the guided cell also finishes the step, which is
    // why the index moves on without a call from the test.
    EXPECT_TRUE(InGameGuideRules::CheckWhenDragEnd(*shop, *Slot(1, 3)));
    EXPECT_EQ(Guide().Model().nowGuideIndex, 0);
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 1);
    // Fight step: nothing on the board moves.
    EXPECT_TRUE(InGameGuideRules::NeedSkipDragGear(*board));
    EXPECT_TRUE(InGameGuideRules::NeedSkipDragGear(*shop));
}

TEST_F(TutorialBoard, AMoveStepAllowsOnlyTheGearOnItsStartCellOntoItsEndCell) {
    // Stops on a move step, so here a board gear may be dragged and a shop gear not, the reverse
    // of the step before.
    AdvanceTo(1, 1);  // (1, 4) to (1, 3)
    GearItem* mover = PlaceGear(1, 4, battle_test::gear::Solider);
    GearItem* other = PlaceGear(1, 3, battle_test::gear::Solider);
    EXPECT_FALSE(InGameGuideRules::NeedSkipDragGear(*mover));
    EXPECT_TRUE(InGameGuideRules::NeedSkipDragGear(*other));
    EXPECT_TRUE(InGameGuideRules::NeedSkipDragGear(*ShopGear(battle_test::gear::Num1)));
    // Right gear on a wrong cell, then wrong gear on the right cell: gear and end cell must both
    // match, and neither try finishes the step.
    EXPECT_FALSE(InGameGuideRules::CheckWhenDragEnd(*mover, *Slot(2, 3)));
    EXPECT_FALSE(InGameGuideRules::CheckWhenDragEnd(*other, *Slot(1, 3)));
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 1);
    EXPECT_TRUE(InGameGuideRules::CheckWhenDragEnd(*mover, *Slot(1, 3)));
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 2);
}

TEST_F(TutorialBoard, OnceFinishedTheRulesNoLongerApply) {
    GearItem* board = PlaceGear(1, 2, battle_test::gear::Solider);
    // The flag alone switches the rules off. The model still stands at the first step, a shop drag
    // that would refuse this gear.
    Guide().firstLevelGuideFinish.SetValue(true);
    EXPECT_FALSE(InGameGuideRules::NeedSkipDragGear(*board));
    EXPECT_TRUE(InGameGuideRules::CheckWhenDragEnd(*board, *Slot(3, 5)));
    // The drop is accepted on a cell the script never names, and no step is finished by it.
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 0);
}

TEST_F(Tutorial, TheViewFinishesFightWhenTheRoundBeginsAndRerollWhenItIsPaid) {
    // Must exist before the events below: the test itself finishes neither the fight nor the
    // reroll step, it only raises the events the view reacts to.
    InGameGuideView* view = InGameGuideView::Create();
    AdvanceTo(0, 1);
    Game().onRoundBegin.Invoke();
    EXPECT_EQ(Guide().Model().nowGuideIndex, 1);
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 0);
    Game().onRoundBegin.Invoke();  // not a fight step: nothing
    EXPECT_EQ(Guide().Model().nowGuideStepIndex, 0);

    Game().ChangeState(GameLevelState::ShowStore);
    AdvanceTo(3, 1);
    // The guided purchase is charged in the frame its step ends: not a reroll.
    Game().ChangeInGameMoney(-3);
    EXPECT_FALSE(Guide().firstLevelGuideFinish.Value());
    // Lets time pass after the step began, so that the next payment no longer belongs to the
    // guided purchase.
    Run(0.05);
    Game().ChangeInGameMoney(10);  // earning is not paying
    EXPECT_FALSE(Guide().firstLevelGuideFinish.Value());
    Game().ChangeInGameMoney(-5);
    // The reroll is the script's last step, so paying for it sets the flag and sends the one
    // report.
    EXPECT_TRUE(Guide().firstLevelGuideFinish.Value());
    EXPECT_EQ(TutorialReports(1), 1);
    Run(0.1);
    EXPECT_FALSE(view->HandShown());  // no shop open, and done anyway
}

}  // namespace
