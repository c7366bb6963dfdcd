#pragma once
// The level being played, for code that may run while there is none: before the hub exists,
// between loads, or while a run is closing.

#include "core/GameStateController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"

namespace game {

inline Level* CurrentLevelOrNull() {
    GameStateController* hub = GameStateController::GameStateControllerInstance.Get();
    if (!hub) return nullptr;
    LevelController* levels = hub->LevelController.Get();
    return levels ? levels->CurrentLevel.Get() : nullptr;
}

}  // namespace game
