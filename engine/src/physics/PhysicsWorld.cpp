/*
 * Forwards layer rules, raycasts and the physics step to the PhysicsSimulation it owns, and keeps
 * one PhysicsWorld per scene, created by the first call to For.
 */
#include "engine/physics/PhysicsWorld.h"

#include "PhysicsSimulation.h"
#include "engine/Scene.h"

namespace engine {

PhysicsWorld& PhysicsWorld::For(Scene& scene) {
    if (auto* world = scene.GetSystem<PhysicsWorld>()) return *world;
    auto world = std::make_unique<PhysicsWorld>();
    // Taken before the move, which leaves the pointer null while the object stays at its address.
    PhysicsWorld& added = *world;
    scene.AddSystem(std::move(world));
    return added;
}

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<detail::PhysicsSimulation>()) {}

// Defined here because unique_ptr needs the complete PhysicsSimulation type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

bool PhysicsWorld::LayersMeet(int a, int b) const {
    return simulation_->layers.Meet(a, b);
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    simulation_->layers.SetMeet(a, b, meet);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    return simulation_->Raycast(origin, direction, maxDistance);
}

void PhysicsWorld::OnPhysicsAdvance(Scene& scene, float stepSeconds) {
    simulation_->Step(scene, stepSeconds);
}

std::optional<RayHit> Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance) {
    const auto* world = scene.GetSystem<PhysicsWorld>();
    // A query does not create a world, so a scene without one reports no hit.
    if (!world) return std::nullopt;
    return world->Raycast(origin, direction, maxDistance);
}

}  // namespace engine
