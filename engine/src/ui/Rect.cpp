#include "engine/ui/Rect.h"

#include "engine/Node.h"

namespace engine {

bool PixelRect::Contains(Vec2 point) const {
    Vec2 max = Max();
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

PixelRect Rect::ScreenRect() const {
    const Node& n = node();
    Vec2 scale(n.LossyScale());
    Vec2 extent = size * scale;
    Vec2 corner = Vec2(n.Position()) - pivot * extent;
    // A negative scale mirrors the area about the pivot; the corner found is then the max one.
    Vec2 opposite = corner + extent;
    return {glm::min(corner, opposite), glm::abs(extent)};
}

}  // namespace engine
