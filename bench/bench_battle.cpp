// One frame of a running battle, no window: the scene "Game" with all 24 board
// slots filled (power, soldier and number gears turning on the fixed step), 60
// soldiers and 60 enemies on the lane walking, targeting and fighting, about 40
// unit projectiles (arrows and bullets) in flight, the physics step with its
// contacts, and the draw list of the frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/ActorModel.h"
#include "battle/BattleWeaponSetup.h"
#include "battle/InGameManager.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/clock/Clock.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kUnitsPerSide = 60;
constexpr int kProjectiles = 40;

InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }

// Gears on every slot: a power gear in every third column, soldier and number
// gears between them. Spawning is switched off (rate 0) so the counts stay put.
void FillBoard(InGameManager& manager) {
    auto& m = Game().NowLevelModel();
    for (const auto& h : m.gearItems)
        if (GearItem* g = h.get()) engine::Object::Destroy(g->gameObject());
    m.gearItems.clear();
    for (int r = 0; r < GameConst::mapRows; ++r)
        for (int c = 0; c < GameConst::mapCols; ++c) {
            const int id = c % 3 == 0 ? 100 : (c % 3 == 1 ? 201 : 300 + r % 3);
            manager.CreateGearInLevel(*Game().FindPlaceItem({r, c}), id);
        }
    Game().InvalidateConnectionCache();
    Game().RefreshConnectPowerGearInfo();
    for (const auto& h : m.gearItems)
        if (GearItem* g = h.get()) g->Model()->rate = 0.0f;
}

// Units standing on the lane, soldiers on the left half and enemies on the right,
// so that the middle ones fight and the others walk. Nobody falls: they cannot die.
void SeatUnits(InGameManager& manager) {
    auto& m = Game().NowLevelModel();
    for (auto* list : {&m.soliderItems, &m.enemyItems}) {
        for (const auto& h : *list)
            if (ActorBaseItem* u = h.get()) engine::Object::Destroy(u->gameObject());
        list->clear();
    }
    for (int i = 0; i < kUnitsPerSide; ++i) {
        const float t = static_cast<float>(i) / kUnitsPerSide;
        if (SoliderItem* s = manager.CreateSolider(1000, {-4.8f + 4.5f * t, -3.85f, 0.0f})) s->Model()->HP = 1e9f;
        if (EnemyItem* e = manager.CreateEnemy(1001)) {
            e->transform()->SetPosition({0.3f + 4.5f * t, -3.85f, 0.0f});
            e->Model()->HP = 1e9f;
        }
    }
}

// Shooters standing off the lane's left end: an archer (arrows on an arc) and a
// gunner (bullets flying level), both allowed to aim at every enemy.
struct Shooters {
    SoliderModel archer{2000, ActorType::Solider};
    SoliderModel gunner{1000, ActorType::Solider};
    int launched = 0;

    // Launches projectiles at the enemies in turn until `kProjectiles` are in flight.
    void TopUp(InGameManager& manager) {
        std::vector<ActorBaseItem*> targets;
        for (const auto& h : Game().NowLevelModel().enemyItems)
            if (ActorBaseItem* e = h.get()) targets.push_back(e);
        if (targets.empty()) return;
        archer.canAttackActors.assign(targets.begin(), targets.end());
        gunner.canAttackActors.assign(targets.begin(), targets.end());
        for (int n = InFlight(manager); n < kProjectiles; ++n, ++launched) {
            const ActorModel& shooter = launched % 2 == 0 ? static_cast<const ActorModel&>(archer) : gunner;
            Game().onActorRangedWeaponAttack.Invoke(shooter, {-5.0f, -3.2f, 0.0f},
                                                    targets[static_cast<size_t>(launched) % targets.size()]);
        }
    }
    static int InFlight(InGameManager& manager) {
        engine::Transform* root = manager.actorWeaponRoot.get();
        return root ? root->childCount() : 0;
    }
};

}  // namespace

static void BM_BattleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::Shutdown();
    engine::Prefs::OpenInMemory();
    engine::Clock::UseVirtual("2026-03-10 10:00:00");
    engine::Random::Seed(5);
    engine::AppConfig config;
    config.headless = true;
    config.firstScene = "Loading";
    engine::SceneManager::Register("Loading", [] {});
    engine::Application::Init(config);
    App::Instance();
    BattleWeaponSetup::Register();  // the projectile views
    RegisterInGameScene();
    engine::SceneManager::LoadSceneNow("Game");
    engine::Application::StepFrames(15, 1.0 / 60.0);  // the shop opens
    InGameManager& manager = *InGameManager::Instance();
    FillBoard(manager);
    Game().HandleLevelRoundBegin();
    SeatUnits(manager);
    engine::Application::StepFrames(60, 1.0 / 60.0);  // everyone lands and walks
    Shooters shooters;
    shooters.TopUp(manager);
    int frames = 0;
    double inFlight = 0.0;
    for (auto _ : state) {
        engine::Application::StepFrame(1.0 / 60.0);
        benchmark::DoNotOptimize(engine::RenderSystem::BuildFrame());
        inFlight += Shooters::InFlight(manager);
        // Every 5 s of game time the lane is seated again, so walkers stay on screen;
        // every other frame the projectiles that landed are replaced.
        if (++frames % 300 == 0) {
            state.PauseTiming();
            SeatUnits(manager);
            engine::Application::StepFrames(60, 1.0 / 60.0);
            shooters.TopUp(manager);
            state.ResumeTiming();
        } else if (frames % 2 == 0) {
            state.PauseTiming();
            shooters.TopUp(manager);
            state.ResumeTiming();
        }
    }
    state.counters["projectiles"] = frames > 0 ? inFlight / frames : 0.0;
    state.counters["soldiers"] = static_cast<double>(Game().NowLevelModel().soliderItems.size());
    state.counters["enemies"] = static_cast<double>(Game().NowLevelModel().enemyItems.size());
    state.counters["gears"] = static_cast<double>(Game().NowLevelModel().gearItems.size());
    if (App::IsCreated()) App::Instance().Dispose();
    engine::Application::Shutdown();
    engine::Prefs::Close();
    engine::Clock::UseReal();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);
