#pragma once
// The scenes the engine benchmarks run, each built by one small named function so that a test
// can build the very same scene and check that it does what the benchmark claims to measure.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace bench {

// Does the least a frame hook can do, so that a frame measures the engine's dispatch.
class Spinner : public engine::Component {
    GUNWALE_COMPONENT(Spinner)

    int turns = 0;

protected:
    void OnFrame() override { ++turns; }
};

// Runs one routine that waits for every next frame, from its first frame on.
class FrameLooper : public engine::Component {
    GUNWALE_COMPONENT(FrameLooper)

    int passes = 0;

protected:
    void OnStart() override { StartRoutine(Loop()); }

private:
    engine::Routine Loop() {
        for (;;) {
            ++passes;
            co_await engine::Wait::NextFrame();
        }
    }
};

// Runs one routine that waits a short scaled time, over and over; the waits fall due every
// frame, so each frame goes through the timed queue once per routine.
class SecondsLooper : public engine::Component {
    GUNWALE_COMPONENT(SecondsLooper)

    static constexpr float kPause = 1.0f / 120.0f;
    int passes = 0;

protected:
    void OnStart() override { StartRoutine(Loop()); }

private:
    engine::Routine Loop() {
        for (;;) {
            ++passes;
            co_await engine::Wait::Seconds(kPause);
        }
    }
};

// Starts routines on request: one that returns at once and one that waits a frame first.
class RoutineStarter : public engine::Component {
    GUNWALE_COMPONENT(RoutineStarter)

    int finished = 0;

    engine::RoutineId StartInstant() { return StartRoutine(Instant()); }
    engine::RoutineId StartOneFrame() { return StartRoutine(OneFrame()); }

private:
    engine::Routine Instant() {
        ++finished;
        co_return;
    }
    engine::Routine OneFrame() {
        co_await engine::Wait::NextFrame();
        ++finished;
    }
};

// Keeps short routines coming and going, as gunfire, blinking pickups and timed spawns do in
// play: every frame it starts one, stops the one it started a few frames ago (finished or
// not), and now and then stops all of its routines at once.
class RoutineChurner : public engine::Component {
    GUNWALE_COMPONENT(RoutineChurner)

    int started = 0;

protected:
    void OnFrame() override;

private:
    engine::Routine Fuse(float seconds);
    engine::Routine Flicker(int frames);

    std::array<engine::RoutineId, 6> recent_{};
    unsigned tick_ = 0;
};

// Switches churning objects off and on again, one each frame, so that deactivation stops
// routines too.
class ChurnDirector : public engine::Component {
    GUNWALE_COMPONENT(ChurnDirector)

    std::vector<engine::Handle<engine::SceneObject>> churners;

protected:
    void OnFrame() override;

private:
    engine::Handle<engine::SceneObject> resting_;
    size_t next_ = 0;
};

// `count` root objects, each with one Spinner.
void BuildSpinnerScene(engine::Scene& scene, int count);

// `count` root objects, each with one FrameLooper; the routines run from the first frame.
void BuildFrameLooperScene(engine::Scene& scene, int count);

// `count` root objects, each with one SecondsLooper; the routines run from the first frame.
void BuildSecondsLooperScene(engine::Scene& scene, int count);

// One object with a RoutineStarter, which the caller drives.
RoutineStarter& BuildRoutineStarterScene(engine::Scene& scene);

// `count` objects with a RoutineChurner each and one ChurnDirector that switches them off and
// on. After a few hundred frames the number of routines in flight stays level.
void BuildRoutineChurnScene(engine::Scene& scene, int count);

}  // namespace bench
