#pragma once
// An enemy soldier's weapon: the aimed shot with its sound and a muzzle flash, silent and idle
// while no level is being played.

#include "shooting/GunShooting.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class SoundPlayer;

class EnemyGunShooting : public GunShooting {
    GUNWALE_COMPONENT(EnemyGunShooting)

    engine::Handle<engine::ParticleSystem> muzzleFlashFX;  // may be absent
    engine::Handle<game::SoundPlayer> SoundPlayer;

    void DeclareFields(engine::Fields& f) override;
    void OnShoot() override;
};

}  // namespace game
