#include "engine/ui/CanvasFit.h"

#include <algorithm>

namespace engine {

Vec2 CanvasFit::ToCanvas(Vec2 drawablePoint) const {
    if (scale == 0) return {0, 0};
    return (drawablePoint - offset) / scale;
}

CanvasFit FitCanvas(Vec2 canvasSize, Vec2 drawableSize) {
    if (canvasSize.x <= 0 || canvasSize.y <= 0 || drawableSize.x <= 0 || drawableSize.y <= 0)
        return {};
    float scale = std::min(drawableSize.x / canvasSize.x, drawableSize.y / canvasSize.y);
    return {scale, (drawableSize - canvasSize * scale) * 0.5f};
}

}  // namespace engine
