// The game's own start-up work on the shipped content.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "ShippedGame.h"

namespace {

// LoadGame: progress read from the store, the level instantiated, the screens set up. The
// frame that removes the replaced level is not timed.
void BM_LoadGame(benchmark::State& state) {
    try {
        bench::ShippedGame shipped;
        for (auto _ : state) {
            shipped.hub().LoadGame();
            state.PauseTiming();
            shipped.scene().Frame(1.0f / 60);
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace
