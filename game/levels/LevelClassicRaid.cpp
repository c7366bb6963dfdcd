/*
 * Runs the sea battle with the gun and vehicle readied at load instead of when the camera is
 * ready. Later steps add the aim and then the kill counter, which follows the targets as they are
 * removed.
 */
#include "levels/LevelClassicRaid.h"

#include "levels/LocationGenerator.h"
#include "player/Aim.h"
#include "player/CharacterGunMovement.h"
#include "player/CharacterTransport.h"

namespace game {

void LevelClassicRaid::DeclareFields(engine::Fields& f) {
    Level::DeclareFields(f);
    f("MinigunGunData", MinigunGunData).Required();
    f("ClassicLevelLocationGenerator", ClassicLevelLocationGenerator).Required();
    f("Aim", Aim).Required();
}

void LevelClassicRaid::OnCreated() {
    isSpawnEnemies = true;
}

void LevelClassicRaid::OnLevelLoad() {
    Level::OnLevelLoad();
    // The sea already flows behind the menu.
    ClassicLevelLocationGenerator->InitLocationGenerator();
    // Arming happens here because OnCameraReady leaves out the base step that would do it. A level
    // without a gun control skips this.
    if (CharacterGunMovement) {
        CharacterGunMovement->InitCharacterGunMovement(MinigunGunData, LimitCharacterRotation);
    }
    if (CharacterTransport) CharacterTransport->InitCharacterTransport();
}

void LevelClassicRaid::InitLevel() {
    Level::InitLevel();
    Aim->InitAim();
}

void LevelClassicRaid::OnCameraReady() {
    // Zeroes tempKilledEnemies, so targets that went before this point are not paid.
    StartKillCounter();
}

void LevelClassicRaid::OnTargetRemove(TargetToShoot& _target) {
    Level::OnTargetRemove(_target);
    CountSeaTarget(_target);
}

void LevelClassicRaid::OnLevelLose() {
    Level::OnLevelLose();
}

}  // namespace game
