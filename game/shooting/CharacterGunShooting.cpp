/*
 * Adds the player's feedback to the base shot. The base fires first, so when the pool throws for
 * lack of a free bullet, none of the feedback plays. Derived guns that replace the shot can still
 * call SetFX and PlayShotHaptic.
 */
#include "shooting/CharacterGunShooting.h"

#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Haptics.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "shooting/ShellPool.h"

namespace game {

void CharacterGunShooting::DeclareFields(engine::Fields& f) {
    GunShooting::DeclareFields(f);
    f("weaponAnimator", weaponAnimator);
    f("muzzleFX", muzzleFX).Required();
    f("cameraShakeValue", cameraShakeValue);
    f("cameraShakeTime", cameraShakeTime);
    f("SoundPlayer", SoundPlayer).Required();
    f("shellSpawn", shellSpawn);
    f("shellScale", shellScale);
}

void CharacterGunShooting::OnShoot() {
    // The base makes the same check but returns only from itself; without this one the effects
    // would go on after the game has ended.
    if (gameStateController().isGameEnd) return;
    GunShooting::OnShoot();
    muzzleFX->Play();
    SoundPlayer->PlaySound();
    PlayShotHaptic();
    if (weaponAnimator) weaponAnimator->SetTrigger("Shoot");
    SetFX();
}

void CharacterGunShooting::SetFX() {
    if (!shellSpawn) return;
    gameStateController().ShellPool->PlaceShell(shellSpawn->Position(), shellScale);
}

void CharacterGunShooting::PlayShotHaptic() {
    // A scene without a haptics system simply gives no pulse.
    if (auto* haptics = scene().GetSystem<engine::Haptics>()) {
        haptics->Play(engine::HapticPattern::Warning,
                      gameStateController().SaveLoadContorller->IsVibrationEnabled);
    }
}

}  // namespace game
