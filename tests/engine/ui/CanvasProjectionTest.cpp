// Where canvas pixels land on the screen, and where world points land on the canvas.

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CanvasProjection.h"
#include "engine/ui/CanvasFit.h"

using engine::CanvasFit;
using engine::FitCanvas;
using engine::PixelRect;
using engine::Vec2;
using engine::Vec3;

namespace {

// Checks the mappings between canvas pixels, drawable pixels and world points. FitCanvas turns a
// canvas size, a drawable size and optional insets into one scale and one offset, and the
// resulting fit converts areas and points between the two spaces. CanvasProjection takes a world
// point straight to the canvas and must agree with going through the camera's screen point and the
// fit. A case that names no insets uses the whole drawable.
struct FitCase {
    const char* name;
    Vec2 canvas;
    Vec2 drawable;
    float scale;
    Vec2 offset;
    engine::SafeInsets insets{};
};

TEST(CanvasFit, FitsTheWholeCanvasCentredInTheDrawable) {
    // The scale is the smaller of the two size ratios, and the room left over is split evenly. For
    // the taller phone, 1080 / 720 = 1.5 beats 2340 / 1280, the canvas becomes 1920 high, and half
    // of the spare 420 gives 210. Insets come off first: 2340 - 150 - 34 = 2156 leaves 236 spare,
    // so the offset is 34 + 118, which makes the second inset the one at y 0. An empty canvas, an
    // empty drawable or insets that use up the height give scale 0 and no offset.
    const FitCase cases[] = {
        {"same shape", {720, 1280}, {720, 1280}, 1, {0, 0}},
        {"same shape, smaller", {720, 1280}, {360, 640}, 0.5f, {0, 0}},
        {"taller phone: bands above and below", {720, 1280}, {1080, 2340}, 1.5f, {0, 210}},
        {"wider screen: bands beside", {720, 1280}, {1440, 1280}, 1, {360, 0}},
        {"landscape", {720, 1280}, {1280, 720}, 0.5625f, {437.5f, 0}},
        {"no drawable", {720, 1280}, {0, 0}, 0, {0, 0}},
        {"empty canvas", {0, 1280}, {720, 1280}, 0, {0, 0}},
        {"taller phone with a notch and a home bar: between them",
         {720, 1280},
         {1080, 2340},
         1.5f,
         {0, 34 + 118},
         {150, 34}},
        {"insets on the canvas's own shape: smaller, centred across",
         {720, 1280},
         {720, 1280},
         1088.0f / 1280,
         {54, 64},
         {128, 64}},
        {"insets that leave no room", {720, 1280}, {720, 1280}, 0, {0, 0}, {700, 580}},
    };
    for (const FitCase& c : cases) {
        CanvasFit fit = FitCanvas(c.canvas, c.drawable, c.insets);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.name;
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y) << c.name;
    }
}

TEST(CanvasFit, MapsAreasAndPointsBothWays) {
    CanvasFit fit = FitCanvas({720, 1280}, {1080, 2340});
    PixelRect button = fit.ToDrawable(PixelRect{{150, 195}, {420, 130}});
    // The corner is scaled and shifted, 150 * 1.5 = 225 and 195 * 1.5 + 210 = 502.5, while the
    // size is only scaled.
    EXPECT_EQ(button.min, Vec2(225, 502.5f));
    EXPECT_EQ(button.size, Vec2(630, 195));
    // A tap on the drawn button, brought back to the canvas, lands on the button.
    EXPECT_EQ(fit.ToCanvas(button.min + button.size * 0.5f), Vec2(360, 260));
    // A default fit maps everything to the origin, where dividing by its zero scale would give no
    // usable point.
    EXPECT_EQ(CanvasFit{}.ToCanvas({5, 5}), Vec2(0, 0));
}

TEST(CanvasProjection, LandsWhereTheDrawnCanvasShowsTheCameraView) {
    engine::Scene scene;
    auto& object = scene.CreateObject("camera");
    object.node().SetPosition({2, 3, -4});
    object.node().SetEulerAngles({10, 20, 0});
    auto& camera = object.AddComponent<engine::Camera>();
    const Vec2 canvas{720, 1280};
    const Vec2 screens[] = {{720, 1280}, {1080, 2340}, {1440, 1280}, {1280, 720}};
    const Vec3 points[] = {{2, 3, 10}, {-5, 1, 30}, {12, -4, 18}, {0, 8, 60}};
    const engine::SafeInsets notch{90, 40};
    for (Vec2 screen : screens)
        for (engine::SafeInsets insets : {engine::SafeInsets{}, notch}) {
            // The insets change the fit but not the camera's view, which still covers the full
            // screen. Both routes get the same insets, so a projection that ignored them would
            // disagree with the fit.
            const engine::CanvasProjection projection(camera, screen, canvas, insets);
            const CanvasFit fit = FitCanvas(canvas, screen, insets);
            for (Vec3 point : points) {
                const Vec3 onScreen = camera.WorldToScreenPoint(point, screen);
                const Vec2 expected = fit.ToCanvas({onScreen.x, onScreen.y});
                const Vec3 got = projection.WorldToCanvasPoint(point);
                EXPECT_NEAR(got.x, expected.x, 1e-2f) << screen.x << "x" << screen.y;
                EXPECT_NEAR(got.y, expected.y, 1e-2f) << screen.x << "x" << screen.y;
                // The depth passes through untouched, since the fit only concerns x and y.
                EXPECT_NEAR(got.z, onScreen.z, 1e-4f);
            }
        }
}

TEST(CanvasProjection, APointBehindTheCameraHasANegativeDepth) {
    engine::Scene scene;
    auto& camera = scene.CreateObject("camera").AddComponent<engine::Camera>();
    const engine::CanvasProjection projection(camera, {720, 1280}, {720, 1280});
    // Only the sign of the depth is checked here: it is what tells a caller that the point lies
    // behind the camera.
    EXPECT_LT(projection.WorldToCanvasPoint({0, 0, -10}).z, 0);
    const Vec3 ahead = projection.WorldToCanvasPoint({0, 0, 10});
    // A point on the camera's axis lands in the middle of the canvas, 720 / 2 and 1280 / 2.
    EXPECT_FLOAT_EQ(ahead.x, 360);
    EXPECT_FLOAT_EQ(ahead.y, 640);
}

}  // namespace
