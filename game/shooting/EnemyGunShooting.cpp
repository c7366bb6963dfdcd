/*
 * Wraps the base shot in sound and flash. While isGameStart is unset the firing routine keeps
 * looping and each shot returns at once, so firing begins later without another StartShooting.
 */
#include "shooting/EnemyGunShooting.h"

#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void EnemyGunShooting::DeclareFields(engine::Fields& f) {
    GunShooting::DeclareFields(f);
    f("muzzleFlashFX", muzzleFlashFX);
    f("SoundPlayer", SoundPlayer).Required();
}

void EnemyGunShooting::OnShoot() {
    if (!gameStateController().isGameStart) return;
    SoundPlayer->PlaySound();
    GunShooting::OnShoot();
    if (muzzleFlashFX) muzzleFlashFX->Play();
}

}  // namespace game
