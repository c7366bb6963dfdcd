#pragma once
// The Bullet shape behind one collider, resized in place when the collider's size or its
// node's scale changes, so a collider keeps one shape for its whole life.

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/Math.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

class ShapeGeometry {
public:
    explicit ShapeGeometry(ColliderShape kind);
    ~ShapeGeometry();
    ShapeGeometry(const ShapeGeometry&) = delete;
    ShapeGeometry& operator=(const ShapeGeometry&) = delete;

    btConvexShape& Shape() { return *shape_; }
    const btConvexShape& Shape() const { return *shape_; }

    // Takes the extents Collider::ScaledExtents gives; false when nothing changed.
    bool Resize(Vec3 extents);
    // How far a mover may go in one step before an overlap test at its new pose alone could
    // miss a thin collider.
    float Thickness() const { return thickness_; }
    ColliderShape Kind() const { return kind_; }
    // As last given to Resize.
    Vec3 Extents() const { return extents_; }

private:
    ColliderShape kind_;
    std::unique_ptr<btConvexShape> shape_;
    Vec3 extents_{-1, -1, -1};
    float thickness_ = 0;
};

}  // namespace engine::detail
