// Loading and checking the whole shipped content folder, as the game does at start.

#include <benchmark/benchmark.h>

#include "core/GameContent.h"
#include "engine/Scene.h"

namespace {

// Reading the files and checking them, the whole start-up cost of content.
void BM_ReadAndLoadShippedContent(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene;
        engine::LoadedContent loaded = game::LoadGameContent(GUNWALE_CONTENT_DIR, scene);
        if (!loaded.content) {
            state.SkipWithError("the shipped content has problems");
            return;
        }
        benchmark::DoNotOptimize(loaded.content.get());
    }
}
BENCHMARK(BM_ReadAndLoadShippedContent)->Unit(benchmark::kMicrosecond);

// Parsing and checking alone, from files already in memory.
void BM_LoadShippedContentFromMemory(benchmark::State& state) {
    engine::ContentProblems problems;
    const engine::ContentSource source = engine::ReadContentFolder(GUNWALE_CONTENT_DIR, problems);
    for (auto _ : state) {
        engine::Scene scene;
        engine::LoadedContent loaded = game::LoadGameContent(source, scene);
        benchmark::DoNotOptimize(loaded.content.get());
    }
    state.counters["files"] = static_cast<double>(source.files.size());
}
BENCHMARK(BM_LoadShippedContentFromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
