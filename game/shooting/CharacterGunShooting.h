#pragma once
// The player's gun: the plain shot with a muzzle flash, the shot's sound, a haptic pulse and
// the weapon's "Shoot" animation.

#include "shooting/GunShooting.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class SoundPlayer;

class CharacterGunShooting : public GunShooting {
    GUNWALE_COMPONENT(CharacterGunShooting)

    engine::Handle<engine::Animator> weaponAnimator;  // may be absent
    engine::Handle<engine::ParticleSystem> muzzleFX;
    float cameraShakeValue = 5;
    float cameraShakeTime = 0.2f;
    engine::Handle<game::SoundPlayer> SoundPlayer;

    void DeclareFields(engine::Fields& f) override;
    void OnShoot() override;

protected:
    // The player's vibration setting decides whether the pulse is felt.
    void PlayShotHaptic();
    // A spent case out of the shell exit, when the gun has one.
    void SetFX();

private:
    engine::Handle<engine::Node> shellSpawn;  // where spent shells fly from; may be absent
    engine::Vec3 shellScale{0, 0, 0};
};

}  // namespace game
