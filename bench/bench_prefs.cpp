/*
 * Times integer writes to a preference store kept in a file inside a new temporary folder. The
 * store is opened once before the loop and closed before the folder is removed, so neither is
 * timed.
 */
#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// 1,000 single-key sets on a file store, each its own committed transaction.
void BM_Prefs1000SetsOnFile(benchmark::State& state) {
    // A writable array, since mkdtemp replaces the X characters in place with the real name.
    char pattern[] = "/tmp/gf-bench-prefs-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    engine::Prefs::Open(dir / "prefs.sqlite");
    std::string keys[1000];
    // Only 50 distinct keys, so each is written 20 times a pass. Building them here keeps string
    // work out of the timing.
    for (int i = 0; i < 1000; ++i) keys[i] = "Bench_Key_" + std::to_string(i % 50);
    int round = 0;
    for (auto _ : state) {
        // Adding the round makes every set change the stored value: key 0 ends round 0 at 950 and
        // starts round 1 at 1.
        for (int i = 0; i < 1000; ++i) engine::Prefs::SetInt(keys[i], round + i);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Prefs1000SetsOnFile)->Unit(benchmark::kMillisecond);

}  // namespace
