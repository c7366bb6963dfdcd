// What the cameras see of interpolated nodes: they look from where things are drawn, so the
// screen point of a thing and whether it is in view match the picture.

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

// At time scale 0.5, frames of 10 ms: a physics step every fourth frame.
constexpr float kFrame = 0.01f;
const Vec2 kScreen{720, 1280};

// Moves its node by `stride` in the world each physics step.
class Drifter : public Component {
    GUNWALE_COMPONENT(Drifter)

    Vec3 stride{10, 0, 0};

protected:
    void OnPhysicsStep() override { node().Translate(stride, Space::World); }
};

// A boat drifting ten to the right each physics step, drawn between the steps, in front of a
// camera at the origin looking along +z.
struct DriftingBoat : ::testing::Test {
    Scene scene;
    SceneObject& boat = scene.CreateObject("boat");

    DriftingBoat() {
        scene.time().SetTimeScale(0.5f);
        boat.AddComponent<Drifter>();
        boat.node().SetPosition({0, 0, 10});
        boat.node().SetInterpolated(true);
    }
    // Frames up to the first step, then `quarters` more quarters of a step.
    void FirstStepAnd(int quarters) {
        for (int i = 0; i < 4 + quarters; ++i)
            scene.Frame(kFrame);
        ASSERT_EQ(scene.time().physicsStepCount, 1u);
        ASSERT_NEAR(scene.time().physicsAlpha, 0.25f * float(quarters), 1e-4f);
    }
};

}  // namespace

TEST_F(DriftingBoat, ACameraOnTheBoatProjectsFromWhereItIsDrawn) {
    SceneObject& eye = scene.CreateObject("eye", &boat);
    eye.node().SetLocalPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    SceneObject& buoy = scene.CreateObject("buoy");
    buoy.node().SetPosition({5, 0, 20});  // straight ahead of the camera half way to x 10
    FirstStepAnd(2);

    ASSERT_EQ(eye.node().Position().x, 10) << "the camera itself is a whole step on";
    Vec3 screen = camera.WorldToScreenPoint(buoy.node().Position(), kScreen);
    EXPECT_NEAR(screen.x, kScreen.x / 2, 1e-2f);
    EXPECT_NEAR(screen.y, kScreen.y / 2, 1e-2f);
    EXPECT_TRUE(camera.IsInView(buoy.node().Position(), kScreen));
}

TEST_F(DriftingBoat, TheBrainFollowsAVirtualCameraWhereItIsDrawn) {
    SceneObject& shot = scene.CreateObject("shot", &boat);
    shot.node().SetLocalPosition({0, 2, -10});
    shot.AddComponent<VirtualCamera>();
    SceneObject& main = scene.CreateObject("main");
    main.AddComponent<Camera>();
    main.AddComponent<CameraBrain>();
    FirstStepAnd(1);

    EXPECT_EQ(main.node().Position(), shot.node().DrawnPosition());
    EXPECT_NEAR(main.node().Position().x, 2.5f, 1e-4f);
}

TEST_F(DriftingBoat, VisibilityTestsShapesWhereTheyAreDrawn) {
    // Ten to the right at ten ahead is well out of the portrait view; two and a half is in it.
    SceneObject& eye = scene.CreateObject("eye");
    eye.AddComponent<Camera>();
    auto& renderer = boat.AddComponent<ShapeRenderer>();
    FirstStepAnd(1);
    EXPECT_TRUE(renderer.IsVisible()) << "drawn a quarter of the way";
    EXPECT_NEAR(renderer.WorldBounds().center.x, 2.5f, 1e-4f);

    boat.node().SetInterpolated(false);
    scene.Frame(kFrame);
    EXPECT_FALSE(renderer.IsVisible()) << "drawn where it is";
}
