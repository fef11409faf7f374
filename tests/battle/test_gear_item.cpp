// Gears on the board of the loaded scene: drops (move, merge, exchange, back),
// the one-finger drag lock and cancelled drags, pictures, turning and spawning.
#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

#include "SceneTestSupport.h"

namespace battle_test {
namespace {

// Level 1 of the hand-made tables: power gear at (1,2), soldier gear at (1,3).
class GearDrops : public SceneTest {};

TEST_F(GearDrops, TheBoardAndItsPresetGearsStandWhereTheLevelSays) {
    // Four rows of six. A layout position is row * 6 + column, so 9 means (1, 3).
    ASSERT_EQ(Level().placeItems.size(), 24u);
    EXPECT_EQ(Game().GameState, GameLevelState::ShowStore);
    GearPlaceItem* slot = Game().FindPlaceItem({1, 0});
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Model().gearPlaceDirType, GearPlaceDirType::Flank);
    // Six columns 1.72 apart and centred on 0 put the first at -2.5 * 1.72 = -4.3. Row 1 lies one
    // such spacing below row 0.
    EXPECT_FLOAT_EQ(slot->Position().x, -4.3f);
    EXPECT_FLOAT_EQ(slot->Position().y, 6.504f - 1.72f);
    GearItem* power = Game().FindGearItem({1, 2});
    GearItem* soldier = Game().FindGearItem({1, 3});
    ASSERT_NE(power, nullptr);
    ASSERT_NE(soldier, nullptr);
    // This mark matters later: a gear that came with the layout can't be dragged by the player.
    EXPECT_TRUE(soldier->Model()->bornFromLevel);
    EXPECT_NEAR(soldier->Model()->rate, 0.3f, 1e-6f);
    EXPECT_EQ(soldier->textSpeed->text(), "0.3/s");
}

// One drag on the board and what it should leave behind, both for the dragged gear and for the
// target slot.
struct DropCase {
    const char* name;
    std::vector<std::string> extra;  // movable gears: "row col id"
    int fromRow, fromCol;            // the dragged gear
    engine::Vector3 offset;          // drop point relative to the target slot
    int toRow, toCol;
    int wantRow, wantCol;            // where the dragged gear ends (-1: merged away)
    int wantTargetId;                // id of the gear then at the target slot (0: none checked)
};

TEST_F(GearDrops, ADropMovesMergesExchangesOrSendsBack) {
    // Gear 4 on gear 4 leaves 5, the next id. In the exchange the layout's soldier gear gives way
    // and takes the dragged gear's slot. The last two drop below the bottom row, so no other slot
    // is nearer than the target.
    const DropCase cases[] = {
        {"move to an empty slot", {"2 0 4"}, 2, 0, {}, 3, 0, 3, 0, 4},
        {"own slot counts as a move", {"2 0 4"}, 2, 0, {0.3f, 0.2f, 0}, 2, 0, 2, 0, 4},
        {"two equal number gears merge", {"2 0 4", "2 1 4"}, 2, 0, {}, 2, 1, -1, -1, 5},
        {"exchange with a layout gear", {"2 3 4"}, 2, 3, {}, 1, 3, 1, 3, 4},
        {"onto a power gear goes back", {"2 2 4"}, 2, 2, {}, 1, 2, 2, 2, 1},
        {"within 1.72 of a slot is accepted", {"3 0 4"}, 3, 0, {0, -1.6f, 0}, 3, 1, 3, 1, 4},
        {"further than 1.72 goes back", {"3 0 4"}, 3, 0, {0, -1.8f, 0}, 3, 1, 3, 0, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GearItem*> made;
        for (const std::string& e : c.extra) {
            int r, col, id;
            // Anything but three numbers is a mistake in the case itself and would leave r, col or
            // id unset.
            ASSERT_EQ(std::sscanf(e.c_str(), "%d %d %d", &r, &col, &id), 3);
            made.push_back(PlaceMovable(r, col, id));
        }
        Game().RefreshConnectPowerGearInfo();
        GearItem* dragged = Game().FindGearItem({c.fromRow, c.fromCol});
        ASSERT_NE(dragged, nullptr);
        // A merge destroys the dragged gear, so only the handle may be asked whether it still
        // exists.
        const engine::Handle<GearItem> handle(dragged);
        Drag(dragged, InGameManager::SlotPosition(c.toRow, c.toCol) + c.offset);
        // Gives a glide to a slot or back time to end and a destroyed gear time to go, before
        // positions are compared.
        Step(20);
        // Whatever the outcome, a drop has to free the drag lock (-1 is no pointer) and the
        // selection, or no further drag could start.
        EXPECT_EQ(Game().gearDragEventPointerId, -1);
        EXPECT_EQ(Level().selectedGear.get(), nullptr);
        if (c.wantRow < 0) {
            EXPECT_EQ(handle.get(), nullptr);
        } else {
            ASSERT_NE(handle.get(), nullptr);
            EXPECT_EQ(dragged->Model()->rowCol, (Vector2Int{c.wantRow, c.wantCol}));
            // The cell in the model and the place on screen are checked apart: a gear may be
            // entered on the right slot and still be drawn elsewhere.
            const engine::Vector3 p = dragged->Position();
            const engine::Vector3 want = InGameManager::SlotPosition(c.wantRow, c.wantCol);
            EXPECT_NEAR(p.x, want.x, 1e-4f);
            EXPECT_NEAR(p.y, want.y, 1e-4f);
        }
        // 0 skips the check. In the last case the target slot stays empty, and looking for a gear
        // there would fail.
        if (c.wantTargetId > 0) {
            GearItem* at = Game().FindGearItem({c.toRow, c.toCol});
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(at->Model()->id, c.wantTargetId);
        }
        // Put the board back: only the layout's two gears stay.
        for (const auto& h : std::vector<engine::Handle<GearItem>>(Level().gearItems.begin(), Level().gearItems.end()))
            if (GearItem* g = h.get(); g && !g->Model()->bornFromLevel) {
                // The loop runs over a copy of the handles, so taking gears out of the level's
                // list here can't upset the iteration.
                Game().RemoveGear(g);
                engine::Object::Destroy(g->gameObject());
            }
        // The exchange case leaves the soldier gear at (2, 3). It isn't removed with the others,
        // as it came with the layout, so it has to be moved back for the next case.
        GearItem* soldier = Game().FindGearItem({1, 3});
        if (!soldier) soldier = Game().FindGearItem({2, 3});
        if (soldier && soldier->Model()->rowCol != Vector2Int{1, 3}) {
            soldier->HandleGearMove(*Game().FindPlaceItem({1, 3}));
        }
        // Lets the cleanup finish, so the next case doesn't meet a gear that is still moving or
        // going away.
        Step(20);
    }
}

// The table has rows for both 8 and 9, so a refused merge can't be put down to a missing next row.
class BigNumbers : public SceneTest {
    void BeforeSceneLoad() override {
        WriteTable("GearConfig", R"([{"id":1,"type":0},{"id":2,"type":1,"value":1000},{"id":300,"type":3,"value":1},
            {"id":8,"type":3,"value":8,"gearRate":0.4},{"id":9,"type":3,"value":9,"gearRate":0.45}])");
        // Makes the scene read the table just written and not rows kept from an earlier test.
        GearConfig::ClearCache();
    }
};

TEST_F(BigNumbers, EqualNumberGearsAboveSevenDoNotMerge) {
    GearItem* a = PlaceMovable(3, 0, 8);
    GearItem* b = PlaceMovable(3, 1, 8);
    DragToSlot(a, 3, 1);
    Step(20);
    // With merging ruled out the drop is treated like one on any other occupied slot: the two
    // gears change places and keep their numbers.
    EXPECT_EQ(a->Model()->rowCol, (Vector2Int{3, 1}));  // exchanged
    EXPECT_EQ(b->Model()->rowCol, (Vector2Int{3, 0}));
    EXPECT_EQ(b->Model()->id, 8);
}

TEST_F(GearDrops, AShopGearIsBoughtOnAnEmptySlotOrMergeAndSentBackFromAnOccupiedOne) {
    // Collects one answer per shop drag: true if the gear was used, whether placed or merged,
    // false if it went back.
    std::vector<bool> ends;
    auto sub = Game().onStoreGearDragEnd.Add([&](bool used) { ends.push_back(used); });
    const GearData& num = *GearConfig::Instance().GetConfigByID(gear::Num1);
    // Plays the shop's part: the event creates the gear and selects it, then the drag is driven on
    // the gear directly, without pointer events. A handle is returned because two of the three
    // drags end with the gear destroyed.
    auto shopDrag = [&](engine::Vector3 to) -> engine::Handle<GearItem> {
        Game().onCreateGearFromStore.Invoke(num, {0, -6, 0});
        GearItem* shop = Level().selectedGear.get();
        EXPECT_NE(shop, nullptr);
        // ASSERT can't be used in a lambda that returns a value, so a missing gear is left by hand
        // with an empty handle.
        if (!shop) return {};
        EXPECT_EQ(shop->Model()->state, GearState::InStore);
        shop->HandleOnDrag(to);
        shop->HandleEndDrag();
        return engine::Handle<GearItem>(shop);
    };
    // Empty slot: bought, on the board, counted.
    auto bought = shopDrag(InGameManager::SlotPosition(0, 0));
    // Checked without a step: the purchase is complete when the drag ends.
    ASSERT_NE(bought.get(), nullptr);
    EXPECT_EQ(bought->Model()->state, GearState::InLevel);
    EXPECT_EQ(Game().FindGearItem({0, 0}), bought.get());
    // Onto the soldier gear: back to the shop, destroyed once home.
    auto back = shopDrag(InGameManager::SlotPosition(1, 3));
    // Between board gears this drop would be an exchange, but a shop gear has no slot to offer in
    // return. It needs time to glide home before it is destroyed.
    Step(20);
    EXPECT_EQ(back.get(), nullptr);
    // Onto the equal number gear bought first: merged, the board gear grows.
    auto merged = shopDrag(InGameManager::SlotPosition(0, 0));
    Step(2);
    EXPECT_EQ(merged.get(), nullptr);
    // The gear on the board survives a merge and moves up by one id; the dragged one is used up.
    EXPECT_EQ(bought->Model()->id, gear::Num1 + 1);
    EXPECT_EQ(ends, (std::vector<bool>{true, false, true}));
}

TEST_F(GearDrops, AMergeTheGearTableCannotMakeSendsTheGearBackAndChargesNothing) {
    // Gear 300 (the number 1) has no row 301 in these tables: two of them cannot merge.
    std::vector<bool> ends;
    // Only shop drags should report here, which the final check on this list relies on.
    auto sub = Game().onStoreGearDragEnd.Add([&](bool used) { ends.push_back(used); });
    GearItem* onBoard = PlaceMovable(3, 0, 300);
    GearItem* dragged = PlaceMovable(3, 2, 300);
    const engine::Handle<GearItem> draggedHandle(dragged);
    // Counted before the failed merge, so that a gear lost or added on the way would show.
    const size_t gears = Level().gearItems.size();
    DragToSlot(dragged, 3, 0);
    // A merge looks for the row with the next id, 300 + 1. The error in the log proves that the
    // drop got as far as trying to merge and wasn't refused earlier.
    EXPECT_NE(engine::Log::LastError().find("GearConfig has no row 301"), std::string::npos) << engine::Log::LastError();
    Step(20);
    ASSERT_NE(draggedHandle.get(), nullptr) << "the dragged gear is not destroyed";
    EXPECT_EQ(dragged->Model()->rowCol, (Vector2Int{3, 2})) << "it glides back to its slot";
    // The gear on the board must not have been changed before the missing row was noticed.
    EXPECT_EQ(onBoard->Model()->id, 300);
    EXPECT_EQ(Level().gearItems.size(), gears);

    // From the shop: sent back, not bought.
    const GearData& one = *GearConfig::Instance().GetConfigByID(300);
    Game().onCreateGearFromStore.Invoke(one, {0, -6, 0});
    GearItem* shop = Level().selectedGear.get();
    ASSERT_NE(shop, nullptr);
    const engine::Handle<GearItem> shopHandle(shop);
    shop->HandleOnDrag(InGameManager::SlotPosition(3, 0));
    shop->HandleEndDrag();
    Step(20);
    EXPECT_EQ(shopHandle.get(), nullptr) << "home again and gone";
    // One entry only: the board drag above reported nothing, and the shop's gear came back unused.
    // This false is what tells the shop not to charge.
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_EQ(onBoard->Model()->id, 300);
    // A shop gear joins the level's list only when it is bought, so the count is still the one
    // from before.
    EXPECT_EQ(Level().gearItems.size(), gears);
}

TEST_F(GearDrops, ADraggedBoardGearDrawsAboveTheHudUntilItIsDropped) {
    GearItem* gear = PlaceMovable(3, 0, gear::Num1);
    // Read from the sorting group, which decides the layer for the whole gear and not just for one
    // of its pictures.
    auto layerOf = [](const GearItem* g) { return g->sortingGroup->sortingLayerName; };
    ASSERT_NE(gear->sortingGroup.get(), nullptr);
    EXPECT_EQ(layerOf(gear), "Default");
    auto begin = Pointer(0, gear->Position());
    gear->moveHandler->OnBeginDrag(begin);
    auto move = Pointer(0, InGameManager::SlotPosition(3, 2));
    gear->moveHandler->OnDrag(move);
    // The shipped layers draw DialogFront above the overlay canvases (the HUD and its sell zone).
    EXPECT_EQ(layerOf(gear), "DialogFront");
    gear->moveHandler->OnEndDrag(move);
    // Back on its normal layer as soon as the drag ends, without waiting for a step.
    EXPECT_EQ(layerOf(gear), "Default");
}

TEST_F(GearDrops, SpawnIconsAndNumbersFitTheGearsMiddleWhateverTheirPictures) {
    // The soldier's figure (128 x 160 px) and a weapon's picture both fill 0.8 units.
    for (int id : {gear::Solider, gear::Weapon, gear::Coin}) {
        SCOPED_TRACE(id);
        GearItem* gear = PlaceMovable(3, 0, id);
        engine::SpriteRenderer* icon = gear->spriteFront.get();
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->sprite());
        const engine::Vector2 size = icon->sprite()->worldSize();
        // The scale is chosen by the longer side: for the 128 x 160 figure the height becomes 0.8
        // and the width 0.64, so the shape is kept.
        const float k = icon->transform()->localScale().x;
        EXPECT_NEAR(std::max(size.x, size.y) * k, 0.8f, 1e-4f);
        // The picture behind must have the same scale, or the two would no longer cover each
        // other.
        EXPECT_FLOAT_EQ(gear->spriteBG->transform()->localScale().x, k);
        Game().RemoveGear(gear);
        // Destroyed at once and not at the end of a step, because the next turn puts a new gear on
        // the same slot straight away.
        engine::Object::DestroyImmediate(gear->gameObject());
    }
    // "x1.5" is set smaller than a single digit so it stays inside the middle disc.
    GearItem* rate = PlaceMovable(3, 0, gear::Rate15);
    GearItem* num = PlaceMovable(3, 1, gear::Num1);
    ASSERT_EQ(rate->textNum->text(), "x1.5");
    ASSERT_EQ(num->textNum->text(), "1");
    // Compares the sizes actually used after fitting, not the ones set on the text.
    EXPECT_LT(rate->textNum->cachedFontSize(), num->textNum->cachedFontSize());
    const auto* box = static_cast<const engine::RectTransform*>(rate->textNum->transform());
    // Lays the text out in its own box and measures the result, so the limit holds for what is
    // drawn and not for the box.
    EXPECT_LE(rate->textNum->Layout(box->rect().width, box->rect().height).contentWidth, 88.0f);
}

