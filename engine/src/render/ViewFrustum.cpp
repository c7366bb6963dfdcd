#include "render/ViewFrustum.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/camera/Camera.h"

namespace engine {

ViewFrustum::ViewFrustum(const Camera& camera, float aspect) {
    // Rotation and position of the drawn camera only, as WorldToScreenPoint does: camera scale
    // never warps view.
    const Node& eye = camera.node();
    toView_ = glm::inverse(eye.DrawnRotation());
    eye_ = eye.DrawnPosition();
    near_ = camera.nearClip;
    far_ = camera.farClip;
    float halfHeight = glm::radians(camera.fieldOfView) * 0.5f;
    float halfWidth = std::atan(std::tan(halfHeight) * aspect);
    cosHalfHeight_ = std::cos(halfHeight);
    sinHalfHeight_ = std::sin(halfHeight);
    cosHalfWidth_ = std::cos(halfWidth);
    sinHalfWidth_ = std::sin(halfWidth);
}

bool ViewFrustum::Reaches(const BoundingSphere& bounds) const {
    Vec3 view = toView_ * (bounds.center - eye_);
    float r = bounds.radius;
    if (view.z + r < near_ || view.z - r > far_) return false;
    // Signed distances past the side planes through the eye, each leaning out by its half angle.
    return std::abs(view.y) * cosHalfHeight_ - view.z * sinHalfHeight_ <= r &&
           std::abs(view.x) * cosHalfWidth_ - view.z * sinHalfWidth_ <= r;
}

}  // namespace engine
