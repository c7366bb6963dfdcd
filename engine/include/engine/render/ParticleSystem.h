#pragma once
// Sparks, smoke and splashes: points thrown from the node along its forward axis, aging,
// falling and fading. Simulated every frame on scaled game time, with or without a window;
// the app draws each particle as a camera-facing square.
//
// A cycle lasts `duration` seconds: `burst` particles leave at its start, then `rate` per
// second until its end. A looping system starts the next cycle at once; otherwise it stops
// emitting and stops playing when its last particle dies. Directions come from the scene's
// random generator, so a seed replays the same sparks.

#include <array>
#include <span>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Particle {
    Vec3 position{0, 0, 0};  // world space: particles stay behind when the emitter moves
    Vec3 velocity{0, 0, 0};
    float age = 0;
};

class ParticleSystem : public Component {
    GUNWALE_COMPONENT(ParticleSystem)

    // Emission beyond this many live particles is dropped; no allocation while playing.
    static constexpr int kCapacity = 256;

    bool playOnEnable = true;
    bool looping = false;
    float duration = 1;  // seconds of one cycle
    int burst = 0;       // particles at the start of each cycle
    float rate = 10;     // particles per second during a cycle
    float lifetime = 1;  // seconds each particle lives
    float speed = 5;     // world units per second at birth
    // Up to this share of `speed` is taken off each particle at random, so a burst fills a
    // ball instead of spreading as one shell.
    float speedVariation = 0;
    float spread = 25;  // degrees off the forward axis, at most; 180 throws every way
    float size = 0.4f;  // world units across
    Color startColor;
    Color endColor{1, 1, 1, 0};  // reached as a particle dies
    float gravity = 0;           // downward acceleration, world units per second squared

    void DeclareFields(Fields& f) override;

    // Starts a new cycle: its burst leaves now. Particles already alive carry on.
    void Play();
    // Stops emitting; particles already alive live out their lifetime.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    bool IsPlaying() const { return playing_; }

    // Advances emission and every particle by `seconds`; each frame does this with the
    // scene's scaled delta time.
    void Simulate(float seconds);

    int ParticleCount() const { return count_; }
    std::span<const Particle> Particles() const { return {particles_.data(), size_t(count_)}; }
    // The colour of a particle, blended from start to end over its life.
    Color ColorOf(const Particle& particle) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Age(float seconds);
    void Emit(float seconds);
    void EmitOne();
    Vec3 RandomDirection();

    std::array<Particle, kCapacity> particles_{};
    int count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitCredit_ = 0;  // fractions of a particle owed by the rate
};

}  // namespace engine
