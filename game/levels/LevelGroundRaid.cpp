/*
 * Fights the island level with a gun and vehicle readied at load, which leaves only the island to
 * prepare when the camera is ready.
 */
#include "levels/LevelGroundRaid.h"

#include "player/CharacterGunMovement.h"
#include "player/CharacterTransport.h"

namespace game {

void LevelGroundRaid::DeclareFields(engine::Fields& f) {
    LevelGround::DeclareFields(f);
    f("LevelCenter", LevelCenter);
    f("MinigunGunData", MinigunGunData).Required();
}

void LevelGroundRaid::OnLevelLoad() {
    Level::OnLevelLoad();
    if (CharacterGunMovement) {
        CharacterGunMovement->InitCharacterGunMovement(MinigunGunData, LimitCharacterRotation);
    }
    if (CharacterTransport) {
        CharacterTransport->InitCharacterTransport();
        // Level::InitLevel would do this only at level start; here the vehicle stops idling
        // already at load.
        CharacterTransport->DisableIdleAnimation();
    }
}

void LevelGroundRaid::OnCameraReady() {
    PrepareIsland();
}

}  // namespace game
