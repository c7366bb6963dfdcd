#include "PhysicsSimulation.h"

#include <algorithm>
#include <utility>

#include "BodyState.h"
#include "BulletMath.h"
#include "ColliderState.h"
#include "FilterGroups.h"
#include "JointState.h"
#include "SweptSphere.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine::detail {

namespace {

// Where parked colliders wait, far from anything a ray or a body could reach.
const btVector3 kParkingLot(0, -1e7, 0);

template <class State>
void RemoveAt(std::vector<State*>& list, State& state) {
    State* last = list.back();
    list[static_cast<size_t>(state.index)] = last;
    last->index = state.index;
    list.pop_back();
    state.index = -1;
}

}  // namespace

PhysicsSimulation::PhysicsSimulation() {
    worlds_.query.getPairCache()->setOverlapFilterCallback(&layers);
}

PhysicsSimulation::~PhysicsSimulation() {
    // Components may outlive the world during teardown; they must find nothing to undo.
    for (JointState* joint : joints_) {
        joint->Release(worlds_.dynamics);
        joint->simulation = nullptr;
        joint->index = -1;
    }
    for (BodyState* body : bodies_) {
        body->Leave(worlds_.dynamics);
        body->live = false;
        body->simulation = nullptr;
    }
    for (ColliderState* collider : colliders_) {
        SetSolidInWorld(*collider, false);
        if (!collider->swept) worlds_.query.removeCollisionObject(&collider->query);
        collider->live = false;
        collider->body = nullptr;
        collider->simulation = nullptr;
    }
}

// ---- colliders ------------------------------------------------------------------------------

void PhysicsSimulation::AddCollider(Collider& collider) {
    auto& state = collider.state_;
    if (state && state->live) return;
    if (!state) state = std::make_unique<ColliderState>(collider, *this);
    state->live = true;
    state->trigger = collider.isTrigger;
    state->body = LiveBodyAbove(collider);
    if (state->body) state->body->Attach(*state);
    // Whether it stands in the dynamics world waits for the step: a body added after it in the
    // same activation may still claim it.
    state->attachmentDirty = true;
    state->hasPreviousPose = false;
    state->joinedMidStep = delivering_;
    state->FollowNode();
    if (state->index < 0) {
        state->index = static_cast<int>(colliders_.size());
        colliders_.push_back(state.get());
        // A new shot goes straight to the swept path, never into the query world.
        state->swept = WantsSweep(*state);
        if (!state->swept) {
            bool onBody = state->body != nullptr;
            worlds_.query.addCollisionObject(&state->query,
                                             filter::QueryGroup(state->trigger, onBody),
                                             filter::QueryMask(state->trigger, onBody));
        }
    } else {
        Unpark(*state);
    }
    gridStale_ |= !state->swept;
}

void PhysicsSimulation::RemoveCollider(Collider& collider) {
    ColliderState* state = collider.state_.get();
    if (!state || !state->live) return;
    state->live = false;
    gridStale_ |= !state->swept;
    if (state->body) state->body->Detach(*state);
    state->body = nullptr;
    SetSolidInWorld(*state, false);
    Park(*state);
}

void PhysicsSimulation::ReleaseCollider(Collider& collider) {
    ColliderState* state = collider.state_.get();
    if (!state || state->simulation != this) return;
    RemoveCollider(collider);
    if (!state->swept) worlds_.query.removeCollisionObject(&state->query);
    RemoveAt(colliders_, *state);
    gridStale_ = true;
    state->simulation = nullptr;
}

void PhysicsSimulation::Park(ColliderState& collider) {
    if (collider.swept) return;  // not in the query world at all
    btBroadphaseProxy* proxy = collider.query.getBroadphaseHandle();
    worlds_.query.getPairCache()->removeOverlappingPairsContainingProxy(proxy,
                                                                        &worlds_.queryDispatcher);
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    worlds_.queryBroadphase.setAabb(proxy, kParkingLot, kParkingLot, &worlds_.queryDispatcher);
}

void PhysicsSimulation::Unpark(ColliderState& collider) {
    if (collider.swept) return;
    btBroadphaseProxy* proxy = collider.query.getBroadphaseHandle();
    bool onBody = collider.body != nullptr;
    proxy->m_collisionFilterGroup = filter::QueryGroup(collider.trigger, onBody);
    proxy->m_collisionFilterMask = filter::QueryMask(collider.trigger, onBody);
    // Coming back from the parking lot counts as a jump, so the broadphase pairs it anew.
    worlds_.query.updateSingleAabb(&collider.query);
}

void PhysicsSimulation::SetSolidInWorld(ColliderState& collider, bool inWorld) {
    if (collider.solidInWorld == inWorld) return;
    collider.solidInWorld = inWorld;
    if (inWorld) {
        worlds_.dynamics.addCollisionObject(&collider.solid, filter::kSolverStatic,
                                            filter::kSolverStaticMask);
    } else {
        worlds_.dynamics.removeCollisionObject(&collider.solid);
    }
}

