#pragma once
// A transport's hit points: shot to pieces, it takes its aim target out of the level's
// registry and kills its transport, as destroyed when it sails and not when it flies.

#include "enemies/ObjectCollision.h"

namespace game {

class EnemyTransport;
class PoolSoundPlayer;
class TargetToShoot;

class EnemyTransportCollision : public ObjectCollision {
    GUNWALE_COMPONENT(EnemyTransportCollision)

    engine::Handle<TargetToShoot> targetToShoot;  // set per template
    engine::Handle<EnemyTransport> enemyTransport;
    engine::Handle<game::PoolSoundPlayer> PoolSoundPlayer;  // the hit, overlapping

    void DeclareFields(engine::Fields& f) override;

    // Registers the aim target once more (it registers itself too) and binds the transport.
    void InitTransportCollision(EnemyTransport& _enemyTransport);
    // Takes one registration of the aim target out; the transport's every death calls it.
    void DeadWithoutCollision();
    // The hit sound plays even on a transport already dead.
    void OnBulletEnter(int _damage, const GunData& _gunData) override;
    void OnDead() override;
};

}  // namespace game
