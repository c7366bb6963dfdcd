#pragma once
// The built-in icons, each a signed distance function over its cell: the cell spans -1 to 1 on
// both axes, y up, and a shape is negative inside, positive outside, in those units. Shapes
// keep inside 0.875 of the cell so that their fields fade out before the cell's edge.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace app {

using IconShape = float (*)(engine::Vec2 point);

struct NamedIcon {
    std::string_view name;
    IconShape shape;
};

// "coin", "skull", "lock", "aim", "hand", "star", "arrow" (pointing up), "check", "circle", and
// the weapons in profile, muzzle to the right: "rifle", "twingun", "cannon", "autocannon",
// "minigun".
std::span<const NamedIcon> BuiltInIcons();
// nullptr for a name that is not a built-in icon.
IconShape FindIcon(std::string_view name);

// The icon's field on a square of `cellPixels`, rows top first, in the glyph fields' encoding:
// 128 on the outline, rising inside by 128 per `reachPixels`.
std::vector<uint8_t> RasteriseIcon(IconShape shape, int cellPixels, int reachPixels);

}  // namespace app
