// How to keep motion made in physics steps smooth: opt the moved node in with
// Node::SetInterpolated. Steps come every 0.02 s of game time, so in slow motion (or at a high
// frame rate) a node moved only by them would be drawn in jumps; an interpolated one is drawn
// between its last two steps. Renderers and cameras read DrawnToWorld; the simulation never
// sees anything but the steps.

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

// A torpedo running straight ahead, one metre a physics step.
class Torpedo : public engine::Component {
    GUNWALE_COMPONENT(Torpedo)

protected:
    void OnEnabled() override { node().SetInterpolated(true); }
    void OnPhysicsStep() override { node().Translate({0, 0, 1}); }
};

}  // namespace

TEST(HowToAddSmoothStepMotion, FramesBetweenStepsDrawTheNodeBetweenThem) {
    engine::Scene scene;
    engine::SceneObject& torpedo = scene.CreateObject("Torpedo");
    torpedo.AddComponent<Torpedo>();
    scene.time().SetTimeScale(0.5f);  // slow motion: a step every other 20 ms frame

    scene.Frame(0.02f);
    scene.Frame(0.02f);  // a step: the torpedo runs from z 0 to z 1
    scene.Frame(0.02f);  // half way to the next step
    EXPECT_FLOAT_EQ(scene.time().physicsAlpha, 0.5f);
    EXPECT_FLOAT_EQ(torpedo.node().Position().z, 1);
    EXPECT_FLOAT_EQ(torpedo.node().DrawnPosition().z, 0.5f);
}
