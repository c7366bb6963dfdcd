/*
 * Gives game code one way to drive a body whether or not it stands in the Bullet world. Enabling
 * and disabling register and unregister it with the scene's PhysicsSimulation; in between,
 * velocities and forces go straight to the Bullet body once it is in the world and collect in
 * pending_ until then. RemoveBody empties pending_ when it takes a live body out.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "BodyState.h"
#include "BulletMath.h"
#include "PhysicsSimulation.h"
#include "engine/Node.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The simulation pointer is null once OnDisabled has removed the body or the world has gone
    // first, so neither case removes it twice.
    if (state_ && state_->simulation) state_->simulation->RemoveBody(*this);
}

void Rigidbody::DeclareFields(Fields& f) {
    f("mass", mass);
    f("drag", drag);
    f("angularDrag", angularDrag);
    f("useGravity", useGravity);
    f("isKinematic", isKinematic);
    f("centerOfMass", centerOfMass);
}

void Rigidbody::OnEnabled() {
    PhysicsWorld::For(scene()).Simulation().AddBody(*this);
}

void Rigidbody::OnDisabled() {
    if (state_ && state_->simulation) state_->simulation->RemoveBody(*this);
}

// AddBody lists the body without adding it to the dynamics world, so this can be false while the
// component is enabled.
bool Rigidbody::InWorld() const {
    return state_ && state_->inWorld;
}

Vec3 Rigidbody::Velocity() const {
    return InWorld() ? detail::ToVec3(state_->body.getLinearVelocity()) : pending_.velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (InWorld()) {
        state_->body.setLinearVelocity(detail::ToBullet(velocity));
    } else {
        pending_.velocity = velocity;
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    return InWorld() ? detail::ToVec3(state_->body.getAngularVelocity()) : pending_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (InWorld()) {
        state_->body.setAngularVelocity(detail::ToBullet(velocity));
    } else {
        pending_.angularVelocity = velocity;
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A kinematic body ignores pushes in every mode; SetVelocity has no such check.
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            if (InWorld()) {
                state_->body.applyCentralForce(detail::ToBullet(force));
            } else {
                pending_.force += force;
            }
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 to the velocity; the floor keeps a zero mass
            // from dividing by zero.
            SetVelocity(Velocity() + force / std::max(mass, 1e-4f));
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            if (InWorld()) {
                state_->body.applyTorque(detail::ToBullet(torque));
            } else {
                pending_.torque += torque;
            }
            break;
        case ForceMode::Impulse:
            // Needs the inertia of the body's shapes, known once it is in the world.
            if (InWorld()) {
                state_->body.applyTorqueImpulse(detail::ToBullet(torque));
            } else {
                pending_.angularImpulse += torque;
            }
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(AngularVelocity() + torque);
            break;
    }
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return node().TransformPoint(centerOfMass);
}

}  // namespace engine
