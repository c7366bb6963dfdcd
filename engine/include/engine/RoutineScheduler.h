#pragma once
// Runs the timed routines of one scene: starts them, keeps them waiting, resumes them at the
// points of the frame they wait for, and ends them.
//
// Every wait list holds routine ids, not pointers: a routine stopped while it waits leaves a
// stale id behind that is skipped when its turn comes.

#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "engine/SlotTable.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    bool IsRunning(RoutineId id) const { return Find(id) != nullptr; }
    size_t RunningCount() const { return running_; }

    void WaitSeconds(RoutinePromise& routine, double seconds);
    void WaitNextFrame(RoutinePromise& routine) { nextFrame_.push_back(routine.id); }
    void WaitEndOfFrame(RoutinePromise& routine) { endOfFrame_.push_back(routine.id); }
    void WaitPhysicsStep(RoutinePromise& routine) { physicsStep_.push_back(routine.id); }

    // The scene's scaled clock, which seconds waits count against.
    void SetNow(double now) { now_ = now; }

    void ResumeNextFrame();
    void ResumeDueSeconds();
    void ResumeEndOfFrame();
    void ResumePhysicsStep();

private:
    struct Timed {
        double wake;
        uint64_t order;
        RoutineId id;
    };

    RoutinePromise* Find(RoutineId id) const;
    void Resume(RoutineId id);
    void Finish(RoutinePromise& routine);
    void ResumeList(std::vector<RoutineId>& list);

    detail::SlotTable<RoutinePromise> slots_;
    size_t running_ = 0;

    std::vector<RoutineId> nextFrame_, endOfFrame_, physicsStep_, resuming_;
    std::vector<Timed> timed_;  // a min-heap on (wake, order)
    std::vector<Timed> deferred_;
    uint64_t nextOrder_ = 0;
    double now_ = 0;
};

}  // namespace engine