TEST_F(GearDrops, OneFingerDragsAtATimeAndASecondFingerChangesNothing) {
    GearItem* a = PlaceMovable(3, 0, gear::Num1);
    GearItem* b = PlaceMovable(3, 2, gear::Num2);
    auto first = Pointer(1, a->Position());
    a->moveHandler->OnBeginDrag(first);
    // The lock holds the id of the finger that owns the drag.
    EXPECT_EQ(Game().gearDragEventPointerId, 1);
    auto second = Pointer(2, b->Position());
    // Refused while finger 1 holds the lock, so the move and end that follow for finger 2 have to
    // be ignored as well.
    b->moveHandler->OnBeginDrag(second);
    auto secondMove = Pointer(2, InGameManager::SlotPosition(3, 3));
    b->moveHandler->OnDrag(secondMove);
    b->moveHandler->OnEndDrag(secondMove);
    EXPECT_EQ(Game().gearDragEventPointerId, 1);  // the second end did not free the first's lock
    // The selection, too, still belongs to the first gear.
    EXPECT_EQ(Level().selectedGear.get(), a);
    auto firstMove = Pointer(1, InGameManager::SlotPosition(3, 1));
    a->moveHandler->OnDrag(firstMove);
    a->moveHandler->OnEndDrag(firstMove);
    Step(20);
    EXPECT_EQ(a->Model()->rowCol, (Vector2Int{3, 1}));
    // The second gear hasn't moved although its finger went through a full drag to an empty slot.
    EXPECT_EQ(b->Model()->rowCol, (Vector2Int{3, 2}));
    EXPECT_EQ(Game().gearDragEventPointerId, -1);
}

