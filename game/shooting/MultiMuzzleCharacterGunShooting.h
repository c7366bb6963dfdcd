#pragma once
// A player gun with several muzzles: after each random delay it fires the main muzzle, then
// every extra muzzle in turn, a fixed pause apart, all parallel to the main muzzle.

#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "shooting/CharacterGunShooting.h"

namespace game {

struct MuzzleSettings {
    GUNWALE_RECORD(MuzzleSettings)
    engine::Handle<engine::Animator> muzzleAnimator;  // may be absent
    engine::Handle<engine::ParticleSystem> muzzleFlashFX;
    engine::Handle<engine::Node> muzzleBulletSpawnPos;
    void DeclareFields(engine::Fields& f) {
        f("muzzleAnimator", muzzleAnimator);
        f("muzzleFlashFX", muzzleFlashFX).Required();
        f("muzzleBulletSpawnPos", muzzleBulletSpawnPos).Required();
    }
};

class MultiMuzzleCharacterGunShooting : public CharacterGunShooting {
    GUNWALE_COMPONENT(MultiMuzzleCharacterGunShooting)

    float muzzleChangeDelay = 0;
    std::vector<MuzzleSettings> muzzleSettings;

    void DeclareFields(engine::Fields& f) override;
    engine::Routine Shooting() override;
    void OnShoot() override;

private:
    void MakeCurrent(engine::Handle<engine::Animator> animator,
                     engine::Handle<engine::ParticleSystem> flash,
                     engine::Handle<engine::Node> spawn);

    engine::Handle<engine::Animator> currentAnimator;
    engine::Handle<engine::ParticleSystem> currentFlashFX;
    engine::Handle<engine::Node> currentBulletSpawnPos;
};

}  // namespace game
