/*
 * Builds one Bullet shape for the collider's kind and later changes its dimensions in place, so
 * pointers to the shape stay valid. The constructor's sizes are placeholders until the first
 * Resize, which clamps the extents, writes them into the shape and derives the thickness that
 * TriggerContacts compares with a mover's travel. The kind is fixed at construction, so it tells
 * Resize which concrete type to cast to.
 */
#include "ShapeGeometry.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "BulletMath.h"

namespace engine::detail {

namespace {

// Degenerate shapes confuse the contact tests; a flat box is still this thick.
constexpr float kMinExtent = 1e-4f;
// Bullet's usual rounding of box corners, shrunk for boxes too small to carry it.
constexpr float kBoxMargin = 0.04f;

class ResizableBox : public btBoxShape {
public:
    ResizableBox() : btBoxShape(btVector3(0.5, 0.5, 0.5)) {}
    void SetHalfExtents(const btVector3& halfExtents) {
        // Half extents of 0.5 give a margin of 0.04 and a core of 0.46; a thinnest half extent of
        // 0.02 gives a margin of 0.005.
        btScalar margin = std::min<btScalar>(kBoxMargin, halfExtents.minAxis() * 0.25f);
        // The base version just stores the margin; btBoxShape's own would also adjust the
        // dimensions, which the next line sets anyway.
        btConvexInternalShape::setMargin(margin);
        m_implicitShapeDimensions = halfExtents - btVector3(margin, margin, margin);
    }
};

// Upright along Y; the whole radius is Bullet's margin, as in its own capsule.
class ResizableCapsule : public btCapsuleShape {
public:
    ResizableCapsule() : btCapsuleShape(0.5, 1) {}
    void SetSize(btScalar radius, btScalar halfLength) {
        m_implicitShapeDimensions.setValue(radius, halfLength, radius);
        m_collisionMargin = radius;
    }
};

}  // namespace

ShapeGeometry::ShapeGeometry(ColliderShape kind) : kind_(kind) {
    switch (kind) {
        case ColliderShape::Box:
            shape_ = std::make_unique<ResizableBox>();
            break;
        case ColliderShape::Sphere:
            shape_ = std::make_unique<btSphereShape>(0.5);
            break;
        case ColliderShape::Capsule:
            shape_ = std::make_unique<ResizableCapsule>();
            break;
    }
}

ShapeGeometry::~ShapeGeometry() = default;

bool ShapeGeometry::Resize(Vec3 extents) {
    extents = glm::max(extents, Vec3(kMinExtent));
    // The stored extents start at -1, below the clamp, so the first call is not taken for
    // unchanged.
    if (extents == extents_) return false;
    extents_ = extents;
    switch (kind_) {
        case ColliderShape::Box:
            static_cast<ResizableBox&>(*shape_).SetHalfExtents(ToBullet(extents));
            thickness_ = std::min({extents.x, extents.y, extents.z});
            break;
        case ColliderShape::Sphere:
            static_cast<btSphereShape&>(*shape_).setUnscaledRadius(extents.x);
            thickness_ = extents.x;
            break;
        case ColliderShape::Capsule:
            static_cast<ResizableCapsule&>(*shape_).SetSize(extents.x, extents.y);
            thickness_ = extents.x;
            break;
    }
    return true;
}

}  // namespace engine::detail
