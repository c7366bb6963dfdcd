// Particle systems emitting, aging and stopping on game time, the same way for the same seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// A sixteenth of a second is exact in binary, so a rate of 16 emits exactly one per frame.
constexpr float kFrame = 1.0f / 16.0f;

// Holds one scene with one particle system, driven in whole frames. The object stays inactive
// while the system is added and the setup callback runs, so activation is the last step and the
// system goes live with its final fields. A burst is thrown by that activation itself: tests that
// run no frame at all already find the particles.
struct Emitter {
    Scene scene;
    SceneObject& object = scene.CreateObject("Emitter");
    ParticleSystem* system = nullptr;

    // Sets the fields before the system goes live, as content does.
    explicit Emitter(const std::function<void(ParticleSystem&)>& setup, uint64_t seed = 1) {
        // Seeding comes before the activation below, so the burst thrown there already falls under
        // the seed.
        scene.random().Seed(seed);
        object.SetActive(false);
        system = &object.AddComponent<ParticleSystem>();
        // With the rate at zero, a test that sets only a burst counts nothing else. The setup runs
        // after this and may raise it.
        system->rate = 0;
        setup(*system);
        object.SetActive(true);
    }
    void Seconds(float seconds) {
        // The small slack keeps rounding from adding a frame: 0.5 seconds runs eight frames and
        // ends at t = 0.5. Zero seconds runs none, which leaves the state just after activation.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            scene.Frame(kFrame);
    }
};

}  // namespace

TEST(RenderParticles, CountsFollowBurstRateLifetimeAndCapacity) {
    struct Case {
        const char* name;
        int burst;
        float rate;
        float duration;
        float lifetime;
        bool looping;
        float seconds;
        int expected;
        bool playing;
    };
    // The expected counts follow from rate times time. With a lifetime of 0.25 at rate 16, only 16
    // * 0.25 = 4 are alive at once. The looping case adds 16 particles from the rate over one
    // second to bursts of 2 at 0, 0.5 and 1 second: 16 + 6 = 22. A system that doesn't loop still
    // counts as playing after its cycle while particles live, as the row ending at 16 shows.
    const Case cases[] = {
        {"burst at play", 10, 0, 1, 1, false, 0, 10, true},
        {"burst still alive", 10, 0, 1, 1, false, 0.5f, 10, true},
        {"burst died, stopped playing", 10, 0, 1, 1, false, 1, 0, false},
        {"rate halfway through the cycle", 0, 16, 1, 10, false, 0.5f, 8, true},
        {"rate ends with the cycle", 0, 16, 1, 10, false, 2, 16, true},
        {"lifetime caps the steady state", 0, 16, 10, 0.25f, false, 3, 4, true},
        {"looping cycles burst again", 2, 16, 0.5f, 10, true, 1, 22, true},
        {"capacity drops the excess", 1000, 0, 1, 1, false, 0, ParticleSystem::kCapacity, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Emitter e([&](ParticleSystem& p) {
            p.burst = c.burst;
            p.rate = c.rate;
            p.duration = c.duration;
            p.lifetime = c.lifetime;
            p.looping = c.looping;
        });
        e.Seconds(c.seconds);
        EXPECT_EQ(e.system->ParticleCount(), c.expected);
        EXPECT_EQ(e.system->IsPlaying(), c.playing);
    }
}

// Spread is the largest angle away from forward, so 0 is a straight jet and 180 allows every
// direction.
TEST(RenderParticles, ParticlesLeaveWithinTheSpreadAlongForwardAndFall) {
    for (float spread : {0.0f, 30.0f, 180.0f}) {
        SCOPED_TRACE(spread);
        Emitter e([&](ParticleSystem& p) {
            p.burst = 50;
            p.speed = 4;
            p.spread = spread;
            p.gravity = 8;
            p.lifetime = 5;
        });
        // Turned to face +x after the burst: particles already out keep their heading.
        const Vec3 forward = axis::Forward;
        e.object.node().SetEulerAngles({0, 90, 0});
        for (const Particle& p : e.system->Particles()) {
            EXPECT_NEAR(glm::length(p.velocity), 4, 1e-4f);
            // The arc cosine is steep near 1: a dot product one float step short of it, about
            // 6e-8, already reads as about 0.02 degrees. The 0.05 allowed below covers that for
            // the zero spread.
            float off = glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), forward)));
            EXPECT_LE(off, spread + 0.05f);
        }
        // The launch state is copied because the frames below change the velocities. Pairing by
        // index afterwards needs all 50 particles alive and in the same order, which the lifetime
        // of 5 seconds allows for.
        std::vector<Particle> before(e.system->Particles().begin(), e.system->Particles().end());
        e.Seconds(0.5f);
        ASSERT_EQ(e.system->ParticleCount(), 50);
        for (size_t i = 0; i < before.size(); ++i) {
            const Particle& now = e.system->Particles()[i];
            // Gravity 8 over half a second takes 4 off the vertical speed and leaves the sideways
            // speed alone.
            EXPECT_NEAR(now.velocity.y, before[i].velocity.y - 8 * 0.5f, 1e-4f);
            EXPECT_NEAR(now.velocity.x, before[i].velocity.x, 1e-5f);
        }
    }
    // With no spread every particle flies straight along the emitter's forward axis.
    Emitter jet([](ParticleSystem& p) {
        p.burst = 3;
        p.spread = 0;
    });
    jet.object.node().SetEulerAngles({0, 90, 0});
    jet.system->Play();
    // The activation threw particles 0 to 2 before the turn, and Play adds 3 to 5 after it without
    // clearing the first ones. Index 4 is therefore from the second burst, which must follow the
    // turned axis. Speed isn't set here, so the 5 is the component's default.
    EXPECT_NEAR(glm::distance(jet.system->Particles()[4].velocity, Vec3(5, 0, 0)), 0, 1e-4f);
}

