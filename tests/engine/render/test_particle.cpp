/*
 * Runs particle emitters through stepped frames and checks their bursts, lifetimes, looping,
 * rendering and cloning. NewEmitter returns an inactive, fully configured emitter; activating its
 * object starts a burst, unless playOnEnable is off. Time then moves through Step, where a frame
 * is 0.1 s, so step counts in the tests are chosen against the lifetimes of 0.25 to 0.55 s.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

class ParticleTest : public render_test::SteppedTest {
protected:
    ParticleEmitter* NewEmitter() {
        GameObject* go = GameObject::Create("Effect_RolePublic_hit");
        // Added to an active object, the component would be enabled at once and burst with
        // settings that have not been made yet.
        go->SetActive(false);  // configure first, like a pooled template
        go->transform()->SetPosition({2, 3, 0});
        auto* e = go->AddComponent<ParticleEmitter>();
        e->Seed(7);
        e->burstCount = 8;
        e->lifetimeMin = 0.25f;
        e->lifetimeMax = 0.55f;
        // Equal bounds take the randomness out of the speed, so the distance flown can be computed
        // exactly.
        e->startSpeedMin = e->startSpeedMax = 2.0f;
        return e;
    }
};

TEST_F(ParticleTest, BurstLivesItsLifetimeFadesAndFlies) {
    ParticleEmitter* e = NewEmitter();
    e->SetStartColor(Color::Yellow());
    e->gameObject()->SetActive(true);  // plays on enable
    ASSERT_EQ(e->particleCount(), 8);
    EXPECT_TRUE(e->isPlaying());
    for (const Particle& p : e->particles()) {
        EXPECT_EQ(p.position, (Vector3{2, 3, 0}));
        EXPECT_EQ(p.color, Color::Yellow());
        EXPECT_GE(p.lifetime, 0.25f);
        EXPECT_LE(p.lifetime, 0.55f);
    }
    // Two frames are 0.2 s, less than the shortest lifetime of 0.25 s, so the burst is still there
    // and partly faded.
    Step(2);
    ASSERT_GT(e->particleCount(), 0);
    const Particle& p = e->particles().front();
    EXPECT_NEAR(Vector3::Distance(p.position, {2, 3, 0}), 0.4f, 1e-3f);  // speed 2 for 0.2 s
    EXPECT_LT(e->ColorOf(p).a, 1.0f);
    EXPECT_LT(e->SizeOf(p), p.size);
    Step(4);  // 0.6 s: past the longest lifetime
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isPlaying());
}

TEST_F(ParticleTest, ReactivationRestartsAndTimeScaleZeroFreezes) {
    ParticleEmitter* e = NewEmitter();
    e->gameObject()->SetActive(true);
    Step(10);
    EXPECT_EQ(e->particleCount(), 0);
    e->gameObject()->SetActive(false);
    EXPECT_FALSE(e->isPlaying());
    e->gameObject()->SetActive(true);
    EXPECT_EQ(e->particleCount(), 8);
    // Emitters run on scaled time by default: a second of frames at scale 0 ages nothing. The same
    // second with useUnscaledTime set outlasts the whole burst.
    Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(e->particleCount(), 8);
    e->useUnscaledTime = true;
    Step(10);
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticleTest, LoopRebursteUntilStoppedAndRendersOneQuadPerParticle) {
    ParticleEmitter* e = NewEmitter();
    e->loop = true;
    e->loopInterval = 0.3f;
    e->playOnEnable = false;
    e->gameObject()->SetActive(true);
    EXPECT_EQ(e->particleCount(), 0);
    e->Play();
    // A count above 8 needs two bursts to overlap. Lifetimes reach 0.55 s, longer than the 0.3 s
    // interval, so part of the first burst is still alive when the second adds its 8.
    Step(3);  // a second burst at 0.3 s
    EXPECT_GT(e->particleCount(), 8);
    DrawList list;
    e->Render(list, nullptr);
    EXPECT_EQ(list.QuadCount(), static_cast<size_t>(e->particleCount()));
    // A plain Stop ends the looping and lets living particles run out, while Stop(true) below
    // empties the emitter at once, without a step.
    e->Stop();
    Step(10);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isPlaying());
    e->Play();
    e->Stop(true);
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticleTest, CoinPresetFallsUnderGravity) {
    ParticleEmitter* e = NewEmitter();
    e->UsePreset(ParticlePreset::Coins);
    e->gameObject()->SetActive(true);
    ASSERT_EQ(e->particleCount(), 8);
    std::vector<float> vy;
    for (const Particle& p : e->particles()) vy.push_back(p.velocity.y);
    Step(2);
    // The comparison pairs particles by index, so it relies on none being removed during the two
    // frames.
    for (size_t i = 0; i < vy.size(); ++i) EXPECT_LT(e->particles()[i].velocity.y, vy[i]);
}

TEST_F(ParticleTest, ClonesKeepTheirSettingsButNotTheParticles) {
    ParticleEmitter* e = NewEmitter();
    e->SetStartColors(Color::Red(), Color::Blue());
    e->gameObject()->SetActive(true);
    GameObject* copy = Object::Instantiate(e->gameObject());
    auto* c = copy->GetComponent<ParticleEmitter>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->burstCount, 8);
    EXPECT_EQ(c->particleCount(), 8);  // its own burst, played on its own enable
    for (const Particle& p : c->particles()) {
        EXPECT_FLOAT_EQ(p.color.g, 0.0f);
        // A blend of red (1,0,0) and blue (0,0,1) has no green, and its red and blue shares add up
        // to 1, for example 0.7 and 0.3.
        EXPECT_FLOAT_EQ(p.color.r + p.color.b, 1.0f);
    }
    // The copy must go on aging without its source, so nothing in it may depend on the original
    // object.
    Object::Destroy(e->gameObject());
    Step(10);
    EXPECT_EQ(c->particleCount(), 0);
}

}  // namespace

namespace {
TEST_F(ParticleTest, KeepsSteppingAfterTheHookTableWasClearedAndAnotherHookTookThePhase) {
    ParticleEmitter* first = NewEmitter();
    first->gameObject()->SetActive(true);  // registers the emitters' hook
    // After this the emitters' hook is gone although it was registered once. A later emitter has
    // to notice that and register again, and the foreign hook added in the same phase must not be
    // taken for its own.
    engine::FrameHooks::Clear();
    int other = 0;
    engine::FrameHooks::Add(FramePhase::Animators, [&other] { ++other; });  // e.g. the animators' hook
    ParticleEmitter* e = NewEmitter();
    e->gameObject()->SetActive(true);
    ASSERT_EQ(e->particleCount(), 8);
    Step(10);  // 1 s: past every lifetime, but only if the emitters are stepped
    EXPECT_GT(other, 0);
    EXPECT_EQ(e->particleCount(), 0);
}
}  // namespace
