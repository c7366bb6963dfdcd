#include "levels/IslandController.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyWeapon.h"
#include "levels/EnemyBuilding.h"
#include "levels/LevelGround.h"

namespace game {

void IslandController::DeclareFields(engine::Fields& f) {
    f("EnemyBuildings", EnemyBuildings).Required();
    f("Enemies", Enemies).Required();
}

void IslandController::InitIsland(LevelGround& _levelGround) {
    // Soldiers shot, or buried with their building, before the level went live are gone.
    for (const auto& building : EnemyBuildings) {
        if (building) building->InitBuilding(_levelGround);
    }
    for (const auto& soldier : Enemies) {
        if (soldier) soldier->EnemyWeapon->isCheckByRay = true;
    }
}

}  // namespace game
