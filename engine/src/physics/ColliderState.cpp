/*
 * Keeps one collider's two Bullet objects in step with its node. Both share one geometry and point
 * back to this state, which is how StateOf finds it from a Bullet object. FollowNode takes over
 * size and pose and reports what changed; it does not touch the worlds themselves.
 */
#include "ColliderState.h"

#include "BulletMath.h"
#include "engine/Node.h"

namespace engine::detail {

ColliderState::ColliderState(Collider& owner, PhysicsSimulation& simulation)
    : owner(owner), simulation(&simulation), geometry(owner.Shape()) {
    for (btCollisionObject* object : {&query, &solid}) {
        object->setCollisionShape(&geometry.Shape());
        object->setUserPointer(this);
    }
    solid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Static scenery needs no bounds refresh unless it moves; see PhysicsSimulation.
    solid.setActivationState(ISLAND_SLEEPING);
}

ColliderState::Change ColliderState::FollowNode() {
    const Node& node = owner.node();
    Change change;
    // A mirrored node has a negative scale; the absolute value keeps the extents from turning
    // negative.
    change.resized = geometry.Resize(owner.ScaledExtents(glm::abs(node.LossyScale())));
    btTransform nodePose = ToBullet(node.Rotation(), node.TransformPoint(owner.center));
    if (!(nodePose == pose)) {
        pose = nodePose;
        query.setWorldTransform(pose);
        solid.setWorldTransform(pose);
        change.moved = true;
    }
    return change;
}

}  // namespace engine::detail
