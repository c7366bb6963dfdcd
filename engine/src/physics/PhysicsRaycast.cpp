/*
 * Finds the nearest collider along a ray. Raycast limits the ray's length, runs it through the
 * query world with RayProbe as filter and collector, and turns the Bullet hit into engine handles,
 * a point, a unit normal and a distance. It moves no objects first, so it sees the poses last
 * given to the query world.
 */
#include <algorithm>
#include <cmath>

#include "BodyState.h"
#include "BulletMath.h"
#include "ColliderState.h"
#include "FilterGroups.h"
#include "PhysicsSimulation.h"

namespace engine::detail {

namespace {

// Bullet works in floats; beyond this a ray loses the precision to tell near hits apart.
constexpr float kLongestRay = 1e5f;

struct RayProbe : btCollisionWorld::ClosestRayResultCallback {
    RayProbe(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = filter::kProbe;
        m_collisionFilterMask = filter::kAnyCollider;
    }
    // Ignored colliders are dropped during the search, not after it, so they can't hide a hit
    // behind them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return StateOf(*object).owner.layer != kIgnoreRaycastLayer;
    }
};

}  // namespace

std::optional<RayHit> PhysicsSimulation::Raycast(Vec3 origin, Vec3 direction,
                                                 float maxDistance) const {
    float length = glm::length(direction);
    // Written as negations so that NaN is turned away too; a zero direction would divide by zero
    // below.
    if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
    // An infinite maxDistance is allowed and becomes kLongestRay.
    float reach = std::min(maxDistance, kLongestRay);
    btVector3 from = ToBullet(origin), to = ToBullet(origin + direction / length * reach);
    RayProbe probe(from, to);
    worlds_.query.rayTest(from, to, probe);
    if (!probe.hasHit()) return std::nullopt;

    ColliderState& hit = StateOf(*probe.m_collisionObject);
    RayHit result;
    result.collider = Handle<Collider>(hit.owner);
    result.node = Handle<Node>(hit.owner.node());
    if (hit.body) result.body = Handle<Rigidbody>(hit.body->owner);
    result.point = ToVec3(probe.m_hitPointWorld);
    result.normal = glm::normalize(ToVec3(probe.m_hitNormalWorld));
    // The fraction is a share of the shortened ray, so it is scaled by `reach` and not by
    // maxDistance: 0.25 of a reach of 40 is 10.
    result.distance = static_cast<float>(probe.m_closestHitFraction) * reach;
    return result;
}

}  // namespace engine::detail
