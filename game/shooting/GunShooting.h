#pragma once
// The base of every gun: once started with a target it fires pooled bullets at random
// intervals until stopped. Player guns fire along the muzzle; enemy guns aim at the target
// with a random spread.

#include "core/GunData.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class BulletPool;
class Bullet;

class GunShooting : public engine::Component {
    GUNWALE_COMPONENT(GunShooting)

    engine::AssetRef<game::GunData> GunData;
    engine::Handle<engine::Node> BulletSpawnPos;  // the muzzle
    bool isAlreadyShooting = false;
    engine::Vec3 target{0, 0, 0};

    void DeclareFields(engine::Fields& f) override;

    // Sets the target; starts firing unless the gun already fires.
    void StartShooting(engine::Vec3 _target);
    void StopShooting();

    // The firing routine: a random delay, a shot, again, until stopped.
    virtual engine::Routine Shooting();
    // One shot.
    virtual void OnShoot();

    BulletPool& bulletPool() const;

protected:
    // A random pause between two shots, from the gun's delay range.
    float NextDelay();
};

}  // namespace game
