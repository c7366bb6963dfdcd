/*
 * Connects a component to its object and, through it, to the scene that owns the clock, the random
 * source and the routines. Nearly every call here goes through object_, so the component must be
 * attached first.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

Component::~Component() {
    // object_ is tested before the scene is reached through it, so an unattached component can be
    // destroyed.
    if (routines_ && object_) object_->scene().routines().StopAll(*this);
}

Node& Component::node() const {
    return object_->node();
}
Scene& Component::scene() const {
    return object_->scene();
}
const Time& Component::time() const {
    return scene().time();
}
Random& Component::random() const {
    return scene().random();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation, or under an inactive object, only the flag changes and the scene is not
    // told.
    if (!created_ || !object_->ActiveInHierarchy()) return;
    if (enabled) {
        scene().EnableComponent(*this);
    } else {
        scene().DisableComponent(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object_->ActiveInHierarchy()) {
        Log::Warning("routine of ", Type().name, " not started: '", object_->Path(),
                     "' is not active");
        return {};
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    scene().routines().Stop(routine);
}

void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId routine) const {
    return scene().routines().IsRunning(routine);
}

}  // namespace engine
