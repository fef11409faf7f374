#pragma once
// The results tests' fixture: the battle fixture with a longer chapter 1 (so the
// revive, which needs a sixth level, can be reached), the battle's dialogs and
// views registered, ad shows that stay open until the test completes them, and a
// reader of the reward reports.
#include <cstdio>
#include <memory>
#include <string>

#include "battle/BattleTestSupport.h"
#include "battle/BattleUiSetup.h"
#include "battle/InGameSceneHooks.h"
#include "core/DialogManager.h"
#include "engine/formats/StringFormat.h"
#include "services/IAD.h"
#include "services/TrackingManager.h"
#include "support/HeldAds.h"
#include "ui/FloatingWindow.h"
#include "ui/ItemFlyAnim.h"
#include "core/PoolManager.h"

namespace battle_test {

// Rewarded shows stay open until Finish; interstitials complete at once.
using test_support::HeldAds;

// The rules open the dialogs through the scene's hooks, as the battle scene does.
class DialogHooks final : public InGameHooks {
public:
    void ShowWinDialog(const LevelData* row) override {
        if (SceneHooks().showWinDialog) SceneHooks().showWinDialog(row);
    }
    void ShowFailDialog(const LevelData* row, std::function<void()> onRevive,
                        std::function<void()> onFailBackHome) override {
        if (SceneHooks().showFailDialog) SceneHooks().showFailDialog(row, std::move(onRevive), std::move(onFailBackHome));
    }
};

class ResultsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Pellam::Dialog::DialogManager::ResetForNewRun();
        ItemFlyAnim::ResetForNewRun();
        PoolManager::ResetForNewRun();
        WriteLongChapter();
        LevelConfig::ClearCache();
        auto held = std::make_unique<HeldAds>();
        held->interstitialsAtOnce = true;
        ads = held.get();
        IADDelegate::SetDelegate(std::move(held));
        engine::GameObject::Create("_tracking")->AddComponent<TrackingManager>();
        BattleUiSetup::Register();
        BuildFlyPools();
        Game().SetHooks(std::make_unique<DialogHooks>());
        LandMoneyFlightsAtOnce();
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& l : lines_) std::fprintf(stderr, "  log: %s\n", l.text.c_str());
        Game().SetHooks(nullptr);
        IADDelegate::SetDelegate(nullptr);
        SceneHooks() = InGameSceneHooks{};
        BattleTest::TearDown();
        FloatingWindow::ResetForNewRun();
    }

    // Chapter 1: levels 1 to 7 of three rounds (normal, base, boss), each level
    // rewarding 100 silver coins (round 1 and 3 rows); chapter 2: one level of one round.
    void WriteLongChapter() {
        std::string rows = "[";
        int id = 0;
        auto add = [&](const std::string& row) { rows += (rows.size() > 1 ? "," : "") + row; };
        for (int level = 1; level <= 7; ++level) {
            add(engine::StringFormat(
                R"({{"id":{0},"chapter":1,"level":{1},"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":3,"timeSum":6,"killEnemyRewardData":{{"id":1,"value":2}},"killBossRewardData":{{"id":1,"value":10}},"roundWinReward":{{"id":1,"value":8}},"levelWinRewardDatas":[{{"id":2,"value":100}}]}})",
                ++id, level));
            add(engine::StringFormat(
                R"({{"id":{0},"chapter":1,"level":{1},"round":2,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":2,"timeSum":4,"enemyBaseID":401,"killEnemyRewardData":{{"id":1,"value":2}},"killBossRewardData":{{"id":1,"value":10}},"roundWinReward":{{"id":1,"value":9}}}})",
                ++id, level));
            add(engine::StringFormat(
                R"({{"id":{0},"chapter":1,"level":{1},"round":3,"roundType":1,"bossID":301,"killEnemyRewardData":{{"id":1,"value":2}},"killBossRewardData":{{"id":1,"value":15}},"roundWinReward":{{"id":1,"value":10}},"levelWinRewardDatas":[{{"id":2,"value":100}},{{"id":4,"value":5}}]}})",
                ++id, level));
        }
        add(engine::StringFormat(
            R"({{"id":{0},"chapter":2,"level":1,"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":2,"timeSum":4,"killEnemyRewardData":{{"id":1,"value":2}},"roundWinReward":{{"id":1,"value":8}},"levelWinRewardDatas":[{{"id":3,"value":7}}]}})",
            ++id));
        rows += "]";
        WriteTable("LevelConfig", rows);
    }

    // The icon pools the flights take from, as the persistent kit object holds them.
    static void BuildFlyPools() {
        engine::GameObject* go = engine::GameObject::Create("Pools");
        go->SetActive(false);
        PoolManager* pools = go->AddComponent<PoolManager>();
        std::vector<ObjectPoolInfo> infos;
        for (const char* id : {"InGameMoneyFlyObject", "SilverCoinFlyObject", "GreenCoinFlyObject", "GemFlyObject"})
            infos.push_back({id, engine::Templates::Load(std::string("Pools/") + id), 3});
        pools->SetPoolInfos(std::move(infos));
        go->SetActive(true);
    }

    static void Progress(int chapter, int level) {
        Game().UnlockChapter.SetValue(chapter);
        Game().UnlockLevel.SetValue(level);
    }
    static int Silver() { return App::Instance().CurrencyModel().SilverCoin.Value(); }
    static int Diamonds() { return App::Instance().CurrencyModel().Diamond.Value(); }
    static Pellam::Dialog::DialogManager& Dialogs() { return *Pellam::Dialog::DialogManager::Instance(); }

    // Reward reports ("bi_resource_event" source records) with this source.
    int Reports(const std::string& from) const {
        return CountContaining("TrackSourceResourceEvent :  from : " + from + " ");
    }

    // A level begun and played to its round `round`, the state Playing.
    void PlayTo(int round) {
        Game().HandleLevelBegin();
        Level().round = round;
        Game().HandleLevelRoundBegin();
    }

    HeldAds* ads = nullptr;
};

}  // namespace battle_test
