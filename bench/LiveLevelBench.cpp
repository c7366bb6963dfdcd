// The first level of the shipped game played by the built-in bot, headless: it taps PLAY,
// and once the camera has settled behind the gun and the level is live, it fights for up to
// 60 s of game time (it wins the level in about that) while the enemies come and fire back.
// Reports the mean and the worst simulation time of a frame of that fight (goals: mean <=
// 0.1 ms, worst <= 1 ms), as the thread's own processor time, so that a busy machine taking
// the core away from it now and then does not count as a slow frame, and the heap
// allocations a frame makes inside the game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "AllocationCounter.h"
#include "Autoplay.h"
#include "ShippedGame.h"
#include "engine/input/Input.h"
#include "levels/CurrentLevel.h"
#include "levels/Level.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFightFrames = 60 * 60;
constexpr int kMostFramesToLive = 60 * 20;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool Live() {
    const game::Level* level = game::CurrentLevelOrNull();
    return level && level->isLevelStarted;
}

void BM_LiveClassicLevel(benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            bench::ShippedGame shipped;
            engine::Scene& scene = shipped.scene();
            engine::Input& input = engine::Input::For(scene);
            app::Autoplay bot(scene, 1, {}, nullptr);
            // Up to the fight: the menu and the camera's glide are not what is measured.
            for (int i = 0; i < kMostFramesToLive && !Live(); ++i) {
                input.Submit(bot.TakeFrame());
                scene.Frame(kFrame);
            }
            if (!Live()) {
                state.SkipWithError("the bot did not start the level");
                return;
            }
            state.ResumeTiming();
            double total = 0, worst = 0;
            size_t allocations = 0;
            int frames = 0;
            for (; frames < kFightFrames && !shipped.hub().isGameEnd; ++frames) {
                input.Submit(bot.TakeFrame());
                const size_t allocationsBefore = bench::HeapAllocations();
                const double start = ThreadSeconds();
                scene.Frame(kFrame);
                const double seconds = ThreadSeconds() - start;
                allocations += bench::HeapAllocations() - allocationsBefore;
                total += seconds;
                worst = std::max(worst, seconds);
            }
            state.counters["frames"] = frames;
            state.counters["mean_frame_us"] = total / frames * 1e6;
            state.counters["worst_frame_us"] = worst * 1e6;
            state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
            state.counters["kills"] = game::CurrentLevelOrNull()->tempKilledEnemies;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_LiveClassicLevel)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
