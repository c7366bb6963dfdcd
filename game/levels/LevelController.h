#pragma once
// Owns the ordered list of level templates, instantiates the one whose index is saved, and
// keeps how long the current level has been played and how many levels were won this run.

#include <vector>

#include "engine/Component.h"

namespace game {

class Level;

class LevelController : public engine::Component {
    GUNWALE_COMPONENT(LevelController)

    std::vector<engine::Handle<Level>> Levels;  // templates, in play order
    engine::Handle<Level> CurrentLevel;
    int CompleteLevelsCount = 0;  // wins since the application started; never saved
    float OnLevelTime = 0;        // whole seconds of scaled time the current level has run

    void DeclareFields(engine::Fields& f) override;

    void OnLevelLoad();
    void OnLevelStart();
    void OnLevelEnd();

private:
    engine::Routine OnLevelTimer();
};

}  // namespace game
