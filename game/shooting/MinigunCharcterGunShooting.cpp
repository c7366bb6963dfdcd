#include "shooting/MinigunCharcterGunShooting.h"

#include "levels/CurrentLevel.h"
#include "player/CharacterTransport.h"
#include "player/GameCamera.h"

namespace game {

void MinigunCharcterGunShooting::OnShoot() {
    CharacterGunShooting::OnShoot();
    // Asked after the level has ended too: the camera then stops shaking instead.
    const Level* level = CurrentLevelOrNull();
    if (level && level->CharacterTransport) {
        level->CharacterTransport->GameCamera->ShakeCamera(cameraShakeValue, cameraShakeTime);
    }
}

}  // namespace game
