/*
 * Declares a building's links to its target, which is required, and to its level, which
 * InitBuilding overwrites with the level passed in.
 */
#include "levels/EnemyBuilding.h"

#include "levels/LevelGround.h"
#include "player/TargetToShoot.h"

namespace game {

void EnemyBuilding::DeclareFields(engine::Fields& f) {
    f("TargetToShoot", TargetToShoot).Required();
    f("LevelGround", LevelGround);
}

void EnemyBuilding::InitBuilding(game::LevelGround& _levelGround) {
    LevelGround = _levelGround;
}

}  // namespace game
