#pragma once
// What the physics world keeps for one collider. It lives as long as its component, so a pooled
// object that goes off and on again reuses its shape and Bullet objects instead of making new
// ones.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "ShapeGeometry.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

class PhysicsSimulation;
struct BodyState;

struct ColliderState {
    ColliderState(Collider& owner, PhysicsSimulation& simulation);
    ColliderState(const ColliderState&) = delete;
    ColliderState& operator=(const ColliderState&) = delete;

    struct Change {
        bool moved = false;
        bool resized = false;
    };
    // Takes the node's world pose and scale.
    Change FollowNode();

    Collider& owner;
    PhysicsSimulation* simulation;  // null once the world is gone
    ShapeGeometry geometry;
    // In the query world for the collider's whole life; parked out of reach while it is off.
    btCollisionObject query;
    // In the dynamics world while the collider is solid and has no body.
    btCollisionObject solid;
    BodyState* body = nullptr;

    bool live = false;
    bool solidInWorld = false;
    // Moved since its bounds in the dynamics world were last brought up to date.
    bool solidBoundsStale = false;
    bool attachmentDirty = true;  // the body it moves with must be looked up again
    bool trigger = false;         // isTrigger as the world last applied it
    btTransform pose = btTransform::getIdentity();
    // Where the previous step left it; a mover is swept from here.
    btTransform previousPose = btTransform::getIdentity();
    bool hasPreviousPose = false;
    // A trigger sphere of a swept mover: out of the query world, swept by the simulation.
    bool swept = false;
    // Went live while this step's contacts were being delivered: where it went live is no
    // path it travelled, so the next step does not sweep from there.
    bool joinedMidStep = false;
    int index = -1;  // in the simulation's list
};

inline ColliderState& StateOf(const btCollisionObject& object) {
    return *static_cast<ColliderState*>(object.getUserPointer());
}

}  // namespace engine::detail
