/*
 * Runs a scene: it creates, activates, steps and destroys object trees. A handle leads through a
 * table shared by all scenes to one scene, whose slot tables hold its objects and components.
 * Activation calls a component's hooks and puts it on per-phase dispatch lists, which Frame walks
 * in a fixed order, between the calls to systems and the resuming of routines. Hooks run in the
 * middle of these walks, so leaving a list only blanks an entry and Destroy only queues a handle;
 * deleting and closing the gaps wait until the end of Frame.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "StepPoses.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SlotTable.h"

namespace engine {

// ---- scenes and handle resolution -----------------------------------------------------------

namespace {

// Entry 0 is never claimed, so a handle whose scene bits are zero finds no scene and resolves to
// null.
constexpr int kMaxScenes = 256;
Scene* scenes[kMaxScenes] = {};

// Takes the lowest free id, so the id of a destroyed scene is given out again. The cast keeps the
// value because the loop ends at 255.
uint8_t ClaimSceneId(Scene* scene) {
    for (int id = 1; id < kMaxScenes; ++id) {
        if (!scenes[id]) {
            scenes[id] = scene;
            return static_cast<uint8_t>(id);
        }
    }
    throw std::runtime_error("more than 255 scenes exist at once");
}

Scene* SceneOf(HandleId id) {
    return scenes[id.slot >> detail::kSlotBits];
}

// Keeps the accumulator from missing a step to rounding when the frame time is an exact
// multiple of the step.
constexpr double kStepSlack = 1e-9;

}  // namespace

uint32_t detail::NextSerial() {
    static uint32_t serial = 0;
    // 0 is skipped when the counter wraps: 4294967295 is followed by 1.
    if (++serial == 0) ++serial;
    return serial;
}

// Null means that either the scene or the object is gone; callers cannot tell which.
SceneObject* detail::ResolveObject(HandleId id) {
    Scene* scene = SceneOf(id);
    return scene ? scene->FindObject(id) : nullptr;
}

Component* detail::ResolveComponent(HandleId id) {
    Scene* scene = SceneOf(id);
    return scene ? scene->FindComponent(id) : nullptr;
}

HandleId detail::IdOf(const SceneObject* object) {
    return object->Id();
}
HandleId detail::IdOf(const Node* node) {
    return node->object().Id();
}
HandleId detail::IdOf(const Component* component) {
    return component->Id();
}
Node* detail::NodeOf(SceneObject* object) {
    return &object->node();
}

// The id has to exist before the two slot tables, since both are built with it. From the claim on,
// handles carrying this id lead to this scene.
Scene::Scene()
    : sceneId_(ClaimSceneId(this)),
      objects_(std::make_unique<detail::SlotTable<SceneObject>>(sceneId_)),
      components_(std::make_unique<detail::SlotTable<Component>>(sceneId_)),
      stepPoses_(std::make_unique<detail::StepPoses>()) {}

// DestroyTree takes the object off its root list, which is what makes these loops advance; roots
// that a hook adds on the way are destroyed too. Systems outlive the objects so that the last
// hooks still find them, and the table entry is cleared after both so that handles resolve until
// then.
Scene::~Scene() {
    // Live objects leave as they would at the end of a frame; templates never ran.
    while (!roots_.empty())
        DestroyTree(*roots_.front(), true);
    while (!templateRoots_.empty())
        DestroyTree(*templateRoots_.front(), false);
    systems_.clear();
    scenes[sceneId_] = nullptr;
}

SceneObject* Scene::FindObject(HandleId id) const {
    return objects_->Find(id);
}
Component* Scene::FindComponent(HandleId id) const {
    return components_->Find(id);
}

// ---- guarded calls --------------------------------------------------------------------------

template <class Hook>
void Scene::Call(Component& component, const char* hookName, Hook&& hook) {
    // An exception ends only the hook that threw it; the walk goes on with the next component. The
    // messages read the component after the hook, which works because Destroy defers the deletion.
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Error(hookName, " of ", component.Type().name, " on '", component.object().Path(),
                   "' threw: ", error.what());
    } catch (...) {
        Log::Error(hookName, " of ", component.Type().name, " on '", component.object().Path(),
                   "' threw an exception of unknown type");
    }
}

template <class Step>
void Scene::CallSystems(const char* stepName, Step&& step) {
    // By index: a step may add a system (the first camera to go live adds the rig). One
    // added behind the running system takes its turn in this step, one added ahead of it
    // (an earlier phase) in the next.
    for (size_t i = 0; i < systems_.size(); ++i) {
        SceneSystem* system = systems_[i].get();
        try {
            step(*system);
        } catch (const std::exception& error) {
            Log::Error(stepName, " of a scene system threw: ", error.what());
        } catch (...) {
            Log::Error(stepName, " of a scene system threw an exception of unknown type");
        }
        // Systems inserted ahead push the running one back, and without this search it would run
        // twice. With [A, B] and B running at index 1, adding C in front gives [C, A, B]; the
        // index moves to 2 and the loop ends. The search relies on no step removing a system.
        while (systems_[i].get() != system)
            ++i;
    }
}

// ---- objects --------------------------------------------------------------------------------

SceneObject& Scene::NewObject(std::string name, SceneObject* parent, bool isTemplate) {
    // The checks come before the allocation, so a refused parent leaves the scene unchanged.
    if (parent) {
        if (&parent->scene() != this) throw std::invalid_argument("a parent from another scene");
        if (parent->isTemplate_ != isTemplate) {
            throw std::invalid_argument("'" + name + "': live objects and templates do not mix");
        }
    }
    // The scene owns this allocation until DestroyTree deletes it; the parent's child list and the
    // root lists hold plain pointers.
    auto* object = new SceneObject(*this, std::move(name), isTemplate);
    object->id_ = objects_->Insert(object);
    ++objectCount_;
    if (parent) {
        object->node_.AttachTo(&parent->node_);
    } else {
        (isTemplate ? templateRoots_ : roots_).push_back(object);
    }
    return *object;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = NewObject(std::move(name), parent, false);
    // Settles activeInHierarchy_ before the caller adds components: OnComponentAdded reads it to
    // decide whether OnCreated runs at once or waits for the first activation.
    RefreshActive(object);
    return object;
}

SceneObject& Scene::CreateTemplate(std::string name, SceneObject* parent) {
    return NewObject(std::move(name), parent, true);
}

void Scene::RegisterComponent(Component& component) {
    component.id_ = components_->Insert(&component);
}

// Gives -1 for an object that has a parent, because only roots are listed.
int Scene::RootIndex(const SceneObject& object) const {
    const auto& list = object.isTemplate_ ? templateRoots_ : roots_;
    auto it = std::find(list.begin(), list.end(), &object);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Root names may repeat, so a root without the wanted child does not end the search. For
// "Car/Wheel" the first part is "Car", and each root of that name is asked for "Wheel" until one
// has it. Templates are not searched.
SceneObject* Scene::Find(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    for (SceneObject* root : roots_) {
        if (root->Name() != first) continue;
        if (first.size() == path.size()) return root;
        if (SceneObject* found = root->FindChild(path.substr(first.size() + 1))) return found;
    }
    return nullptr;
}

void Scene::Reparent(SceneObject& object, SceneObject* parent, bool keepWorld) {
    // Everything that can be refused is checked before the first change, so an exception from
    // these checks leaves the tree as it was.
    if (parent) {
        if (&parent->scene() != this) throw std::invalid_argument("a parent from another scene");
        if (parent->node_.IsChildOf(object.node_)) {
            throw std::invalid_argument("'" + object.Path() + "' cannot move under itself");
        }
        if (parent->isTemplate_ != object.isTemplate_) {
            throw std::invalid_argument("'" + object.Path() +
                                        "': live objects and templates do not mix");
        }
    }
    auto& roots = object.isTemplate_ ? templateRoots_ : roots_;
    // Must run before MoveUnder changes parent_, which tells whether the object is in a root list.
    // A root moved to a null parent is taken out and appended again, so it ends up last.
    if (!object.node_.parent_) std::erase(roots, &object);
    object.node_.MoveUnder(parent ? &parent->node_ : nullptr, keepWorld);
    if (!parent) roots.push_back(&object);
    // The new parent may differ in activity from the old one, so a move can run enabling or
    // disabling hooks.
    RefreshActive(object);
}

// ---- activation and the component lifecycle -------------------------------------------------

void Scene::RefreshActive(SceneObject& object) {
    // An object is active when its own flag is set, it is no template and its parent is active. A
    // switched-on child of an inactive parent therefore stays inactive until the parent's
    // activation reaches it.
    const Node* parent = object.node_.parent_;
    bool parentActive = parent ? parent->object_->activeInHierarchy_ : true;
    bool active = object.activeSelf_ && !object.isTemplate_ && parentActive;
    // No change means no hooks, so repeated calls cost nothing.
    if (active == object.activeInHierarchy_) return;
    if (active) {
        ActivateTree(object);
    } else {
        DeactivateTree(object);
    }
}

void Scene::ActivateTree(SceneObject& object) {
    object.activeInHierarchy_ = true;
    // Hooks may add components or children, or deactivate the object again: index loops
    // and a check after every call keep that safe.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // The flag is set before the call, so a hook that switches the object off and on again
        // does not get OnCreated twice.
        if (!component.created_) {
            component.created_ = true;
            Call(component, "OnCreated", [&] { component.OnCreated(); });
        }
        if (!object.activeInHierarchy_) return;
        if (component.enabled_) EnableComponent(component);
        if (!object.activeInHierarchy_) return;
    }
    for (size_t i = 0; i < object.node_.children_.size(); ++i) {
        SceneObject& child = *object.node_.children_[i]->object_;
        // A switched-off child is passed over with its whole subtree. One that a hook has already
        // activated is not activated again.
        if (child.activeSelf_ && !child.activeInHierarchy_) ActivateTree(child);
        if (!object.activeInHierarchy_) return;
    }
}

void Scene::DeactivateTree(SceneObject& object) {
    // Cleared before the hooks, so a component added by one of them is only registered and not
    // enabled.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        DisableComponent(*object.components_[i]);
    }
    // DisableComponent leaves routines alone, so they are stopped here. The separate loop, after
    // the last OnDisabled, also ends routines that those hooks start.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        routines_.StopAll(*object.components_[i]);
    }
    for (size_t i = 0; i < object.node_.children_.size(); ++i) {
        SceneObject& child = *object.node_.children_[i]->object_;
        if (child.activeInHierarchy_) DeactivateTree(child);
    }
}

void Scene::OnComponentAdded(Component& component) {
    RegisterComponent(component);
    SceneObject& object = *component.object_;
    if (!object.activeInHierarchy_) return;  // created on first activation
    component.created_ = true;
    Call(component, "OnCreated", [&] { component.OnCreated(); });
    // Activity is tested again because OnCreated may have deactivated the object.
    if (component.enabled_ && object.activeInHierarchy_) EnableComponent(component);
}

void Scene::EnableComponent(Component& component) {
    if (component.live_) return;
    // The flag and the list entry are set before the hook, so an OnEnabled that disables its own
    // component finds everything in place to undo.
    component.live_ = true;
    // A component joins the step lists directly only once its OnStart has been called; before that
    // it waits in the start list.
    if (component.started_) {
        AddToStepLists(component);
    } else {
        AddTo(kStart, component);
    }
    Call(component, "OnEnabled", [&] { component.OnEnabled(); });
}

void Scene::DisableComponent(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    // The start list is included: a component disabled before its OnStart leaves the queue with
    // started_ still false, and the next enabling queues it again.
    for (int phase = 0; phase < kPhaseCount; ++phase)
        RemoveFrom(Phase(phase), component);
    Call(component, "OnDisabled", [&] { component.OnDisabled(); });
}

namespace {
constexpr unsigned HookBit(int phase) {
    // Phases 1, 2 and 3 give the masks 1, 2 and 4. Other phases give 0, so they never count as
    // skipped.
    return phase == 1 ? 1u << 0 : phase == 2 ? 1u << 1 : phase == 3 ? 1u << 2 : 0u;
}
}  // namespace

void Scene::AddToStepLists(Component& component) {
    for (Phase phase : {kPhysicsStep, kFrame, kAfterFrame}) {
        if (!(component.skippedHooks_ & HookBit(phase))) AddTo(phase, component);
    }
}

void Scene::AddTo(Phase phase, Component& component) {
    // The slot is the component's index in the list, or -1 when it is not there. It prevents
    // double entries and lets RemoveFrom work without a search.
    if (component.dispatchSlots_[phase] >= 0) return;
    component.dispatchSlots_[phase] = static_cast<int>(dispatch_[phase].size());
    dispatch_[phase].push_back(&component);
}

void Scene::RemoveFrom(Phase phase, Component& component) {
    int& slot = component.dispatchSlots_[phase];
    if (slot < 0) return;
    // Blanked, not erased, because a walk by index may be under way and erasing would make it miss
    // the next component. CompactDispatchLists closes the hole later.
    dispatch_[phase][static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++dispatchHoles_[phase];
}

void Scene::CompactDispatchLists() {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (dispatchHoles_[phase] == 0) continue;
        auto& list = dispatch_[phase];
        // Entries move forward in place and keep their order: [A, null, B] becomes [A, B], and B's
        // slot goes from 2 to 1. Writing never overtakes reading, since kept is at most the index
        // being read.
        size_t kept = 0;
        for (Component* component : list) {
            if (!component) continue;
            component->dispatchSlots_[phase] = static_cast<int>(kept);
            list[kept++] = component;
        }
        list.resize(kept);
        dispatchHoles_[phase] = 0;
    }
}

// ---- the frame ------------------------------------------------------------------------------

void Scene::AddSystem(std::unique_ptr<SceneSystem> system) {
    // After every system of its phase or an earlier one: phase order, then order of adding.
    const SystemPhase phase = system->Phase();
    auto after = std::find_if(systems_.begin(), systems_.end(),
                              [phase](const auto& added) { return added->Phase() > phase; });
    systems_.insert(after, std::move(system));
}

void Scene::Frame(float realSeconds) {
    // The upper limit bounds how many physics steps one long stall can cause, and a negative time
    // counts as 0. Both clocks advance by the limited value, so the unscaled one also falls behind
    // real time in a stall.
    float real = std::clamp(realSeconds, 0.0f, Time::kMaxFrameDelta);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.TimeScale();
    time_.time += time_.deltaTime;
    time_.unscaledTime += real;
    ++time_.frameCount;
    // Both routine clocks are set before any hook runs, so a wait begun during this frame counts
    // from this frame's time.
    routines_.SetNow(time_.time);
    routines_.SetUnscaledNow(time_.unscaledTime);

    CallSystems("OnFrameBegin", [this](SceneSystem& s) { s.OnFrameBegin(*this); });

    physicsAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // With a step of 0.02 and 0.05 accumulated, two steps run and about 0.01 stays for the next
    // frame, giving an alpha of about 0.5. A step of 0 would never use up the accumulator, hence
    // the first condition.
    while (step > 0 && physicsAccumulator_ + kStepSlack >= step) {
        physicsAccumulator_ -= step;
        PhysicsStep();
    }
    time_.physicsAlpha =
        step > 0 ? std::clamp(static_cast<float>(physicsAccumulator_ / step), 0.0f, 1.0f) : 0;
    // Needs the poses of the last step, so it follows the loop. A frame without a step blends the
    // same two poses again, further along.
    stepPoses_->BlendFor(time_.physicsAlpha);

    // Pending starts join the step lists here, so a component gets its first OnFrame in the same
    // frame as its OnStart.
    RunPendingStarts();
    Dispatch(kFrame);
    // Routines run between OnFrame and OnAfterFrame, so the latter sees what they changed.
    // Next-frame waits go first: a routine resumed there that then waits 0 seconds is already due
    // in the following call.
    routines_.ResumeNextFrame();
    routines_.ResumeDueSeconds();

    Dispatch(kAfterFrame);
    CallSystems("OnAfterFrame", [this](SceneSystem& s) { s.OnAfterFrame(*this); });

    CallSystems("OnRender", [this](SceneSystem& s) { s.OnRender(*this); });
    routines_.ResumeEndOfFrame();

    // Deletion waits until the hook walks and routines of the frame are over, so references they
    // hold to queued objects stay valid. Compaction comes last because destruction leaves further
    // holes.
    ProcessDestructions();
    CompactDispatchLists();
}

void Scene::PhysicsStep() {
    // Records where the nodes stand before any hook moves them. AfterStep closes the pair after
    // the routines, so their moves also count as motion of this step.
    stepPoses_->BeforeStep();
    time_.inPhysicsStep = true;
    time_.fixedTime += time_.fixedDeltaTime;
    ++time_.physicsStepCount;
    RunPendingStarts();
    Dispatch(kPhysicsStep);
    CallSystems("OnPhysicsAdvance",
                [this](SceneSystem& s) { s.OnPhysicsAdvance(*this, time_.fixedDeltaTime); });
    // Comes after OnPhysicsAdvance, so routines waiting for the step see its result.
    routines_.ResumePhysicsStep();
    time_.inPhysicsStep = false;
    stepPoses_->AfterStep();
}

void Scene::RunPendingStarts() {
    auto& list = dispatch_[kStart];
    // A start may enable further components; they start in the same pass.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component) continue;
        // The component leaves the start list and counts as started before its hook runs. If
        // OnStart disables it, it is taken off the step lists again, and a later enabling does not
        // repeat OnStart.
        list[i] = nullptr;
        component->dispatchSlots_[kStart] = -1;
        component->started_ = true;
        AddToStepLists(*component);
        Call(*component, "OnStart", [&] { component->OnStart(); });
    }
    // Each entry is null by now, so no component keeps a slot into the cleared list.
    list.clear();
    dispatchHoles_[kStart] = 0;
}

void Scene::Dispatch(Phase phase) {
    auto& list = dispatch_[phase];
    const unsigned skipBit = HookBit(phase);
    // Components that join during the pass wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // A component disabled before its turn has left a null here. If it was enabled again
        // during the pass, its new entry lies beyond count and it misses this pass.
        if (!component) continue;
        switch (phase) {
            case kPhysicsStep:
                Call(*component, "OnPhysicsStep", [&] { component->OnPhysicsStep(); });
                break;
            case kFrame:
                Call(*component, "OnFrame", [&] { component->OnFrame(); });
                break;
            case kAfterFrame:
                Call(*component, "OnAfterFrame", [&] { component->OnAfterFrame(); });
                break;
            default:
                break;
        }
        // Tested after the call because the bit may have been set during it; the component then
        // drops out of this phase. RemoveFrom does nothing if the hook has already disabled it.
        if (component->skippedHooks_ & skipBit) RemoveFrom(phase, *component);
    }
}

// Tells one side only: the components of object hear about other, and the opposite direction needs
// a second call. live_ is read at each turn, since an earlier hook may have disabled a later
// component.
void Scene::DeliverTriggerContact(SceneObject& object, SceneObject& other) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.live_) {
            Call(component, "OnTriggerContact", [&] { component.OnTriggerContact(other); });
        }
    }
}

void Scene::NotifyQuit() {
    // A lambda cannot name itself, so it receives itself as an argument to recurse. Parents are
    // told before their children.
    auto notify = [this](auto& self, SceneObject& object) -> void {
        if (!object.activeInHierarchy_) return;
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (component.live_) {
                Call(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
            }
        }
        for (size_t i = 0; i < object.node_.children_.size(); ++i) {
            self(self, *object.node_.children_[i]->object_);
        }
    };
    for (size_t i = 0; i < roots_.size(); ++i)
        notify(notify, *roots_[i]);
}

void Scene::DeliverVisibility(Component& component, bool visible) {
    // Asks for an active object, not a live component, so a disabled component still hears about
    // visibility.
    if (!component.object_->activeInHierarchy_) return;
    if (visible) {
        Call(component, "OnBecameVisible", [&] { component.OnBecameVisible(); });
    } else {
        Call(component, "OnBecameInvisible", [&] { component.OnBecameInvisible(); });
    }
}

// ---- destruction ----------------------------------------------------------------------------

void Scene::Destroy(SceneObject& object) {
    // The flag keeps an object from being queued twice. The queue holds handles because the object
    // may be deleted earlier, together with its parent.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingDestroy_.push_back(object.id_);
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    pendingComponentDestroy_.push_back(component.id_);
}

void Scene::ProcessDestructions() {
    // Destroyed hooks may destroy more; those go in the same end of frame.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Swapping empties the pending queue before the loop, so hooks can queue more without
        // disturbing the list being walked.
        destroying_.swap(pendingComponentDestroy_);
        for (HandleId id : destroying_) {
            // One whose object went first went with it.
            if (Component* component = FindComponent(id)) DestroyComponent(*component);
        }
        destroying_.clear();
        destroying_.swap(pendingDestroy_);
        for (HandleId id : destroying_) {
            if (SceneObject* object = FindObject(id)) DestroyTree(*object, true);
        }
        destroying_.clear();
    }
}

void Scene::DestroyComponent(Component& component) {
    DisableComponent(component);
    routines_.StopAll(component);
    // A component that was never created gets no OnDestroyed. Its handle still resolves during the
    // hook.
    if (component.created_) Call(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    auto& owned = component.object_->components_;
    // Searched only after the hooks, which may have added components and so moved the entries.
    auto found = std::find_if(owned.begin(), owned.end(),
                              [&](const auto& entry) { return entry.get() == &component; });
    // Retires the handle first, because erasing the owning entry deletes the component and its id
    // with it.
    components_->Erase(component.id_);
    owned.erase(found);
}

void Scene::DestroyTree(SceneObject& object, bool runHooks) {
    // Also covers children destroyed along with their parent: a Destroy call on them from a hook
    // is ignored.
    object.destroyPending_ = true;
    auto destroyChildren = [&] {
        // Each call detaches the child it destroys, so the front is a new one every time. Children
        // go completely before their parent's hooks run.
        while (!object.node_.children_.empty()) {
            DestroyTree(*object.node_.children_.front()->object_, runHooks);
        }
    };
    destroyChildren();
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (runHooks) DisableComponent(component);
        routines_.StopAll(component);
    }
    if (runHooks) {
        // A second loop, so every component of the object has had OnDisabled before the first
        // OnDestroyed.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (component.created_)
                Call(component, "OnDestroyed", [&] { component.OnDestroyed(); });
        }
    }
    destroyChildren();  // a hook may have added some

    if (object.node_.parent_) {
        object.node_.Detach();
    } else {
        // The newest roots are the likeliest to go (spawned effects, wrecks): search from the
        // back.
        auto& roots = object.isTemplate_ ? templateRoots_ : roots_;
        // base() points one past the found element, hence the step back: for the last of five
        // roots it is end(), and end() - 1 is index 4.
        roots.erase(std::find(roots.rbegin(), roots.rend(), &object).base() - 1);
    }
    // Disabling left the dispatch lists and stopped the routines; on an inactive object no hook
    // can join either again, so only the handles remain to retire.
    for (auto& component : object.components_)
        components_->Erase(component->id_);
    // The pose list keeps a pointer to the node, so the entry has to go before the object is
    // deleted.
    if (object.node_.poseSlot_ >= 0) stepPoses_->Remove(object.node_);
    objects_->Erase(object.id_);
    --objectCount_;
    delete &object;
}

}  // namespace engine
