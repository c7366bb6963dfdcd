/*
 * Decides whether two broadphase proxies may form a pair: each one's group must be in the other's
 * mask, and their layers must be allowed to meet.
 */
#include "LayerFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "ColliderState.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                          btBroadphaseProxy* second) const {
    bool groups = (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
                  (second->m_collisionFilterGroup & first->m_collisionFilterMask) != 0;
    if (!groups) return false;
    // StateOf casts the user pointer unchecked, so both objects must belong to a ColliderState; a
    // BodyState's rigid body points to something else.
    const auto& a = StateOf(*static_cast<btCollisionObject*>(first->m_clientObject));
    const auto& b = StateOf(*static_cast<btCollisionObject*>(second->m_clientObject));
    return Meet(a.owner.layer, b.owner.layer);
}

}  // namespace engine::detail
