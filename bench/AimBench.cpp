// The aim's search: one pass over a thousand registered targets, each projected onto the
// screen, in the shipped level with the finger down.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "AllocationCounter.h"
#include "ShippedGame.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/ShapeRenderer.h"
#include "levels/LevelClassic.h"
#include "levels/LevelController.h"
#include "player/Aim.h"
#include "player/TargetToShoot.h"
#include "ui/UIController.h"

namespace {

constexpr int kTargets = 1000;

void BM_AimPass(benchmark::State& state) {
    try {
        bench::ShippedGame shipped;
        engine::Scene& scene = shipped.scene();
        game::GameStateController& hub = shipped.hub();
        hub.UIController->StartGameButton();
        auto& level = dynamic_cast<game::LevelClassic&>(*hub.LevelController->CurrentLevel);
        // Spread over a wide field ahead of the boat: some inside the rectangle, most not,
        // some too far or too near to be the nearest.
        for (int i = 0; i < kTargets; ++i) {
            engine::SceneObject& object = scene.CreateObject("target", &level.object());
            object.node().SetPosition({scene.random().Range(-60.0f, 60.0f),
                                       scene.random().Range(0.0f, 20.0f),
                                       scene.random().Range(10.0f, 200.0f)});
            object.AddComponent<engine::ShapeRenderer>();
            object.AddComponent<game::TargetToShoot>();
        }
        engine::FrameInput held;
        held.pointerDown = true;
        held.pointer = {360, 700};
        held.events.push_back({engine::PointerAction::Press, held.pointer});
        engine::Input::For(scene).Submit(held);
        for (int i = 0; i < 10; ++i)
            scene.Frame(0.02f);  // registered, seen, finger down

        game::Aim& aim = *level.Aim;
        const size_t before = bench::HeapAllocations();
        for (auto _ : state) {
            aim.CheckTargetPass();
            benchmark::DoNotOptimize(aim.AimTarget);
        }
        state.counters["allocations_per_pass"] =
            static_cast<double>(bench::HeapAllocations() - before) /
            static_cast<double>(state.iterations());
        state.counters["targets"] = static_cast<double>(level.TargetsToShoot.size());
        state.counters["picked"] = aim.AimTarget ? 1 : 0;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_AimPass)->Unit(benchmark::kMicrosecond);

}  // namespace
