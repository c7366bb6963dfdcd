/*
 * Adds the target to the current level's TargetsToShoot on start and takes it out on destruction.
 * Both look the level up afresh through the hub and do nothing when there is none.
 */
#include "player/TargetToShoot.h"

#include <algorithm>

#include "core/GameStateController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"

namespace game {

namespace {

// The level being played; null while there is none (no hub yet, or the run is closing).
Level* CurrentLevel() {
    GameStateController* hub = GameStateController::GameStateControllerInstance.Get();
    if (!hub) return nullptr;
    LevelController* levels = hub->LevelController.Get();
    return levels ? levels->CurrentLevel.Get() : nullptr;
}

}  // namespace

void TargetToShoot::DeclareFields(engine::Fields& f) {
    f("shootTargetType", shootTargetType);
    f("isVisible", isVisible);
}

void TargetToShoot::OnStart() {
    if (Level* level = CurrentLevel()) level->TargetsToShoot.emplace_back(this);
}

void TargetToShoot::OnDestroyed() {
    Level* level = CurrentLevel();
    if (!level) return;
    // Called while this target is still in the list, so the level's handler runs before the
    // registry shrinks.
    level->OnTargetRemove(*this);
    auto& targets = level->TargetsToShoot;
    auto first = std::find(targets.begin(), targets.end(), engine::Handle<TargetToShoot>(this));
    // A target that never registered with this level is not found, and the list stays as it is.
    if (first != targets.end()) targets.erase(first);
}

}  // namespace game
