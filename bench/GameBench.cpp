// The game's own start-up work on the shipped content.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "AllocationCounter.h"
#include "ShippedGame.h"
#include "core/GunData.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"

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

// The first shots of a game, as many as the shipped pool places: they take bullets the content
// put there, so copies_made stays 0 and nothing comes from the heap once the routine frames of
// the bullets' lives are warm (the first pass of the first iteration warms them).
void BM_FirstShotsOfTheShippedGame(benchmark::State& state) {
    try {
        bench::ShippedGame shipped;
        game::BulletPool& pool = *shipped.hub().BulletPool;
        game::GunData gun;
        gun.EntityType = game::GameConstants::EntityTypes::player;
        const size_t placed = pool.Pool.size();
        size_t allocations = 0;
        for (auto _ : state) {
            const size_t before = bench::HeapAllocations();
            for (size_t shot = 0; shot < placed; ++shot)
                pool.GetFreeElement().OnBulletEnable(gun);
            allocations += bench::HeapAllocations() - before;
            state.PauseTiming();
            pool.DisableBulletPool();
            state.ResumeTiming();
        }
        const auto shots = static_cast<double>(state.iterations() * placed);
        state.counters["bullets_placed"] = static_cast<double>(placed);
        state.counters["copies_made"] = static_cast<double>(pool.Pool.size() - placed);
        state.counters["allocations_per_shot"] = static_cast<double>(allocations) / shots;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_FirstShotsOfTheShippedGame)->Unit(benchmark::kMicrosecond);

}  // namespace
