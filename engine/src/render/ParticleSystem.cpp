#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void ParticleSystem::DeclareFields(Fields& f) {
    f("playOnEnable", playOnEnable);
    f("looping", looping);
    f("duration", duration);
    f("burst", burst);
    f("rate", rate);
    f("lifetime", lifetime);
    f("speed", speed);
    f("speedVariation", speedVariation).Range(0, 1);
    f("spread", spread);
    f("size", size);
    f("startColor", startColor);
    f("endColor", endColor);
    f("gravity", gravity);
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitCredit_ = 0;
    for (int i = 0; i < burst; ++i)
        EmitOne();
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    count_ = 0;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    Age(seconds);
    if (emitting_) Emit(seconds);
    // A finished cycle plays on until its last particle is gone, so the game can wait for a
    // splash to settle before handing it back to a pool.
    if (playing_ && !emitting_ && count_ == 0) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    float t = lifetime > 0 ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(startColor.r, endColor.r), mix(startColor.g, endColor.g),
            mix(startColor.b, endColor.b), mix(startColor.a, endColor.a)};
}

void ParticleSystem::OnEnabled() {
    RenderWorld::For(scene()).Add(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    // A pooled effect comes back clean.
    Stop();
    Clear();
    if (auto* world = scene().GetSystem<RenderWorld>()) world->Remove(*this);
}

void ParticleSystem::OnFrame() {
    Simulate(time().deltaTime);
}

void ParticleSystem::Age(float seconds) {
    const Vec3 fall{0, -gravity * seconds, 0};
    for (int i = 0; i < count_;) {
        Particle& p = particles_[size_t(i)];
        p.age += seconds;
        if (p.age >= lifetime) {
            p = particles_[size_t(--count_)];  // the last one takes its place
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * seconds;
        ++i;
    }
}

void ParticleSystem::Emit(float seconds) {
    // Only the part of the step inside the cycle emits; a looping system's next cycle begins
    // with its burst.
    float inCycle = duration > 0 ? std::min(seconds, duration - cycleTime_) : 0;
    emitCredit_ += rate * std::max(inCycle, 0.0f);
    for (; emitCredit_ >= 1; emitCredit_ -= 1)
        EmitOne();
    cycleTime_ += seconds;
    if (cycleTime_ < duration) return;
    if (!looping) {
        emitting_ = false;
        return;
    }
    float carried = duration > 0 ? std::fmod(cycleTime_ - duration, duration) : 0;
    Play();
    if (carried > 0) Emit(carried);
}

void ParticleSystem::EmitOne() {
    if (count_ >= kCapacity) return;
    Particle& p = particles_[size_t(count_++)];
    p.position = node().Position();
    const float slower = speedVariation > 0 ? random().Range(0.0f, speedVariation) : 0;
    p.velocity = RandomDirection() * (speed * (1 - slower));
    p.age = 0;
}

Vec3 ParticleSystem::RandomDirection() {
    // Uniform over the cap of the sphere within `spread` of the forward axis.
    Random& dice = random();
    float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    float z = dice.Range(cosSpread, 1.0f);
    float around = dice.Range(0.0f, 2 * std::numbers::pi_v<float>);
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    Vec3 local{ring * std::cos(around), ring * std::sin(around), z};
    return node().Rotation() * local;
}

}  // namespace engine
