/*
 * Replaces the current level with a fresh copy of the saved template and times its play.
 * OnLevelLoad has to run before OnLevelStart, which works on the copy it made.
 */
#include "levels/LevelController.h"

#include <cmath>

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "levels/Level.h"

namespace game {

void LevelController::DeclareFields(engine::Fields& f) {
    f("Levels", Levels).Required().MinCount(1);
    f("CurrentLevel", CurrentLevel);
    f("CompleteLevelsCount", CompleteLevelsCount);
    f("OnLevelTime", OnLevelTime);
}

void LevelController::OnLevelLoad() {
    SaveLoadContorller& save = *gameStateController().SaveLoadContorller;
    // After the last level has been won, play goes on from the first.
    if (save.CurrentLevel < 0 || save.CurrentLevel >= static_cast<int>(Levels.size())) {
        // With 5 levels, a saved index of 5 becomes 0, and so does a negative one.
        save.CurrentLevel = 0;
        save.SaveAll();
    }
    if (CurrentLevel) scene().Destroy(CurrentLevel->object());
    const Level& level = *Levels[static_cast<size_t>(save.CurrentLevel)];
    // The level played is a copy, so what changes during play leaves the template in Levels as it
    // was.
    engine::SceneObject& copy = scene().Instantiate(level.object(), &object());
    CurrentLevel = copy.GetComponent<Level>();
    CurrentLevel->OnLevelLoad();
}

void LevelController::OnLevelStart() {
    OnLevelTime = 0;
    StartRoutine(OnLevelTimer());
    CurrentLevel->InitLevel();
}

void LevelController::OnLevelEnd() {
    // The timer loop has no exit of its own; OnLevelTime keeps its last value after this.
    StopAllRoutines();
}

engine::Routine LevelController::OnLevelTimer() {
    float total = 0;
    for (;;) {
        // The exact sum is kept apart from the rounded field: adding 0.016 to a rounded 0 would
        // round back to 0 every frame.
        total += time().deltaTime;
        // Halfway totals go to the even neighbour: 2.5 reads 2, 3.5 reads 4.
        OnLevelTime = std::nearbyint(total);
        co_await engine::Wait::EndOfFrame();
    }
}

}  // namespace game
