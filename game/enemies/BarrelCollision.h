#pragma once
// An explosive barrel: shot to death it blows up and brings down the object it is linked to
// (a building), whatever that object's own state.

#include "enemies/ObjectCollision.h"

namespace game {

class SoundPlayer;

class BarrelCollision : public ObjectCollision {
    GUNWALE_COMPONENT(BarrelCollision)

    engine::Handle<ObjectCollision> TargetObjectCollision;
    engine::Handle<game::SoundPlayer> SoundPlayer;  // a hit

    void DeclareFields(engine::Fields& f) override;

    void OnBulletEnter(int _damage, const GunData& _gunData) override;
    void OnDead() override;
};

}  // namespace game
