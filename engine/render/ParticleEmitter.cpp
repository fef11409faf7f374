/*
 * Spawns, moves and draws short-lived particles. Enabling an emitter lists it in a shared
 * registry, and one frame hook calls StepAll, which runs Simulate on the listed emitters. Play and
 * the loop timer both create particles through Emit, which fixes each one's random speed,
 * lifetime, size and colour at birth. Render turns the living ones into quads in a DrawList, with
 * size and opacity derived from age. Disabling or destroying an emitter takes it off the registry.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/SteppedList.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Holds plain pointers to emitters, so each must be removed before it dies. A hookId below 0 means
// no hook was added yet.
struct EmitterRegistry {
    SteppedList<ParticleEmitter> live;
    int hookId = -1;
};
EmitterRegistry& Emitters() {
    static EmitterRegistry registry;
    return registry;
}

void EnsureParticleHook() {
    auto& r = Emitters();
    // The id alone is not enough: when the hook is no longer registered, a new one is added.
    if (r.hookId >= 0 && FrameHooks::Has(r.hookId)) return;
    r.hookId = FrameHooks::Add(FramePhase::Animators, [] { ParticleEmitter::StepAll(); }, 1);
}

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

// Copies the settings and colours only. Particles and playback state are left at their defaults,
// and the copy joins the registry through its own OnEnable.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : Renderer(other),
      ParticleEmitterSettings(other),
      startColor_(other.startColor_),
      startColor2_(other.startColor2_),
      twoColors_(other.twoColors_) {}

ParticleEmitter::~ParticleEmitter() { Unlist(); }

void ParticleEmitter::SetStartColors(Color a, Color b) {
    startColor_ = a;
    startColor2_ = b;
    twoColors_ = true;
}

// Particles already flying keep their speed, size and colour, but gravity, drag, shrinking and
// fading are read live and change for them at once. Loop interval, time source and playOnEnable
// are left as they were.
void ParticleEmitter::UsePreset(ParticlePreset preset) {
    switch (preset) {
        case ParticlePreset::Hit:
            spriteName.clear();
            burstCount = 10;
            startSpeedMin = 2.5f;
            startSpeedMax = 5.0f;
            lifetimeMin = 0.2f;
            lifetimeMax = 0.45f;
            startSizeMin = 0.08f;
            startSizeMax = 0.18f;
            endSizeFactor = 0.2f;
            gravity = 0.0f;
            drag = 3.0f;
            directionDegrees = 90.0f;
            // 90 plus or minus 180 degrees: every direction.
            spreadDegrees = 360.0f;
            fadeOut = true;
            loop = false;
            SetStartColors(Color{1.0f, 0.95f, 0.7f, 1.0f}, Color{1.0f, 0.55f, 0.15f, 1.0f});
            break;
        case ParticlePreset::Coins:
            spriteName = "coin";
            burstCount = 8;
            startSpeedMin = 3.0f;
            startSpeedMax = 5.0f;
            lifetimeMin = 0.6f;
            lifetimeMax = 0.9f;
            startSizeMin = 0.3f;
            startSizeMax = 0.4f;
            endSizeFactor = 0.8f;
            gravity = 12.0f;
            drag = 0.5f;
            directionDegrees = 90.0f;
            // 90 plus or minus 50 degrees, an upward fan from 40 to 140.
            spreadDegrees = 100.0f;
            fadeOut = true;
            loop = false;
            startColor_ = Color::White();
            twoColors_ = false;
            break;
    }
}

float ParticleEmitter::Rand(float a, float b) {
    // The distribution needs a <= b; the negated test also catches NaN, and equal bounds return a
    // directly.
    if (!(b > a)) return a;
    return std::uniform_real_distribution<float>(a, b)(rng_);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // Guards against being listed twice, which would step the emitter twice a frame.
    if (!listed_) {
        listed_ = true;
        Emitters().live.Add(this);
        EnsureParticleHook();
    }
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    Unlist();
    playing_ = false;
    // Enabling again starts empty rather than resuming old particles.
    particles_.clear();
}

void ParticleEmitter::Unlist() {
    if (!listed_) return;
    listed_ = false;
    Emitters().live.Remove(this);
}

// Restarts from nothing: old particles go, and the loop timer begins again after the first burst.
void ParticleEmitter::Play() {
    particles_.clear();
    playing_ = true;
    stoppedLoop_ = false;
    sinceBurst_ = 0.0f;
    Emit(burstCount);
}

// Adds to the living particles without clearing them. The count is limited to 1000 per call, not
// in total.
void ParticleEmitter::Emit(int count) {
    count = std::clamp(count, 0, 1000);
    // The position is read once and stored per particle, so moving the emitter later does not drag
    // along those in flight.
    const Vector3 origin = transform() ? transform()->position() : Vector3{};
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        const float angle = (directionDegrees + Rand(-spreadDegrees / 2, spreadDegrees / 2)) * kPi / 180.0f;
        // Ordering the bounds lets a swapped minimum and maximum still give a valid range.
        const float speed = Rand(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        // The lower bound matters to ColorOf and SizeOf, which divide by the lifetime.
        p.lifetime = std::max(0.01f, Rand(std::min(lifetimeMin, lifetimeMax), std::max(lifetimeMin, lifetimeMax)));
        p.size = std::max(0.0f, Rand(std::min(startSizeMin, startSizeMax), std::max(startSizeMin, startSizeMax)));
        p.rotation = Rand(0.0f, 360.0f);
        p.color = twoColors_ ? Color::Lerp(startColor_, startColor2_, Rand(0.0f, 1.0f)) : startColor_;
        particles_.push_back(p);
    }
    if (count > 0) playing_ = true;
}

void ParticleEmitter::Stop(bool clear) {
    // Living particles finish their flight unless cleared; no new bursts.
    stoppedLoop_ = true;
    sinceBurst_ = 0.0f;
    if (clear) particles_.clear();
    playing_ = !particles_.empty();
}

void ParticleEmitter::Simulate(float dt) {
    // Rejects zero, negative, NaN and infinite steps, so a paused clock freezes the particles.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        // The floor at 0 makes strong drag stop a particle instead of reversing it: drag 3 over
        // 0.5 s would give a factor of -0.5.
        if (drag > 0.0f) p.velocity = p.velocity * std::max(0.0f, 1.0f - drag * dt);
        p.position += p.velocity * dt;
    }
    // Expired particles leave before new bursts are added, so fresh ones start at age 0 and first
    // move on the next step.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (playing_ && loop && !stoppedLoop_) {
        sinceBurst_ += dt;
        const float interval = std::max(0.05f, loopInterval);
        // A long frame catches up on missed bursts: 0.12 s at an interval of 0.05 emits two and
        // carries about 0.02 over. The minimum interval keeps this loop finite when loopInterval
        // is 0.
        while (sinceBurst_ >= interval) {
            sinceBurst_ -= interval;
            Emit(burstCount);
        }
    }
    // A looping emitter still counts as playing in the gap between bursts.
    if (particles_.empty() && (!loop || stoppedLoop_)) playing_ = false;
}

void ParticleEmitter::StepAll() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    Emitters().live.ForEach([&](ParticleEmitter* e) { e->Simulate(e->useUnscaledTime ? unscaled : scaled); });
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    Color c = p.color;
    // Fades linearly: at age 0.3 of 0.6 the alpha is halved.
    if (fadeOut) c.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    return c;
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Goes linearly from full size to endSizeFactor: with 0.2, a particle halfway through its life
    // has 1 - 0.8 * 0.5 = 0.6 of its size.
    return p.size * (1.0f + (endSizeFactor - 1.0f) * f);
}

void ParticleEmitter::Render(DrawList& list, const Camera* camera) {
    if (particles_.empty()) return;
    const Camera& cam = camera ? *camera : Camera::Fallback();
    SpritePtr sprite = spriteName.empty() ? Sprites::White() : Sprites::Get(spriteName);
    if (!sprite || !sprite->texture) return;
    const Sprite& s = *sprite;
    const float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
    // The sprite may be part of a larger texture, so its pixel rectangle is divided by the texture
    // size to give 0..1 coordinates.
    const float u0 = s.rect.x / tw, u1 = s.rect.xMax() / tw, v0 = s.rect.y / th, v1 = s.rect.yMax() / th;
    // Particle size is the width; a 64 by 32 sprite gets half that as height.
    const float aspect = s.rect.width > 0 ? s.rect.height / s.rect.width : 1.0f;
    for (const Particle& p : particles_) {
        const float half = SizeOf(p) * 0.5f;
        if (half <= 0.0f) continue;
        const float a = p.rotation * kPi / 180.0f, ca = std::cos(a), sa = std::sin(a);
        // In the order AddQuad expects: top left, top right, bottom right, bottom left, with y
        // pointing up in the world.
        const Vector2 corners[4] = {{-half, half * aspect}, {half, half * aspect}, {half, -half * aspect},
                                    {-half, -half * aspect}};
        float xs[4], ys[4];
        for (int i = 0; i < 4; ++i) {
            // Rotated around the particle's centre in world space, before the camera maps each
            // corner to draw coordinates.
            const Vector3 w{p.position.x + corners[i].x * ca - corners[i].y * sa,
                            p.position.y + corners[i].x * sa + corners[i].y * ca, p.position.z};
            const Vector2 d = cam.WorldToDraw(w);
            xs[i] = d.x;
            ys[i] = d.y;
        }
        // Uses alpha blending and no clip beyond the list's base clip; AddQuad drops particles
        // whose alpha has reached 0.
        list.AddQuad(s.texture, xs, ys, u0, v0, u1, v1, ColorOf(p).ToColor32());
    }
}

}  // namespace engine
