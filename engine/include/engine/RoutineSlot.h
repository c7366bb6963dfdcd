#pragma once
// A place for one routine at a time: starting into the slot stops the routine it held. For a
// behaviour that must never run twice at once (a gun's firing, a screen's fade) where the
// component does not simply stop all of its routines first.
//
//     RoutineSlot fade_;
//     ...
//     fade_.Start(*this, FadeTo(1));   // a fade still running is stopped first

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class RoutineSlot {
public:
    // Stops the routine the slot holds, if it still runs, then starts `routine` for `owner`.
    // The new routine's first pass runs before this returns, as with StartRoutine.
    void Start(Component& owner, Routine routine) {
        Stop();
        owner_ = owner;
        id_ = owner.StartRoutine(std::move(routine));
    }

    // Stops the routine the slot holds; nothing when it has ended or its owner is gone.
    void Stop() {
        if (Component* owner = owner_.Get()) owner->StopRoutine(id_);
        id_ = {};
    }

    bool IsRunning() const {
        const Component* owner = owner_.Get();
        return owner && owner->IsRoutineRunning(id_);
    }

private:
    Handle<Component> owner_;
    RoutineId id_;
};

}  // namespace engine
