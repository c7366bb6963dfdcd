/*
 * Collects textured, tinted quads as plain triangles, grouped into runs that share a texture. Add
 * is AddTurned with no rotation, and the quads keep the order they were added in. Clear empties
 * vertices and runs together, since each run stores the index of its first vertex.
 */
#include "uidraw/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Clamped first, since a value outside 0 to 1 would wrap in the cast; 0.5 becomes 128.
uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

void QuadBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::Add(uint32_t texture, const engine::PixelRect& area, const UvRect& uv,
                    engine::Color color) {
    AddTurned(texture, area.min + area.size * 0.5f, area.size, 0, uv, color);
}

void QuadBatch::AddTurned(uint32_t texture, engine::Vec2 centre, engine::Vec2 size, float degrees,
                          const UvRect& uv, engine::Color color) {
    if (size.x <= 0 || size.y <= 0 || color.a <= 0) return;
    // Only the latest run can grow, so textures A, B, A make three runs and later quads stay on
    // top of earlier ones.
    if (runs_.empty() || runs_.back().texture != texture)
        runs_.push_back({texture, static_cast<int>(vertices_.size()), 0});
    uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
    const float radians = glm::radians(degrees);
    // Half the width and half the height as turned vectors; positive degrees turn anticlockwise
    // with y up.
    const engine::Vec2 across = engine::Vec2(std::cos(radians), std::sin(radians)) * size.x * 0.5f;
    const engine::Vec2 up = engine::Vec2(-std::sin(radians), std::cos(radians)) * size.y * 0.5f;
    auto corner = [&](float side, float height, float u, float v) {
        engine::Vec2 at = centre + side * across + height * up;
        return UiVertex{at.x, at.y, u, v, r, g, b, a};
    };
    // The top edge takes the picture's first rows.
    UiVertex bottomLeft = corner(-1, -1, uv.min.x, uv.max.y);
    UiVertex bottomRight = corner(1, -1, uv.max.x, uv.max.y);
    UiVertex topRight = corner(1, 1, uv.max.x, uv.min.y);
    UiVertex topLeft = corner(-1, 1, uv.min.x, uv.min.y);
    for (const UiVertex& vertex :
         {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft})
        vertices_.push_back(vertex);
    runs_.back().vertexCount += 6;
}

}  // namespace app
