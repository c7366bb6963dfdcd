#pragma once
// The live scene and its templates: it owns every object, runs the frame loop and the
// routines, and keeps the tables that make handles work.
//
// One frame, in order:
//   1. systems sample input
//   2. physics steps, one per 0.02 s of scaled time: pending starts, physics-step hooks, the
//      world advances and delivers contacts, routines waiting for a physics step resume
//   3. pending starts, frame hooks
//   4. routines waiting for the next frame, then those whose seconds are up
//   5. after-frame hooks, then systems (cameras, visibility)
//   6. systems render, then routines waiting for the end of the frame
//   7. pending destructions: disabled and destroyed hooks, children first, then removal

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneSystem.h"
#include "engine/Time.h"

namespace engine {

class Component;
class SceneObject;
namespace detail {
template <class T>
class SlotTable;
class StepPoses;
}  // namespace detail

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new live object, active, under `parent` (nullptr: at the root).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A new object outside the live scene, to be copied; it and its children never run.
    SceneObject& CreateTemplate(std::string name, SceneObject* parent = nullptr);

    // Copies `original` and its descendants under `parent`, placed at a world position and
    // rotation. References inside the copied tree point into the copy; others keep their
    // target. The copy's OnCreated and OnEnabled hooks run before this returns.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Vec3 position,
                             Quat rotation);
    // The same, keeping the original's local placement.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Copies a tree as a new template (for content built on other templates).
    SceneObject& CopyAsTemplate(const SceneObject& original, SceneObject* parent = nullptr);

    // Marks an object and its descendants for destruction at the end of the frame.
    void Destroy(SceneObject& object);
    // Marks one component for removal at the end of the frame; its object and the object's
    // other components stay.
    void Destroy(Component& component);

    // Runs one frame of `realSeconds` (clamped to Time::kMaxFrameDelta).
    void Frame(float realSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    const std::vector<SceneObject*>& TemplateRoots() const { return templateRoots_; }
    // The live object at a '/'-separated path of names from a root, or nullptr.
    SceneObject* Find(std::string_view path) const;
    size_t ObjectCount() const { return objectCount_; }

    // Systems take their turns in the order of their phases (SceneSystem.h).
    void AddSystem(std::unique_ptr<SceneSystem> system);
    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems_) {
            if (auto* found = dynamic_cast<T*>(system.get())) return found;
        }
        return nullptr;
    }

    // Tells every live component that the application is closing; call before teardown.
    void NotifyQuit();

    // Entry points for platform systems.
    void DeliverTriggerContact(SceneObject& object, SceneObject& other);
    void DeliverVisibility(Component& component, bool visible);

    // Resolution of handles; use Handle<T> rather than these.
    SceneObject* FindObject(HandleId id) const;
    Component* FindComponent(HandleId id) const;

private:
    friend class SceneObject;
    friend class Node;
    friend class Component;

    enum Phase { kStart = 0, kPhysicsStep = 1, kFrame = 2, kAfterFrame = 3, kPhaseCount = 4 };

    SceneObject& NewObject(std::string name, SceneObject* parent, bool isTemplate);
    SceneObject& Copy(const SceneObject& original, SceneObject* parent, bool asTemplate);
    void RegisterComponent(Component& component);

    void Reparent(SceneObject& object, SceneObject* parent, bool keepWorld);
    void RefreshActive(SceneObject& object);
    void ActivateTree(SceneObject& object);
    void DeactivateTree(SceneObject& object);
    void OnComponentAdded(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void AddToStepLists(Component& component);
    void AddTo(Phase phase, Component& component);
    void RemoveFrom(Phase phase, Component& component);
    void CompactDispatchLists();

    void PhysicsStep();
    void RunPendingStarts();
    void Dispatch(Phase phase);
    void ProcessDestructions();
    void DestroyTree(SceneObject& object, bool runHooks);
    void DestroyComponent(Component& component);
    int RootIndex(const SceneObject& object) const;

    template <class Hook>
    void Call(Component& component, const char* hookName, Hook&& hook);
    template <class Step>
    void CallSystems(const char* stepName, Step&& step);

    uint8_t sceneId_;
    std::unique_ptr<detail::SlotTable<SceneObject>> objects_;
    std::unique_ptr<detail::SlotTable<Component>> components_;
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> templateRoots_;
    size_t objectCount_ = 0;

    // Components due for each phase, in the order they joined it. Leavers leave a null that
    // is compacted away at the end of the frame, so a list never shifts while it runs.
    std::vector<Component*> dispatch_[kPhaseCount];
    size_t dispatchHoles_[kPhaseCount] = {};
    std::vector<HandleId> pendingDestroy_;
    std::vector<HandleId> destroying_;
    std::vector<HandleId> pendingComponentDestroy_;

    std::vector<std::unique_ptr<SceneSystem>> systems_;
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    double physicsAccumulator_ = 0;
    // Poses of the interpolated nodes around the last physics step.
    std::unique_ptr<detail::StepPoses> stepPoses_;
};

}  // namespace engine
