// Screen markers: the one over an object in view, the one at the edge pointing to an object
// out of view, and what keeps either from being drawn.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/OffScreenIndicator.h"

using engine::IndicatorKind;
using engine::IndicatorMark;
using engine::Vec2;
using engine::Vec3;

namespace {

// A camera at the origin looking along +z onto a 720x1280 canvas, as the phone shows it.
class Indicators : public ::testing::Test {
protected:
    engine::Scene scene;
    // Points at a component the scene holds; SetUp fills it in before each test.
    engine::IndicatorRenderer* renderer = nullptr;
    // Filled anew by each Layout call, so its marks describe only the latest one.
    std::vector<IndicatorMark> marks;

    void SetUp() override {
        // The returned world isn't used: the call is here so that the world is in place when the
        // frame below runs.
        engine::RenderWorld::For(scene);
        scene.CreateObject("camera").AddComponent<engine::Camera>();
        engine::SceneObject& ui = scene.CreateObject("UI");
        ui.AddComponent<engine::Canvas>();
        renderer = &scene.CreateObject("Markers", &ui).AddComponent<engine::IndicatorRenderer>();
        // The expected border positions come from this margin: 720 - 40 = 680 at the right and
        // 1280 - 40 = 1240 at the top.
        renderer->edgeMargin = 40;
        scene.Frame(1.0f / 60);  // the render world finds its camera
    }

    // Puts a new target in the scene with its own marker and attaches it to the renderer. Passing
    // false for init leaves the marker attached but not initialised, a state in which it must not
    // be drawn.
    engine::OffScreenIndicator& Marker(Vec3 at, IndicatorKind kind, bool init = true) {
        engine::SceneObject& object = scene.CreateObject("target");
        object.node().SetPosition(at);
        auto& marker = object.AddComponent<engine::OffScreenIndicator>();
        marker.kind = kind;
        marker.AttachTo(*renderer);
        if (init) marker.Init();
        return marker;
    }
    // The reference returned is to the shared list, so tests may check its size and then read the
    // marks directly.
    const std::vector<IndicatorMark>& Layout() {
        renderer->Layout(marks);
        return marks;
    }
};

// Both kinds sit on the same visible object, and the single mark shows that the off-screen one
// stays out while its object is in view.
TEST_F(Indicators, AnObjectInViewGetsItsOnScreenMarkerOverIt) {
    Marker({0, 0, 20}, IndicatorKind::OnScreen);
    Marker({0, 0, 20}, IndicatorKind::OffScreen);
    ASSERT_EQ(Layout().size(), 1u);
    EXPECT_FALSE(marks[0].atEdge);
    EXPECT_NEAR(marks[0].centre.x, 360, 1e-3f);
    EXPECT_NEAR(marks[0].centre.y, 640, 1e-3f);
}

TEST_F(Indicators, AnEdgeMarkerPointsTowardAnObjectOutOfViewOnTheCorrectSide) {
    struct Case {
        const char* where;
        Vec3 at;
        Vec2 centre;    // on the border, 40 pixels in
        float degrees;  // an up-pointing icon turned this far counter-clockwise
    };
    // Angles grow counter-clockwise, so an icon turned by -90 points right. An object straight
    // behind has no side of its own and goes to the bottom edge, pointing down.
    const Case cases[] = {
        {"far right", {100, 0, 20}, {680, 640}, -90},
        {"far left", {-100, 0, 20}, {40, 640}, 90},
        {"high above", {0, 100, 20}, {360, 1240}, 0},
        {"below", {0, -100, 20}, {360, 40}, 180},
        {"behind, to the right", {10, 0, -20}, {680, 640}, -90},
        {"straight behind", {0, 0, -20}, {360, 40}, 180},
    };
    for (const Case& c : cases) {
        engine::OffScreenIndicator& onScreen = Marker(c.at, IndicatorKind::OnScreen);
        engine::OffScreenIndicator& offScreen = Marker(c.at, IndicatorKind::OffScreen);
        ASSERT_EQ(Layout().size(), 1u) << c.where;
        EXPECT_TRUE(marks[0].atEdge) << c.where;
        EXPECT_NEAR(marks[0].centre.x, c.centre.x, 0.5f) << c.where;
        EXPECT_NEAR(marks[0].centre.y, c.centre.y, 0.5f) << c.where;
        // The remainder takes out whole turns, so -180 matches an expected 180: their difference
        // of -360 counts as 0.
        EXPECT_NEAR(std::remainder(marks[0].degrees - c.degrees, 360.0f), 0, 0.01f) << c.where;
        scene.Destroy(onScreen.object());
        scene.Destroy(offScreen.object());
        // The frame lets the destruction finish, so the next case finds only its own two markers.
        scene.Frame(1.0f / 60);
    }
}

TEST_F(Indicators, HiddenUninitialisedOrDisabledMarkersDrawNothing) {
    // All four markers sit on the same visible point, so the count alone tells how many were
    // drawn. Each of the other three is held back by a different cause.
    engine::OffScreenIndicator& shown = Marker({0, 0, 20}, IndicatorKind::OnScreen);
    Marker({0, 0, 20}, IndicatorKind::OnScreen, /*init=*/false);
    engine::OffScreenIndicator& hidden = Marker({0, 0, 20}, IndicatorKind::OnScreen);
    hidden.SetVisible(false);
    engine::OffScreenIndicator& disabled = Marker({0, 0, 20}, IndicatorKind::OnScreen);
    disabled.SetEnabled(false);
    EXPECT_EQ(Layout().size(), 1u);
    renderer->SetVisible(false);
    EXPECT_TRUE(Layout().empty()) << "the renderer hides every marker";
    // Shown again first, so that the empty list below comes from the destroyed marker and not from
    // the hidden renderer.
    renderer->SetVisible(true);
    scene.Destroy(shown.object());
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(Layout().empty()) << "a destroyed marker leaves the renderer";
}

}  // namespace
