#pragma once
// The base of every behaviour attached to a scene object.
//
// Hooks, in the order the engine calls them:
//   OnCreated      once, when the object is first active in the hierarchy (for a copied
//                  template: inside the copy call, parents before children)
//   OnEnabled      whenever the component becomes enabled and its object active
//   OnStart        once, before its first physics step or frame hook
//   OnPhysicsStep  every fixed physics step
//   OnFrame        every frame
//   OnAfterFrame   every frame, after all frame hooks and routines
//   OnDisabled     whenever it stops being enabled and active
//   OnDestroyed    once, when it or its object is destroyed (if OnCreated ran)
// plus OnTriggerContact, OnBecameVisible and OnBecameInvisible from physics and cameras, and
// OnApplicationQuit when the application is about to close, before anything is torn down.
// An exception escaping a hook is logged and the engine goes on.

#include <string_view>

#include "engine/ComponentType.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Operations.h"
#include "engine/Routine.h"

namespace engine {

class Node;
class Random;
class Scene;
class SceneObject;
struct Time;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual const ComponentType& Type() const = 0;
    // Names every field that content may set and that a copy carries over.
    virtual void DeclareFields(Fields& fields) {}
    // Names the operations that content may bind buttons and event lists to.
    virtual void DeclareOperations(Operations& operations) {}

    SceneObject& object() const { return *object_; }
    Node& node() const;
    Scene& scene() const;
    HandleId Id() const { return id_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

    // Starts a timed routine owned by this component; its first pass runs before this
    // returns. On an object that is not active the routine does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId routine) const;

    const Time& time() const;
    Random& random() const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { skippedHooks_ |= kPhysicsStepHook; }
    virtual void OnFrame() { skippedHooks_ |= kFrameHook; }
    virtual void OnAfterFrame() { skippedHooks_ |= kAfterFrameHook; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerContact(SceneObject& other) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;

    // The base versions of the per-step hooks mark themselves as not overridden, so the
    // engine calls each such hook at most once for a class that does not use it.
    static constexpr unsigned kPhysicsStepHook = 1u << 0;
    static constexpr unsigned kFrameHook = 1u << 1;
    static constexpr unsigned kAfterFrameHook = 1u << 2;

    SceneObject* object_ = nullptr;
    HandleId id_;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    unsigned skippedHooks_ = 0;
    // Position in the scene's dispatch lists (start, physics step, frame, after frame).
    int dispatchSlots_[4] = {-1, -1, -1, -1};
    RoutinePromise* routines_ = nullptr;
};

}  // namespace engine

#include "engine/SceneObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return object_->GetComponent<T>();
}
