#pragma once
// Where world points land on a UI canvas as the player sees them: the camera's view of the
// screen, with the canvas fitted into that screen the way the UI is drawn (ui/CanvasFit.h).
// Headless runs use the same screen size the render world keeps, so a test or a bot sees a
// target exactly where a player would.
//
// Built once for a pass over many points: the camera's pose (where it is drawn, as
// Camera::WorldToScreenPoint reads it) and lens are read at construction, so a projection
// outlives neither a camera move nor a new screen size.

#include "engine/Math.h"
#include "engine/ui/CanvasFit.h"

namespace engine {

class Camera;
class Scene;

class CanvasProjection {
public:
    CanvasProjection(const Camera& camera, Vec2 screenSize, Vec2 canvasSize,
                     SafeInsets insets = {});

    // x and y in canvas pixels from its bottom-left corner; z the distance along the view
    // axis, negative behind the camera (whose x and y then come out mirrored).
    Vec3 WorldToCanvasPoint(Vec3 world) const;

private:
    Quat toView_;
    Vec3 eye_;
    Vec2 centre_;
    float pixelsAtUnitDepth_ = 0;
};

}  // namespace engine
