#pragma once
// Vectors, rotations and the engine's Euler convention.
//
// Axes: x right, y up, z forward, as seen by a camera looking along +z. Euler angles are
// degrees and compose as roll about Z, then pitch about X, then yaw about Y; read back, each
// angle lies in [0, 360).

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

inline Quat IdentityRotation() {
    return Quat(1, 0, 0, 0);
}

// The rotation of Euler angles in degrees: roll about Z first, then pitch about X, then yaw
// about Y.
Quat EulerRotation(Vec3 degrees);
// The Euler angles of a rotation, each in [0, 360). At a pitch of ±90 degrees the roll is
// folded into the yaw and reads as 0.
Vec3 EulerAngles(Quat rotation);

// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

// The rotation whose forward axis is `forward` and whose up axis leans toward `up`. A zero
// forward gives the identity; a forward parallel to `up` turns the shortest way from +z.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);

// The shortest rotation turning direction `from` onto direction `to`.
Quat FromToRotation(Vec3 from, Vec3 to);

// Normalised linear blend, taking the shorter way round.
Quat Nlerp(Quat from, Quat to, float t);
// Spherical interpolation, taking the shorter way round.
Quat Slerp(Quat from, Quat to, float t);

Quat AngleAxis(float degrees, Vec3 axis);
// The angle in degrees between two rotations, in [0, 180].
float AngleBetween(Quat a, Quat b);

}  // namespace engine
