#include "engine/camera/CanvasProjection.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasFit.h"

namespace engine {

namespace {
// Keeps a point level with the lens from dividing by zero; it lands far off screen instead.
constexpr float kMinDepth = 1e-6f;
}  // namespace

CanvasProjection::CanvasProjection(const Camera& camera, Vec2 screenSize, Vec2 canvasSize,
                                   SafeInsets insets)
    : toView_(glm::inverse(camera.node().DrawnRotation())), eye_(camera.node().DrawnPosition()) {
    const CanvasFit fit = FitCanvas(canvasSize, screenSize, insets);
    if (fit.scale <= 0) return;  // nothing of the canvas is drawn: every point lands on its origin
    // The camera's screen centre, seen from the canvas; the vertical field of view spans the
    // screen's height, which the canvas sees shrunk by the fit's scale.
    centre_ = fit.ToCanvas(screenSize * 0.5f);
    const float tanHalfFov = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    pixelsAtUnitDepth_ = screenSize.y * 0.5f / (tanHalfFov * fit.scale);
}

Vec3 CanvasProjection::WorldToCanvasPoint(Vec3 world) const {
    const Vec3 view = toView_ * (world - eye_);
    const float depth = std::abs(view.z) < kMinDepth ? std::copysign(kMinDepth, view.z) : view.z;
    const float pixelsPerUnit = pixelsAtUnitDepth_ / depth;
    return {centre_.x + view.x * pixelsPerUnit, centre_.y + view.y * pixelsPerUnit, view.z};
}

}  // namespace engine
