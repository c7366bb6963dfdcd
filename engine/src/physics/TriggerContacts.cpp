/*
 * Gathers touching collider pairs from two sources, the broadphase's overlapping pairs and sweeps
 * of fast movers, and then picks out those that are new. Both sources feed Add, which may record a
 * pair more than once, and FindBegun sorts and removes the repeats. The sorted keys carry over to
 * the next step, so FindBegun has to run once per step, after the last contact is added.
 */
#include "TriggerContacts.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <LinearMath/btAabbUtil2.h>

#include "ColliderState.h"
#include "FilterGroups.h"
#include "PhysicsSimulation.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

namespace {

struct OverlapProbe : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points where the shapes are still apart, with a positive
        // distance; zero, a bare touch, counts.
        if (point.getDistance() <= 0) touching = true;
        return 0;
    }
};

// Collects everything the mover's shape crosses, not only the nearest: a bullet passing
// through two targets within a step touched both.
struct SweepProbe : btCollisionWorld::ConvexResultCallback {
    SweepProbe(const ColliderState& mover, std::vector<const btCollisionObject*>& crossed)
        : mover(mover), crossed(crossed) {
        // Bullet's own group and mask test runs first in needsCollision, so the body and layer
        // checks see only proxies that pass it.
        m_collisionFilterGroup = filter::kProbe;
        m_collisionFilterMask = filter::ContactMask(mover.trigger, true);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        const ColliderState& other =
            StateOf(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (other.body == mover.body) return false;
        // A mover with no simulation has no layer table to ask and may meet every layer.
        return !mover.simulation ||
               mover.simulation->layers.Meet(mover.owner.layer, other.owner.layer);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        crossed.push_back(result.m_hitCollisionObject);
        return m_closestHitFraction;  // unchanged, so farther colliders are reported too
    }
    const ColliderState& mover;
    std::vector<const btCollisionObject*>& crossed;
};

bool BoundsOverlap(const btBroadphasePair& pair) {
    // The broadphase drops pairs that drifted apart a few at a time; skip those cheaply.
    return TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax,
                                pair.m_pProxy1->m_aabbMin, pair.m_pProxy1->m_aabbMax);
}

}  // namespace

void TriggerContacts::Collect(btCollisionWorld& world,
                              const std::vector<ColliderState*>& colliders) {
    CollectOverlaps(world);
    for (ColliderState* collider : colliders) {
        // Without a previous pose there is no path to sweep. Colliders marked swept are left out
        // here; their contacts can come in through Touch.
        if (collider->live && collider->body && collider->hasPreviousPose && !collider->swept)
            CollectCrossings(world, *collider);
    }
}

void TriggerContacts::CollectOverlaps(btCollisionWorld& world) {
    // Brings the pair list up to date with the current bounds before it is read.
    world.getBroadphase()->calculateOverlappingPairs(world.getDispatcher());
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        if (!BoundsOverlap(pairs[i])) continue;
        auto* objectA = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* objectB = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        ColliderState& a = StateOf(*objectA);
        ColliderState& b = StateOf(*objectB);
        if (a.body == b.body) continue;  // parts of one body; static pairs never form
        OverlapProbe probe;
        // Overlapping bounds only make a pair a candidate; the exact shapes decide.
        world.contactPairTest(objectA, objectB, probe);
        if (probe.touching) Add(a, b);
    }
}

void TriggerContacts::CollectCrossings(btCollisionWorld& world, ColliderState& mover) {
    const btVector3 travel = mover.pose.getOrigin() - mover.previousPose.getOrigin();
    // With a thickness of 0.5, a move of 0.4 returns here and a move of 10 is swept.
    if (travel.length() <= mover.geometry.Thickness()) return;  // the overlap test suffices
    crossed_.clear();
    SweepProbe probe(mover, crossed_);
    // Both ends keep the previous rotation, so the sweep is a pure translation; the overlap test
    // covers the new rotation at the final pose.
    btTransform to(mover.previousPose.getBasis(), mover.pose.getOrigin());
    world.convexSweepTest(&mover.geometry.Shape(), mover.previousPose, to, probe);
    for (const btCollisionObject* object : crossed_)
        Add(mover, StateOf(*object));
}

void TriggerContacts::Add(ColliderState& a, ColliderState& b) {
    // The smaller serial goes in the high half, so serials 7 and 3 give 3 << 32 | 7 in either
    // order. Each serial must fit in 32 bits to keep the halves apart.
    uint64_t idA = a.owner.Id().serial, idB = b.owner.Id().serial;
    if (idA < idB) {
        touching_.push_back({idA << 32 | idB, &a, &b});
    } else {
        touching_.push_back({idB << 32 | idA, &b, &a});
    }
}

void TriggerContacts::FindBegun() {
    auto byKey = [](const Contact& x, const Contact& y) { return x.key < y.key; };
    auto sameKey = [](const Contact& x, const Contact& y) { return x.key == y.key; };
    // Sorting puts equal keys side by side for unique, and makes the order of began_ independent
    // of the order in which pairs were found.
    std::sort(touching_.begin(), touching_.end(), byKey);
    touching_.erase(std::unique(touching_.begin(), touching_.end(), sameKey), touching_.end());

    began_.clear();
    for (const Contact& contact : touching_) {
        // The search relies on touchedBefore_ being sorted, which holds because it is filled from
        // the sorted touching_.
        if (!std::binary_search(touchedBefore_.begin(), touchedBefore_.end(), contact.key))
            began_.push_back(contact);
    }
    // Replaced only after the comparison above. Keys are kept rather than pointers, so a collider
    // destroyed between steps leaves nothing dangling here.
    touchedBefore_.clear();
    for (const Contact& contact : touching_)
        touchedBefore_.push_back(contact.key);
}

}  // namespace engine::detail
