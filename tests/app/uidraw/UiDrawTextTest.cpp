// Text as the UI draws it: UTF-8 read into codepoints, glyphs placed along their baseline,
// lines aligned in their Rect and measured.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uidraw/FontFace.h"
#include "uidraw/TextLayout.h"
#include "uidraw/Utf8.h"

using namespace app;
using engine::PixelRect;
using engine::TextAlignment;

namespace {

constexpr char32_t kBad = kReplacementCharacter;

// Reads to the end of the text. The loop has no step of its own: NextCodepoint takes the index by
// reference and must move it on even over a broken byte, or the loop would not end.
std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    for (size_t at = 0; at < text.size();)
        decoded += NextCodepoint(text, at);
    return decoded;
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(UiDrawUtf8, ReadsWellFormedTextAndReplacesEachBrokenByte) {
    // Literals such as \x80 and A are split because a hex escape swallows the hex digits that
    // follow it. The overlong C0 AF would spell a slash, ED A0 80 the surrogate U+D800, and F4 90
    // 80 80 would be U+110000, one past the last codepoint; each of their bytes becomes its own
    // mark.
    const Utf8Case cases[] = {
        {"ascii", "Ab 1", U"Ab 1"},
        {"latin1", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray continuation",
         "\x80"
         "A",
         {kBad, U'A'}},
        {"truncated at the end", "A\xC3", {U'A', kBad}},
        {"lead without continuation",
         "\xC3"
         "A",
         {kBad, U'A'}},
        {"overlong slash", "\xC0\xAF", {kBad, kBad}},
        {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"beyond unicode", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"never a lead",
         "\xFF"
         "b",
         {kBad, U'b'}},
    };
    for (const Utf8Case& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.expected) << c.name;
}

class UiDrawText : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        font_ = new FontFace(FontFace::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }

    const FontFace& font() const { return *font_; }
    // Glyph metrics are for text size 1, so callers multiply by the size: an advance of 0.6 moves
    // the pen 24 pixels at size 40.
    float Advance(char32_t c) const { return font().Glyph(c).advance; }
    // Kerning belongs to an ordered pair, so A then V is a different question from V then A.
    float Kern(char32_t a, char32_t b) const {
        return font().Kerning(font().Glyph(a), font().Glyph(b));
    }
    std::vector<PlacedGlyph> Lay(std::string_view text, float size, TextAlignment alignment,
                                 PixelRect area) const {
        std::vector<PlacedGlyph> placed;
        LayOutText(font(), text, size, alignment, area, placed);
        return placed;
    }
    // Where the pen stood for a placed glyph: its quad is offset from the pen by the metrics.
    engine::Vec2 Pen(const PlacedGlyph& glyph, float size) const {
        return glyph.quad.min - font().Glyph(glyph.codepoint).quadMin * size;
    }

private:
    static inline FontFace* font_ = nullptr;
};

TEST_F(UiDrawText, MeasuresAdvancesWithKerningAndTheWidestLine) {
    // Without kerning in the font the AV case would prove nothing.
    ASSERT_LT(Kern(U'A', U'V'), 0);
    EXPECT_FLOAT_EQ(MeasureText(font(), "", 40), 0);
    EXPECT_FLOAT_EQ(MeasureText(font(), "A", 40), Advance(U'A') * 40);
    EXPECT_FLOAT_EQ(MeasureText(font(), "AV", 40),
                    (Advance(U'A') + Kern(U'A', U'V') + Advance(U'V')) * 40);
    EXPECT_FLOAT_EQ(MeasureText(font(), "ab\nabcd\nabc", 40), MeasureText(font(), "abcd", 40));
    EXPECT_FLOAT_EQ(MeasureText(font(), "Coins 120", 64), 2 * MeasureText(font(), "Coins 120", 32));
    // A two-byte letter is one glyph, not two replacement marks.
    EXPECT_FLOAT_EQ(MeasureText(font(), "\xC3\xA9", 40), Advance(U'\u00E9') * 40);
}

