// The game's own start-up work on the shipped content.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/GameContent.h"
#include "core/GameStateController.h"
#include "engine/Haptics.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// LoadGame: progress read from the store, the level instantiated, the screens set up. The
// frame that removes the replaced level is not timed.
void BM_LoadGame(benchmark::State& state) {
    fs::path data = fs::temp_directory_path() / ("gunwale-bench-" + std::to_string(::getpid()));
    {
        engine::LoadedContent loaded;  // outlives the scene: components point at its assets
        engine::Scene scene;
        scene.AddSystem(engine::PreferenceStore::Open(data));
        scene.AddSystem(std::make_unique<engine::RecordingHaptics>());
        loaded = game::LoadGameContent(GUNWALE_CONTENT_DIR, scene);
        if (loaded.content) {
            loaded.content->InstantiateScene(scene);
            game::GameStateController& hub = game::gameStateController();
            for (auto _ : state) {
                hub.LoadGame();
                state.PauseTiming();
                scene.Frame(1.0f / 60);
                state.ResumeTiming();
            }
        } else {
            state.SkipWithError("the shipped content has problems");
        }
    }
    fs::remove_all(data);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace
