// Where canvas pixels land on the drawable, and the pieces controls are drawn from.

#include <gtest/gtest.h>

#include "uidraw/CanvasFit.h"
#include "uidraw/ControlLooks.h"

using namespace app;
using engine::PixelRect;
using engine::Vec2;

namespace {

// The scale is drawable pixels per canvas pixel. The offset is where the canvas's corner lands, in
// drawable pixels, which is also the width of the band on that side.
struct FitCase {
    const char* name;
    Vec2 canvas;
    Vec2 drawable;
    float scale;
    Vec2 offset;
};

TEST(UiDrawCanvas, FitsTheWholeCanvasCentredInTheDrawable) {
    // The smaller of the two ratios is the scale, and half of what is left over is the offset. For
    // the taller phone, 1080 / 720 = 1.5 beats 2340 / 1280 = 1.83, the canvas becomes 1920 high,
    // and (2340 - 1920) / 2 = 210. A side of zero gives a scale and offset of zero.
    const FitCase cases[] = {
        {"same shape", {720, 1280}, {720, 1280}, 1, {0, 0}},
        {"same shape, smaller", {720, 1280}, {360, 640}, 0.5f, {0, 0}},
        {"taller phone: bands above and below", {720, 1280}, {1080, 2340}, 1.5f, {0, 210}},
        {"wider screen: bands beside", {720, 1280}, {1440, 1280}, 1, {360, 0}},
        {"landscape", {720, 1280}, {1280, 720}, 0.5625f, {437.5f, 0}},
        {"no drawable", {720, 1280}, {0, 0}, 0, {0, 0}},
        {"empty canvas", {0, 1280}, {720, 1280}, 0, {0, 0}},
    };
    for (const FitCase& c : cases) {
        CanvasFit fit = FitCanvas(c.canvas, c.drawable);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.name;
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y) << c.name;
    }
}

TEST(UiDrawCanvas, MapsAreasAndPointsBothWays) {
    CanvasFit fit = FitCanvas({720, 1280}, {1080, 2340});
    // Places are scaled and then shifted, sizes just scaled: y is 195 * 1.5 + 210 = 502.5, while
    // the height is 130 * 1.5 = 195.
    PixelRect button = fit.ToDrawable(PixelRect{{150, 195}, {420, 130}});
    EXPECT_EQ(button.min, Vec2(225, 502.5f));
    EXPECT_EQ(button.size, Vec2(630, 195));
    // A tap on the drawn button, brought back to the canvas, lands on the button.
    EXPECT_EQ(fit.ToCanvas(button.min + button.size * 0.5f), Vec2(360, 260));
    // A fit that was never computed sends a point to the origin.
    EXPECT_EQ(CanvasFit{}.ToCanvas({5, 5}), Vec2(0, 0));
}

TEST(UiDrawControls, SliderFillsFromTheLeftAndShowsAHandleOnlyWhenItCanBeMoved) {
    const PixelRect bar{{100, 1106}, {520, 28}};
    struct Case {
        float value;
        bool movable;
        float fillWidth;
    };
    // The fill is the value times the bar's 520 pixels, so 0.25 gives 130. A value of 1.5 is held
    // to 1: the fill stops at 520 and does not run on to 780.
    const Case cases[] = {{0, true, 0}, {0.25f, true, 130}, {1, false, 520}, {1.5f, true, 520}};
    for (const Case& c : cases) {
        SliderLook look = LookOfSlider(bar, c.value, c.movable);
        EXPECT_EQ(look.track.min, bar.min) << c.value;
        EXPECT_EQ(look.fill.min, bar.min) << c.value;
        EXPECT_FLOAT_EQ(look.fill.size.x, c.fillWidth) << c.value;
        ASSERT_EQ(look.handle.has_value(), c.movable) << c.value;
        if (!look.handle) continue;
        Vec2 centre = look.handle->min + look.handle->size * 0.5f;
        // The handle is centred on the end of the fill, at 100 + 130 = 230 for 0.25, and on the
        // bar's middle, 1106 + 28 / 2 = 1120.
        EXPECT_FLOAT_EQ(centre.x, bar.min.x + c.fillWidth) << c.value;
        EXPECT_FLOAT_EQ(centre.y, 1120) << c.value;
    }
}

TEST(UiDrawControls, ToggleBoxIsASquareAtTheLeftOfItsRect) {
    ToggleLook wide = LookOfToggle({{10, 20}, {300, 60}});
    EXPECT_EQ(wide.box.min, Vec2(10, 20));
    EXPECT_EQ(wide.box.size, Vec2(60, 60));
    // The side is the shorter of width and height. In a tall rect the box is centred upwards: 20 +
    // (100 - 40) / 2 = 50.
    ToggleLook tall = LookOfToggle({{10, 20}, {40, 100}});
    EXPECT_EQ(tall.box.min, Vec2(10, 50));
    EXPECT_EQ(tall.box.size, Vec2(40, 40));
    for (const ToggleLook& look : {wide, tall}) {
        // The well must leave a rim of the box showing on both its left and its right.
        EXPECT_GT(look.well.min.x, look.box.min.x);
        EXPECT_LT(look.well.Max().x, look.box.Max().x);
    }
}

}  // namespace
