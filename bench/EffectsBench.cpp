// A burst of kills in one frame of the shipped first level, live: fifty explosions, fifty
// bullet impacts and twenty soldier ragdolls in the dying soldier's pose, all started and then
// simulated in that frame. Reports the frame's processor time (goal <= 1 ms in Release) and
// its heap allocations once the pools are warm (goal 0 for effects and pooled ragdolls).
// Between bursts, untimed, the frames run on until every effect has freed itself and the
// ragdolls are switched off as a level load does.

#include <benchmark/benchmark.h>

#include <ctime>

#include "AllocationCounter.h"
#include "ShippedGame.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kExplosions = 50;
constexpr int kImpacts = 50;
constexpr int kRagdolls = 20;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Spread over the sea ahead of the player's boat, as a busy fight spreads its kills.
engine::Vec3 Spot(int i) {
    return {static_cast<float>(i % 10) * 8 - 36, 0, 40 + static_cast<float>(i / 10) * 10};
}

void Burst(game::GameStateController& hub) {
    for (int i = 0; i < kExplosions; ++i)
        hub.FXPool->PlayExplosion(Spot(i));
    for (int i = 0; i < kImpacts; ++i) {
        game::FXPoolObject& impact = hub.FXPool->GetImpactEffect();
        impact.node().SetPosition(Spot(i) + engine::Vec3(0, 1, 0));
        impact.object().SetActive(true);
        impact.pSystem->Play();
    }
    // The reference bones stand in for a dying soldier's: the same bones in the same order.
    const auto& pose = hub.RagdollPool->ragdollReference;
    for (int i = 0; i < kRagdolls; ++i) {
        game::RagdollPoolObject& ragdoll = hub.RagdollPool->GetFreeElement();
        ragdoll.node().SetPosition(Spot(i) + engine::Vec3(0, 2, 0));
        ragdoll.InitHumanRagdoll(pose);
    }
}

void Settle(bench::ShippedGame& shipped) {
    engine::Scene& scene = shipped.scene();
    for (int i = 0; i < 60 * 4; ++i)
        scene.Frame(kFrame);
    shipped.hub().RagdollPool->DisableRagdollPool();
    shipped.hub().FXPool->DisableFXPool();
    scene.Frame(kFrame);
}

void BM_EffectsBurst(benchmark::State& state) {
    try {
        bench::ShippedGame shipped;
        engine::Scene& scene = shipped.scene();
        engine::Input& input = engine::Input::For(scene);
        engine::ScriptedInput script;
        script.Wait(30).Tap({360, 260});
        for (int i = 0; i < 332; ++i) {
            input.Submit(script.TakeFrame());
            scene.Frame(kFrame);
        }
        if (!shipped.hub().isGameStart) {
            state.SkipWithError("the scripted tap did not start the level");
            return;
        }
        // Warms the pools: the first burst grows them to its size.
        Burst(shipped.hub());
        scene.Frame(kFrame);
        Settle(shipped);
        double total = 0;
        size_t allocations = 0;
        int bursts = 0;
        for (auto _ : state) {
            const size_t allocationsBefore = bench::HeapAllocations();
            const double start = ThreadSeconds();
            Burst(shipped.hub());
            scene.Frame(kFrame);
            total += ThreadSeconds() - start;
            allocations += bench::HeapAllocations() - allocationsBefore;
            ++bursts;
            state.PauseTiming();
            Settle(shipped);
            state.ResumeTiming();
        }
        state.counters["burst_frame_us"] = total / bursts * 1e6;
        state.counters["allocations_per_burst"] = static_cast<double>(allocations) / bursts;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

BENCHMARK(BM_EffectsBurst)->Unit(benchmark::kMicrosecond)->Iterations(20);
