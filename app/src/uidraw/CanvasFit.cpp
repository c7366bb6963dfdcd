/*
 * Finds the uniform scale and centring offset for a canvas, and undoes them for points.
 */
#include "uidraw/CanvasFit.h"

#include <algorithm>

namespace app {

engine::Vec2 CanvasFit::ToCanvas(engine::Vec2 drawablePoint) const {
    if (scale == 0) return {0, 0};
    return (drawablePoint - offset) / scale;
}

CanvasFit FitCanvas(engine::Vec2 canvasSize, engine::Vec2 drawableSize) {
    if (canvasSize.x <= 0 || canvasSize.y <= 0 || drawableSize.x <= 0 || drawableSize.y <= 0)
        return {};
    // 720x1280 on 1080x2400 gives min(1.5, 1.875) = 1.5 and offset (0, 240).
    float scale = std::min(drawableSize.x / canvasSize.x, drawableSize.y / canvasSize.y);
    return {scale, (drawableSize - canvasSize * scale) * 0.5f};
}

}  // namespace app
