/*
 * Ties a joint component's enabling, disabling and destruction to the simulation's list of joints,
 * and declares its fields; the Bullet constraint itself is made later, during a step.
 */
#include "engine/physics/Joint.h"

#include "JointState.h"
#include "PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() = default;

// The simulation pointer is null once the joint was removed or the world torn down, so neither is
// undone twice.
Joint::~Joint() {
    if (state_ && state_->simulation) state_->simulation->RemoveJoint(*this);
}

void Joint::DeclareFields(Fields& f) {
    f("connectedBody", connectedBody).Required();
    f("anchor", anchor);
    f("axis", axis);
}

bool Joint::Holding() const {
    return state_ && state_->own;
}

void Joint::OnEnabled() {
    PhysicsWorld::For(scene()).Simulation().AddJoint(*this);
}

void Joint::OnDisabled() {
    if (state_ && state_->simulation) state_->simulation->RemoveJoint(*this);
}

void HingeJoint::DeclareFields(Fields& f) {
    Joint::DeclareFields(f);
    f("lowerLimit", lowerLimit).Range(-180, 180);
    f("upperLimit", upperLimit).Range(-180, 180);
}

void ConeTwistJoint::DeclareFields(Fields& f) {
    Joint::DeclareFields(f);
    f("swingLimit", swingLimit).Range(0, 180);
    f("twistLimit", twistLimit).Range(0, 180);
}

}  // namespace engine
