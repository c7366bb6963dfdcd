// How to add a timed routine: a member function returning engine::Routine that co_awaits the
// engine's waits. Its first pass runs inside StartRoutine; deactivating the object ends it.

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

// Flashes a warning light: on for half a second of game time, off for half a second.
class WarningLight : public engine::Component {
    GUNWALE_COMPONENT(WarningLight)

    bool lit = false;
    int flashes = 0;

    void StartFlashing() { StartRoutine(Flash()); }

private:
    engine::Routine Flash() {
        for (;;) {
            lit = true;
            ++flashes;
            co_await engine::Wait::Seconds(0.5f);  // scaled game time
            lit = false;
            co_await engine::Wait::Seconds(0.5f);
        }
    }
};

}  // namespace

TEST(HowToAddARoutine, ItRunsAtOnceThenWaitsInGameTimeUntilItsObjectGoesAway) {
    engine::Scene scene;
    engine::SceneObject& buoy = scene.CreateObject("Buoy");
    auto& light = buoy.AddComponent<WarningLight>();

    light.StartFlashing();
    EXPECT_TRUE(light.lit) << "the first pass runs inside StartRoutine";

    for (int frame = 0; frame < 36; ++frame)
        scene.Frame(1.0f / 60);  // 0.6 s
    EXPECT_FALSE(light.lit);

    scene.time().SetTimeScale(0);  // paused: game time stands still, and so does the routine
    for (int frame = 0; frame < 60; ++frame)
        scene.Frame(1.0f / 60);
    EXPECT_FALSE(light.lit);
    scene.time().SetTimeScale(1);

    buoy.SetActive(false);  // ends the routine for good
    buoy.SetActive(true);
    for (int frame = 0; frame < 120; ++frame)
        scene.Frame(1.0f / 60);
    EXPECT_EQ(light.flashes, 1);
}
