/*
 * Ties a collider component's lifecycle to its scene's physics simulation and works out its scaled
 * dimensions. Enabling adds the collider through the scene's world; disabling and destruction go
 * through state_ instead, and do nothing once the state or its simulation is gone. The shapes turn
 * their own fields and the node's scale into extents, from which ColliderState sizes the geometry.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "BodyState.h"
#include "ColliderState.h"
#include "PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally released when destroyed; this covers a world torn down in an odd order.
    if (state_ && state_->simulation) state_->simulation->ReleaseCollider(*this);
}

void Collider::DeclareFields(Fields& f) {
    f("center", center);
    f("isTrigger", isTrigger);
    f("layer", layer);
}

// A collider that is not live answers null, even if its state still holds a body.
Rigidbody* Collider::AttachedRigidbody() const {
    if (!state_ || !state_->live || !state_->body) return nullptr;
    return &state_->body->owner;
}

void Collider::OnEnabled() {
    PhysicsWorld::For(scene()).Simulation().AddCollider(*this);
}

void Collider::OnDisabled() {
    if (state_ && state_->simulation) state_->simulation->RemoveCollider(*this);
}

void Collider::OnDestroyed() {
    if (state_ && state_->simulation) state_->simulation->ReleaseCollider(*this);
}

void BoxCollider::DeclareFields(Fields& f) {
    f("size", size);
    Collider::DeclareFields(f);
}

// Half sizes: a side of 2 at scale 3 gives 3.
Vec3 BoxCollider::ScaledExtents(Vec3 scale) const {
    return glm::abs(size) * scale * 0.5f;
}

void SphereCollider::DeclareFields(Fields& f) {
    f("radius", radius);
    Collider::DeclareFields(f);
}

// A sphere can't stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) gives 1.5.
Vec3 SphereCollider::ScaledExtents(Vec3 scale) const {
    return Vec3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::DeclareFields(Fields& f) {
    f("radius", radius);
    f("height", height);
    Collider::DeclareFields(f);
}

Vec3 CapsuleCollider::ScaledExtents(Vec3 scale) const {
    float scaledRadius = std::abs(radius) * std::max(scale.x, scale.z);
    // Half of the straight part, without the caps: height 2 and radius 0.5 at scale 1 give 0.5.
    // When the caps take up the whole height this is 0, which leaves a sphere.
    float halfLength = std::max(0.0f, std::abs(height) * scale.y * 0.5f - scaledRadius);
    return {scaledRadius, halfLength, scaledRadius};
}

}  // namespace engine
