#pragma once
// A soldier's hit points, from the level: at its death it tells its transport and the
// registry, and its object goes.

#include <vector>

#include "enemies/ObjectCollision.h"
#include "engine/Math.h"

namespace game {

class Enemy;
class SoundPlayer;

class EnemyCollision : public ObjectCollision {
    GUNWALE_COMPONENT(EnemyCollision)

    std::vector<engine::Handle<engine::Node>> modelPose;  // the bones a ragdoll copies
    engine::Vec3 ragdollOffset{0, 0, 0};
    engine::Handle<game::SoundPlayer> SoundPlayer;  // the hit

    void DeclareFields(engine::Fields& f) override;

    void InitEnemyCollision(Enemy& _enemy);
    // The hit sound plays even on a soldier already dead.
    void OnBulletEnter(int _damage, const GunData& _gunData) override;
    void OnDead() override;
    // A ragdoll from the hub's pool at this soldier's place, in its pose when it is human.
    void PlaceRagdoll();

private:
    engine::Handle<Enemy> enemy;
};

}  // namespace game
