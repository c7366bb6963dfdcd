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
#include "engine/TimerWheel.h"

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

    void WaitSeconds(RoutinePromise& routine, double seconds) { WaitOn(scaled_, routine, seconds); }
    void WaitUnscaledSeconds(RoutinePromise& routine, double seconds) {
        WaitOn(unscaled_, routine, seconds);
    }
    void WaitNextFrame(RoutinePromise& routine) { nextFrame_.push_back(routine.id); }
    void WaitEndOfFrame(RoutinePromise& routine) { endOfFrame_.push_back(routine.id); }
    void WaitPhysicsStep(RoutinePromise& routine) { physicsStep_.push_back(routine.id); }

    // The scene's clocks: scaled, which seconds waits count against, and real, for unscaled
    // seconds waits.
    void SetNow(double now) { scaled_.now = now; }
    void SetUnscaledNow(double now) { unscaled_.now = now; }

    void ResumeNextFrame();
    // Resumes the seconds waits that are due, scaled ones first, then unscaled ones.
    void ResumeDueSeconds();
    void ResumeEndOfFrame();
    void ResumePhysicsStep();

private:
    // The waits that count against one clock.
    struct Clock {
        detail::TimerWheel timers;
        double now = 0;
    };

    RoutinePromise* Find(RoutineId id) const;
    void WaitOn(Clock& clock, RoutinePromise& routine, double seconds);
    void Resume(RoutineId id);
    void Finish(RoutinePromise& routine);
    void ResumeList(std::vector<RoutineId>& list);

    detail::SlotTable<RoutinePromise> slots_;
    size_t running_ = 0;

    std::vector<RoutineId> nextFrame_, endOfFrame_, physicsStep_, resuming_;
    Clock scaled_, unscaled_;
    std::vector<RoutineId> dueSeconds_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
