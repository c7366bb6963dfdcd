/*
 * Replaces both the rhythm and the shot of the player's gun. Shooting makes one muzzle current and
 * OnShoot fires from it; the current handles are the only link between the two, so MakeCurrent has
 * to come before each OnShoot. The sound, haptic pulse and shell exit are shared by all the
 * muzzles.
 */
#include "shooting/MultiMuzzleCharacterGunShooting.h"

#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "engine/Node.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"

namespace game {

void MultiMuzzleCharacterGunShooting::DeclareFields(engine::Fields& f) {
    CharacterGunShooting::DeclareFields(f);
    f("muzzleChangeDelay", muzzleChangeDelay);
    f("muzzleSettings", muzzleSettings);
}

void MultiMuzzleCharacterGunShooting::MakeCurrent(engine::Handle<engine::Animator> animator,
                                                  engine::Handle<engine::ParticleSystem> flash,
                                                  engine::Handle<engine::Node> spawn) {
    currentAnimator = animator;
    currentFlashFX = flash;
    currentBulletSpawnPos = spawn;
}

engine::Routine MultiMuzzleCharacterGunShooting::Shooting() {
    for (;;) {
        isAlreadyShooting = true;
        co_await engine::Wait::Seconds(NextDelay());
        MakeCurrent(weaponAnimator, muzzleFX, BulletSpawnPos);
        OnShoot();
        // With a pause of 0.1 s and two extra muzzles, the shots of a round fall at 0, 0.1 and 0.2
        // s. The pause after the last one still runs, so the next random delay starts at 0.3 s.
        co_await engine::Wait::Seconds(muzzleChangeDelay);
        for (size_t i = 0; i < muzzleSettings.size(); ++i) {
            const MuzzleSettings& muzzle = muzzleSettings[i];
            MakeCurrent(muzzle.muzzleAnimator, muzzle.muzzleFlashFX, muzzle.muzzleBulletSpawnPos);
            OnShoot();
            co_await engine::Wait::Seconds(muzzleChangeDelay);
        }
    }
}

// Does not call the inherited shot, which would flash and fire the main muzzle whichever one is
// current.
void MultiMuzzleCharacterGunShooting::OnShoot() {
    if (gameStateController().isGameEnd) return;
    // Each muzzle takes a bullet of its own: a round with two extra muzzles needs three from the
    // pool.
    Bullet& bullet = bulletPool().GetFreeElement();
    bullet.OnBulletEnable(*GunData);
    currentFlashFX->Play();
    SoundPlayer->PlaySound();
    if (currentAnimator) currentAnimator->SetTrigger("Shoot");
    PlayShotHaptic();
    SetFX();
    // Every muzzle fires parallel to the main one.
    bullet.node().SetPosition(currentBulletSpawnPos->Position());
    bullet.node().SetRotation(BulletSpawnPos->Rotation());
}

}  // namespace game
