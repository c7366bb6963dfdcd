#pragma once
// What the physics world keeps for one Joint: the Bullet constraint while it holds two bodies
// in the dynamics world. It holds the two bodies' states only while the constraint is in the
// world, and each of them lists it then, so either side can let go first.

#include <memory>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/Handle.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

class btDiscreteDynamicsWorld;

namespace engine::detail {

class PhysicsSimulation;
struct BodyState;

struct JointState {
    explicit JointState(Joint& owner) : owner(owner) {}
    JointState(const JointState&) = delete;
    JointState& operator=(const JointState&) = delete;
    ~JointState();

    // Before the world advances: takes hold of both bodies when both are in the world, and
    // lets go when either is not or the joint now names other bodies.
    void BeforeStep(btDiscreteDynamicsWorld& world);
    void Release(btDiscreteDynamicsWorld& world);

    Joint& owner;
    PhysicsSimulation* simulation = nullptr;  // set while the joint is live
    // Kept when the joint lets go, and taken up again for the same two bodies, so a pooled
    // ragdoll falling anew asks the heap for nothing here.
    std::unique_ptr<btTypedConstraint> constraint;
    Handle<Rigidbody> madeForOwn, madeForOther;
    BodyState* own = nullptr;  // both set exactly while the constraint is in the world
    BodyState* other = nullptr;
    int index = -1;  // in the simulation's list

private:
    static BodyState* InWorld(Rigidbody* body);
    void Hold(btDiscreteDynamicsWorld& world, BodyState& a, BodyState& b);
    // The constraint for `a` and `b` with these frames: the kept one, or a new one.
    void Prepare(BodyState& a, BodyState& b, const btTransform& inA, const btTransform& inB);
};

}  // namespace engine::detail