TEST_F(GearDrops, LayoutAndPowerGearsCannotBePickedUpAndNothingMovesOutsideTheShop) {
    GearItem* soldier = Game().FindGearItem({1, 3});
    // The target slot is empty, so it is the gear itself that is refused and not the drop.
    DragToSlot(soldier, 3, 3);
    Step(20);
    EXPECT_EQ(soldier->Model()->rowCol, (Vector2Int{1, 3}));
    GearItem* movable = PlaceMovable(3, 0, gear::Num1);
    // Leaves the shop state. The same gear could have been dragged before this line.
    BeginRound();
    DragToSlot(movable, 3, 1);
    Step(20);
    EXPECT_EQ(movable->Model()->rowCol, (Vector2Int{3, 0}));
}

TEST_F(GearDrops, ADragIsCancelledWhenItsGearIsDestroyedMidDrag) {
    GearItem* gear = PlaceMovable(3, 0, gear::Num1);
    auto begin = Pointer(0, gear->Position());
    gear->moveHandler->OnBeginDrag(begin);
    ASSERT_EQ(Game().gearDragEventPointerId, 0);
    ASSERT_EQ(Level().selectedGear.get(), gear);
    // Taken off the board and destroyed while the finger is still down, so no end of drag will
    // come to free the lock.
    Game().RemoveGear(gear);
    engine::Object::Destroy(gear->gameObject());
    // No step in between: lock and selection are released within the two calls above and not in a
    // later frame.
    EXPECT_EQ(Game().gearDragEventPointerId, -1);
    EXPECT_EQ(Level().selectedGear.get(), nullptr);
    // Another gear can be dragged at once.
    GearItem* other = PlaceMovable(3, 2, gear::Num1);
    // A full drag is the real proof, as a lock left behind would refuse it at the start.
    DragToSlot(other, 3, 3);
    Step(20);
    EXPECT_EQ(other->Model()->rowCol, (Vector2Int{3, 3}));
}

