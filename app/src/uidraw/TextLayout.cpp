#include "uidraw/TextLayout.h"

#include <algorithm>

#include "uidraw/Utf8.h"

namespace app {

namespace {

// Walks one line of text from `at` up to its '\n' (consumed) or the end, calling
// `place(glyph, penX)` with the pen in ems; returns the line's advance width in ems. Control
// characters other than the break are skipped: a stray tab or carriage return shows nothing.
template <class Place>
float WalkLine(const FontFace& font, std::string_view text, size_t& at, Place&& place) {
    float pen = 0;
    const GlyphMetrics* previous = nullptr;
    while (at < text.size()) {
        char32_t codepoint = NextCodepoint(text, at);
        if (codepoint == U'\n') break;
        if (codepoint < 0x20 || codepoint == 0x7F) continue;
        const GlyphMetrics& glyph = font.Glyph(codepoint);
        if (previous) pen += font.Kerning(*previous, glyph);
        place(glyph, pen);
        pen += glyph.advance;
        previous = &glyph;
    }
    return pen;
}

float LineWidth(const FontFace& font, std::string_view text, size_t at) {
    return WalkLine(font, text, at, [](const GlyphMetrics&, float) {});
}

int LineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

float LineStart(engine::TextAlignment alignment, const engine::PixelRect& area, float width) {
    switch (alignment) {
        case engine::TextAlignment::Center:
            return area.min.x + (area.size.x - width) * 0.5f;
        case engine::TextAlignment::Right:
            return area.Max().x - width;
        case engine::TextAlignment::Left:
            break;
    }
    return area.min.x;
}

// The first baseline, such that the block from the first line's ascent down to the last
// line's descent is centred in the area.
float FirstBaseline(const FontFace& font, std::string_view text, float fontSize,
                    const engine::PixelRect& area) {
    float blockHeight =
        (font.LineHeight() * (LineCount(text) - 1) + font.Ascent() - font.Descent()) * fontSize;
    float top = area.min.y + (area.size.y + blockHeight) * 0.5f;
    return top - font.Ascent() * fontSize;
}

}  // namespace

float MeasureText(const FontFace& font, std::string_view utf8, float fontSize) {
    float widest = 0;
    size_t at = 0;
    do {
        widest = std::max(widest, WalkLine(font, utf8, at, [](const GlyphMetrics&, float) {}));
    } while (at < utf8.size());
    return widest * fontSize;
}

void LayOutText(const FontFace& font, std::string_view utf8, float fontSize,
                engine::TextAlignment alignment, const engine::PixelRect& area,
                std::vector<PlacedGlyph>& placed) {
    placed.clear();
    float baseline = FirstBaseline(font, utf8, fontSize, area);
    size_t at = 0;
    do {
        float left = LineStart(alignment, area, LineWidth(font, utf8, at) * fontSize);
        WalkLine(font, utf8, at, [&](const GlyphMetrics& glyph, float pen) {
            if (!glyph.HasPicture()) return;
            engine::Vec2 origin(left + pen * fontSize, baseline);
            engine::Vec2 min = origin + glyph.quadMin * fontSize;
            placed.push_back({glyph.codepoint, {min, (glyph.quadMax - glyph.quadMin) * fontSize}});
        });
        baseline -= font.LineHeight() * fontSize;
    } while (at < utf8.size());
}

}  // namespace app
