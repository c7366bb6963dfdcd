#include "engine/Math.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kSmall = 1e-6f;
}

Quat EulerRotation(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    Quat yaw = glm::angleAxis(r.y, axis::Up);
    Quat pitch = glm::angleAxis(r.x, axis::Right);
    Quat roll = glm::angleAxis(r.z, axis::Forward);
    return yaw * pitch * roll;
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding leaves a hair below 360 for angles that are really 0; read those as 0 so a
    // node at rest does not report 359.9999.
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0;
    // fmod keeps the sign of its input, so -360 (or a -0 from asin/atan2 at rest) would come
    // back as -0, which compares as 0 but prints as "-0"; make every zero a plain zero.
    if (wrapped == 0) wrapped = 0;
    return wrapped;
}

Vec3 EulerAngles(Quat rotation) {
    // For R = Ry * Rx * Rz: R(1,2) = -sin(pitch), R(0,2) / R(2,2) = tan(yaw),
    // R(1,0) / R(1,1) = tan(roll). glm matrices index [column][row].
    Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 1.0f - kSmall) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only yaw - roll (or yaw + roll) is defined; put it all in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
            WrapDegrees(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    float length = glm::length(forward);
    if (length < kSmall) return IdentityRotation();
    Vec3 z = forward / length;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < kSmall) return FromToRotation(axis::Forward, z);
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(Mat3(x, y, z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = glm::normalize(from), b = glm::normalize(to);
    float cosine = glm::dot(a, b);
    if (cosine > 1.0f - kSmall) return IdentityRotation();
    if (cosine < -1.0f + kSmall) {
        // Opposite directions: any axis at right angles will do; prefer turning about up, so
        // a level heading turned round stays upright. cross(up, a) is level and turning about
        // it flipped the thing upside down; crossing once more gives the part of up square to
        // `a`, exactly square to it even when `a` is nearly along up.
        Vec3 level = glm::cross(axis::Up, a);
        Vec3 turnAxis =
            glm::length(level) < kSmall ? glm::cross(axis::Right, a) : glm::cross(a, level);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(turnAxis));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(a, b)));
}

Quat Nlerp(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::slerp(from, to, t));
}

Quat AngleAxis(float degrees, Vec3 axisVector) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axisVector));
}

float AngleBetween(Quat a, Quat b) {
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace engine
