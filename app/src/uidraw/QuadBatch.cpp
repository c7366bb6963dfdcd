/*
 * Collects quads as triangles in drawing order. Runs index into the one vertex array, so both are
 * cleared together.
 */
#include "uidraw/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

uint8_t Channel(float value) {
    // Clamping first keeps values above 1 from wrapping in the byte.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

void QuadBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::Add(uint32_t texture, const engine::PixelRect& area, const UvRect& uv,
                    engine::Color color) {
    if (area.size.x <= 0 || area.size.y <= 0 || color.a <= 0) return;
    // Only consecutive quads share a run: textures A, B, A make three, which keeps later quads on
    // top of earlier ones.
    if (runs_.empty() || runs_.back().texture != texture)
        runs_.push_back({texture, static_cast<int>(vertices_.size()), 0});
    uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
    engine::Vec2 lo = area.min, hi = area.Max();
    // The top edge takes the picture's first rows.
    UiVertex bottomLeft{lo.x, lo.y, uv.min.x, uv.max.y, r, g, b, a};
    UiVertex bottomRight{hi.x, lo.y, uv.max.x, uv.max.y, r, g, b, a};
    UiVertex topRight{hi.x, hi.y, uv.max.x, uv.min.y, r, g, b, a};
    UiVertex topLeft{lo.x, hi.y, uv.min.x, uv.min.y, r, g, b, a};
    // Two counter-clockwise triangles sharing the diagonal from bottom left to top right.
    for (const UiVertex& vertex :
         {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft})
        vertices_.push_back(vertex);
    runs_.back().vertexCount += 6;
}

}  // namespace app
