#include "BodyState.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "BulletMath.h"
#include "ColliderState.h"
#include "FilterGroups.h"
#include "JointState.h"
#include "engine/Node.h"

namespace engine::detail {

namespace {

// A massless dynamic body would fly off at the first touch.
constexpr float kMinMass = 1e-4f;
// A body without solid colliders spins like a ball half a unit across.
constexpr float kBareInertiaPerMass = 0.1f;

// Bullet keeps (1 - damping)^seconds of the velocity each step; the engine's drag is the share
// lost per second, taken off linearly within a step.
btScalar DampingFor(float drag, float stepSeconds) {
    if (drag <= 0 || stepSeconds <= 0) return 0;
    double kept = 1.0 - double(drag) * stepSeconds;
    if (kept <= 0) return 1;
    return btScalar(1.0 - std::pow(kept, 1.0 / stepSeconds));
}

BodySettings SettingsOf(const Rigidbody& body, Vec3 gravity, float stepSeconds) {
    return {body.isKinematic, body.mass,         body.useGravity, body.drag,
            body.angularDrag, body.centerOfMass, gravity,         stepSeconds};
}

}  // namespace

BodyState::BodyState(Rigidbody& owner)
    : owner(owner),
      compound(false),
      body(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound)) {
    body.setUserPointer(this);
    // Sleeping bodies would keep stale contacts; the world is small enough to keep awake.
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

void BodyState::Attach(ColliderState& collider) {
    colliders.push_back(&collider);
    shapeDirty = true;
}

void BodyState::Detach(ColliderState& collider) {
    std::erase(colliders, &collider);
    shapeDirty = true;
}

int BodyState::Depth() const {
    int depth = 0;
    for (const Node* node = owner.node().Parent(); node; node = node->Parent())
        ++depth;
    return depth;
}

btTransform BodyState::NodeFrame(Vec3 centerOfMass) const {
    const Node& node = owner.node();
    return ToBullet(node.Rotation(), node.TransformPoint(centerOfMass));
}

void BodyState::BeforeStep(btDiscreteDynamicsWorld& world, Vec3 gravity, float stepSeconds) {
    BodySettings wanted = SettingsOf(owner, gravity, stepSeconds);
    // A kinematic body of triggers alone stays out of the dynamics world: until its shape or
    // its settings change there is nothing to bring up to date.
    if (wanted.kinematic && !inWorld && !shapeDirty && settingsApplied && wanted == applied &&
        compound.getNumChildShapes() == 0)
        return;
    btTransform frame = NodeFrame(wanted.centerOfMass);
    bool shapeChanged = UpdateCompound(frame);
    bool solid = compound.getNumChildShapes() > 0;
    bool wantInWorld = !wanted.kinematic || solid;
    bool settingsChanged = !settingsApplied || !(wanted == applied);

    // Bullet takes a change of kind or of filter only from a body outside the world.
    if (inWorld && (!wantInWorld || wanted.kinematic != applied.kinematic || solid != inWorldSolid))
        Leave(world);
    if (settingsChanged || shapeChanged) Apply(wanted);
    if (!wantInWorld) return;
    if (!inWorld) {
        Enter(world, frame);
    } else if (applied.kinematic) {
        // The previous frame stays as the interpolation frame: Bullet derives the kinematic
        // body's velocity from the two, and dynamic bodies it pushes feel that speed.
        body.setWorldTransform(frame);
    } else if (!(frame == placedFrame)) {
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        body.updateInertiaTensor();
    }
}

bool BodyState::UpdateCompound(const btTransform& frame) {
    btTransform toBody = frame.inverse();
    if (shapeDirty) {
        shapeDirty = false;
        while (compound.getNumChildShapes() > 0)
            compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
        for (ColliderState* collider : colliders) {
            if (!collider->trigger)
                compound.addChildShape(toBody * collider->pose, &collider->geometry.Shape());
        }
        return true;
    }
    // Colliders on child nodes may move against the body's own node.
    bool moved = false;
    int child = 0;
    for (ColliderState* collider : colliders) {
        if (collider->trigger) continue;
        btTransform local = toBody * collider->pose;
        if (!(local == compound.getChildTransform(child))) {
            compound.updateChildTransform(child, local, false);
            moved = true;
        }
        ++child;
    }
    if (moved) compound.recalculateLocalAabb();
    return moved;
}

void BodyState::Apply(const BodySettings& settings) {
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (settings.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // Not static, though massless: Bullet must keep deriving its velocity.
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setGravity(btVector3(0, 0, 0));
    } else {
        btScalar mass = std::max(settings.mass, kMinMass);
        body.setMassProps(mass, Inertia(mass));
        body.setCollisionFlags(flags);
        body.setGravity(settings.useGravity ? ToBullet(settings.gravity) : btVector3(0, 0, 0));
    }
    body.setDamping(DampingFor(settings.drag, settings.stepSeconds),
                    DampingFor(settings.angularDrag, settings.stepSeconds));
    body.updateInertiaTensor();
    applied = settings;
    settingsApplied = true;
}

btVector3 BodyState::Inertia(btScalar mass) const {
    btVector3 inertia(0, 0, 0);
    int children = compound.getNumChildShapes();
    if (children == 1) {
        compound.getChildShape(0)->calculateLocalInertia(mass, inertia);
    } else if (children > 1) {
        compound.calculateLocalInertia(mass, inertia);
    } else {
        inertia.setValue(1, 1, 1);
        inertia *= mass * kBareInertiaPerMass;
    }
    return inertia;
}

void BodyState::Enter(btDiscreteDynamicsWorld& world, const btTransform& frame) {
    body.setWorldTransform(frame);
    body.setInterpolationWorldTransform(frame);
    body.updateInertiaTensor();
    Rigidbody::PendingMotion& pending = owner.pending_;
    body.clearForces();
    body.setLinearVelocity(ToBullet(pending.velocity));
    body.setAngularVelocity(ToBullet(pending.angularVelocity));
    body.setInterpolationLinearVelocity(ToBullet(pending.velocity));
    body.setInterpolationAngularVelocity(ToBullet(pending.angularVelocity));
    body.applyCentralForce(ToBullet(pending.force));
    body.applyTorque(ToBullet(pending.torque));
    body.applyTorqueImpulse(ToBullet(pending.angularImpulse));
    pending = {};
    // A body of triggers alone has nothing for the solver to push against.
    inWorldSolid = compound.getNumChildShapes() > 0;
    world.addRigidBody(&body, filter::kSolverBody, inWorldSolid ? filter::kSolverBodyMask : 0);
    inWorld = true;
    placedFrame = frame;
}

void BodyState::Leave(btDiscreteDynamicsWorld& world) {
    if (!inWorld) return;
    // Bullet would go on solving a constraint on a body that is gone.
    while (!joints.empty())
        joints.back()->Release(world);
    // A body that only changes kind keeps moving; one that goes off forgets (see Rigidbody).
    owner.pending_.velocity = ToVec3(body.getLinearVelocity());
    owner.pending_.angularVelocity = ToVec3(body.getAngularVelocity());
    world.removeRigidBody(&body);
    inWorld = false;
}

void BodyState::AfterStep() {
    if (!Dynamic()) return;
    const btTransform& frame = body.getWorldTransform();
    Quat rotation = ToQuat(frame.getRotation());
    Node& node = owner.node();
    Vec3 offset = rotation * (applied.centerOfMass * node.LossyScale());
    node.SetPositionAndRotation(ToVec3(frame.getOrigin()) - offset, rotation);
    placedFrame = NodeFrame(applied.centerOfMass);
}

}  // namespace engine::detail
