#include "render/ViewFrustum.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/camera/Camera.h"

namespace engine {

namespace {

// Signed distance past a side plane through the eye, for a point `along` the view axis at
// `sideways` off it, where the side leans out by `halfAngle` radians.
float PastSide(float sideways, float along, float halfAngle) {
    return sideways * std::cos(halfAngle) - along * std::sin(halfAngle);
}

}  // namespace

bool SphereInView(const Camera& camera, const BoundingSphere& bounds, float aspect) {
    // Rotation and position of the drawn camera only, as WorldToScreenPoint does: camera scale
    // never warps view.
    const Node& eye = camera.node();
    Vec3 view = glm::inverse(eye.DrawnRotation()) * (bounds.center - eye.DrawnPosition());
    float r = bounds.radius;
    if (view.z + r < camera.nearClip || view.z - r > camera.farClip) return false;
    float halfHeight = glm::radians(camera.fieldOfView) * 0.5f;
    float halfWidth = std::atan(std::tan(halfHeight) * aspect);
    return PastSide(std::abs(view.y), view.z, halfHeight) <= r &&
           PastSide(std::abs(view.x), view.z, halfWidth) <= r;
}

}  // namespace engine
