#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/FramePool.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

HandleId AsHandle(RoutineId id) {
    return {id.slot, id.serial};
}

// Seconds waits are compared with this slack so that a wait of exactly the elapsed time is
// not pushed to the next frame by rounding in the clock.
constexpr double kTimeSlack = 1e-7;

}  // namespace

// ---- Routine and its promise ----------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // Clearing the source leaves one owner, so the frame is not destroyed twice.
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void* RoutinePromise::operator new(std::size_t size) {
    // The coroutine frame, with the promise inside it, is allocated through this operator, so
    // routine frames come from the pool.
    return FramePool::Allocate(size);
}

void RoutinePromise::operator delete(void* block, std::size_t size) {
    FramePool::Free(block, size);
}

void RoutinePromise::unhandled_exception() {
    std::string where = owner ? Log::Join(owner->Type().name, " on '", owner->object().Path(), "'")
                              : std::string("a routine");
    try {
        // Rethrowing the exception in flight lets the handlers below tell its type. None of them
        // throws it on, so the failure ends this routine and not the caller's frame.
        throw;
    } catch (const std::exception& error) {
        Log::Error("routine of ", where, " ended by an exception: ", error.what());
    } catch (...) {
        Log::Error("routine of ", where, " ended by an exception of unknown type");
    }
}

void Wait::Seconds::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
    routine.promise().scheduler->WaitSeconds(routine.promise(), seconds);
}
void Wait::UnscaledSeconds::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
    routine.promise().scheduler->WaitUnscaledSeconds(routine.promise(), seconds);
}
void Wait::NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
    routine.promise().scheduler->WaitNextFrame(routine.promise());
}
void Wait::EndOfFrame::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
    routine.promise().scheduler->WaitEndOfFrame(routine.promise());
}
void Wait::PhysicsStep::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
    routine.promise().scheduler->WaitPhysicsStep(routine.promise());
}

// ---- the scheduler --------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t index = 0; index < slots_.Capacity(); ++index) {
        if (RoutinePromise* routine = slots_.At(index)) Finish(*routine);
    }
}

RoutinePromise* RoutineScheduler::Find(RoutineId id) const {
    return slots_.Find(AsHandle(id));
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    auto handle = routine.Release();
    // An empty routine yields a default id and never counts as running.
    if (!handle) return {};
    RoutinePromise& promise = handle.promise();

    HandleId slot = slots_.Insert(&promise);
    RoutineId id{slot.slot, slot.serial};
    ++running_;

    promise.scheduler = this;
    promise.owner = &owner;
    promise.id = id;
    // New routines go to the front of the owner's doubly linked list, which lets Finish unlink one
    // without a search.
    promise.nextOfOwner = owner.routines_;
    if (owner.routines_) owner.routines_->previousOfOwner = &promise;
    owner.routines_ = &promise;

    Resume(id);  // the first pass runs inside the start call
    // The id may already be stale here if the routine ended during its first pass.
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    RoutinePromise* routine = Find(id);
    if (!routine) return;
    if (routine->running) {
        // It is stopping itself, directly or through its owner; end it when it suspends.
        routine->stopRequested = true;
    } else {
        Finish(*routine);
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    RoutinePromise* routine = owner.routines_;
    while (routine) {
        // Read the link first: Stop may destroy the frame that holds it.
        RoutinePromise* next = routine->nextOfOwner;
        Stop(routine->id);
        routine = next;
    }
}

void RoutineScheduler::Finish(RoutinePromise& routine) {
    if (Component* owner = routine.owner) {
        if (routine.previousOfOwner) {
            routine.previousOfOwner->nextOfOwner = routine.nextOfOwner;
        } else {
            owner->routines_ = routine.nextOfOwner;
        }
        if (routine.nextOfOwner) routine.nextOfOwner->previousOfOwner = routine.previousOfOwner;
    }
    // The id is retired before the frame goes, because it is stored in the frame and destructors
    // of the routine's locals may run code that looks it up.
    slots_.Erase(AsHandle(routine.id));
    --running_;
    std::coroutine_handle<RoutinePromise>::from_promise(routine).destroy();
}

void RoutineScheduler::Resume(RoutineId id) {
    RoutinePromise* routine = Find(id);
    // A routine that is already running must not be resumed again from inside itself.
    if (!routine || routine->running) return;
    auto handle = std::coroutine_handle<RoutinePromise>::from_promise(*routine);
    routine->running = true;
    handle.resume();
    routine->running = false;
    // The frame still exists here even after a stop from inside, because Stop merely sets the flag
    // on a running routine.
    if (handle.done() || routine->stopRequested) Finish(*routine);
}

void RoutineScheduler::WaitOn(Clock& clock, RoutinePromise& routine, double seconds) {
    // Stopped routines leave their entries behind; drop them before they pile up.
    if (clock.timers.Size() > 2 * running_ + 64) {
        clock.timers.DropIf([this](RoutineId id) { return !Find(id); });
    }
    clock.timers.Add({clock.now + seconds, nextOrder_++, routine.id});
}

void RoutineScheduler::ResumeList(std::vector<RoutineId>& list) {
    // Routines that wait again while the list runs go to the fresh list, for the next turn.
    resuming_.swap(list);
    // The ids are resolved one at a time, so a routine stopped by an earlier one in this list is
    // passed over.
    for (RoutineId id : resuming_)
        Resume(id);
    resuming_.clear();
}

void RoutineScheduler::ResumeNextFrame() {
    ResumeList(nextFrame_);
}
void RoutineScheduler::ResumeEndOfFrame() {
    ResumeList(endOfFrame_);
}
void RoutineScheduler::ResumePhysicsStep() {
    ResumeList(physicsStep_);
}

void RoutineScheduler::ResumeDueSeconds() {
    // Both clocks hand over what is due before any of it runs, so only waits begun before
    // this pass may end in it: a routine that waits 0 seconds from inside the pass, on either
    // clock, resumes next frame.
    dueSeconds_.clear();
    scaled_.timers.TakeDue(scaled_.now + kTimeSlack, dueSeconds_);
    unscaled_.timers.TakeDue(unscaled_.now + kTimeSlack, dueSeconds_);
    for (RoutineId id : dueSeconds_)
        Resume(id);
    dueSeconds_.clear();
}

}  // namespace engine
