// The first level of the shipped game in a fight, headless: a scripted player taps PLAY, waits
// for the camera to settle behind the gun, then holds the finger down and sweeps the gun left
// and right for 60 s of game time while the enemies come and fire back. Reports the mean and
// the worst simulation time of a frame of that minute (goals: mean <= 0.1 ms, worst <= 1 ms),
// as the thread's own processor time, so that a busy machine taking the core away from it now
// and then does not count as a slow frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "AllocationCounter.h"
#include "ShippedGame.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFightFrames = 60 * 60;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

engine::ScriptedInput FightScript() {
    engine::ScriptedInput script;
    script.Wait(30).Tap({360, 260}).Wait(300).Press({360, 580});
    for (int leg = 0; leg * 90 < kFightFrames; ++leg)
        script.DragTo({leg % 2 == 0 ? 560.0f : 160.0f, 580}, 90);
    return script;
}

void BM_LiveClassicLevel(benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            bench::ShippedGame shipped;
            engine::Scene& scene = shipped.scene();
            engine::Input& input = engine::Input::For(scene);
            engine::ScriptedInput script = FightScript();
            // Up to the fight: the menu and the camera's glide are not what is measured.
            for (int i = 0; i < 332; ++i) {
                input.Submit(script.TakeFrame());
                scene.Frame(kFrame);
            }
            if (!shipped.hub().isGameStart) {
                state.SkipWithError("the scripted tap did not start the level");
                return;
            }
            // Taken from the script beforehand: copying a frame's events out of the script is
            // the bench's work, not the game's.
            std::vector<engine::FrameInput> fight(kFightFrames);
            for (engine::FrameInput& frame : fight)
                frame = script.TakeFrame();
            state.ResumeTiming();
            double total = 0, worst = 0;
            const size_t allocationsBefore = bench::HeapAllocations();
            for (const engine::FrameInput& frame : fight) {
                input.Submit(frame);
                const double start = ThreadSeconds();
                scene.Frame(kFrame);
                const double seconds = ThreadSeconds() - start;
                total += seconds;
                worst = std::max(worst, seconds);
            }
            state.counters["mean_frame_us"] = total / kFightFrames * 1e6;
            state.counters["worst_frame_us"] = worst * 1e6;
            state.counters["allocations_per_frame"] =
                static_cast<double>(bench::HeapAllocations() - allocationsBefore) / kFightFrames;
            state.counters["game_ended"] = shipped.hub().isGameEnd ? 1 : 0;
            // That the fight is one: shots of both sides are in the air at its end.
            state.counters["bullets_in_flight"] = static_cast<double>(std::count_if(
                shipped.hub().BulletPool->Pool.begin(), shipped.hub().BulletPool->Pool.end(),
                [](const auto& bullet) { return bullet && bullet->object().ActiveSelf(); }));
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_LiveClassicLevel)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
