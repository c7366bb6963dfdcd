#pragma once
// The scene system that runs the rigid-body world on Bullet. In each physics step, after the
// physics-step hooks, it takes the poses of static colliders and kinematic bodies from their
// nodes, advances the world by the step, hands dynamic bodies' poses to their nodes and then
// delivers the trigger contacts that began.
//
// A scene has at most one world; the first collider or body to go live adds it (For).
//
// Fast movers are not missed: a collider under a body that moved further than its own
// thickness since the previous step is swept along that path, and every collider it crossed
// counts as touched in this step. The trigger spheres of a swept mover (Rigidbody::sweptMover)
// are swept so by the engine itself, as fattened segments against a grid of the other
// colliders, which keeps a thousand shots in flight cheap.

#include <limits>
#include <memory>
#include <optional>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Scene;
namespace detail {
class PhysicsSimulation;
}

struct RayHit {
    Handle<Collider> collider;
    Handle<Node> node;       // the collider's own node
    Handle<Rigidbody> body;  // the body it moves with, if any
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};  // of the surface hit, unit length
    float distance = 0;    // from the origin along the ray
};

inline constexpr float kUnlimitedRay = std::numeric_limits<float>::infinity();

class PhysicsWorld : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Physics; }
    // The scene's world, added on first use.
    static PhysicsWorld& For(Scene& scene);

    PhysicsWorld();
    ~PhysicsWorld() override;

    // Whether colliders on these layers (0..31) may touch; all may, until told otherwise.
    // Set it before the colliders go live: pairs that already formed stay.
    bool LayersMeet(int a, int b) const;
    void SetLayersMeet(int a, int b, bool meet);

    // The first collider along the ray, triggers included, skipping the ignore-ray layer and
    // the spheres of swept movers.
    // Colliders are where the last physics step left them, or where they went live since.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction,
                                  float maxDistance = kUnlimitedRay) const;

    void OnPhysicsAdvance(Scene& scene, float stepSeconds) override;

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;
    detail::PhysicsSimulation& Simulation() { return *simulation_; }

    std::unique_ptr<detail::PhysicsSimulation> simulation_;
};

// The same ray cast; a scene without a physics world hits nothing.
std::optional<RayHit> Raycast(Scene& scene, Vec3 origin, Vec3 direction,
                              float maxDistance = kUnlimitedRay);

}  // namespace engine
