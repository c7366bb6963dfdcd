#pragma once
// Placing a Text's glyphs inside its Rect. Lines break only at '\n'; each line is aligned on
// its own, left, centred or right, by its advance width (where the pen ends, not the ink), and
// the block of lines is centred vertically on the font's ascent and descent, so labels of one
// font size sit on one baseline whatever letters they hold. Text wider than its Rect spills
// past it rather than being cut.

#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "uidraw/FontFace.h"

namespace app {

struct PlacedGlyph {
    char32_t codepoint = 0;  // the glyph drawn, after any fallback
    engine::PixelRect quad;  // the distance field's quad, in the Rect's pixels
};

// The advance width of the widest line, in pixels.
float MeasureText(const FontFace& font, std::string_view utf8, float fontSize);

// Replaces `placed` with the glyphs that have a picture; blanks only move the pen.
void LayOutText(const FontFace& font, std::string_view utf8, float fontSize,
                engine::TextAlignment alignment, const engine::PixelRect& area,
                std::vector<PlacedGlyph>& placed);

}  // namespace app
