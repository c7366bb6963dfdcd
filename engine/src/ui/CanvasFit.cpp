/*
 * Scales a canvas evenly to fit between the top and bottom insets, centres it there, and maps
 * drawable points back to canvas units.
 */
#include "engine/ui/CanvasFit.h"

#include <algorithm>

namespace engine {

Vec2 CanvasFit::ToCanvas(Vec2 drawablePoint) const {
    if (scale == 0) return {0, 0};
    return (drawablePoint - offset) / scale;
}

CanvasFit FitCanvas(Vec2 canvasSize, Vec2 drawableSize, SafeInsets insets) {
    const Vec2 area{drawableSize.x, drawableSize.y - insets.top - insets.bottom};
    if (canvasSize.x <= 0 || canvasSize.y <= 0 || area.x <= 0 || area.y <= 0) return {};
    // A 1000x500 canvas on a 2000x1400 drawable with insets of 100 has an area of 2000x1200: scale
    // is min(2, 2.4) = 2 and offset (0, 200).
    float scale = std::min(area.x / canvasSize.x, area.y / canvasSize.y);
    return {scale, Vec2(0, insets.bottom) + (area - canvasSize * scale) * 0.5f};
}

}  // namespace engine
