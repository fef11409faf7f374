// The battle scene's controller: the round-win sequence (clearing, cheering, chest,
// background scroll, next round or level win), the background strip and the
// camera fit, and the stand-in shop's FIGHT.
#include "SceneTestSupport.h"
#include "battle/InGameBGManager.h"
#include "engine/render/Sprites.h"

namespace battle_test {
namespace {

// Runs on its own small tables, so that rounds, counts and rewards are known: one enemy a round
// and no gears on the board.
class RoundWin : public SceneTest {
protected:
    // The tables have to be in place before the scene loads, since the level is set up from them.
    void BeforeSceneLoad() override {
        WriteTable("LevelLayoutConfig", R"([{"id":1,"chapter":1,"level":1,"layoutInfos":[]},
                                            {"id":2,"chapter":1,"level":2,"layoutInfos":[]}])");
        // Level 1: round 1 without, round 2 with chest rewards; level 2: one round.
        WriteTable("LevelConfig", R"([
            {"id":1,"chapter":1,"level":1,"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":1,
             "timeSum":6,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":8},"sceneBG":"bg_test"},
            {"id":2,"chapter":1,"level":1,"round":2,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":1,
             "timeSum":4,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":9},
             "chestRewardDatas":[{"id":2,"value":20}]},
            {"id":3,"chapter":1,"level":2,"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":1,
             "timeSum":4,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":8}}
        ])");
        // Rows read earlier would otherwise be kept and the tables written above ignored.
        LevelLayoutConfig::ClearCache();
        LevelConfig::ClearCache();
    }
    // The round's only enemy spawns and falls: the round is won.
    void WinRound() {
        BeginRound();
        Game().HandleEnemyLogic();  // nothing yet (constant 15 is 100)
        // Jumps past the timeSum of 6 or 4 seconds, so the enemy is due at the next call without
        // stepping through the whole round.
        Level().nowRoundPassTime = 200.0f;
        Game().HandleEnemyLogic();
        // Calling back() on an empty list is undefined, so a missing spawn has to end the helper
        // here.
        ASSERT_FALSE(Level().enemyItems.empty());
        ActorBaseItem* enemy = Level().enemyItems.back().get();
        // One blow far above what the enemy can take. As the round has just one enemy, its death
        // wins the round within this call, and the tests check the state without a step in
        // between.
        enemy->HandleBeAttacked(1000.0f);
    }
    std::vector<float> TileXs() const {
        std::vector<float> xs;
        for (const auto& h : Manager().inGameBGManager->bgSpriteRenderers) xs.push_back(h->transform()->localPosition().x);
        return xs;
    }
};

TEST_F(RoundWin, WithoutAChestSoldiersCheerTwoSecondsThenVanishTheStripScrollsAndTheNextShopOpens) {
    SoliderItem* soldier = LandSolider(1000, -3.0f);
    // The sequence destroys the soldier. The handle then answers null, where the plain pointer
    // would dangle.
    const engine::Handle<SoliderItem> soldierHandle(soldier);
    Step(5);
    WinRound();
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
    EXPECT_TRUE(Level().enemyItems.empty());
    EXPECT_EQ(soldier->Model()->actionState, ActorActionStateType::Win);
    EXPECT_TRUE(Manager().IsRoundWinRunning());
    // 1.9 s is just short of the two seconds of cheering; with the next 0.2 s the time is 2.1 s
    // and the soldiers are gone.
    StepSeconds(1.9f);
    EXPECT_NE(soldierHandle.get(), nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(soldierHandle.get(), nullptr);  // cleared with the hit effect
    EXPECT_TRUE(Manager().inGameBGManager->IsScrolling());
    // The round number waits for the scroll: it stays at 1 until the strip has come to rest.
    EXPECT_EQ(Level().round, 1);
    StepSeconds(1.1f);
    EXPECT_FALSE(Manager().IsRoundWinRunning());
    EXPECT_EQ(Level().round, 2);
    EXPECT_EQ(Game().GameState, GameLevelState::ShowStore);
    const std::vector<float> xs = TileXs();
    ASSERT_EQ(xs.size(), 2u);
    // After one scroll the first tile stands one ScrollDistance to the right and the second at 0,
    // so the two take turns.
    EXPECT_NEAR(xs[0], InGameBGManager::ScrollDistance, 1e-4f);
    EXPECT_NEAR(xs[1], 0.0f, 1e-4f);
}

TEST_F(RoundWin, WithAChestTheChestFliesInItsDialogOpensAndThenTheLastRoundWinsTheLevel) {
    std::function<void()> closeChest;
    std::vector<RewardData> chestRewards;
    // Takes the dialog's place: it keeps the rewards and the closing callback, and the sequence
    // waits until the test calls that callback.
    SceneHooks().showChestDialog = [&](const std::vector<RewardData>& rewards, std::function<void()> onClosed) {
        chestRewards = rewards;
        closeChest = std::move(onClosed);
    };
    WinRound();
    // Round 1 has no chest: two seconds of cheering and the scroll fit into 3.3 s, after which
    // round 2 is open.
    StepSeconds(3.3f);
    ASSERT_EQ(Level().round, 2);
    ASSERT_EQ(Game().GameState, GameLevelState::ShowStore);
    SoliderItem* soldier = LandSolider(1000, -3.0f);
    const engine::Handle<SoliderItem> soldierHandle(soldier);
    Step(5);
    WinRound();
    engine::GameObject* chest = Manager().gameChestObj.get();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->activeSelf());
    // The chest is shown at once, flies for about a second and is hidden again by the time the
    // dialog is asked for.
    StepSeconds(1.1f);
    EXPECT_FALSE(chest->activeSelf());
    // Calling an empty std::function would throw, so it is checked before the test closes the
    // dialog.
    ASSERT_TRUE(closeChest);
    ASSERT_EQ(chestRewards.size(), 1u);
    EXPECT_EQ(chestRewards[0].value, 20);
    // The last round: the level is won at once, the cheering soldiers cleared by the win.
    closeChest();
    // No step lies between closing and this check: the win happens inside the callback, without
    // cheering time or scroll.
    EXPECT_EQ(Game().GameState, GameLevelState::Win);
    EXPECT_EQ(soldierHandle.get(), nullptr);
    EXPECT_EQ(Game().UnlockLevel.Value(), 2);
}

TEST_F(RoundWin, TwoScrollsLeaveTheTilesWhereTheyStarted) {
    const std::vector<float> start = TileXs();
    bool done = false;
    Manager().HandleBGAnim([&] { done = true; });
    StepSeconds(1.1f);
    ASSERT_TRUE(done);
    // Set back so that the second check proves the second scroll's own callback and not the first
    // one's.
    done = false;
    Manager().HandleBGAnim([&] { done = true; });
    StepSeconds(1.1f);
    ASSERT_TRUE(done);
    const std::vector<float> end = TileXs();
    ASSERT_EQ(end.size(), start.size());
    // Each scroll moves a tile along or round to the other end; after two of them each is back in
    // place, so positions don't drift over many rounds.
    for (size_t i = 0; i < end.size(); ++i) EXPECT_NEAR(end[i], start[i], 1e-4f);
    // A level background without a picture file is drawn as a landscape tile.
    EXPECT_EQ(Manager().inGameBGManager->bgSpriteRenderers[0]->sprite()->name, "bg_test");
    // The tile is exactly as wide as one scroll, so neighbours meet without a gap when they change
    // places.
    EXPECT_NEAR(Manager().inGameBGManager->bgSpriteRenderers[0]->sprite()->worldSize().x,
                InGameBGManager::ScrollDistance, 1e-3f);
}

TEST_F(RoundWin, TheStandInShopOpensAfterAFifthOfASecondAndItsFightStartsTheRound) {
    EXPECT_EQ(engine::FindObjectOfType<InGameStoreStandIn>(), nullptr);
    // 0.3 s is safely past the fifth of a second; the check above shows that there is no shop
    // before it.
    StepSeconds(0.3f);
    InGameStoreStandIn* shop = engine::FindObjectOfType<InGameStoreStandIn>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    shop->Fight();
    // Starting the round and closing the shop both happen within the call, without a step.
    EXPECT_EQ(Game().GameState, GameLevelState::Playing);
    EXPECT_FALSE(shop->IsOpen());
}

// The bands above and below the strip take the picture's top and bottom colours,
// for generated landscapes (whose pixels wait until they are read) as for any other.
TEST_F(RoundWin, TheBandsAboveAndBelowTheStripTakeThePicturesEdgeColours) {
    InGameBGManager* bg = Manager().inGameBGManager.get();
    ASSERT_NE(bg, nullptr);
    ASSERT_TRUE(bg->skyFill.get() && bg->groundFill.get());
    // Reads one pixel in the middle column, row 0 for the top and row 511 for the bottom, so it
    // fits pictures 512 rows high. Alpha is forced to 255 because the bands are opaque.
    auto edge = [](const std::string& name, int y) {
        const engine::Color32 p = engine::Sprites::Get(name)->texture->GetPixel(256, y);
        return engine::Color::FromBytes(p.r, p.g, p.b, 255);
    };
    // bg_test comes twice: going back to a picture shown before has to bring its colours back too.
    for (const std::string name : {"bg_test", "battle_bg", "bg_other", "bg_test"}) {
        SCOPED_TRACE(name);
        bg->RefreshBG(name);
        const engine::Color sky = bg->skyFill->color(), ground = bg->groundFill->color();
        EXPECT_EQ(sky, edge(name, 0));
        EXPECT_EQ(ground, edge(name, 511));
        // Guards against both bands taking the same row, or both keeping a default colour.
        EXPECT_NE(sky, ground);
        EXPECT_EQ(bg->bgSpriteRenderers.front()->sprite(), engine::Sprites::Get(name));
    }
}

TEST(GameScreenFitRows, TheFirstRowWhoseRatioRangeHoldsTheScreenFits) {
    // Each row begins with its smallest and largest ratio of height to width. Neighbouring ranges
    // share their boundary value.
    const GameScreenFitData rows[] = {{1.0f, 1.8f, 9.6f, 1.0f}, {1.8f, 2.0f, 10.2f, 1.06f}, {2.0f, 2.3f, 11.4f, 1.15f}};
    struct Case {
        const char* name;
        float w, h;
        int want;  // index of the first row that fits, -1 none
    };
    // The ratios are 1.78, 2.22, 2.0 and 0.56. 2.0 lies in both the second and the third row, so
    // the order decides and the second wins; 0.56 is below the smallest minimum.
    const Case cases[] = {
        {"reference phone", 1080, 1920, 0},
        {"1080 x 2400", 1080, 2400, 2},
        {"ratio equal to a maximum", 1000, 2000, 1},
        {"wider than every row", 1920, 1080, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int got = -1;
        // Stops at the first fit, so a later row that also holds the ratio can't replace it.
        for (int i = 0; i < 3 && got < 0; ++i)
            if (rows[i].IsFit(c.w, c.h)) got = i;
        EXPECT_EQ(got, c.want);
    }
}

}  // namespace
}  // namespace battle_test
