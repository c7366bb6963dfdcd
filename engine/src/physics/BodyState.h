#pragma once
// What the physics world keeps for one Rigidbody: a Bullet body whose compound shape holds the
// solid colliders that move with it. Trigger colliders ride along without mass or shape here;
// they answer only to queries.
//
// The Bullet body's frame sits at the center of mass, so a body turns about that point; the
// node is placed from the frame by taking the center of mass off again.

#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/Math.h"
#include "engine/physics/Rigidbody.h"

class btDiscreteDynamicsWorld;

namespace engine::detail {

class PhysicsSimulation;
struct ColliderState;
struct JointState;

// The settings a body was last given, to notice what game code changed between steps.
struct BodySettings {
    bool kinematic = false;
    float mass = 0;
    bool useGravity = false;
    float drag = 0;
    float angularDrag = 0;
    Vec3 centerOfMass{0, 0, 0};
    Vec3 gravity{0, 0, 0};
    float stepSeconds = 0;
    bool operator==(const BodySettings&) const = default;
};

struct BodyState {
    explicit BodyState(Rigidbody& owner);
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;

    void Attach(ColliderState& collider);
    void Detach(ColliderState& collider);

    // Before the world advances: settings, shape, and the pose from the node when it leads.
    void BeforeStep(btDiscreteDynamicsWorld& world, Vec3 gravity, float stepSeconds);
    // After it advanced: a dynamic body hands its pose to the node.
    void AfterStep();
    void Leave(btDiscreteDynamicsWorld& world);

    bool Dynamic() const { return inWorld && !applied.kinematic; }
    int Depth() const;

    Rigidbody& owner;
    PhysicsSimulation* simulation = nullptr;  // set while the body is live
    btCompoundShape compound;
    btRigidBody body;
    std::vector<ColliderState*> colliders;  // attached, solid and trigger alike
    std::vector<JointState*> joints;        // holding this body in the world
    bool live = false;
    bool inWorld = false;
    bool inWorldSolid = false;  // entered with solid colliders, so it collides
    bool shapeDirty = true;     // a collider came, went, or changed size or kind
    BodySettings applied;
    bool settingsApplied = false;
    // The node's frame right after the body last placed it; a different frame means game code
    // moved the node, and the body follows.
    btTransform placedFrame = btTransform::getIdentity();
    int index = -1;  // in the simulation's list

private:
    btTransform NodeFrame(Vec3 centerOfMass) const;
    bool UpdateCompound(const btTransform& frame);
    void Apply(const BodySettings& settings);
    btVector3 Inertia(btScalar mass) const;
    void Enter(btDiscreteDynamicsWorld& world, const btTransform& frame);
};

}  // namespace engine::detail
