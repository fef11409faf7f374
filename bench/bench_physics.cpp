// One fixed physics step of 300 moving boxes that keep bumping into each other
// and into the walls of a closed room (no gravity, full bounce, no friction),
// including the contact callbacks of the step.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Counts the contact callbacks its own box receives. The pointer must be set before the first step
// that can touch something, because the handlers dereference it unchecked.
class ContactCounter : public Component, public ICollisionHandler2D {
    GF_COMPONENT(ContactCounter, "Bench.ContactCounter")
    int64_t* count = nullptr;
    void OnCollisionEnter2D(const Collision2D&) override { ++*count; }
    // Stay counts as well as Enter, so a contact that lasts several steps adds to the total on
    // each step it is reported.
    void OnCollisionStay2D(const Collision2D&) override { ++*count; }
};

// A wall gets a collider but no Rigidbody2D and no ContactCounter, so only the boxes' side of a
// contact is counted.
void Wall(Vector2 pos, Vector2 size) {
    GameObject* w = GameObject::Create("Wall");
    w->transform()->SetPosition({pos.x, pos.y, 0});
    auto* c = w->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetBounciness(1);
    c->SetFriction(0);
}

void BM_PhysicsStep300Bodies(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Shutdown();
    FrameHooks::Clear();
    Physics2D::ResetSettings();
    Physics2D::SetGravity({0, 0});
    // A fixed seed gives the boxes the same starting velocities on every run, which keeps results
    // comparable.
    Random::Seed(7);
    const float half = 12;
    // The walls are centred 12 from the origin and 1 thick, so their inner faces stand at 11.5 and
    // the clear room is 23 by 23.
    Wall({0, -half}, {2 * half, 1});
    Wall({0, half}, {2 * half, 1});
    Wall({-half, 0}, {1, 2 * half});
    Wall({half, 0}, {1, 2 * half});
    int64_t contacts = 0;
    for (int i = 0; i < 300; ++i) {
        GameObject* box = GameObject::Create("Box");
        // Twenty boxes to a row, fifteen rows: x runs from -10 to 9 and y from -9 to 7.8. With
        // boxes 0.8 wide the gaps are 0.2 across and 0.4 up, so none overlap at the start.
        box->transform()->SetPosition({-10.0f + static_cast<float>(i % 20), -9.0f + static_cast<float>(i / 20) * 1.2f, 0});
        auto* rb = box->AddComponent<Rigidbody2D>();
        auto* c = box->AddComponent<BoxCollider2D>();
        c->SetSize({0.8f, 0.8f});
        c->SetBounciness(1);
        c->SetFriction(0);
        rb->SetVelocity({Random::Range(-6.0f, 6.0f), Random::Range(-6.0f, 6.0f)});
        box->AddComponent<ContactCounter>()->count = &contacts;
    }
    for (int i = 0; i < 25; ++i) Physics2D::Simulate(0.02f);  // the crowd mixes
    // Discards the callbacks of the 25 warm-up steps (half a second of game time), so the average
    // below covers measured steps only.
    contacts = 0;
    for (auto _ : state) Physics2D::Simulate(0.02f);
    state.counters["callbacks/step"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
    Application::Shutdown();
    Physics2D::ResetSettings();
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_PhysicsStep300Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
