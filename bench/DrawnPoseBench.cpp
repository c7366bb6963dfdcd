// The cost of drawing between physics steps: looking up where each node is drawn, and the
// frames of a scene whose boats are interpolated.
//
// Reports time_per_item as seconds per node looked up, or per boat for a frame. The goals on a
// desktop build:
//   drawn-pose lookup, nothing interpolated   <= 5 ns per node (reading LocalToWorld: ~1 ns)
//   drawn-pose lookup, interpolated boats     <= 100 ns per node
//   steady frames with interpolated boats      0 heap allocations per frame

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

using engine::Node;
using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

// Sixty frames a second in half-speed slow motion: steps come every two or three frames.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlowMotion = 0.5f;

// Sails ahead and turns a little every physics step, as a boat on a path does.
class Sailing : public engine::Component {
    GUNWALE_COMPONENT(Sailing)

protected:
    void OnPhysicsStep() override {
        node().Translate({0, 0, 0.5f});
        node().Rotate({0, 0.5f, 0});
    }
};

// `count` boats, each a root that sails, a hull under it and three deck pieces on the hull:
// five nodes a boat, the drawn ones three levels deep, as the game's models are.
std::vector<Node*> BuildFleet(Scene& scene, int count, bool interpolated) {
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        SceneObject& boat = scene.CreateObject("boat" + std::to_string(i));
        boat.node().SetPosition({float(i % 40) * 12, 0, float(i / 40) * 30});
        boat.AddComponent<Sailing>();
        boat.node().SetInterpolated(interpolated);
        SceneObject& hull = scene.CreateObject("hull", &boat);
        hull.node().SetLocalPosition({0, 0.5f, 0});
        nodes.push_back(&boat.node());
        nodes.push_back(&hull.node());
        for (int piece = 0; piece < 3; ++piece) {
            SceneObject& deck = scene.CreateObject("deck", &hull);
            deck.node().SetLocalPosition({0, 1, float(piece) - 1});
            nodes.push_back(&deck.node());
        }
    }
    scene.time().SetTimeScale(kSlowMotion);
    return nodes;
}

// Frames until one is between two steps, so that interpolated nodes really blend.
void FrameToBetweenSteps(Scene& scene) {
    do {
        scene.Frame(kFrame);
    } while (scene.time().physicsStepCount == 0 || scene.time().physicsAlpha < 0.1f);
}

void ReportPerItem(benchmark::State& state, int64_t itemsPerIteration) {
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
    state.counters["time_per_item"] = benchmark::Counter(
        static_cast<double>(itemsPerIteration),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A benchmark of poses that do not blend measures less than it claims.
void ExpectBlending(benchmark::State& state, const Node& boat, bool interpolated) {
    bool blending = boat.DrawnPosition() != boat.Position();
    if (blending != interpolated) state.SkipWithError("the fleet does not draw as it claims");
}

// What the shape pass does for each renderer once a frame.
void BM_DrawnPoseLookup(benchmark::State& state) {
    const bool interpolated = state.range(1) != 0;
    Scene scene;
    std::vector<Node*> nodes = BuildFleet(scene, static_cast<int>(state.range(0)), interpolated);
    FrameToBetweenSteps(scene);
    ExpectBlending(state, *nodes.front(), interpolated);
    for (auto _ : state) {
        for (const Node* node : nodes)
            benchmark::DoNotOptimize(node->DrawnToWorld());
    }
    ReportPerItem(state, static_cast<int64_t>(nodes.size()));
}
BENCHMARK(BM_DrawnPoseLookup)->ArgNames({"boats", "interpolated"})->Args({200, 0})->Args({200, 1});

// The reading the plain lookup comes down to, to measure it against.
void BM_LocalToWorldLookup(benchmark::State& state) {
    Scene scene;
    std::vector<Node*> nodes = BuildFleet(scene, static_cast<int>(state.range(0)), false);
    FrameToBetweenSteps(scene);
    for (auto _ : state) {
        for (const Node* node : nodes)
            benchmark::DoNotOptimize(node->LocalToWorld());
    }
    ReportPerItem(state, static_cast<int64_t>(nodes.size()));
}
BENCHMARK(BM_LocalToWorldLookup)->ArgNames({"boats"})->Arg(200);

// Steady slow-motion frames of a sailing fleet, its poses recorded around every step and
// looked up once a frame as a renderer would.
void BM_InterpolatedFleetFrame(benchmark::State& state) {
    constexpr int kWarmUpFrames = 120;
    const int boats = static_cast<int>(state.range(0));
    Scene scene;
    std::vector<Node*> nodes = BuildFleet(scene, boats, true);
    for (int i = 0; i < kWarmUpFrames; ++i)
        scene.Frame(kFrame);

    std::size_t allocations = 0;
    {
        bench::AllocationWatch watch;
        for (auto _ : state) {
            const std::size_t before = bench::HeapAllocations();
            scene.Frame(kFrame);
            for (const Node* node : nodes)
                benchmark::DoNotOptimize(node->DrawnToWorld());
            allocations += bench::HeapAllocations() - before;
        }
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    ReportPerItem(state, boats);
}
BENCHMARK(BM_InterpolatedFleetFrame)->ArgNames({"boats"})->Arg(200);

}  // namespace