// Finds the body a collider moves with and files it under the right filter groups.
void PhysicsSimulation::Attach(ColliderState& collider) {
    collider.attachmentDirty = false;
    BodyState* body = LiveBodyAbove(collider.owner);
    bool trigger = collider.owner.isTrigger;
    bool changed = body != collider.body || trigger != collider.trigger;
    if (changed) {
        if (collider.body) collider.body->Detach(collider);
        collider.body = body;
        collider.trigger = trigger;
        if (body) body->Attach(collider);
        Refile(collider);
    }
    SetSolidInWorld(collider, !trigger && !body);
}

void PhysicsSimulation::Refile(ColliderState& collider) {
    Park(collider);
    Unpark(collider);
    gridStale_ = true;
}

// A trigger sphere under a kinematic body that is a swept mover takes the swept path, and
// leaves the query world: even parked out of reach, a thousand shots there would cost the
// broadphase a look at each other whenever one of them is parked anew.
bool PhysicsSimulation::WantsSweep(const ColliderState& collider) {
    const BodyState* body = collider.body;
    return body && collider.trigger && collider.geometry.Kind() == ColliderShape::Sphere &&
           body->owner.sweptMover && body->owner.isKinematic;
}

void PhysicsSimulation::UpdateSwept(ColliderState& collider) {
    bool swept = WantsSweep(collider);
    if (swept == collider.swept) return;
    gridStale_ = true;
    if (swept) {
        worlds_.query.removeCollisionObject(&collider.query);
        collider.swept = true;
        return;
    }
    collider.swept = false;
    bool onBody = collider.body != nullptr;
    worlds_.query.addCollisionObject(&collider.query, filter::QueryGroup(collider.trigger, onBody),
                                     filter::QueryMask(collider.trigger, onBody));
    if (!collider.live) Park(collider);
}

void PhysicsSimulation::Follow(ColliderState& collider) {
    ColliderState::Change change = collider.FollowNode();
    if (!change.moved && !change.resized) return;
    // A swept mover stays parked in the query world; the sweep reads its pose.
    if (!collider.swept) {
        gridStale_ = true;
        worlds_.query.updateSingleAabb(&collider.query);
    }
    if (collider.solidInWorld) {
        collider.solidBoundsStale = true;
        solidBoundsStale_ = true;
    }
    if (change.resized && collider.body) collider.body->shapeDirty = true;
}

BodyState* PhysicsSimulation::LiveBodyAbove(const Collider& collider) {
    for (const Node* node = &collider.node(); node; node = node->Parent()) {
        if (auto* body = node->object().GetComponent<Rigidbody>()) {
            if (body->state_ && body->state_->live) return body->state_.get();
        }
    }
    return nullptr;
}

// ---- bodies ---------------------------------------------------------------------------------

void PhysicsSimulation::AddBody(Rigidbody& body) {
    auto& state = body.state_;
    if (!state) state = std::make_unique<BodyState>(body);
    if (state->live) return;
    state->live = true;
    state->simulation = this;
    state->shapeDirty = true;
    state->index = static_cast<int>(bodies_.size());
    bodies_.push_back(state.get());
    // Colliders below may have moved with a body further up, or with none.
    MarkCollidersBelow(body.node());
}

void PhysicsSimulation::RemoveBody(Rigidbody& body) {
    BodyState* state = body.state_.get();
    if (!state || !state->live) return;
    state->Leave(worlds_.dynamics);
    // Its colliders turn static at once, so none keeps pointing here; whether they stand in
    // the dynamics world, or move with a body further up, is settled at the next step.
    for (ColliderState* collider : state->colliders) {
        collider->body = nullptr;
        collider->attachmentDirty = true;
        Refile(*collider);
    }
    state->colliders.clear();
    state->live = false;
    state->simulation = nullptr;
    state->settingsApplied = false;
    RemoveAt(bodies_, *state);
    body.pending_ = {};
}

void PhysicsSimulation::MarkCollidersBelow(const Node& node) {
    const SceneObject& object = node.object();
    if (!object.ActiveInHierarchy()) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* collider = dynamic_cast<Collider*>(&object.ComponentAt(i))) {
            if (collider->state_) collider->state_->attachmentDirty = true;
        }
    }
    for (const Node* child : node.Children())
        MarkCollidersBelow(*child);
}

void PhysicsSimulation::PlaceBodiesInDepthOrder() {
    auto shallower = [](const BodyState* a, const BodyState* b) { return a->Depth() < b->Depth(); };
    if (std::is_sorted(bodies_.begin(), bodies_.end(), shallower)) return;
    std::stable_sort(bodies_.begin(), bodies_.end(), shallower);
    for (size_t i = 0; i < bodies_.size(); ++i)
        bodies_[i]->index = static_cast<int>(i);
}

