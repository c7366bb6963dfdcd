/*
 * Small inline overloads that copy vectors, rotations and poses component by component, with no
 * change of axes; values coming back are cast to float, since btScalar may be double.
 */
#pragma once
// Conversions between the engine's glm values and Bullet's.

#include <LinearMath/btTransform.h>

#include "engine/Math.h"

namespace engine::detail {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(Quat rotation, Vec3 position) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 ToVec3(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
// Quat takes w first, while the Bullet constructor above takes it last.
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                static_cast<float>(q.z()));
}

}  // namespace engine::detail
