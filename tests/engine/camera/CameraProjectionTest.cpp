// Where world points land on the screen, and which of them the camera sees.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"

using namespace engine;

namespace {

const Vec2 kScreen{800, 600};
// Ten metres out, the top edge of the default 60-degree view is this far above the axis.
const float kEdge = 10 * std::tan(glm::radians(30.0f));

struct CameraProjection : ::testing::Test {
    Scene scene;
    SceneObject& object = scene.CreateObject("Main Camera");
    Camera& camera = object.AddComponent<Camera>();
};

struct ProjectionCase {
    const char* what;
    Vec3 world;
    Vec3 screen;
};

// The camera sits at the origin looking along +z.
const ProjectionCase kProjections[] = {
    {"straight ahead", {0, 0, 10}, {400, 300, 10}},
    {"top edge", {0, kEdge, 10}, {400, 600, 10}},
    // The view angle is vertical: at the same angle sideways a wide screen is not yet at its edge.
    {"right at the vertical half-angle", {kEdge, 0, 10}, {700, 300, 10}},
    {"left and down", {-kEdge, -kEdge, 10}, {100, 0, 10}},
    {"twice as far, half as far off centre", {kEdge, 0, 20}, {550, 300, 20}},
};

}  // namespace

TEST_F(CameraProjection, CameraProjectsFromTheBottomLeftWithRightOnTheRight) {
    for (const ProjectionCase& c : kProjections) {
        SCOPED_TRACE(c.what);
        Vec3 screen = camera.WorldToScreenPoint(c.world, kScreen);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4f);
    }
}

TEST_F(CameraProjection, CameraMeasuresFromItsOwnPlaceAndHeading) {
    // Turned to look along +x, its right is -z.
    object.node().SetPosition({5, 1, 0});
    object.node().SetEulerAngles({0, 90, 0});
    object.node().SetLocalScale({3, 3, 3});  // scale must not stretch the view
    Vec3 ahead = camera.WorldToScreenPoint({15, 1, 0}, kScreen);
    EXPECT_NEAR(ahead.x, 400, 0.01f);
    EXPECT_NEAR(ahead.y, 300, 0.01f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreenPoint({15, 1, -kEdge}, kScreen).x, 700, 0.01f);
}

TEST_F(CameraProjection, CameraPutsPointsBehindItAtNegativeDepth) {
    // Mirrored through the lens, this lands inside the screen; only the depth gives it away.
    Vec3 behind = camera.WorldToScreenPoint({1, 1, -10}, kScreen);
    EXPECT_NEAR(behind.z, -10, 1e-4f);
    EXPECT_LT(behind.x, 400);  // up and right behind comes out down and left
    EXPECT_LT(behind.y, 300);
    EXPECT_GE(behind.x, 0);
    EXPECT_LE(behind.x, kScreen.x);
    EXPECT_FALSE(camera.IsInView({1, 1, -10}, kScreen));
}

TEST_F(CameraProjection, CameraSeesOnlyBetweenItsClipPlanesAndScreenEdges) {
    struct Case {
        const char* what;
        Vec3 world;
        bool inView;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"wide but inside the side edge", {1.2f * kEdge, 0, 10}, true},
        {"past the side edge", {1.5f * kEdge, 0, 10}, false},
        {"above the top edge", {0, 1.1f * kEdge, 10}, false},
        {"nearer than the near clip", {0, 0, 0.1f}, false},
        {"beyond the far clip", {0, 0, 1500}, false},
        {"level with the lens", {1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(camera.IsInView(c.world, kScreen), c.inView);
    }
    camera.farClip = 2000;
    EXPECT_TRUE(camera.IsInView({0, 0, 1500}, kScreen));
}
