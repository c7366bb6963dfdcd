/*
 * Loads a TrueType font through stb_truetype and serves glyph metrics in ems and distance field
 * pictures. Open reads the bytes, initialises the font info over them and fills the glyph map
 * through LoadMetrics and AddGlyph, so a face handed out is complete. Glyph then answers from the
 * map alone, while Kerning and RenderField go back to the font data with the glyph index stored
 * there. AddGlyph and RenderField share one scale and one margin, which is what makes a quad match
 * its picture.
 */
#include "uidraw/FontFace.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "uidraw/Utf8.h"

namespace app {

namespace {

// What the UI can show: Latin-1, the typographic marks players type or translators use, the
// arrows, and the replacement glyph for everything else.
constexpr char32_t kExtraCodepoints[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                         0x201D, 0x2022, 0x2026, 0x20AC, 0x2190,
                                         0x2191, 0x2192, 0x2193, 0x2122, kReplacementCharacter};

// The gap from 0x7F to 0x9F holds control codes, which have nothing to show.
std::vector<char32_t> ShownCodepoints() {
    std::vector<char32_t> codepoints;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        codepoints.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        codepoints.push_back(c);
    codepoints.insert(codepoints.end(), std::begin(kExtraCodepoints), std::end(kExtraCodepoints));
    return codepoints;
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("UI font cannot be read: " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

struct FontFace::Font {
    std::vector<unsigned char> bytes;  // the font info points into these
    stbtt_fontinfo info{};
    float fieldScale = 0;  // font units to field pixels
    float emScale = 0;     // font units to ems
};

FontFace::FontFace(std::unique_ptr<Font> font) : font_(std::move(font)) {}
// Font is complete only in this file, so the members that may destroy it are defined here. A move
// keeps the Font and the map's elements at their addresses, so the pointers in the font info and
// replacement_ stay valid.
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

FontFace FontFace::Open(const std::filesystem::path& file) {
    auto font = std::make_unique<Font>();
    font->bytes = ReadBytes(file);
    // stb_truetype takes no length and reads the header at once, so an empty file has to be turned
    // away first. Index 0 picks the first font of a collection.
    int offset = font->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info, font->bytes.data(), offset))
        throw std::runtime_error("UI font is not a TrueType font: " + file.string());
    font->fieldScale = stbtt_ScaleForMappingEmToPixels(&font->info, kFieldPixelsPerEm);
    // With 2048 units per em, fieldScale is 64 / 2048 = 0.03125 and emScale is 1 / 2048.
    font->emScale = font->fieldScale / kFieldPixelsPerEm;
    FontFace face(std::move(font));
    face.LoadMetrics();
    if (face.glyphs_.empty())
        throw std::runtime_error("UI font has none of the Latin glyphs: " + file.string());
    return face;
}

void FontFace::LoadMetrics() {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &lineGap);
    ascent_ = ascent * font_->emScale;
    descent_ = descent * font_->emScale;
    lineGap_ = lineGap * font_->emScale;
    for (char32_t codepoint : ShownCodepoints())
        AddGlyph(codepoint);
    // Looked up once the map is filled; a font lacking both glyphs leaves replacement_ null, which
    // Glyph handles.
    auto found = glyphs_.find(kReplacementCharacter);
    if (found == glyphs_.end()) found = glyphs_.find(U'?');
    replacement_ = found == glyphs_.end() ? nullptr : &found->second;
}

void FontFace::AddGlyph(char32_t codepoint) {
    int index = stbtt_FindGlyphIndex(&font_->info, static_cast<int>(codepoint));
    // Index 0 is the font's missing-glyph box. Leaving such codepoints out sends their lookups to
    // the replacement, but the space is kept regardless so that words stay apart.
    if (index == 0 && codepoint != U' ') return;
    GlyphMetrics glyph{codepoint, index};
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font_->info, index, &advance, &bearing);
    glyph.advance = advance * font_->emScale;
    // The same box stb_truetype gives the distance field, grown by its margin; rows run down.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font_->info, index, font_->fieldScale, font_->fieldScale, &x0, &y0,
                            &x1, &y1);
    // A box from y0 = -45 to y1 = 0 gives a quad from -8/64 = -0.125 to 53/64 = 0.828 ems:
    // negating turns rows running down into y up, so y1 supplies the bottom edge.
    if (x0 != x1 && y0 != y1) {
        constexpr float kPixel = 1.0f / kFieldPixelsPerEm;
        glyph.quadMin = engine::Vec2(x0 - kFieldReach, -(y1 + kFieldReach)) * kPixel;
        glyph.quadMax = engine::Vec2(x1 + kFieldReach, -(y0 - kFieldReach)) * kPixel;
    }
    glyphs_.emplace(codepoint, glyph);
}

// The last resort is an arbitrary entry; there is one after Open, since AddGlyph keeps the space
// for every font.
const GlyphMetrics& FontFace::Glyph(char32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;
    return replacement_ ? *replacement_ : glyphs_.begin()->second;
}

float FontFace::Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const {
    return stbtt_GetGlyphKernAdvance(&font_->info, left.glyphIndex, right.glyphIndex) *
           font_->emScale;
}

FieldPicture FontFace::RenderField(const GlyphMetrics& glyph) const {
    FieldPicture picture;
    if (!glyph.HasPicture()) return picture;
    int xoff = 0, yoff = 0;
    // 128 / 8 = 16 per pixel, so the value falls from 128 on the outline to 0 exactly at the
    // margin's edge.
    constexpr float kValuePerPixel = 128.0f / kFieldReach;
    unsigned char* field =
        stbtt_GetGlyphSDF(&font_->info, font_->fieldScale, glyph.glyphIndex, kFieldReach, 128,
                          kValuePerPixel, &picture.width, &picture.height, &xoff, &yoff);
    if (!field) return {};
    picture.pixels.assign(field, field + picture.width * picture.height);
    stbtt_FreeSDF(field, nullptr);
    return picture;
}

std::filesystem::path FindFontFile(std::span<const std::filesystem::path> candidates) {
    std::ostringstream tried;
    for (const auto& candidate : candidates) {
        // The error_code overload does not throw, so a candidate that cannot be examined counts as
        // absent and the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        tried << (tried.tellp() > 0 ? ", " : "") << candidate.string();
    }
    throw std::runtime_error("UI font not found; looked for " + tried.str());
}

}  // namespace app
