#pragma once
// A boss gun turret's hit points: shot like any enemy, its floating bar shows what is left,
// and when it goes it leaves its stage, which may end the stage.

#include <string>
#include <vector>

#include "enemies/IEntity.h"
#include "enemies/ObjectCollision.h"

namespace engine {
class AudioSource;
}

namespace game {

class BossPathMovement;
class HealthBar;
class TargetToShoot;

class BossWeaponCollision : public ObjectCollision, public IEntity {
    GUNWALE_COMPONENT(BossWeaponCollision)

    engine::Handle<game::HealthBar> healthBar;
    engine::Handle<game::BossPathMovement> bossPathMovement;  // the ship whose stage it is in
    float MaxSoundVolume = 1;
    engine::Handle<engine::AudioSource> TransportSource;
    std::vector<std::string> TrannsportCollisionSounds;

    void DeclareFields(engine::Fields& f) override;

    void OnBulletEnter(int _damage, const GunData& _gunData) override;
    void OnDead() override;
    // Takes the aim target out of the level's list and nothing else.
    void DeadWithoutCollision();

protected:
    // The bar fills once the turret and its bar are both live.
    void OnStart() override;

private:
    engine::Handle<TargetToShoot> targetToShoot;
};

}  // namespace game
