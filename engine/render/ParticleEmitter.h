#pragma once
// A small sprite-burst effect (hits, coins): Play emits `burstCount` particles
// from the object's world position, each with a random direction inside the
// spread, a random speed, lifetime and size; they fly (optionally under
// gravity and drag), fade and shrink, then vanish. Playing on enable makes a
// pooled effect restart whenever it is re-activated. Stepped at the Animators
// phase in scaled time (frozen at time scale 0) unless useUnscaledTime.
// Its own random generator: effects never disturb the game's random sequence.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
    Vector3 position;  // world
    Vector3 velocity;  // world units per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;  // world units, at birth
    float rotation = 0.0f;
    Color color;        // start colour at birth
};

// Ready-made looks: short bright sparks for hits, falling coins for rewards.
enum class ParticlePreset { Hit, Coins };

// What an emitter template sets up; a clone copies it as one.
struct ParticleEmitterSettings {
    // ---- settings ----
    std::string spriteName;  // empty: a plain square tinted by the colour
    int burstCount = 12;
    float startSpeedMin = 2.0f, startSpeedMax = 4.0f;
    float lifetimeMin = 0.4f, lifetimeMax = 0.7f;
    float startSizeMin = 0.15f, startSizeMax = 0.25f;
    float endSizeFactor = 0.4f;     // size at the end of life, relative to the start
    float gravity = 0.0f;           // units/s^2 pulling down
    float drag = 0.0f;              // fraction of speed lost per second
    float directionDegrees = 90.0f; // centre of the spread (0 = right, 90 = up)
    float spreadDegrees = 360.0f;
    bool fadeOut = true;
    bool playOnEnable = true;
    bool loop = false;              // re-burst every loopInterval seconds while playing
    float loopInterval = 1.0f;
    bool useUnscaledTime = false;
};

class ParticleEmitter : public Renderer, public ParticleEmitterSettings {
    GF_COMPONENT(ParticleEmitter, "Engine.ParticleEmitter")
public:
    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter& other);
    ~ParticleEmitter() override;

    // Sets the settings above (and the start colours) to a preset look.
    void UsePreset(ParticlePreset preset);

    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    // A second colour: each particle's start colour is random between the two.
    void SetStartColors(Color a, Color b);

    // ---- control ----
    void Play();                  // clears and bursts anew
    void Emit(int count);         // extra particles now
    void Stop(bool clear = false);  // no new bursts; clear=true drops living particles
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void Seed(uint32_t seed) { rng_.seed(seed); }

    // Advances every particle by dt seconds.
    void Simulate(float dt);
    static void StepAll();
    void Render(DrawList& list, const Camera* camera) override;

    // Current colour and size of a particle (fade and shrink applied).
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Rand(float a, float b);
    void Unlist();

    Color startColor_ = Color::White();
    Color startColor2_ = Color::White();
    bool twoColors_ = false;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool stoppedLoop_ = false;
    float sinceBurst_ = 0.0f;
    bool listed_ = false;
    std::mt19937 rng_{std::random_device{}()};
};

}  // namespace engine
