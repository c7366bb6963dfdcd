/*
 * Builds the benchmark scenes and holds the per-frame work of the churn scene, where each
 * RoutineChurner starts and stops its own routines while one ChurnDirector rests a different
 * churner in turn.
 */
#include "BenchScenes.h"

#include <string>

namespace bench {

using engine::Routine;
using engine::Scene;
using engine::SceneObject;
namespace Wait = engine::Wait;

namespace {

template <class T>
void BuildOneEach(Scene& scene, const char* name, int count) {
    for (int i = 0; i < count; ++i) {
        scene.CreateObject(name + std::to_string(i)).AddComponent<T>();
    }
}

}  // namespace

// ---- routine churn --------------------------------------------------------------------------

Routine RoutineChurner::Fuse(float seconds) {
    co_await Wait::Seconds(seconds);
    co_await Wait::NextFrame();
}

Routine RoutineChurner::Flicker(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Wait::NextFrame();
}

void RoutineChurner::OnFrame() {
    ++tick_;
    // The ring holds six ids, so tick 7 lands on slot 1 and stops what tick 1 started. In the
    // first five ticks and at tick 6 the slot still has its default id.
    engine::RoutineId& oldest = recent_[tick_ % recent_.size()];
    StopRoutine(oldest);
    if (tick_ % 2 == 0) {
        oldest = StartRoutine(Fuse(random().Range(0.02f, 0.2f)));
    } else {
        oldest = StartRoutine(Flicker(random().Range(1, 12)));
    }
    ++started;
    // This also stops the routine started just above. The ids stay in recent_, so later frames
    // pass StopRoutine ids of routines already stopped.
    if (tick_ % 29 == 0) StopAllRoutines();
}

void ChurnDirector::OnFrame() {
    // The last one rested wakes before the next is chosen, so the director keeps at most one
    // churner off at a time.
    if (SceneObject* object = resting_.Get()) object->SetActive(true);
    resting_.Reset();
    if (churners.empty()) return;
    // A stride that shares no factor with the usual counts spreads the pauses around.
    next_ = (next_ + 7) % churners.size();
    // With 10 churners the stride visits 7, 4, 1, 8, 5, 2, 9, 6, 3, 0; with 14 it would only
    // alternate between 7 and 0.
    if (SceneObject* object = churners[next_].Get()) {
        object->SetActive(false);
        resting_ = object;
    }
}

// ---- the scenes -----------------------------------------------------------------------------

void BuildSpinnerScene(Scene& scene, int count) {
    BuildOneEach<Spinner>(scene, "spinner", count);
}

void BuildFrameLooperScene(Scene& scene, int count) {
    BuildOneEach<FrameLooper>(scene, "looper", count);
}

void BuildSecondsLooperScene(Scene& scene, int count) {
    BuildOneEach<SecondsLooper>(scene, "timer", count);
}

RoutineStarter& BuildRoutineStarterScene(Scene& scene) {
    return scene.CreateObject("starter").AddComponent<RoutineStarter>();
}

void BuildRoutineChurnScene(Scene& scene, int count) {
    auto& director = scene.CreateObject("director").AddComponent<ChurnDirector>();
    SceneObject& pool = scene.CreateObject("churners");
    // The director holds handles to the churners, which are children of the pool object.
    director.churners.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.CreateObject("churner" + std::to_string(i), &pool);
        object.AddComponent<RoutineChurner>();
        director.churners.emplace_back(object);
    }
}

}  // namespace bench
