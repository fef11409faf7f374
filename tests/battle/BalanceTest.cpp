// The shipped levels played headless in the real battle scene (board, turning
// gears, lane units with their physics and weapons) by a test player: every level
// must fall to a simple buying-and-merging player, the first one to the tutorial,
// and every level after the first must be lost by a player who buys nothing.
// The test log gets a table of wins, losses and rounds reached per level.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BalanceStrategy.h"
#include "BattleTestSupport.h"
#include "battle/BattleWeaponSetup.h"
#include "battle/InGameManager.h"
#include "battle/InGameSceneHooks.h"
#include "battle/RewardClaimHandle.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace battle_test {
namespace {

using balance::Plan;

struct LevelRun {
    int chapter = 0, level = 0;
    Plan plan = Plan::BuyNothing;
    bool won = false;
    int roundReached = 0, roundMax = 0;
    float baseHP = 0.0f;
    int spent = 0, bought = 0, rerolls = 0, soldiers = 0, enemies = 0;
    float seconds = 0.0f;
};

class Balance : public BattleTest {
protected:
    bool UseShippedContent() const override { return true; }

    void SetUp() override {
        BattleTest::SetUp();
        SceneHooks() = InGameSceneHooks{};
        BattleWeaponSetup::Register();  // unit projectiles, gear weapons, boss wheels, tutorial rules
        InGameSceneHooks& hooks = SceneHooks();
        hooks.playSound = {};
        hooks.showStore = [this] { shopOpen_ = true; };
        hooks.showChestDialog = [](const std::vector<RewardData>& rewards, std::function<void()> onClosed) {
            RewardClaimHandle::ClaimRewards(rewards, "Level");
            onClosed();
        };
        hooks.showBossInfo = [](const EnemyData*, std::function<void()> onComplete) { onComplete(); };
        hooks.showWinDialog = [this](const LevelData*) { ended_ = true; };
        hooks.showFailDialog = [this](const LevelData*, std::function<void()>, std::function<void()>) { ended_ = true; };
        RegisterInGameScene();
        LandMoneyFlightsAtOnce();
        soldierSub_ = Game().onGenerateSolider.Add([this](int, engine::Vector3) { ++soldiers_; });
        enemySub_ = Game().onGenerateEnemy.Add([this](int) { ++enemies_; });
    }
    void TearDown() override {
        SceneHooks() = InGameSceneHooks{};
        engine::Tweens::Clear();
        BattleTest::TearDown();
    }

    // Plays one level from its start with the plan; the progress is set to that level.
    LevelRun Play(int chapter, int level, Plan plan, int seed) {
        engine::Random::Seed(seed);
        Game().UnlockChapter.SetValue(chapter);
        Game().UnlockLevel.SetValue(level);
        App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.SetValue(plan != Plan::Tutorial);
        shopOpen_ = ended_ = false;
        soldiers_ = enemies_ = 0;
        LevelRun run{chapter, level, plan};
        run.roundMax = LevelConfig::Instance().GetRoundMax(chapter, level);
        if (!engine::SceneManager::LoadSceneNow("Game")) return run;
        int frames = 0;
        constexpr int kMaxFrames = 50 * 60 * 12;  // twelve minutes of game time
        for (; frames < kMaxFrames && !ended_; ++frames) {
            if (shopOpen_ && Game().GameState == GameLevelState::ShowStore) {
                shopOpen_ = false;
                balance::ShopVisit visit(plan);
                visit.Play();
                run.spent += visit.spent();
                run.bought += visit.bought();
                run.rerolls += visit.rerolls();
                if (verbose_)
                    std::printf("  %d-%d %s round %d: money %d base %.0f | %s\n", chapter, level,
                                balance::PlanName(plan), Level().round, Level().ingameMoney, Level().playerBaseHP,
                                visit.log().c_str());
                Game().HandleLevelRoundBegin();
            }
            engine::Application::StepFrames(1, 0.02);
        }
        run.won = Game().GameState == GameLevelState::Win;
        run.roundReached = Level().round;
        run.baseHP = Level().playerBaseHP;
        run.soldiers = soldiers_;
        run.enemies = enemies_;
        run.seconds = static_cast<float>(frames) * 0.02f;
        return run;
    }

    static std::string Row(const LevelRun& r) {
        char line[200];
        std::snprintf(line, sizeof line, "%d-%-3d %-11s %-4s round %d/%d  base %4.1f  bought %2d  spent %3d  rerolls %d  "
                      "soldiers %3d  enemies %3d  %5.0f s",
                      r.chapter, r.level, balance::PlanName(r.plan), r.won ? "WIN" : "LOSS", r.roundReached,
                      r.roundMax, r.baseHP, r.bought, r.spent, r.rerolls, r.soldiers, r.enemies, r.seconds);
        return line;
    }

    // BALANCE_VERBOSE=1 prints every shop visit.
    const bool verbose_ = std::getenv("BALANCE_VERBOSE") != nullptr;
    bool shopOpen_ = false;
    bool ended_ = false;
    int soldiers_ = 0, enemies_ = 0;
    engine::Subscription soldierSub_, enemySub_;
};

TEST_F(Balance, EveryLevelIsWonBySensiblePlayAndLostByBuyingNothing) {
    std::vector<LevelRun> runs;
    const LevelConfig& levels = LevelConfig::Instance();
    for (int c = 1; c <= levels.GetMaxChapter(); ++c)
        for (int l = 1; l <= levels.GetChapterMaxLevel(c); ++l) {
            const bool first = c == 1 && l == 1;
            // BALANCE_ONLY=2-3 plays that level alone (while tuning the tables).
            if (const char* only = std::getenv("BALANCE_ONLY"))
                if (std::to_string(c) + "-" + std::to_string(l) != only) continue;
            runs.push_back(Play(c, l, first ? Plan::Tutorial : Plan::BuyAndMerge, 100 * c + l));
            if (!first) runs.push_back(Play(c, l, Plan::BuyNothing, 100 * c + l));
        }
    std::string table = "level plan        result  rounds reached, base hit points left, purchases, time\n";
    for (const LevelRun& r : runs) table += Row(r) + "\n";
    std::printf("%s", table.c_str());
    for (const LevelRun& r : runs) {
        const bool mustWin = r.plan != Plan::BuyNothing;
        EXPECT_EQ(r.won, mustWin) << "level " << r.chapter << "-" << r.level << " with " << balance::PlanName(r.plan)
                                  << ": " << Row(r);
    }
}

}  // namespace
}  // namespace battle_test