TEST_F(GearDrops, LeavingTheSceneMidDragReleasesTheLockForTheNextLevel) {
    GearItem* gear = PlaceMovable(3, 0, gear::Num1);
    auto begin = Pointer(0, gear->Position());
    gear->moveHandler->OnBeginDrag(begin);
    ASSERT_EQ(Game().gearDragEventPointerId, 0);
    // An empty scene is enough, since only leaving the battle scene matters.
    engine::SceneManager::Register("Home", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Home"));
    // The lock is kept by the game system, which outlives the scene. If it weren't released, each
    // drag in the next level would be refused.
    EXPECT_EQ(Game().gearDragEventPointerId, -1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
    Step(1);
    GearItem* again = PlaceMovable(3, 0, gear::Num1);
    // The scene was built anew, so this is a new board and a new gear; only the system's state
    // could carry over.
    DragToSlot(again, 3, 1);
    Step(20);
    EXPECT_EQ(again->Model()->rowCol, (Vector2Int{3, 1}));
}

// The layout names the soldier gear before its power gear: while it was made it
// had no power beside it, yet once the first rates are known it shows lit.
class PresetPictures : public SceneTest {
    // The positions 9, 8 and 20 are the cells (1, 3), (1, 2) and (3, 2). The order in the list is
    // the point of the test and must not be sorted.
    void BeforeSceneLoad() override {
        WriteTable("LevelLayoutConfig", R"([
            {"id":1,"chapter":1,"level":1,"layoutInfos":[{"pos":9,"gearID":2},{"pos":8,"gearID":1},{"pos":20,"gearID":2}]}
        ])");
        // The soldier gear needs different names for its two pictures, or the checks couldn't tell
        // them apart.
        WriteTable("GearConfig", R"([
            {"id":1,"type":0,"icon":"gear_power","iconIdle":"gear_power"},
            {"id":2,"type":1,"value":1000,"icon":"gear_solider","iconIdle":"gear_solider_idle"},
            {"id":300,"type":3,"value":1,"gearRate":0.05}])");
        LevelLayoutConfig::ClearCache();
        GearConfig::ClearCache();
    }
};

