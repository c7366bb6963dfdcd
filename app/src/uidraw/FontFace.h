#pragma once
// A TrueType font read once, with the metrics of every glyph the UI can show. Metrics are in
// ems (multiples of the font size), y up from the pen on the baseline, so one set serves text
// of every size; the glyph pictures are distance fields rendered at kFieldPixelsPerEm, which
// stay sharp when scaled.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace app {

// Pixels per em of the glyph distance fields, and how far (in those pixels) the field reaches
// beyond a glyph's outline; the reach is also the margin around every glyph picture.
inline constexpr int kFieldPixelsPerEm = 64;
inline constexpr int kFieldReach = 8;

struct GlyphMetrics {
    char32_t codepoint = 0;
    int glyphIndex = 0;
    float advance = 0;
    // The quad the glyph's distance field covers; equal corners for a blank such as a space.
    engine::Vec2 quadMin{0, 0};
    engine::Vec2 quadMax{0, 0};

    bool HasPicture() const { return quadMax.x > quadMin.x && quadMax.y > quadMin.y; }
};

struct FieldPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top first; 128 on the outline, higher inside
};

class FontFace {
public:
    // Throws std::runtime_error naming the file when it cannot be read or holds no font.
    static FontFace Open(const std::filesystem::path& file);
    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;
    ~FontFace();

    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // below the baseline, so negative
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The glyph shown for a codepoint; one the font lacks shows as the replacement glyph.
    const GlyphMetrics& Glyph(char32_t codepoint) const;
    // The pen adjustment between two neighbours, in ems.
    float Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const;
    // Every glyph held, for baking them all.
    const std::unordered_map<char32_t, GlyphMetrics>& Glyphs() const { return glyphs_; }
    // An empty picture for a blank glyph.
    FieldPicture RenderField(const GlyphMetrics& glyph) const;

private:
    struct Font;
    explicit FontFace(std::unique_ptr<Font> font);
    void LoadMetrics();
    void AddGlyph(char32_t codepoint);

    std::unique_ptr<Font> font_;
    float ascent_ = 0;
    float descent_ = 0;
    float lineGap_ = 0;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
    const GlyphMetrics* replacement_ = nullptr;
};

// The first of `candidates` that exists; throws std::runtime_error naming all of them when
// none does.
std::filesystem::path FindFontFile(std::span<const std::filesystem::path> candidates);

}  // namespace app
