// The shipped levels played headless in the real battle scene (board, turning
// gears, lane units with their physics and weapons) by test players, each on
// several seeds, with the home layer in play:
// - a guided player, who arrives at a level with every earlier level won and their
//   coins spent on troop levels and talents as the guide teaches, wins every level
//   by buying and merging in the round shop (the first level by its tutorial) and
//   loses every level after the first when it buys nothing, whatever the seed;
// - a player who never upgrades, buying and merging as well, gets through chapter 1
//   and stalls in chapter 2: some level there is lost on every try.
// The test log gets a table of wins, losses and rounds reached per level and seed.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BalanceHome.h"
#include "BalanceStrategy.h"
#include "TestPaths.h"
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
    int seed = 0;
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
        LevelRun run{chapter, level, plan, seed};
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

    // The home of a guided player on reaching the level: every earlier level won,
    // its coins granted and spent between levels.
    std::string ArriveAsGuidedPlayer(int chapter, int level) {
        std::string bought;
        const LevelConfig& levels = LevelConfig::Instance();
        for (int c = 1; c <= levels.GetMaxChapter(); ++c)
            for (int l = 1; l <= levels.GetChapterMaxLevel(c); ++l) {
                if (c > chapter || (c == chapter && l >= level)) return bought;
                balance::GrantWonLevel(c, l);
                bought += balance::GuidedHome::SpendAll();
            }
        return bought;
    }

    static std::string Row(const LevelRun& r) {
        char line[200];
        std::snprintf(line, sizeof line, "%d-%-3d %-11s seed %d  %-4s round %d/%d  base %4.1f  bought %2d  spent %3d  "
                      "rerolls %d  soldiers %3d  enemies %3d  %5.0f s",
                      r.chapter, r.level, balance::PlanName(r.plan), r.seed, r.won ? "WIN" : "LOSS", r.roundReached,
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

// Every shipped level, read from the table file itself so that each level is
// its own test (the tests of the levels run side by side).
struct LevelCase {
    int chapter = 0, level = 0;
};

std::vector<LevelCase> ShippedLevels() {
    std::vector<LevelCase> levels;
    std::ifstream in(std::string(GEARFRONT_RESOURCES_DIR) + "/tables/LevelConfig.json");
    const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) return levels;
    for (const auto& r : rows) {
        const LevelCase c{r.value("chapter", 0), r.value("level", 0)};
        const bool known = std::any_of(levels.begin(), levels.end(),
                                       [&](const LevelCase& l) { return l.chapter == c.chapter && l.level == c.level; });
        if (!known && c.chapter > 0 && c.level > 0) levels.push_back(c);
    }
    return levels;
}

// A buy-nothing player wins by luck on some seeds only: it is played on five.
const std::vector<int>& BuyNothingSeeds() {
    static const std::vector<int> seeds{2, 3, 4, 5, 6};
    return seeds;
}
// The buying players on the level's own seed and two more.
std::vector<int> BuyAndMergeSeeds(int chapter, int level) {
    const int own = 100 * chapter + level;
    return {own, own + 1000, own + 2000};
}

class BalanceOfLevel : public Balance, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BalanceOfLevel, IsWonByAGuidedPlayerAndLostByBuyingNothingOnEverySeed) {
    const LevelCase c = GetParam();
    ASSERT_GT(LevelConfig::Instance().GetRoundMax(c.chapter, c.level), 0);
    ArriveAsGuidedPlayer(c.chapter, c.level);
    const std::string home = balance::GuidedHome::Describe();
    std::vector<LevelRun> runs;
    const bool first = c.chapter == 1 && c.level == 1;
    for (int seed : BuyAndMergeSeeds(c.chapter, c.level))
        runs.push_back(Play(c.chapter, c.level, first ? Plan::Tutorial : Plan::BuyAndMerge, seed));
    if (!first)
        for (int seed : BuyNothingSeeds()) runs.push_back(Play(c.chapter, c.level, Plan::BuyNothing, seed));
    std::string table = "guided player: " + home + "\nlevel plan        result  rounds reached, base hit points left, "
                        "purchases, time\n";
    for (const LevelRun& r : runs) table += Row(r) + "\n";
    std::printf("%s", table.c_str());
    for (const LevelRun& r : runs) {
        const bool mustWin = r.plan != Plan::BuyNothing;
        EXPECT_EQ(r.won, mustWin) << "level " << r.chapter << "-" << r.level << " with " << balance::PlanName(r.plan)
                                  << " on seed " << r.seed << " (" << home << "): " << Row(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, BalanceOfLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "Level" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.level);
                         });

// A player who never upgrades plays the levels in order, each up to three times,
// and keeps its coins: it gets through chapter 1 and stalls in chapter 2.
class NeverUpgrading : public Balance, public ::testing::WithParamInterface<int> {};

TEST_P(NeverUpgrading, GetsThroughChapter1AndStallsInChapter2) {
    const int seed = GetParam();
    constexpr int kTries = 3;
    const std::vector<LevelCase> levels = ShippedLevels();
    std::string table = "never upgrading, seed " + std::to_string(seed) + "\n";
    LevelCase stalled{};
    for (const LevelCase& c : levels) {
        bool won = false;
        for (int t = 0; t < kTries && !won; ++t) {
            const bool first = c.chapter == 1 && c.level == 1;
            const LevelRun r = Play(c.chapter, c.level, first ? Plan::Tutorial : Plan::BuyAndMerge,
                                    seed * 10000 + 100 * c.chapter + c.level + 1000 * t);
            table += Row(r) + "\n";
            won = r.won;
        }
        if (!won) {
            stalled = c;
            break;
        }
    }
    std::printf("%s", table.c_str());
    EXPECT_EQ(stalled.chapter, 2) << "the player who never upgrades "
                                  << (stalled.chapter == 0 ? std::string("won every level")
                                                           : "stalled at " + std::to_string(stalled.chapter) + "-" +
                                                                 std::to_string(stalled.level))
                                  << "\n" << table;
}

INSTANTIATE_TEST_SUITE_P(Seeds, NeverUpgrading, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace battle_test
