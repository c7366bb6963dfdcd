// Pointer positions reach the game in canvas pixels whatever the window's size.

#include "window/CanvasPointer.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"

using engine::Vec2;

TEST(CanvasPointer, MapsWindowPixelsOntoTheCanvas) {
    struct Case {
        Vec2 drawable;
        Vec2 pressed;   // in window pixels
        Vec2 expected;  // in canvas pixels
    };
    const Case cases[] = {
        {{720, 1280}, {360, 260}, {360, 260}},   // the default window: the same pixels
        {{360, 640}, {180, 130}, {360, 260}},    // half the size
        {{1440, 1280}, {720, 260}, {360, 260}},  // wider: bands beside the canvas
    };
    for (const Case& c : cases) {
        engine::Scene scene;
        scene.CreateObject("UI").AddComponent<engine::Canvas>().size = {720, 1280};
        engine::ScriptedInput device;
        device.Press(c.pressed);
        app::CanvasPointer pointer(device, scene, [&] { return c.drawable; });
        engine::FrameInput frame = pointer.TakeFrame();
        EXPECT_NEAR(frame.pointer.x, c.expected.x, 1e-3f) << c.drawable.x;
        EXPECT_NEAR(frame.pointer.y, c.expected.y, 1e-3f) << c.drawable.x;
        ASSERT_FALSE(frame.events.empty());
        EXPECT_NEAR(frame.events.front().point.x, c.expected.x, 1e-3f);
    }
}

TEST(CanvasPointer, LeavesPointsAloneWithoutACanvas) {
    engine::Scene scene;
    engine::ScriptedInput device;
    device.Press({10, 20});
    app::CanvasPointer pointer(device, scene, [] { return Vec2(360, 640); });
    EXPECT_EQ(pointer.TakeFrame().pointer, Vec2(10, 20));
}
