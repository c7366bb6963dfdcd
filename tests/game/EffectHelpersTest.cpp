// The small effect helpers: timed removal, shrinking and growing, the holder of what a level
// leaves behind, and a random animation start.

#include <gtest/gtest.h>

#include "effects/ContractionAnimation.h"
#include "effects/Destroyer.h"
#include "effects/ObjectScaler.h"
#include "effects/SpawnedObjectHolder.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace game;

namespace {

constexpr float kStep = 0.02f;

struct HelpersFixture : ::testing::Test {
    engine::Scene scene;
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kStep)
            scene.Frame(kStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }
};

}  // namespace

TEST_F(HelpersFixture, ADisablingDestroyerCountsAgainFromEachEnabling) {
    engine::SceneObject& debris = scene.CreateObject("Debris");
    debris.SetActive(false);
    auto& destroyer = debris.AddComponent<Destroyer>();
    destroyer.lifetime = 2;
    destroyer.dType = TypeOfDestruction::Disable;
    debris.SetActive(true);
    Run(1);
    debris.SetActive(false);
    debris.SetActive(true);
    Run(1.9f);
    EXPECT_TRUE(debris.ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(debris.ActiveSelf());
    EXPECT_EQ(scene.Find("Debris"), &debris) << "switched off, not destroyed";
}

TEST_F(HelpersFixture, ADestroyingDestroyerRemovesItsObjectForGood) {
    struct Case {
        float lifetime;
        float gone;  // seconds after which it is gone
    };
    for (const Case c : {Case{0, kStep}, Case{1, 1.04f}}) {
        engine::SceneObject& debris = scene.CreateObject("Debris");
        debris.SetActive(false);
        auto& destroyer = debris.AddComponent<Destroyer>();
        destroyer.lifetime = c.lifetime;
        debris.SetActive(true);
        if (c.lifetime > 0) {
            Run(c.lifetime - 0.1f);
            EXPECT_NE(scene.Find("Debris"), nullptr);
        }
        Run(c.gone);
        EXPECT_EQ(scene.Find("Debris"), nullptr) << "lifetime " << c.lifetime;
    }
}

TEST_F(HelpersFixture, ScaleRoutinesBlendLinearlyAndEndOnTheirTarget) {
    engine::SceneObject& debris = scene.CreateObject("Debris");
    // Shrinking runs per physics step: half the time gone, half the scale.
    debris.node().SetLocalScale({2, 2, 2});
    auto& shrink = debris.AddComponent<ContractionAnimation>();
    shrink.StopAllRoutines();  // no hub here: started with no time, it ended at once anyway
    shrink.StartRoutine(shrink.Contraction(1));
    Frames(24);
    EXPECT_NEAR(debris.node().LocalScale().x, 1, 1e-4f);
    Frames(25);
    EXPECT_NEAR(debris.node().LocalScale().x, 0, 1e-5f);

    // Growing runs per frame, from its start to its end scale; its first pass counts the
    // frame before it.
    engine::SceneObject& splash = scene.CreateObject("Splash");
    auto& grow = splash.AddComponent<ObjectScaler>();
    grow.StartRoutine(grow.OnChangeSliderValue({0, 0, 0}, {1, 2, 4}, 0.48f));
    Frames(11);
    EXPECT_NEAR(splash.node().LocalScale().y, 1, 1e-4f);
    Frames(13);
    EXPECT_EQ(splash.node().LocalScale(), engine::Vec3(1, 2, 4));

    // No time at all leaves the scale as it was.
    splash.node().SetLocalScale({3, 3, 3});
    grow.StartRoutine(grow.OnChangeSliderValue({0, 0, 0}, {1, 1, 1}, 0));
    shrink.StartRoutine(shrink.Contraction(0));
    EXPECT_EQ(splash.node().LocalScale(), engine::Vec3(3, 3, 3));
    EXPECT_NEAR(debris.node().LocalScale().x, 0, 1e-5f);
}

TEST_F(HelpersFixture, TheHolderDestroysEveryChildByTheEndOfTheFrame) {
    engine::SceneObject& holder = scene.CreateObject("Spawned");
    auto& spawned = holder.AddComponent<SpawnedObjectHolder>();
    spawned.DisableAllSpawnedObjects();  // nothing to do
    scene.CreateObject("Wreck", &holder);
    scene.CreateObject("Sleeping", &holder).SetActive(false);
    scene.CreateObject("Child", scene.Find("Spawned/Wreck"));
    spawned.DisableAllSpawnedObjects();
    EXPECT_EQ(holder.node().Children().size(), 2u) << "gone at the end of the frame";
    scene.Frame(kStep);
    EXPECT_TRUE(holder.node().Children().empty());
}
