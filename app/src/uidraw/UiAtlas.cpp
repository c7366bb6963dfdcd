/*
 * Builds the UI's one texture in memory: a small white patch first, then the icons, then the
 * glyphs from tallest to shortest. Only the rendering of glyph fields is shared among threads;
 * placing stays on the constructing thread, because the shelf cursor has no lock. The coordinates
 * returned by each placement go into maps that painting later looks up.
 */
#include "uidraw/UiAtlas.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "uidraw/IconShapes.h"

namespace app {

namespace {

// Latin-1 at 64 pixels per em and the icons fill some 860 rows of it.
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 1024;
// Pixels left empty between pictures, so linear filtering never reads a neighbour.
constexpr int kGap = 1;

// Distance fields take most of the game's start-up, and each glyph's is its own work: a few
// threads share them out, and the pictures are placed in the same order as ever.
std::vector<FieldPicture> RenderFields(const FontFace& font,
                                       const std::vector<const GlyphMetrics*>& glyphs) {
    // Sized before any thread starts, so each one writes its own elements and the vector never
    // reallocates under them.
    std::vector<FieldPicture> fields(glyphs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to exactly one thread; a thread stops when the index it draws
        // is past the end.
        for (size_t i; (i = next.fetch_add(1)) < glyphs.size();)
            fields[i] = font.RenderField(*glyphs[i]);
    };
    // hardware_concurrency may return 0 for unknown, which clamps to 1 and gives no helpers. With
    // 8 cores it clamps to 4: three helpers plus the calling thread.
    unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    // The helpers use this function's locals by reference, so they must end before it returns.
    for (std::thread& thread : threads)
        thread.join();
    return fields;
}

}  // namespace

AtlasImage::AtlasImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {}

UvRect AtlasImage::Place(int width, int height, const uint8_t* pixels) {
    // With the 1024-wide atlas, the patch leaves shelfX_ at 5 and icons go at 5, 134 and so on to
    // 779. One more would end at 908 + 128 = 1036, so it opens a shelf at y 129.
    if (shelfX_ + width > width_) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Tested after the wrap: a picture wider than the image fails even on an empty shelf. Nothing
    // has been copied yet when this throws.
    if (width > width_ || shelfY_ + height > height_) throw std::length_error("UI atlas is full");
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels + row * width, width,
                    pixels_.begin() + (shelfY_ + row) * width_ + shelfX_);
    }
    engine::Vec2 texel(1.0f / width_, 1.0f / height_);
    UvRect placed{engine::Vec2(shelfX_, shelfY_) * texel,
                  engine::Vec2(shelfX_ + width, shelfY_ + height) * texel};
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    return placed;
}

UiAtlas::UiAtlas(const FontFace& font) : image_(kAtlasWidth, kAtlasHeight) {
    const std::vector<uint8_t> white(4 * 4, 255);
    UvRect patch = image_.Place(4, 4, white.data());
    // Pixel position (2, 2) is surrounded by full pixels, so linear filtering still reads 255
    // there; a point on the patch's edge would mix in empty ones.
    engine::Vec2 centre = (patch.min + patch.max) * 0.5f;
    white_ = {centre, centre};
    for (const NamedIcon& icon : BuiltInIcons()) {
        auto field = RasteriseIcon(icon.shape, kIconCellPixels, kIconReach);
        // The map's keys are views, so the characters of each name must outlive the atlas.
        icons_[icon.name] = image_.Place(kIconCellPixels, kIconCellPixels, field.data());
    }
    // Tallest first keeps the shelves full.
    std::vector<const GlyphMetrics*> glyphs;
    for (const auto& [codepoint, glyph] : font.Glyphs()) {
        if (glyph.HasPicture()) glyphs.push_back(&glyph);
    }
    std::sort(glyphs.begin(), glyphs.end(), [](const GlyphMetrics* a, const GlyphMetrics* b) {
        float ha = a->quadMax.y - a->quadMin.y, hb = b->quadMax.y - b->quadMin.y;
        // Equal heights are ordered by codepoint, because std::sort promises no order among equals
        // and the layout would otherwise be arbitrary.
        return ha != hb ? ha > hb : a->codepoint < b->codepoint;
    });
    std::vector<FieldPicture> fields = RenderFields(font, glyphs);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const FieldPicture& field = fields[i];
        if (field.pixels.empty()) continue;
        glyphs_[glyphs[i]->codepoint] =
            image_.Place(field.width, field.height, field.pixels.data());
    }
}

const UvRect* UiAtlas::Glyph(char32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const UvRect* UiAtlas::Icon(std::string_view name) const {
    auto found = icons_.find(name);
    return found == icons_.end() ? nullptr : &found->second;
}

}  // namespace app
