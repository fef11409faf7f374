// The crowded battle (BattleBenchScene.h) and the limits it is measured against.
//
// - BM_BattleFrame/N: one frame (logic, physics, draw list) with N times the
//   units (60 a side at 1), everybody held alive and the gears not spawning, so
//   the work stays the same from frame to frame. Linear growth is N times /1.
// - BM_BattleFramePlay: the frame at scale 1 as in play: deaths, gear spawning.
// - BM_BattleBox2DStep/N: a bare Box2D step of the same frame's own bodies (a
//   copy of the world: bodies, fixtures, velocities, the layer filter; no
//   engine in between), the floor the frame's physics cannot go below.
// - BM_BattlePhysicsStep/N: the engine's fixed physics step of the same frame
//   (transforms pushed and pulled, the step, contact pairs and their callbacks):
//   the glue's cost is its ratio to the bare step.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include "bench/BattleBenchScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr float kFixedStep = 0.02f;

// The crowd at 1x, 2x and 4x units, each size measured as the others are.
void CrowdSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);
}

void BM_BattleFrame(benchmark::State& state) {
    bench::BattleBenchScene scene(static_cast<int>(state.range(0)), bench::BattleMode::HeldStill);
    for (auto _ : state) {
        scene.Frame();
        scene.Maintain(state);
    }
    scene.Report(state);
}
BENCHMARK(BM_BattleFrame)->Apply(CrowdSizes);

void BM_BattleFramePlay(benchmark::State& state) {
    bench::BattleBenchScene scene(1, bench::BattleMode::AsInPlay);
    for (auto _ : state) {
        scene.Frame();
        scene.Maintain(state);
    }
    scene.Report(state);
}
BENCHMARK(BM_BattleFramePlay)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// A plain Box2D world holding a copy of every body and fixture of the game's
// world, colliding by the same layer matrix.
class BareWorld {
public:
    explicit BareWorld(b2World& source) : world_(source.GetGravity()) {
        world_.SetContactFilter(&filter_);
        for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) Copy(*b);
    }
    void Step() { world_.Step(kFixedStep, 8, 3); }
    int bodies() const { return world_.GetBodyCount(); }
    int contacts() const { return world_.GetContactCount(); }

private:
    // Fixture user data: the layer of the collider it copies.
    struct LayerFilter final : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            const auto la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
            return ((engine::Physics2D::GetLayerCollisionMask(la) >> lb) & 1u) != 0;
        }
    };

    void Copy(b2Body& b) {
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearVelocity = b.GetLinearVelocity();
        def.angularVelocity = b.GetAngularVelocity();
        def.linearDamping = b.GetLinearDamping();
        def.angularDamping = b.GetAngularDamping();
        def.gravityScale = b.GetGravityScale();
        def.fixedRotation = b.IsFixedRotation();
        def.bullet = b.IsBullet();
        def.awake = b.IsAwake();
        def.enabled = b.IsEnabled();
        def.allowSleep = b.IsSleepingAllowed();
        b2Body* copy = world_.CreateBody(&def);
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            const auto* c = reinterpret_cast<const engine::Collider2D*>(f->GetUserData().pointer);
            fd.userData.pointer = static_cast<uintptr_t>(c && c->gameObject() ? c->gameObject()->layer() : 0);
            copy->CreateFixture(&fd);
        }
        if (b.GetType() == b2_dynamicBody) {
            b2MassData mass;
            b.GetMassData(&mass);
            copy->SetMassData(&mass);
        }
    }

    b2World world_;
    LayerFilter filter_;
};

void BM_BattleBox2DStep(benchmark::State& state) {
    bench::BattleBenchScene scene(static_cast<int>(state.range(0)), bench::BattleMode::HeldStill);
    b2World& source = *engine::PhysicsWorld::Instance().world();
    auto bare = std::make_unique<BareWorld>(source);
    int steps = 0;
    double contacts = 0;
    for (auto _ : state) {
        bare->Step();
        contacts += bare->contacts();
        // The copy's units walk on at their last velocity: start again from the
        // game's world every second of game time so the crowd stays as it is.
        if (++steps % 50 == 0) {
            state.PauseTiming();
            bare = std::make_unique<BareWorld>(source);
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = bare->bodies();
    state.counters["contacts"] = steps > 0 ? contacts / steps : 0.0;
}
BENCHMARK(BM_BattleBox2DStep)->Apply(CrowdSizes);

void BM_BattlePhysicsStep(benchmark::State& state) {
    bench::BattleBenchScene scene(static_cast<int>(state.range(0)), bench::BattleMode::HeldStill);
    for (auto _ : state) {
        engine::Physics2D::Simulate(kFixedStep);
        // Between steps the game runs its frames as usual (walking, attacks), so
        // every measured step sees the bodies as a frame leaves them.
        state.PauseTiming();
        scene.Frame();
        scene.Maintain(state, false);
        state.ResumeTiming();
    }
    scene.Report(state);
}
BENCHMARK(BM_BattlePhysicsStep)->Apply(CrowdSizes);

}  // namespace
