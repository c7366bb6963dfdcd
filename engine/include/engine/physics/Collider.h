#pragma once
// The shapes that take part in physics: boxes, spheres and capsules. A collider follows its
// node's world pose and scale at every physics step. It moves with the nearest live Rigidbody
// on its object or above it; without one it is static, though its node may still move it.
//
// A trigger collider takes no part in collisions; instead, when it begins to overlap another
// collider and one of the two moves under a Rigidbody, both objects hear OnTriggerContact, and so
// do the objects of their bodies where those are others.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Colliders on this layer are invisible to ray casts.
inline constexpr int kIgnoreRaycastLayer = 2;

class Rigidbody;
namespace detail {
struct ColliderState;
class PhysicsSimulation;
}  // namespace detail

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 center{0, 0, 0};  // in the node's local axes, scaled with it
    bool isTrigger = false;
    int layer = 0;

    void DeclareFields(Fields& f) override;

    virtual ColliderShape Shape() const = 0;
    // The body this collider moves with, as of the last physics step; nullptr when static.
    Rigidbody* AttachedRigidbody() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend struct detail::ColliderState;
    friend class detail::PhysicsSimulation;

    // The shape's size for a node of world scale `scale`: half extents for a box, the radius in
    // x for a sphere, the radius in x and the half length of the straight part in y for a
    // capsule.
    virtual Vec3 ScaledExtents(Vec3 scale) const = 0;

    std::unique_ptr<detail::ColliderState> state_;
};

class BoxCollider : public Collider {
    GUNWALE_COMPONENT(BoxCollider)

    Vec3 size{1, 1, 1};

    void DeclareFields(Fields& f) override;
    ColliderShape Shape() const override { return ColliderShape::Box; }

private:
    Vec3 ScaledExtents(Vec3 scale) const override;
};

class SphereCollider : public Collider {
    GUNWALE_COMPONENT(SphereCollider)

    float radius = 0.5f;  // scaled by the largest axis of the node's scale

    void DeclareFields(Fields& f) override;
    ColliderShape Shape() const override { return ColliderShape::Sphere; }

private:
    Vec3 ScaledExtents(Vec3 scale) const override;
};

// Stands along the node's local Y axis.
class CapsuleCollider : public Collider {
    GUNWALE_COMPONENT(CapsuleCollider)

    float radius = 0.5f;  // scaled by the larger of the node's X and Z scale
    float height = 2;     // end to end, caps included; never less than the diameter

    void DeclareFields(Fields& f) override;
    ColliderShape Shape() const override { return ColliderShape::Capsule; }

private:
    Vec3 ScaledExtents(Vec3 scale) const override;
};

}  // namespace engine
