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
    isIslandLive = true;
}

void LevelGround::OnTargetRemove(TargetToShoot& _target) {
    Level::OnTargetRemove(_target);
    if (_target.shootTargetType == GameConstants::ShootTargetTypes::human) {
        tempKilledEnemies = SaturatingAdd(tempKilledEnemies, 1);
    }
    UpdateKillCounter();
    // Only while the level is live and played: targets that go during the camera's glide, or
    // are torn down with the level at the next load or with the game when it closes, never
    // win it.
    const GameStateController& hub = gameStateController();
    const bool playing = isIslandLive && hub.isGameStart && !hub.isGameEnd;
    if (playing && tempKilledEnemies >= WinKilledEnemiesCount) {
        OnLevelWin();
    }
}

}  // namespace game
