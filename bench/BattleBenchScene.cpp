#include "bench/BattleBenchScene.h"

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

namespace bench {

namespace {

constexpr int kBaseUnitsPerSide = 60;
constexpr int kProjectiles = 40;
constexpr double kFrame = 1.0 / 60.0;

InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
InGameManager& Manager() { return *InGameManager::Instance(); }

// Gears on every slot: a power gear in every third column, soldier and number
// gears between them. Held still, spawning is switched off (rate 0).
void FillBoard(BattleMode mode) {
    auto& m = Game().NowLevelModel();
    for (const auto& h : m.gearItems)
        if (GearItem* g = h.get()) engine::Object::Destroy(g->gameObject());
    m.gearItems.clear();
    for (int r = 0; r < GameConst::mapRows; ++r)
        for (int c = 0; c < GameConst::mapCols; ++c) {
            const int id = c % 3 == 0 ? 100 : (c % 3 == 1 ? 201 : 300 + r % 3);
            Manager().CreateGearInLevel(*Game().FindPlaceItem({r, c}), id);
        }
    Game().InvalidateConnectionCache();
    Game().RefreshConnectPowerGearInfo();
    if (mode == BattleMode::HeldStill)
        for (const auto& h : m.gearItems)
            if (GearItem* g = h.get()) g->Model()->rate = 0.0f;
}

}  // namespace

// Shooters standing off the lane's left end: an archer (arrows on an arc) and a
// gunner (bullets flying level), both allowed to aim at every enemy.
struct BattleBenchScene::Shooters {
    SoliderModel archer{2000, ActorType::Solider};
    SoliderModel gunner{1000, ActorType::Solider};
    int launched = 0;
};

BattleBenchScene::BattleBenchScene(int scale, BattleMode mode)
    : shooters_(std::make_unique<Shooters>()), unitsPerSide_(kBaseUnitsPerSide * scale), mode_(mode) {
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
    engine::Application::StepFrames(15, kFrame);  // the shop opens
    FillBoard(mode_);
    Game().HandleLevelRoundBegin();
    SeatUnits();
    engine::Application::StepFrames(60, kFrame);  // everyone lands and walks
    TopUpProjectiles();
}

BattleBenchScene::~BattleBenchScene() {
    if (App::IsCreated()) App::Instance().Dispose();
    engine::Application::Shutdown();
    engine::Prefs::Close();
    engine::Clock::UseReal();
    engine::Log::SetConsoleEnabled(true);
}

void BattleBenchScene::Frame() {
    engine::Application::StepFrame(kFrame);
    benchmark::DoNotOptimize(engine::RenderSystem::BuildFrame());
}

void BattleBenchScene::Maintain(benchmark::State& state, bool timingRuns) {
    Sample();
    const auto pause = [&] {
        if (timingRuns) state.PauseTiming();
    };
    const auto resume = [&] {
        if (timingRuns) state.ResumeTiming();
    };
    // Every 5 s of game time the lane is seated again, so walkers stay on screen;
    // every other frame the projectiles that landed are replaced.
    if (++frames_ % 300 == 0) {
        pause();
        SeatUnits();
        engine::Application::StepFrames(60, kFrame);
        TopUpProjectiles();
        resume();
    } else if (frames_ % 2 == 0) {
        pause();
        TopUpProjectiles();
        resume();
    }
}

void BattleBenchScene::Report(benchmark::State& state) const {
    const double n = frames_ > 0 ? frames_ : 1;
    state.counters["projectiles"] = inFlightSum_ / n;
    state.counters["soldiers"] = soldiersSum_ / n;
    state.counters["enemies"] = enemiesSum_ / n;
    state.counters["gears"] = static_cast<double>(Game().NowLevelModel().gearItems.size());
}

// Units standing on the lane, soldiers on the left half and enemies on the right,
// so that the middle ones fight and the others walk. Held still, nobody falls.
void BattleBenchScene::SeatUnits() {
    auto& m = Game().NowLevelModel();
    for (auto* list : {&m.soliderItems, &m.enemyItems}) {
        for (const auto& h : *list)
            if (ActorBaseItem* u = h.get()) engine::Object::Destroy(u->gameObject());
        list->clear();
    }
    const bool immortal = mode_ == BattleMode::HeldStill;
    for (int i = 0; i < unitsPerSide_; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(unitsPerSide_);
        if (SoliderItem* s = Manager().CreateSolider(1000, {-4.8f + 4.5f * t, -3.85f, 0.0f}); s && immortal)
            s->Model()->HP = 1e9f;
        if (EnemyItem* e = Manager().CreateEnemy(1001)) {
            e->transform()->SetPosition({0.3f + 4.5f * t, -3.85f, 0.0f});
            if (immortal) e->Model()->HP = 1e9f;
        }
    }
}

// Launches projectiles at the enemies in turn until `kProjectiles` are in flight.
void BattleBenchScene::TopUpProjectiles() {
    std::vector<ActorBaseItem*> targets;
    for (const auto& h : Game().NowLevelModel().enemyItems)
        if (ActorBaseItem* e = h.get()) targets.push_back(e);
    if (targets.empty()) return;
    Shooters& s = *shooters_;
    s.archer.canAttackActors.assign(targets.begin(), targets.end());
    s.gunner.canAttackActors.assign(targets.begin(), targets.end());
    for (int n = InFlight(); n < kProjectiles; ++n, ++s.launched) {
        const ActorModel& shooter = s.launched % 2 == 0 ? static_cast<const ActorModel&>(s.archer) : s.gunner;
        Game().onActorRangedWeaponAttack.Invoke(shooter, {-5.0f, -3.2f, 0.0f},
                                                targets[static_cast<size_t>(s.launched) % targets.size()]);
    }
}

int BattleBenchScene::InFlight() const {
    engine::Transform* root = Manager().actorWeaponRoot.get();
    return root ? root->childCount() : 0;
}

void BattleBenchScene::Sample() {
    auto live = [](const auto& list) {
        int n = 0;
        for (const auto& h : list)
            if (h.get()) ++n;
        return n;
    };
    inFlightSum_ += InFlight();
    soldiersSum_ += live(Game().NowLevelModel().soliderItems);
    enemiesSum_ += live(Game().NowLevelModel().enemyItems);
}

}  // namespace bench
