/*
 * Keeps a Bullet constraint between two bodies only while both are in the dynamics world. Each
 * step looks the bodies up afresh, lets go if either changed, then takes hold of a distinct pair.
 * Taking hold expresses one world frame, built from anchor and axis, in each body's space, so
 * limits count from the pose at that moment.
 */
#include "JointState.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "BodyState.h"
#include "BulletMath.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace engine::detail {

namespace {

// A world frame at `origin` whose axis `principal` (0 x, 2 z) points along `direction`.
btTransform FrameAlong(Vec3 origin, Vec3 direction, int principal) {
    btVector3 along = ToBullet(glm::normalize(direction));
    btVector3 side, up;
    btPlaneSpace1(along, side, up);
    btMatrix3x3 basis;
    // Here along x side = up, so both column orders below are right-handed; swapping two columns
    // would give a mirror instead of a rotation.
    if (principal == 0) {
        basis.setValue(along.x(), side.x(), up.x(), along.y(), side.y(), up.y(), along.z(),
                       side.z(), up.z());
    } else {
        basis.setValue(side.x(), up.x(), along.x(), side.y(), up.y(), along.y(), side.z(), up.z(),
                       along.z());
    }
    return btTransform(basis, ToBullet(origin));
}

}  // namespace

BodyState* JointState::InWorld(Rigidbody* body) {
    if (!body || !body->state_ || !body->state_->live || !body->state_->inWorld) return nullptr;
    return body->state_.get();
}

JointState::~JointState() {
    // The world releases live joints first; this only drops what is no longer referenced.
    constraint.reset();
}

void JointState::BeforeStep(btDiscreteDynamicsWorld& world) {
    Rigidbody* ownBody = owner.object().GetComponent<Rigidbody>();
    BodyState* a = InWorld(ownBody);
    BodyState* b = InWorld(owner.connectedBody.Get());
    // Release clears own, so a joint that now names another body in the world can take hold of it
    // within this same call.
    if (constraint && own && (a != own || b != other)) Release(world);
    if (!own && a && b && a != b) Hold(world, *a, *b);
}

void JointState::Hold(btDiscreteDynamicsWorld& world, BodyState& a, BodyState& b) {
    const Node& node = owner.node();
    const Vec3 origin = node.TransformPoint(owner.anchor);
    const Vec3 direction = node.Rotation() * owner.axis;
    // A zero axis cannot be normalized; the joint stays free and tries again next step.
    if (glm::length(direction) < 1e-6f) return;
    const bool hinge = owner.Kind() == JointKind::Hinge;
    const btTransform worldFrame = FrameAlong(origin, direction, hinge ? 2 : 0);
    const btTransform inA = a.body.getWorldTransform().inverse() * worldFrame;
    const btTransform inB = b.body.getWorldTransform().inverse() * worldFrame;
    Prepare(a, b, inA, inB);
    world.addConstraint(constraint.get(), true);
    own = &a;
    other = &b;
    a.joints.push_back(this);
    b.joints.push_back(this);
}

void JointState::Prepare(BodyState& a, BodyState& b, const btTransform& inA,
                         const btTransform& inB) {
    // A kept constraint refers to the very btRigidBody objects it was built with, so it fits only
    // the same bodies in the same roles.
    const bool same = constraint && madeForOwn.Get() == &a.owner && madeForOther.Get() == &b.owner;
    if (owner.Kind() == JointKind::Hinge) {
        const auto& joint = static_cast<const HingeJoint&>(owner);
        if (same) {
            static_cast<btHingeConstraint&>(*constraint).setFrames(inA, inB);
        } else {
            constraint = std::make_unique<btHingeConstraint>(a.body, b.body, inA, inB);
        }
        static_cast<btHingeConstraint&>(*constraint)
            .setLimit(glm::radians(joint.lowerLimit), glm::radians(joint.upperLimit));
    } else {
        const auto& joint = static_cast<const ConeTwistJoint&>(owner);
        if (same) {
            static_cast<btConeTwistConstraint&>(*constraint).setFrames(inA, inB);
        } else {
            constraint = std::make_unique<btConeTwistConstraint>(a.body, b.body, inA, inB);
        }
        // Both swing axes share one limit: a swingLimit of 30 gives about 0.52 radians each way,
        // and a negative one counts as 0.
        const btScalar swing = glm::radians(std::max(joint.swingLimit, 0.0f));
        static_cast<btConeTwistConstraint&>(*constraint)
            .setLimit(swing, swing, glm::radians(std::max(joint.twistLimit, 0.0f)));
    }
    madeForOwn = a.owner;
    madeForOther = b.owner;
}

void JointState::Release(btDiscreteDynamicsWorld& world) {
    if (!own) return;
    world.removeConstraint(constraint.get());
    // This changes both bodies' joints lists, so a caller must not be iterating over either one.
    std::erase(own->joints, this);
    std::erase(other->joints, this);
    own = nullptr;
    other = nullptr;
}

}  // namespace engine::detail
