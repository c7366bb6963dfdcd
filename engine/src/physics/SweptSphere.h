#pragma once
// Whether a sphere swept along a segment touches a collider's shape: the segment, fattened by
// the sphere's radius, against the box, sphere or capsule at its pose. Box edges count as sharp,
// so a graze along a corner counts as a touch where Bullet's rounded margin might let it pass.

#include <LinearMath/btTransform.h>

namespace engine::detail {

struct ColliderState;

struct SweptSphere {
    btVector3 from;
    btVector3 to;
    btScalar radius;
};

bool Touches(const SweptSphere& sphere, const ColliderState& collider);

}  // namespace engine::detail
