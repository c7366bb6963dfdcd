#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
// Keeps a point level with the lens from dividing by zero; it lands far off screen instead.
constexpr float kMinDepth = 1e-6f;
}  // namespace

void Camera::DeclareFields(Fields& f) {
    f("fieldOfView", fieldOfView);
    f("nearClip", nearClip);
    f("farClip", farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    // Rotation and position only: a scaled camera object must not stretch the view. From where
    // the camera is drawn, so a point lands where the player sees it.
    Vec3 view = glm::inverse(node().DrawnRotation()) * (world - node().DrawnPosition());
    float depth = std::abs(view.z) < kMinDepth ? std::copysign(kMinDepth, view.z) : view.z;
    float halfHeight = screenSize.y * 0.5f;
    float tanHalfFov = std::tan(glm::radians(fieldOfView) * 0.5f);
    // One scale for both axes: the field of view is vertical, so the sides see further on a
    // wide screen rather than being squeezed.
    float pixelsPerUnit = halfHeight / (tanHalfFov * depth);
    return {screenSize.x * 0.5f + view.x * pixelsPerUnit, halfHeight + view.y * pixelsPerUnit,
            view.z};
}

bool Camera::IsInView(Vec3 world, Vec2 screenSize) const {
    Vec3 screen = WorldToScreenPoint(world, screenSize);
    return screen.z >= nearClip && screen.z <= farClip && screen.x >= 0 &&
           screen.x <= screenSize.x && screen.y >= 0 && screen.y <= screenSize.y;
}

}  // namespace engine
