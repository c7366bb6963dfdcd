/*
 * Runs a sea battle by adding the sea, the aim and the kill counter to the base level's steps. The
 * sea starts at load, the aim at level start, and the counter at 0 once the camera is ready.
 */
#include "levels/LevelClassic.h"

#include "levels/LocationGenerator.h"
#include "player/Aim.h"

namespace game {

void LevelClassic::DeclareFields(engine::Fields& f) {
    Level::DeclareFields(f);
    f("ClassicLevelLocationGenerator", ClassicLevelLocationGenerator).Required();
    f("Aim", Aim).Required();
}

void LevelClassic::OnCreated() {
    isSpawnEnemies = true;
}

void LevelClassic::OnLevelLoad() {
    Level::OnLevelLoad();
    // The sea already flows behind the menu.
    ClassicLevelLocationGenerator->InitLocationGenerator();
}

void LevelClassic::InitLevel() {
    Level::InitLevel();
    Aim->InitAim();
}

void LevelClassic::OnCameraReady() {
    Level::OnCameraReady();
    StartKillCounter();
}

void LevelClassic::OnTargetRemove(TargetToShoot& _target) {
    Level::OnTargetRemove(_target);
    // This count feeds the counter on screen and the reward; the win itself is decided in
    // OnEnemyKilled.
    CountSeaTarget(_target);
}

void LevelClassic::OnLevelLose() {
    Level::OnLevelLose();
}

}  // namespace game
