#include "SweptSphere.h"

#include <algorithm>
#include <cmath>

#include "ColliderState.h"

namespace engine::detail {

namespace {

// The squared distance from a point to a box of half extents `half` about the origin.
btScalar BoxDistance2(const btVector3& point, const btVector3& half) {
    btScalar sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        btScalar outside = std::max<btScalar>(std::abs(point[axis]) - half[axis], 0);
        sum += outside * outside;
    }
    return sum;
}

// The part [enter, exit] of the segment a + t (b - a), 0 <= t <= 1, inside a box of half
// extents `half` about the origin; false when it misses the box.
bool ClipToBox(const btVector3& a, const btVector3& b, const btVector3& half, btScalar& enter,
               btScalar& exit) {
    enter = 0;
    exit = 1;
    const btVector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < SIMD_EPSILON) {
            if (std::abs(a[axis]) > half[axis]) return false;
            continue;
        }
        btScalar t0 = (-half[axis] - a[axis]) / d[axis];
        btScalar t1 = (half[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    return true;
}

bool SegmentTouchesBox(const btVector3& a, const btVector3& b, const btVector3& half,
                       btScalar radius) {
    btScalar enter, exit;
    // Inside the box grown by the radius on every side is needed; inside the box itself is
    // enough.
    if (!ClipToBox(a, b, half + btVector3(radius, radius, radius), enter, exit)) return false;
    btScalar inner0, inner1;
    if (ClipToBox(a, b, half, inner0, inner1)) return true;
    // Only a corner or an edge region is left: the distance along the segment is convex, so
    // narrowing in on its least value finds whether it comes within the radius.
    const btVector3 d = b - a;
    const btScalar radius2 = radius * radius;
    for (int i = 0; i < 40 && exit - enter > 1e-6f; ++i) {
        btScalar m0 = enter + (exit - enter) / 3, m1 = exit - (exit - enter) / 3;
        btScalar f0 = BoxDistance2(a + d * m0, half), f1 = BoxDistance2(a + d * m1, half);
        if (std::min(f0, f1) <= radius2) return true;
        if (f0 < f1) {
            exit = m1;
        } else {
            enter = m0;
        }
    }
    return BoxDistance2(a + d * enter, half) <= radius2;
}

// The squared distance between segments p0-p1 and q0-q1.
btScalar SegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                          const btVector3& q1) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
    if (a <= SIMD_EPSILON) {
        t = std::clamp<btScalar>(f / e, 0, 1);
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = std::clamp<btScalar>(-c / a, 0, 1);
        } else {
            const btScalar b = d1.dot(d2), denominator = a * e - b * b;
            s = denominator > 0 ? std::clamp<btScalar>((b * f - c * e) / denominator, 0, 1) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp<btScalar>(-c / a, 0, 1);
            } else if (t > 1) {
                t = 1;
                s = std::clamp<btScalar>((b - c) / a, 0, 1);
            }
        }
    }
    return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

}  // namespace

bool Touches(const SweptSphere& sphere, const ColliderState& collider) {
    // In the collider's own axes, about its center.
    const btVector3 a = collider.pose.invXform(sphere.from);
    const btVector3 b = collider.pose.invXform(sphere.to);
    const Vec3 extents = collider.geometry.Extents();
    switch (collider.owner.Shape()) {
        case ColliderShape::Box:
            return SegmentTouchesBox(a, b, btVector3(extents.x, extents.y, extents.z),
                                     sphere.radius);
        case ColliderShape::Sphere: {
            btScalar reach = extents.x + sphere.radius;
            btVector3 center(0, 0, 0);
            return SegmentDistance2(a, b, center, center) <= reach * reach;
        }
        case ColliderShape::Capsule: {
            btScalar reach = extents.x + sphere.radius;
            btVector3 top(0, extents.y, 0), bottom(0, -extents.y, 0);
            return SegmentDistance2(a, b, bottom, top) <= reach * reach;
        }
    }
    return false;
}

}  // namespace engine::detail
