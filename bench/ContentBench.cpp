// Loading and checking the whole shipped content folder, as the game does at start, and
// content shaped to be slow: checking stays linear in the number of objects.

#include <benchmark/benchmark.h>

#include <string>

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

// One template of N siblings, each with a component; the time per object should stay flat
// as N grows (it took quadratic time once, 14 s for 80,000 siblings).
void BM_LoadWideTemplate(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::string wide = R"({"root": {"children": [)";
    for (size_t i = 0; i < count; ++i) {
        wide += (i ? ", " : "") + std::string(R"({"name": "Buoy)") + std::to_string(i) +
                R"(", "components": [{"type": "ShapeRenderer", "fields": {"shape": "cone"}}]})";
    }
    wide += "]}}";
    engine::ContentSource source;
    source.Add("scene.json", R"({"root": {"name": "Main"}})");
    source.Add("templates/Wide.json", wide);
    for (auto _ : state) {
        engine::Scene scene;
        engine::LoadedContent loaded = game::LoadGameContent(source, scene);
        benchmark::DoNotOptimize(loaded.content.get());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_LoadWideTemplate)->Arg(1000)->Arg(3000)->Arg(9000)->Unit(benchmark::kMillisecond);

}  // namespace
