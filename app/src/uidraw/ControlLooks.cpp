/*
 * Turns a control's rectangle, value and state into piece rectangles and colours by plain
 * arithmetic, with nothing drawn and no state kept between calls.
 */
#include "uidraw/ControlLooks.h"

#include <algorithm>

namespace app {

using engine::Color;
using engine::PixelRect;
using engine::Vec2;

namespace {

PixelRect Inset(const PixelRect& area, float margin) {
    // A margin over half a side clamps that side to 0, and the minimum corner, worked out from the
    // clamped size, then sits at the area's middle instead of crossing over.
    Vec2 size = glm::max(area.size - 2 * margin, Vec2(0));
    return {area.min + (area.size - size) * 0.5f, size};
}

Color Scaled(Color color, float rgb, float alpha) {
    return {color.r * rgb, color.g * rgb, color.b * rgb, color.a * alpha};
}

Color Mixed(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

SliderLook LookOfSlider(const PixelRect& area, float normalizedValue, bool withHandle) {
    float t = std::clamp(normalizedValue, 0.0f, 1.0f);
    SliderLook look{area, {area.min, {area.size.x * t, area.size.y}}, std::nullopt};
    if (withHandle) {
        // The handle overhangs the track: one 20 high gets a disc of 32, 6 beyond it above and
        // below, and at either end of the range half the disc lies outside the area.
        float diameter = area.size.y * 1.6f;
        Vec2 centre(area.min.x + area.size.x * t, area.min.y + area.size.y * 0.5f);
        look.handle = PixelRect{centre - diameter * 0.5f, {diameter, diameter}};
    }
    return look;
}

ToggleLook LookOfToggle(const PixelRect& area) {
    float side = std::min(area.size.x, area.size.y);
    PixelRect box{{area.min.x, area.min.y + (area.size.y - side) * 0.5f}, {side, side}};
    PixelRect well = Inset(box, side * 0.1f);
    return {box, well, Inset(box, side * 0.16f)};
}

Color ControlTint(Color color, bool pressed, bool interactable) {
    if (!interactable) {
        // Rec. 601 luma weights, so the grey keeps the colour's apparent brightness. Mixing
        // towards the same alpha leaves the fading to Scaled alone.
        float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        return Scaled(Mixed(color, {grey, grey, grey, color.a}, 0.85f), 0.7f, 0.6f);
    }
    return pressed ? Scaled(color, 0.72f, 1) : color;
}

Color TrackColor(Color fill) {
    return Scaled(fill, 0.3f, 0.85f);
}

Color HandleColor(Color fill) {
    return Mixed(fill, {1, 1, 1, fill.a}, 0.75f);
}

PixelRect CentredSquare(const PixelRect& area) {
    float side = std::min(area.size.x, area.size.y);
    return {area.min + (area.size - side) * 0.5f, {side, side}};
}

}  // namespace app
