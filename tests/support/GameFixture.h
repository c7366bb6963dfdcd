#pragma once
// The game, headless, in a fresh scene with a preference store in a temporary folder and a
// haptics recorder, and helpers to press its buttons and play. It plays the small game its
// test describes, or the shipped content for the few tests that play what a player gets.

#include <gtest/gtest.h>

#include <string>

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Haptics.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "support/SmallGame.h"
#include "support/TempFolder.h"

namespace game_fixture {

class GameFixture : public ::testing::Test {
protected:
    support::TempFolder data;
    engine::LoadedContent content;  // outlives the scene: components point at its assets
    engine::Scene scene;
    engine::PreferenceStore* store = nullptr;
    engine::RecordingHaptics* haptics = nullptr;
    small_game::GameSpec spec;  // what Launch() builds; change it before

    // Opens the store and the platform services; the game waits for a launch.
    void SetUp() override;
    // The enemies' class-wide kill events start and end every test empty.
    void TearDown() override;
    // Loads the small game `spec` describes and brings the scene to life.
    void Launch();
    // The same with the shipped content folder.
    void LaunchShipped();

    game::GameStateController& hub() const {
        return *game::GameStateController::GameStateControllerInstance;
    }
    game::SaveLoadContorller& save() const { return *hub().SaveLoadContorller; }
    game::LevelController& levels() const { return *hub().LevelController; }
    game::Level& level() const { return *levels().CurrentLevel; }
    // The name of the level template being played.
    std::string LevelName() const { return level().object().Name(); }

    engine::SceneObject& Object(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    bool Shown(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
    void Press(const std::string& path);

    void RunSeconds(float seconds, float frame = 1.0f / 60);
    // Frames until `seconds` of game time have passed, however slow time runs (a kill's slow
    // motion stretches half a second of game time to a second).
    void RunGameSeconds(float seconds, float frame = 1.0f / 60);
    // Start, then wait out the camera blend so the level is live.
    void PlayUntilLive();
    void KillTransports(int count);

private:
    void Start(engine::LoadedContent loaded);
};

}  // namespace game_fixture
