#pragma once
// The physics world's inner workings, behind PhysicsWorld: the colliders and bodies that are
// registered, the Bullet worlds, and the order of one step.

#include <optional>
#include <vector>

#include "BulletWorlds.h"
#include "ColliderGrid.h"
#include "LayerFilter.h"
#include "TriggerContacts.h"
#include "engine/Math.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

struct BodyState;
struct ColliderState;
struct JointState;

class PhysicsSimulation {
public:
    PhysicsSimulation();
    ~PhysicsSimulation();
    PhysicsSimulation(const PhysicsSimulation&) = delete;
    PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

    // A collider goes live (its first time, or back from being off).
    void AddCollider(Collider& collider);
    // It goes off: out of reach, out of contacts, its Bullet objects kept for its return.
    void RemoveCollider(Collider& collider);
    // Its component is going away.
    void ReleaseCollider(Collider& collider);

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);

    void Step(Scene& scene, float stepSeconds);
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

    Vec3 gravity{0, -9.81f, 0};
    LayerFilter layers;

private:
    static BodyState* LiveBodyAbove(const Collider& collider);
    void Park(ColliderState& collider);
    void Unpark(ColliderState& collider);
    void Attach(ColliderState& collider);
    void Refile(ColliderState& collider);
    void SetSolidInWorld(ColliderState& collider, bool inWorld);
    void Follow(ColliderState& collider);
    void MarkCollidersBelow(const Node& node);
    void PlaceBodiesInDepthOrder();
    static bool WantsSweep(const ColliderState& collider);
    void UpdateSwept(ColliderState& collider);
    void RefreshSolidBounds();
    void SweepMovers();
    void Deliver(Scene& scene);
    void Tell(Scene& scene, ColliderState& self, ColliderState& other);

    BulletWorlds worlds_;
    // Every collider with Bullet objects in the query world, live or parked.
    std::vector<ColliderState*> colliders_;
    std::vector<BodyState*> bodies_;   // live bodies, parents before children
    std::vector<JointState*> joints_;  // live joints
    TriggerContacts contacts_;
    // What swept movers are swept against; stale once any other collider moved, came or went.
    ColliderGrid grid_;
    bool gridStale_ = true;
    bool solidBoundsStale_ = false;  // some collider's solidBoundsStale is set
    bool delivering_ = false;
};

}  // namespace engine::detail
