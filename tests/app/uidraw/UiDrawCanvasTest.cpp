// The pieces controls are drawn from.

#include <gtest/gtest.h>

#include "uidraw/ControlLooks.h"

using namespace app;
using engine::PixelRect;
using engine::Vec2;

namespace {

TEST(UiDrawControls, SliderFillsFromTheLeftAndShowsAHandleOnlyWhenItCanBeMoved) {
    const PixelRect bar{{100, 1106}, {520, 28}};
    struct Case {
        float value;
        bool movable;
        float fillWidth;
    };
    // The fill is the value's share of the 520 wide bar: 0.25 gives 130. The value 1.5 lies past
    // the end and must stop at 520.
    const Case cases[] = {{0, true, 0}, {0.25f, true, 130}, {1, false, 520}, {1.5f, true, 520}};
    for (const Case& c : cases) {
        SliderLook look = LookOfSlider(bar, c.value, c.movable);
        EXPECT_EQ(look.track.min, bar.min) << c.value;
        EXPECT_EQ(look.fill.min, bar.min) << c.value;
        EXPECT_FLOAT_EQ(look.fill.size.x, c.fillWidth) << c.value;
        ASSERT_EQ(look.handle.has_value(), c.movable) << c.value;
        if (!look.handle) continue;
        // The handle is centred on the end of the fill, at x = 100 + 130 = 230 for 0.25, and on
        // the bar's mid height, 1106 + 28 / 2 = 1120.
        Vec2 centre = look.handle->min + look.handle->size * 0.5f;
        EXPECT_FLOAT_EQ(centre.x, bar.min.x + c.fillWidth) << c.value;
        EXPECT_FLOAT_EQ(centre.y, 1120) << c.value;
    }
}

TEST(UiDrawControls, ToggleBoxIsASquareAtTheLeftOfItsRect) {
    ToggleLook wide = LookOfToggle({{10, 20}, {300, 60}});
    EXPECT_EQ(wide.box.min, Vec2(10, 20));
    EXPECT_EQ(wide.box.size, Vec2(60, 60));
    // The box's side is the shorter side of the rect, here 40, and it is centred in the height: 20
    // + (100 - 40) / 2 = 50.
    ToggleLook tall = LookOfToggle({{10, 20}, {40, 100}});
    EXPECT_EQ(tall.box.min, Vec2(10, 50));
    EXPECT_EQ(tall.box.size, Vec2(40, 40));
    for (const ToggleLook& look : {wide, tall}) {
        // The well must lie strictly inside the box on both sides, so that some of the box shows
        // around it.
        EXPECT_GT(look.well.min.x, look.box.min.x);
        EXPECT_LT(look.well.Max().x, look.box.Max().x);
    }
}

}  // namespace
