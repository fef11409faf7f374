// Loading every content table from its file, cold: each table's cache (and the
// resource cache under it) is dropped before every load, so each iteration reads
// and parses the JSON files and builds the id maps as the first access in a run does.
#include <benchmark/benchmark.h>

#include "battle/EnemyConfig.h"
#include "battle/GearConfig.h"
#include "battle/InGameStoreConfig.h"
#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "home/ConstDataConfig.h"
#include "home/GoodsConfig.h"
#include "home/MissionConfig.h"
#include "home/ShopSystem.h"
#include "home/WeaponUnlockSystem.h"

namespace {

template <class... Tables>
struct TableSet {
    static void Clear() { (Tables::ClearCache(), ...); }
    static std::size_t Load() { return (Tables::Instance().All().size() + ...); }
};

using AllTables = TableSet<LevelConfig, LevelLayoutConfig, ChapterDataConfig, GearConfig, SoliderConfig, EnemyConfig,
                           InGameStoreConfig, ConstDataConfig, GoodsConfig, WeaponConfig, MissionConfig, ShopDataConfig>;

}  // namespace

static void BM_LoadAllTablesCold(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    std::size_t rows = 0;
    for (auto _ : state) {
        AllTables::Clear();
        engine::Resources::ClearCache();
        rows = AllTables::Load();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    AllTables::Clear();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_LoadAllTablesCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
