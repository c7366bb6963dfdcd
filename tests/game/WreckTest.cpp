// Wrecks: the boat's four scripted death motions, gated by a delay, and the airplane's spin.

#include <gtest/gtest.h>

#include "effects/AirplaneRagdoll.h"
#include "effects/BoatRagdoll.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

using namespace game;

namespace {

// One frame of this length makes one motion step of a wreck, so frame counts below are also step
// counts.
constexpr float kStep = 0.02f;

struct WreckFixture : ::testing::Test {
    engine::Scene scene;

    // A wreck gated by its own delay, its hull a child it rolls.
    BoatRagdoll& Wreck(float delay) {
        engine::SceneObject& root = scene.CreateObject("Wreck");
        // The root stays inactive until the delay and the nodes are set, so the component never
        // becomes active with them missing.
        root.SetActive(false);
        engine::SceneObject& mesh = scene.CreateObject("Mesh", &root);
        auto& wreck = root.AddComponent<BoatRagdoll>();
        wreck.destroyDelay = delay;
        // The wreck stands in as its own pool object, so no pool is needed.
        wreck.RagdollPoolObject = wreck;
        wreck.RagdollTR = root.node();
        wreck.MeshTR = mesh.node();
        root.SetActive(true);
        return wreck;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }
};

}  // namespace

TEST_F(WreckFixture, AWreckGatedAtZeroKeepsStillAndOneGatedAtThreeMovesEveryStepUntilItGoes) {
    BoatRagdoll& still = Wreck(0);
    // The same last two arguments move the wreck below by 1 forward and 0.5 down per step, so
    // staying at the origin is the work of the zero delay.
    still.StartRoutine(still.EffectDeath(0, 0, 0, 1, 0.5f));
    Steps(3);
    EXPECT_EQ(still.node().Position(), engine::Vec3(0, 0, 0));

    BoatRagdoll& moving = Wreck(3);
    moving.StartRoutine(moving.EffectDeath(0, 10, 0, 1, 0.5f));
    EXPECT_EQ(moving.node().Position(), engine::Vec3(0, -0.5f, 1)) << "the first step at once";
    // With the step already made at the start this comes to 101: z 101, y 101 * -0.5 = -50.5, and
    // a roll of 101 * 10 * 0.02 = 20.2 degrees.
    Steps(100);
    const engine::Vec3 at = moving.node().Position();
    EXPECT_NEAR(at.z, 101, 1) << "one unit forward per step";
    EXPECT_NEAR(at.y, -50.5f, 0.5f);
    EXPECT_NEAR(moving.MeshTR->LocalEulerAngles().z, 101 * 10 * kStep, 3) << "rolled";
    // 160 frames in all make 3.2 s, past the delay of 3.
    Steps(60);
    EXPECT_FALSE(moving.object().ActiveSelf()) << "its own delay ends it";
    const engine::Vec3 gone = moving.node().Position();
    Steps(10);
    EXPECT_EQ(moving.node().Position(), gone);
}

TEST_F(WreckFixture, TheFourDeathMotionsComeAsTheDrawsSay) {
    // The first step shows which motion was drawn: its drift along the hull's own axes.
    int fastBack = 0, sinking = 0, turning = 0, rolling = 0;
    constexpr int kWrecks = 2000;
    for (int i = 0; i < kWrecks; ++i) {
        BoatRagdoll& wreck = Wreck(3);
        wreck.InitBoatRagdoll(i % 2 == 0);
        const engine::Vec3 moved = wreck.node().Position();
        // Exact comparison works because each wreck starts at the origin and has made a single
        // step.
        if (moved.z == -1.5f) ++fastBack;
        if (moved.z == -0.1f && moved.y == -0.15f) ++sinking;
        if (moved.z == 1) ++turning;
        if (moved.z == -0.5f && moved.y == -0.03f) ++rolling;
        scene.Destroy(wreck.object());
    }
    scene.Frame(kStep);
    // Even and odd passes give 1000 wrecks for each argument value. A first step matching none of
    // the four motions would leave one of these sums short.
    EXPECT_EQ(fastBack + sinking, kWrecks / 2);
    EXPECT_EQ(turning + rolling, kWrecks / 2);
    // 11 / 20 is 0.55, so between 500 and 600 of the 1000 wrecks may draw this motion, about three
    // standard deviations either way.
    EXPECT_NEAR(fastBack / 1000.0, 11 / 20.0, 0.05) << "r of 0 or less: 11 draws of 20";
    EXPECT_NEAR(turning / 1000.0, 11 / 20.0, 0.05);
}

TEST_F(WreckFixture, AnAirplaneWreckSetsEveryPieceSpinning) {
    engine::SceneObject& root = scene.CreateObject("Plane");
    root.SetActive(false);
    auto& wreck = root.AddComponent<AirplaneRagdoll>();
    wreck.torque = {1, 2, 3};
    wreck.destroyDelay = 5;
    for (const char* name : {"Wing", "Tail"}) {
        engine::SceneObject& piece = scene.CreateObject(name, &root);
        wreck.ragdollBodies.push_back(piece.AddComponent<engine::Rigidbody>());
    }
    // The pieces must be in ragdollBodies before this, since activation is what sets them
    // spinning; no frame runs before the check.
    root.SetActive(true);
    for (const auto& piece : wreck.ragdollBodies)
        EXPECT_EQ(piece->AngularVelocity(), engine::Vec3(1, 2, 3));
}
