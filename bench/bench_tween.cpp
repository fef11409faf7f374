// One Tweens phase with many running tweens and sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

static void BM_TweenUpdate(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Shutdown();
    Application::Init(AppConfig{});
    const int n = static_cast<int>(state.range(0));
    std::vector<Transform*> objects;
    // All objects are created before any tween, and the vector keeps their transforms for the
    // second loop.
    for (int i = 0; i < n; ++i) objects.push_back(GameObject::Create("T")->transform());
    for (int i = 0; i < n; ++i) {
        Transform* t = objects[i];
        // One in four is a sequence: n = 100 gives 25 sequences and 75 moves.
        if (i % 4 == 0) {
            Tweens::NewSequence()
                .Append(Tweens::Scale(t, 1.2f, 0.3f))
                .Append(Tweens::Scale(t, 1.0f, 0.3f))
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            // Endless loops keep the load constant. A single move lasts 1 s, or 60 updates, and
            // without looping would end early in the measurement.
            Tweens::LocalMove(t, {5, 5, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        }
    }
    // Calls the manager directly instead of stepping a frame, so the other phases stay out of the
    // time.
    for (auto _ : state) TweenManager::Instance().Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
    // Drops the tweens while the transforms they were given still exist.
    Tweens::Clear();
    Application::Shutdown();
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_TweenUpdate)->Arg(100)->Arg(1000);
