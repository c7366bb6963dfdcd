// Slow motion: one dilation at a time, measured in game time, ended with scale 1 whatever
// happened meanwhile, and untouched by a level load.

#include <gtest/gtest.h>

#include "core/TimeController.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "support/GameFixture.h"

using namespace game;

namespace {

constexpr float kFrame = 0.02f;

struct TimeFixture : ::testing::Test {
    engine::Scene scene;
    TimeController& clock = scene.CreateObject("Hub").AddComponent<TimeController>();
    float scale() const { return scene.time().TimeScale(); }
    // Real frames until game time has moved on by `seconds`.
    void RunGameSeconds(float seconds) {
        const double until = scene.time().time + seconds - 1e-6;
        while (scene.time().time < until)
            scene.Frame(kFrame);
    }
};

}  // namespace

TEST_F(TimeFixture, ASecondDilationDuringTheFirstChangesNothing) {
    clock.TimeDilation(0.5f, 0.5f);
    EXPECT_EQ(scale(), 0.5f);
    RunGameSeconds(0.2f);
    clock.TimeDilation(0.1f, 3);
    EXPECT_EQ(scale(), 0.5f);
    RunGameSeconds(0.28f);
    EXPECT_EQ(scale(), 0.5f);
    RunGameSeconds(0.04f);
    EXPECT_EQ(scale(), 1) << "0.5 s of game time after the first";
    EXPECT_FALSE(clock.IsDilating());
    clock.TimeDilation(0.5f, 0.5f);
    EXPECT_EQ(scale(), 0.5f) << "the next kill slows time again";
}

TEST_F(TimeFixture, APauseHoldsTheDilationAndItsEndStillSetsOne) {
    clock.TimeDilation(0.5f, 0.5f);
    RunGameSeconds(0.2f);
    clock.SetTime(0);  // the settings open
    for (int i = 0; i < 100; ++i)
        scene.Frame(kFrame);
    EXPECT_EQ(scale(), 0);
    EXPECT_TRUE(clock.IsDilating());
    clock.SetTime(1);  // and close
    RunGameSeconds(0.32f);
    EXPECT_EQ(scale(), 1);
    EXPECT_FALSE(clock.IsDilating());
}

namespace {
class HubTime : public game_fixture::GameFixture {};
}  // namespace

TEST_F(HubTime, ADilationSurvivesALevelLoadAndStillRestoresScaleOne) {
    Launch();
    PlayUntilLive();
    hub().TimeController->TimeDilation(0.5f, 0.5f);
    RunSeconds(0.3f);
    hub().LoadGame();
    EXPECT_EQ(scene.time().TimeScale(), 0.5f);
    RunSeconds(0.8f);
    EXPECT_EQ(scene.time().TimeScale(), 1);
}
