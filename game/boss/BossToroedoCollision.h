#pragma once
// A torpedo's hit points: its floating bar shows what is left, and shot down it counts toward
// its launcher's quota and drops out of the water (deactivated, not destroyed).

#include <string>
#include <vector>

#include "enemies/ObjectCollision.h"

namespace engine {
class AudioSource;
}

namespace game {

class HealthBar;
class TargetToShoot;
class Torpedo;

class BossToroedoCollision : public ObjectCollision {
    GUNWALE_COMPONENT(BossToroedoCollision)

    engine::Handle<game::HealthBar> healthBar;
    engine::Handle<game::Torpedo> torpedo;  // the torpedo it belongs to
    float MaxSoundVolume = 1;
    engine::Handle<engine::AudioSource> TransportSource;
    std::vector<std::string> TrannsportCollisionSounds;

    void DeclareFields(engine::Fields& f) override;

    void OnBulletEnter(int _damage, const GunData& _gunData) override;
    void OnDead() override;
    // Takes the aim target out of the level's list and nothing else.
    void DeadWithoutCollision();

protected:
    // The bar fills once the torpedo and its bar are both live.
    void OnStart() override;

private:
    engine::Handle<TargetToShoot> targetToShoot;
};

}  // namespace game