TEST_F(PresetPictures, PresetGearsShowThePictureOfTheirProductionOnceRatesAreKnown) {
    GearItem* driven = Game().FindGearItem({1, 3});
    // Two rows below the power gear, with nothing between to pass the turning on, so it produces
    // nothing and keeps the idle picture.
    GearItem* alone = Game().FindGearItem({3, 2});
    ASSERT_NE(driven, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(driven->gearRenderer->sprite()->name, "gear_solider");
    EXPECT_EQ(alone->gearRenderer->sprite()->name, "gear_solider_idle");
}

// ---- turning ----

class GearTurning : public SceneTest {};

TEST_F(GearTurning, APowerGearFiresEachSideInTurnAtItsSpeed) {
    struct Case {
        const char* name;
        float secondsPerTurn;
    };
    for (const Case c : {Case{"alone", 1.0f}, Case{"four neighbours", 3.0f}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = engine::GameObject::Create("Spinner");
        auto* handler = go->AddComponent<GearRotateHandler>();
        // Turns by itself, unlike the gears of a network, which turn only when a neighbour
        // triggers them.
        handler->type = GearRotateType::Active;
        std::vector<std::pair<int, Direction>> fired;  // fixed step count, side
        int steps = 0;
        handler->BeginRotateActive(GearRotateDir::CounterClockwise, c.secondsPerTurn,
                                   [&](Direction d) { fired.emplace_back(steps, d); });
        // The loop variable is the one the callback captures, so each entry records the fixed step
        // it fired in. At 50 steps a second a turn takes 50 or 150 steps; the extra one allows for
        // rounding at the end.
        for (steps = 1; steps <= static_cast<int>(c.secondsPerTurn * 50.0f) + 1; ++steps) Step(1);
        ASSERT_GE(fired.size(), 4u);
        // Counter-clockwise from the right: right, up, left, down.
        EXPECT_EQ(fired[0].second, Direction::Right);
        EXPECT_EQ(fired[1].second, Direction::Up);
        EXPECT_EQ(fired[2].second, Direction::Left);
        EXPECT_EQ(fired[3].second, Direction::Down);
        const int quarter = static_cast<int>(c.secondsPerTurn * 50.0f / 4.0f);
        // A quarter is 12.5 or 37.5 steps, cut to 12 or 37, hence the tolerance of one. Measuring
        // between two firings leaves out how soon the first one comes.
        EXPECT_NEAR(fired[2].first - fired[1].first, quarter, 1);
        engine::Object::Destroy(go);
        Step(1);
    }
}

TEST_F(GearTurning, ANetworkTurnsLayerByLayerInAlternateDirections) {
    // Power at (1,2); a line (1,3) soldier, (1,4), (1,5) number gears.
    GearItem* a = Game().FindGearItem({1, 3});
    GearItem* b = PlaceMovable(1, 4, gear::Num1);
    GearItem* c = PlaceMovable(1, 5, gear::Num1);
    GearItem* power = Game().FindGearItem({1, 2});
    // The new gears are only linked to the power gear after this; without it the turn would not be
    // passed on to them.
    Game().RefreshConnectPowerGearInfo();
    // Shared by all three handlers, so it shows the order between the gears and not just that each
    // one turned.
    std::vector<std::string> order;
    auto sa = a->onTurned.Add([&](GearRotateDir d) { order.push_back(d == GearRotateDir::Clockwise ? "a cw" : "a ccw"); });
    auto sb = b->onTurned.Add([&](GearRotateDir d) { order.push_back(d == GearRotateDir::Clockwise ? "b cw" : "b ccw"); });
    auto sc = c->onTurned.Add([&](GearRotateDir d) { order.push_back(d == GearRotateDir::Clockwise ? "c cw" : "c ccw"); });
    // Compares angles on the circle: 359.999 and 0 are 0.001 apart and count as equal, where a
    // plain difference would be almost 360.
    auto same = [](float x, float y) { return std::fabs(std::remainder(x - y, 360.0f)) < 0.01f; };
    const float a0 = a->RotateAngleZ(), b0 = b->RotateAngleZ(), c0 = c->RotateAngleZ();
    EXPECT_TRUE(same(b0, 22.5f));    // (1,4) is a Flank slot
    EXPECT_TRUE(same(c0, 0.0f));     // (1,5) is a Tip slot
    power->HandleTriggerPassiveGearRotate(Direction::Right);
    // Neighbouring wheels turn against each other, so the direction flips with each layer away
    // from the power gear.
    EXPECT_EQ(order, (std::vector<std::string>{"a cw", "b ccw", "c cw"}));
    // Right after the trigger, with no step: this angle is already the goal of the turn, 45
    // degrees on, clockwise being negative. The picture follows over time.
    EXPECT_TRUE(same(a->RotateAngleZ(), a0 - 45.0f)) << a->RotateAngleZ();
    EXPECT_TRUE(same(b->RotateAngleZ(), b0 + 45.0f)) << b->RotateAngleZ();
    EXPECT_TRUE(same(c->RotateAngleZ(), c0 - 45.0f)) << c->RotateAngleZ();
    // A second trigger 0.1 s later: exactly 90 degrees from the start once settled.
    StepSeconds(0.1f);
    order.clear();
    // Comes so soon that the picture may still be turning. It must aim 45 degrees beyond the last
    // goal, not beyond the angle it happens to show, or the error would add up.
    power->HandleTriggerPassiveGearRotate(Direction::Right);
    StepSeconds(0.3f);
    // Read from the picture itself this time, to show that the animation ends exactly on the goal.
    const float pictureAngle = a->gearRenderer->transform()->localEulerAngles().z;
    EXPECT_TRUE(same(pictureAngle, a0 - 90.0f)) << pictureAngle << " " << a0;
    // Sides without a gear, or with a power gear, turn nothing.
    order.clear();
    power->HandleTriggerPassiveGearRotate(Direction::Up);
    // The slot above the power gear is empty, so the trigger finds nothing to pass the turn to.
    EXPECT_TRUE(order.empty());
}

TEST_F(GearTurning, OverFixedStepsTheNetworkTurnsOnEveryQuarterOfThePowerGear) {
    GearItem* soldier = Game().FindGearItem({1, 3});
    int turns = 0;
    auto sub = soldier->onTurned.Add([&](GearRotateDir d) {
        // Clockwise on each turn, against the power gear's own direction; it doesn't alternate
        // from one turn to the next.
        EXPECT_EQ(d, GearRotateDir::Clockwise);
        ++turns;
    });
    // One passive neighbour: 1.5 s a turn; the soldier gear sits on the Right side.
    StepSeconds(3.0f);
    // At 1.5 s a turn, 3 s make two full turns, and the right side comes up once in each. The test
    // triggers nothing itself.
    EXPECT_EQ(turns, 2);
}

TEST_F(GearTurning, WhilePlayingStepsFillTheSoldierGearAndSpawnSoldiers) {
    GearItem* soldier = Game().FindGearItem({1, 3});
    // Soldiers are produced only while a round is being played, so the round has to begin before
    // the triggers.
    BeginRound();
    std::vector<int> spawned;
    auto sub = Game().onGenerateSolider.Add([&](int id, engine::Vector3) { spawned.push_back(id); });
    // 0.3 a step: the fourth step reaches 1.2 and spawns, keeping 0.2.
    for (int i = 0; i < 3; ++i) soldier->HandleTriggerRotate(GearRotateDir::Clockwise);
    StepSeconds(0.2f);
    EXPECT_TRUE(spawned.empty());
    // Three steps of 0.3 give 0.9, short of the full 1 that a soldier costs.
    EXPECT_NEAR(soldier->CurrentFillAmount(), 0.9f, 1e-4f);
    soldier->HandleTriggerRotate(GearRotateDir::Clockwise);
    StepSeconds(0.2f);
    EXPECT_EQ(spawned, std::vector<int>{1000});
    // The remainder is kept, so no production is lost: 1.2 - 1 = 0.2. The tolerance covers the
    // rounding of repeated float sums.
    EXPECT_NEAR(soldier->Model()->generateProgress, 0.2f, 1e-4f);
    ASSERT_EQ(Level().soliderItems.size(), 1u);
    // Progress of 2.6 spawns twice and keeps 0.6.
    soldier->Model()->generateProgress = 2.6f;
    // Handles all full units in one call: two soldiers from 2.6, which with the first makes three.
    soldier->HandleGenerateCheck();
    EXPECT_EQ(spawned.size(), 3u);
    EXPECT_NEAR(soldier->Model()->generateProgress, 0.6f, 1e-4f);
    // The speed is cut after two decimals and not rounded, which would give 1.24.
    EXPECT_EQ(GearItem::SpeedText(1.239f), "1.23/s");
}

}  // namespace
}  // namespace battle_test
