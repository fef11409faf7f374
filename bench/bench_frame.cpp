// One frame of the loop with 10,000 components updating (each on its own object).
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

class Spinner : public engine::Component {
    GF_COMPONENT(Spinner, "Bench.Spinner")
    float angle = 0;

protected:
    // The work is kept tiny so that the loop's own cost per component dominates: a delta of 1/60 s
    // adds 1.5 to the angle.
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

}  // namespace

static void BM_Frame10kUpdatingComponents(benchmark::State& state) {
    engine::Application::Shutdown();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    // Stepped outside the timed loop, so the one-time start work of the new components is not
    // measured.
    engine::Application::StepFrame(1.0 / 60.0);  // Start
    for (auto _ : state) engine::Application::StepFrame(1.0 / 60.0);
    // Counts component updates, not frames: one iteration over 10,000 objects adds 10,000 items.
    state.SetItemsProcessed(state.iterations() * count);
    engine::Application::Shutdown();
}
BENCHMARK(BM_Frame10kUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