TEST_F(UiDrawText, PlacesEachGlyphAfterThePreviousAdvanceAndKerning) {
    std::vector<PlacedGlyph> placed = Lay("AV A", 50, TextAlignment::Left, {{10, 0}, {400, 80}});
    ASSERT_EQ(placed.size(), 3u) << "the space moves the pen and draws nothing";
    EXPECT_FLOAT_EQ(Pen(placed[0], 50).x, 10);
    EXPECT_FLOAT_EQ(Pen(placed[1], 50).x, 10 + (Advance(U'A') + Kern(U'A', U'V')) * 50);
    // The third glyph follows V and the space; no kerning is expected on either side of the space.
    EXPECT_FLOAT_EQ(Pen(placed[2], 50).x,
                    Pen(placed[1], 50).x + (Advance(U'V') + Advance(U' ')) * 50);
    for (const PlacedGlyph& glyph : placed)
        EXPECT_FLOAT_EQ(Pen(glyph, 50).y, Pen(placed[0], 50).y);
}

TEST_F(UiDrawText, AlignsTheLineInsideItsRect) {
    // The Rect spans x from 100 to 500 with its middle at 300, so a centred line starts half its
    // width before 300 and a right-aligned one a whole width before 500.
    const PixelRect area{{100, 200}, {400, 100}};
    const float width = MeasureText(font(), "Hello", 40);
    struct Case {
        TextAlignment alignment;
        float start;
    };
    const Case cases[] = {{TextAlignment::Left, 100},
                          {TextAlignment::Center, 300 - width / 2},
                          {TextAlignment::Right, 500 - width}};
    for (const Case& c : cases) {
        std::vector<PlacedGlyph> placed = Lay("Hello", 40, c.alignment, area);
        ASSERT_EQ(placed.size(), 5u);
        EXPECT_NEAR(Pen(placed.front(), 40).x, c.start, 1e-3) << static_cast<int>(c.alignment);
    }
}

TEST_F(UiDrawText, CentresTheBlockOfLinesOnAscentAndDescent) {
    const PixelRect area{{0, 100}, {300, 200}};  // centre at y = 200
    const float size = 30;
    float single = Pen(Lay("H", size, TextAlignment::Left, area).front(), size).y;
    // The baseline sits so that the span from descent to ascent is centred on 200. With an ascent
    // of 0.9 and a signed descent of -0.2, size 30 would give 200 - 0.35 * 30 = 189.5, and the
    // line would reach from 183.5 to 216.5.
    EXPECT_NEAR(single, 200 - (font().Ascent() + font().Descent()) / 2 * size, 1e-3);

    std::vector<PlacedGlyph> lines = Lay("H\nH\nH", size, TextAlignment::Left, area);
    ASSERT_EQ(lines.size(), 3u);
    float first = Pen(lines[0], size).y, last = Pen(lines[2], size).y;
    // The y axis points up: an earlier line has the larger y.
    EXPECT_NEAR(first - Pen(lines[1], size).y, font().LineHeight() * size, 1e-3);
    // The space from the centre to the first line's top equals the space to the last line's
    // bottom.
    EXPECT_NEAR((first + font().Ascent() * size) - 200, 200 - (last + font().Descent() * size),
                1e-3);
}

TEST_F(UiDrawText, AlignsEveryLineOnItsOwn) {
    const PixelRect area{{0, 0}, {500, 300}};
    std::vector<PlacedGlyph> placed = Lay("ab\nabcd", 40, TextAlignment::Right, area);
    // The newline yields no glyph: indices 0 and 1 are the short line, 2 to 5 the long one.
    ASSERT_EQ(placed.size(), 6u);
    auto end = [&](const PlacedGlyph& glyph) {
        return Pen(glyph, 40).x + Advance(glyph.codepoint) * 40;
    };
    EXPECT_NEAR(end(placed[1]), 500, 1e-3);
    EXPECT_NEAR(end(placed[5]), 500, 1e-3);
    EXPECT_NEAR(Pen(placed[0], 40).x, 500 - MeasureText(font(), "ab", 40), 1e-3);
}

TEST_F(UiDrawText, ShowsTheReplacementForWhatTheFontLacksAndSkipsControlCharacters) {
    // A CJK letter, a broken byte, a tab and a carriage return between two letters.
    std::vector<PlacedGlyph> placed =
        Lay("a\xE4\xB8\xAD\xFF\t\rb", 40, TextAlignment::Left, {{0, 0}, {500, 80}});
    std::u32string drawn;
    for (const PlacedGlyph& glyph : placed)
        drawn += glyph.codepoint;
    // The CJK letter is valid UTF-8, so its three bytes make one mark; the lone FF makes the
    // second. The tab and carriage return leave nothing.
    EXPECT_EQ(drawn, (std::u32string{U'a', kBad, kBad, U'b'}));
}

}  // namespace
