// Speed and memory goals of the engine core, measured on the scenes in BenchScenes.h.
//
// Every benchmark reports items_per_second and time_per_item (seconds per component or
// routine, printed with an SI prefix: "4.1n" is 4.1 ns). The goals on a desktop build:
//   frame dispatch          <= 10 ns per component per frame
//   resuming routines       <= 40 ns per routine per frame
//   steady frames            0 heap allocations per frame
//   checked dereference      about the cost of Handle::Get()

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "BenchScenes.h"
#include "engine/FramePool.h"
#include "engine/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A benchmark of routines that are not all running measures less than it claims.
void ExpectRunning(benchmark::State& state, engine::Scene& scene, int count) {
    if (scene.routines().RunningCount() != static_cast<size_t>(count)) {
        state.SkipWithError("the scene's routines are not all running");
    }
}

void ReportPerItem(benchmark::State& state, int64_t itemsPerIteration) {
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
    state.counters["time_per_item"] = benchmark::Counter(
        static_cast<double>(itemsPerIteration),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The fixed cost of a frame, to read the others against.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Scene scene;
    scene.Frame(kFrame);
    for (auto _ : state)
        scene.Frame(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    bench::BuildSpinnerScene(scene, count);
    scene.Frame(kFrame);  // starts run in the first frame; measure the frames after it
    for (auto _ : state)
        scene.Frame(kFrame);
    ReportPerItem(state, count);
}
BENCHMARK(BM_FrameDispatch)->Arg(10'000);

void BM_ResumeNextFrameRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    bench::BuildFrameLooperScene(scene, count);
    scene.Frame(kFrame);
    ExpectRunning(state, scene, count);
    for (auto _ : state)
        scene.Frame(kFrame);
    ReportPerItem(state, count);
}
BENCHMARK(BM_ResumeNextFrameRoutines)->Arg(10'000);

void BM_ResumeSecondsRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    bench::BuildSecondsLooperScene(scene, count);
    scene.Frame(kFrame);
    ExpectRunning(state, scene, count);
    for (auto _ : state)
        scene.Frame(kFrame);
    ReportPerItem(state, count);
}
// Waits fall in the buckets of a timer wheel, so the cost per routine stays level however many
// wait.
BENCHMARK(BM_ResumeSecondsRoutines)->Arg(1'000)->Arg(10'000);

// A routine whose body returns at once: the whole start and finish happen inside the call.
void BM_StartFinishInstantRoutine(benchmark::State& state) {
    engine::Scene scene;
    bench::RoutineStarter& starter = bench::BuildRoutineStarterScene(scene);
    scene.Frame(kFrame);
    for (auto _ : state)
        benchmark::DoNotOptimize(starter.StartInstant());
    ReportPerItem(state, 1);
}
BENCHMARK(BM_StartFinishInstantRoutine);

// Routines that wait one frame: a batch is started, and the next frame resumes and ends them.
// The frame's own fixed cost is shared by the batch.
void BM_StartFinishOneFrameRoutine(benchmark::State& state) {
    const int batch = static_cast<int>(state.range(0));
    engine::Scene scene;
    bench::RoutineStarter& starter = bench::BuildRoutineStarterScene(scene);
    scene.Frame(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            starter.StartOneFrame();
        scene.Frame(kFrame);
    }
    ReportPerItem(state, batch);
}
BENCHMARK(BM_StartFinishOneFrameRoutine)->Arg(1'000);

// A steady scene where routines start, finish and are stopped every frame should take
// nothing from the heap once it has warmed up. Run it under
//     gdb -ex 'break bench::AllocationWhileWatched' -ex run -ex bt
// to see where an allocation comes from if allocations_per_frame is not 0. pool_blocks_taken
// counts the coroutine frames the pool had to take from the heap: the pool only grows when
// the number of routines in flight reaches a new high, which the larger scene still does now
// and then after its warm-up.
void BM_SteadyChurnAllocations(benchmark::State& state) {
    constexpr int kWarmUpFrames = 600;
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    bench::BuildRoutineChurnScene(scene, count);
    for (int i = 0; i < kWarmUpFrames; ++i)
        scene.Frame(kFrame);

    const std::size_t poolBlocksBefore = engine::FramePool::HeapBlocks();
    std::size_t allocations = 0;
    std::size_t inFlight = 0;
    {
        bench::AllocationWatch watch;
        for (auto _ : state) {
            const std::size_t before = bench::HeapAllocations();
            scene.Frame(kFrame);
            allocations += bench::HeapAllocations() - before;
            inFlight += scene.routines().RunningCount();
        }
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["pool_blocks_taken"] =
        static_cast<double>(engine::FramePool::HeapBlocks() - poolBlocksBefore);
    state.counters["routines_in_flight"] = static_cast<double>(inFlight) / frames;
    state.counters["frames"] = frames;
    ReportPerItem(state, count);  // per churning component
}
BENCHMARK(BM_SteadyChurnAllocations)->Arg(200)->Arg(2'000);

// Reading through handles, with Get() and a null test (which callers that may find nothing
// write) against -> (which throws on an empty handle instead of crashing). The two should
// cost about the same: the throw is out of line and only the test and branch stay inline.
template <bool Checked>
void HandleReads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    bench::BuildSpinnerScene(scene, count);
    std::vector<engine::Handle<bench::Spinner>> handles;
    for (engine::SceneObject* root : scene.Roots())
        handles.emplace_back(root->GetComponent<bench::Spinner>());
    for (auto _ : state) {
        int turns = 0;
        for (const auto& handle : handles) {
            if constexpr (Checked) {
                turns += handle->turns;
            } else if (bench::Spinner* spinner = handle.Get()) {
                turns += spinner->turns;
            }
        }
        benchmark::DoNotOptimize(turns);
    }
    ReportPerItem(state, count);
}
void BM_HandleGet(benchmark::State& state) {
    HandleReads<false>(state);
}
void BM_HandleCheckedDereference(benchmark::State& state) {
    HandleReads<true>(state);
}
BENCHMARK(BM_HandleGet)->Arg(10'000);
BENCHMARK(BM_HandleCheckedDereference)->Arg(10'000);

}  // namespace