// Variation only slows particles down: speeds run from 10 * (1 - 0.6) = 4 up to 10. The emitter's
// default seed repeats the same 200 draws each run, so the bounds at 5 and 9 don't depend on luck.
TEST(RenderParticles, AVariedBurstFillsABallUpToItsSpeed) {
    Emitter e([](ParticleSystem& p) {
        p.burst = 200;
        p.speed = 10;
        p.speedVariation = 0.6f;
        p.spread = 180;
    });
    float slowest = 10, fastest = 0;
    for (const Particle& p : e.system->Particles()) {
        slowest = std::min(slowest, glm::length(p.velocity));
        fastest = std::max(fastest, glm::length(p.velocity));
    }
    EXPECT_GE(slowest, 4 - 1e-4f);
    EXPECT_LT(slowest, 5) << "some come close to the slowest allowed";
    EXPECT_LE(fastest, 10 + 1e-4f);
    EXPECT_GT(fastest, 9);
}

TEST(RenderParticles, TheSameSeedThrowsTheSameSparks) {
    auto run = [](uint64_t seed) {
        Emitter e(
            [](ParticleSystem& p) {
                p.burst = 20;
                p.rate = 32;
                p.spread = 90;
                p.gravity = 9.8f;
                p.looping = true;
            },
            seed);
        e.Seconds(2);
        return std::vector<Particle>(e.system->Particles().begin(), e.system->Particles().end());
    };
    // Positions and ages are compared exactly, with no tolerance, because equal seeds must repeat
    // the same arithmetic. The size check comes first so that the index stays inside both lists.
    auto same = [](const std::vector<Particle>& a, const std::vector<Particle>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].position != b[i].position || a[i].age != b[i].age) return false;
        }
        return true;
    };
    const auto first = run(7);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(same(first, run(7)));
    EXPECT_FALSE(same(first, run(8)));
}

TEST(RenderParticles, StopEndsEmissionAndLiveParticlesLiveOut) {
    Emitter e([](ParticleSystem& p) {
        p.rate = 16;
        p.looping = true;
        p.lifetime = 1;
    });
    e.Seconds(0.5f);
    ASSERT_EQ(e.system->ParticleCount(), 8);
    e.system->Stop();
    EXPECT_FALSE(e.system->IsPlaying());
    // The oldest particle is at most 0.75 seconds old after this, under its lifetime of 1, so all
    // 8 remain. The further second below outlasts the youngest.
    e.Seconds(0.25f);
    EXPECT_EQ(e.system->ParticleCount(), 8);
    e.Seconds(1);
    EXPECT_EQ(e.system->ParticleCount(), 0);

    // Playing again starts a fresh cycle.
    e.system->burst = 3;
    e.system->Play();
    EXPECT_TRUE(e.system->IsPlaying());
    // The rate is still 16, but no frame has run since Play, so only the burst counts.
    EXPECT_EQ(e.system->ParticleCount(), 3);
}

TEST(RenderParticles, DeactivationClearsAndPlayOnEnableStartsAgain) {
    for (bool playOnEnable : {true, false}) {
        SCOPED_TRACE(playOnEnable);
        Emitter e([&](ParticleSystem& p) {
            p.burst = 5;
            p.rate = 16;
            p.looping = true;
            p.playOnEnable = playOnEnable;
        });
        // With playOnEnable set, the activation has already thrown a burst and this call throws
        // another; without it, this is the only start. The count below is therefore only required
        // to exceed one burst of 5.
        e.system->Play();
        e.Seconds(0.25f);
        ASSERT_GT(e.system->ParticleCount(), 5);

        e.object.SetActive(false);
        EXPECT_EQ(e.system->ParticleCount(), 0);
        EXPECT_FALSE(e.system->IsPlaying());
        e.Seconds(0.25f);
        EXPECT_EQ(e.system->ParticleCount(), 0);

        e.object.SetActive(true);
        EXPECT_EQ(e.system->IsPlaying(), playOnEnable);
        // Exactly 5 shows that a fresh burst was thrown and that nothing survived from before the
        // deactivation.
        EXPECT_EQ(e.system->ParticleCount(), playOnEnable ? 5 : 0);
    }
}
