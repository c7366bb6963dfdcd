/*
 * Adds an optional muzzle flash to the base shot for enemy guns.
 */
#include "shooting/EnemyGunShooting.h"

#include "core/GameStateController.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void EnemyGunShooting::DeclareFields(engine::Fields& f) {
    GunShooting::DeclareFields(f);
    f("muzzleFlashFX", muzzleFlashFX);
}

void EnemyGunShooting::OnShoot() {
    // Until the hub's isGameStart is set, neither the shot nor the flash happens.
    if (!gameStateController().isGameStart) return;
    GunShooting::OnShoot();
    if (muzzleFlashFX) muzzleFlashFX->Play();
}

}  // namespace game