// ---- joints ---------------------------------------------------------------------------------

void PhysicsSimulation::AddJoint(Joint& joint) {
    auto& state = joint.state_;
    if (!state) state = std::make_unique<JointState>(joint);
    if (state->simulation) return;
    state->simulation = this;
    state->index = static_cast<int>(joints_.size());
    joints_.push_back(state.get());
}

void PhysicsSimulation::RemoveJoint(Joint& joint) {
    JointState* state = joint.state_.get();
    if (!state || state->simulation != this) return;
    state->Release(worlds_.dynamics);
    RemoveAt(joints_, *state);
    state->simulation = nullptr;
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsSimulation::Step(Scene& scene, float stepSeconds) {
    if (stepSeconds <= 0) return;
    for (ColliderState* collider : colliders_) {
        if (!collider->live) continue;
        if (collider->attachmentDirty || collider->trigger != collider->owner.isTrigger)
            Attach(*collider);
        UpdateSwept(*collider);
        Follow(*collider);
    }
    // A parent's new pose moves its children's nodes, so parents are placed first.
    PlaceBodiesInDepthOrder();
    bool anyInWorld = false;
    for (BodyState* body : bodies_) {
        body->BeforeStep(worlds_.dynamics, gravity, stepSeconds);
        anyInWorld |= body->inWorld;
    }
    // Bodies are in place: joints take hold of, or let go of, the bodies as they stand.
    for (JointState* joint : joints_)
        joint->BeforeStep(worlds_.dynamics);
    if (anyInWorld) {
        RefreshSolidBounds();
        worlds_.dynamics.stepSimulation(stepSeconds, 0);
    }
    for (BodyState* body : bodies_)
        body->AfterStep();
    for (ColliderState* collider : colliders_) {
        if (collider->live && collider->body && collider->body->Dynamic()) Follow(*collider);
    }

    contacts_.Begin();
    contacts_.Collect(worlds_.query, colliders_);
    SweepMovers();
    contacts_.Finish();
    delivering_ = true;
    Deliver(scene);
    delivering_ = false;

    for (ColliderState* collider : colliders_) {
        if (std::exchange(collider->joinedMidStep, false)) continue;
        if (!collider->live || !collider->body) continue;
        collider->previousPose = collider->pose;
        collider->hasPreviousPose = true;
    }
}

// Static solids meet nothing but bodies in the dynamics world. A boat's crew moves every step,
// and refiling their bounds there costs a broadphase search each, so it waits for a step with a
// body to meet them.
void PhysicsSimulation::RefreshSolidBounds() {
    if (!std::exchange(solidBoundsStale_, false)) return;
    for (ColliderState* collider : colliders_) {
        if (!std::exchange(collider->solidBoundsStale, false)) continue;
        if (collider->solidInWorld) worlds_.dynamics.updateSingleAabb(&collider->solid);
    }
}

// Each swept mover is tested, along the path it moved since the previous step (or where it
// stands, in its first step), against the colliders near that path.
void PhysicsSimulation::SweepMovers() {
    if (gridStale_) {
        grid_.Rebuild(colliders_);
        gridStale_ = false;
    }
    for (ColliderState* mover : colliders_) {
        if (!mover->live || !mover->swept) continue;
        const btVector3& to = mover->pose.getOrigin();
        SweptSphere sphere{mover->hasPreviousPose ? mover->previousPose.getOrigin() : to, to,
                           mover->geometry.Extents().x};
        btVector3 reach(sphere.radius, sphere.radius, sphere.radius);
        btVector3 low = sphere.from, high = sphere.from;
        low.setMin(to);
        high.setMax(to);
        grid_.ForEachNear(low - reach, high + reach, [&](ColliderState& other) {
            if (other.body == mover->body) return;
            if (!layers.Meet(mover->owner.layer, other.owner.layer)) return;
            if (Touches(sphere, other)) contacts_.Touch(*mover, other);
        });
    }
}

void PhysicsSimulation::Deliver(Scene& scene) {
    for (const TriggerContacts::Contact& contact : contacts_.Began()) {
        // An earlier contact's handler may have switched either side off.
        if (!contact.a->live || !contact.b->live) continue;
        Tell(scene, *contact.a, *contact.b);
        Tell(scene, *contact.b, *contact.a);
    }
}

// The collider's object hears of the contact, and so does its body's object, which is where a
// shot's logic usually sits when its volume is on a child.
void PhysicsSimulation::Tell(Scene& scene, ColliderState& self, ColliderState& other) {
    SceneObject& object = self.owner.object();
    SceneObject& toucher = other.owner.object();
    scene.DeliverTriggerContact(object, toucher);
    if (self.body && &self.body->owner.object() != &object)
        scene.DeliverTriggerContact(self.body->owner.object(), toucher);
}

}  // namespace engine::detail
