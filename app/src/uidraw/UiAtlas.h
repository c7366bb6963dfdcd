#pragma once
// One single-channel texture for everything the UI draws from built-in art: a white patch for
// plain quads, the glyphs of the font and the built-in icons, all as distance fields. Keeping
// them in one texture lets a whole screen go out in one draw call.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "uidraw/FontFace.h"

namespace app {

// Texture coordinates of a picture; `min` is its top-left corner, as rows are stored top first.
struct UvRect {
    engine::Vec2 min{0, 0};
    engine::Vec2 max{0, 0};
};

// Pictures packed on shelves, left to right, top to bottom.
class AtlasImage {
public:
    AtlasImage(int width, int height);

    // Copies a picture in and returns where it went; throws std::length_error when full.
    UvRect Place(int width, int height, const uint8_t* pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

// Icon cells, in atlas pixels, and how far their fields reach.
inline constexpr int kIconCellPixels = 128;
inline constexpr int kIconReach = 8;

class UiAtlas {
public:
    // Renders every glyph of the font and every built-in icon.
    explicit UiAtlas(const FontFace& font);

    const AtlasImage& Image() const { return image_; }
    // A single point inside the white patch: a quad sampling only it is solid.
    UvRect White() const { return white_; }
    // nullptr for a glyph without a picture.
    const UvRect* Glyph(char32_t codepoint) const;
    // nullptr for a name that is not a built-in icon.
    const UvRect* Icon(std::string_view name) const;

private:
    AtlasImage image_;
    UvRect white_;
    std::unordered_map<char32_t, UvRect> glyphs_;
    std::unordered_map<std::string_view, UvRect> icons_;
};

}  // namespace app
