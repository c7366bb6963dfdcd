// Loading and checking the whole shipped content folder, as the game does at start.

#include <benchmark/benchmark.h>

#include "core/GameTypes.h"
#include "engine/Scene.h"
#include "engine/content/Content.h"

namespace {

engine::ContentTypes GameTypes() {
    engine::ContentTypes types;
    game::RegisterGameTypes(types);
    return types;
}

// Reading the files and checking them, the whole start-up cost of content.
void BM_ReadAndLoadShippedContent(benchmark::State& state) {
    const engine::ContentTypes types = GameTypes();
    for (auto _ : state) {
        engine::ContentProblems problems;
        engine::ContentSource source = engine::ReadContentFolder(GUNWALE_CONTENT_DIR, problems);
        engine::Scene scene;
        engine::LoadedContent loaded = engine::LoadContent(source, types, scene);
        if (!problems.Empty() || !loaded.problems.Empty()) {
            state.SkipWithError("the shipped content has problems");
            return;
        }
        benchmark::DoNotOptimize(loaded.content.get());
    }
}
BENCHMARK(BM_ReadAndLoadShippedContent)->Unit(benchmark::kMicrosecond);

// Parsing and checking alone, from files already in memory.
void BM_LoadShippedContentFromMemory(benchmark::State& state) {
    const engine::ContentTypes types = GameTypes();
    engine::ContentProblems problems;
    const engine::ContentSource source = engine::ReadContentFolder(GUNWALE_CONTENT_DIR, problems);
    for (auto _ : state) {
        engine::Scene scene;
        engine::LoadedContent loaded = engine::LoadContent(source, types, scene);
        benchmark::DoNotOptimize(loaded.content.get());
    }
    state.counters["files"] = static_cast<double>(source.files.size());
}
BENCHMARK(BM_LoadShippedContentFromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
