// What a facility pays to reach its state through the engine context (one
// acquire load of the slot), measured beside the form the states had before
// they had one owner: a function-local static pointer made on first use. Both
// run the same loop in the same binary, so their ratio is the context's cost.
#include <benchmark/benchmark.h>

#include "engine/context/EngineContext.h"

namespace {

constexpr int kAccesses = 1000;

struct ContextState {
    long value = 0;
};

struct StaticState {
    long value = 0;
};

struct ThroughContext {
    static ContextState* Reach() { return &engine::EngineContext::State<ContextState>(); }
};

struct ThroughStaticPointer {
    static StaticState* Reach() {
        static StaticState* state = new StaticState();  // never freed, as before
        return state;
    }
};

// Each access hands the state's address to the optimiser's barrier, and the
// memory clobber after it makes the compiler reach the state afresh every time
// instead of keeping the address in a register.
template <class Access>
void BM_StateAccess(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kAccesses; ++i) {
            auto* reached = Access::Reach();
            benchmark::DoNotOptimize(reached);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kAccesses);
}
BENCHMARK_TEMPLATE(BM_StateAccess, ThroughContext);
BENCHMARK_TEMPLATE(BM_StateAccess, ThroughStaticPointer);

}  // namespace
