#include "levels/LevelGround.h"

#include "core/GameStateController.h"
#include "core/SaturatingMath.h"
#include "enemies/ObjectPathMovement.h"
#include "enemies/Path.h"
#include "engine/SceneObject.h"
#include "levels/IslandController.h"
#include "player/Aim.h"
#include "player/TargetToShoot.h"

namespace game {

void LevelGround::DeclareFields(engine::Fields& f) {
    Level::DeclareFields(f);
    f("CharatcerObjectPathMovement", CharatcerObjectPathMovement).Required();
    f("IslandController", IslandController).Required();
    f("CharacterPath", CharacterPath).Required();
    f("Aim", Aim).Required();
    f("characterWaterFX", characterWaterFX).Required();
}

void LevelGround::OnCreated() {
    isSpawnEnemies = false;
    characterWaterFX->SetActive(false);
}

void LevelGround::InitLevel() {
    Level::InitLevel();
    CharatcerObjectPathMovement->InitMovement(*CharacterPath);
    Aim->InitAim();
}

void LevelGround::OnCameraReady() {
    Level::OnCameraReady();
    PrepareIsland();
}

void LevelGround::PrepareIsland() {
    IslandController->InitIsland(*this);
    tempKilledEnemies = 0;
    characterWaterFX->SetActive(true);
    for (const auto& target : TargetsToShoot) {
        if (target && target->shootTargetType == GameConstants::ShootTargetTypes::human) {
            WinKilledEnemiesCount = SaturatingAdd(WinKilledEnemiesCount, 1);
        }
    }
    ShowKillCounter();
}

void LevelGround::OnTargetRemove(TargetToShoot& _target) {
    Level::OnTargetRemove(_target);
    if (_target.shootTargetType == GameConstants::ShootTargetTypes::human) {
        tempKilledEnemies = SaturatingAdd(tempKilledEnemies, 1);
    }
    UpdateKillCounter();
    // Only while the level is played: soldiers torn down with it at the next load, or with
    // the whole game when it closes mid-fight, never win it.
    const GameStateController& hub = gameStateController();
    if (tempKilledEnemies >= WinKilledEnemiesCount && hub.isGameStart && !hub.isGameEnd) {
        OnLevelWin();
    }
}

}  // namespace game
