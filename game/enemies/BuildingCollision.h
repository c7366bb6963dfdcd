#pragma once
// A building's damage handler. Bullets only knock on its walls; it falls when something calls
// its death, as a linked barrel's explosion does: the intact model gives way to its wreck, the
// building's target goes, and the soldiers in and on it go down with it.

#include <vector>

#include "enemies/ObjectCollision.h"

namespace game {

class Enemy;
class EnemyBuilding;
class PoolSoundPlayer;
class SoundPlayer;

class BuildingCollision : public ObjectCollision {
    GUNWALE_COMPONENT(BuildingCollision)

    engine::Handle<game::EnemyBuilding> enemyBuilding;
    engine::Handle<engine::SceneObject> buildingMesh;       // deactivated at death
    engine::Handle<engine::SceneObject> buildingRagdoll;    // the wreck, shown at death
    std::vector<engine::Handle<Enemy>> enemiesInTransport;  // soldiers who die with it
    engine::Handle<game::SoundPlayer> SoundPlayer;          // the fall
    engine::Handle<game::PoolSoundPlayer> PoolSoundPlayer;  // a hit, pooled so hits overlap

    void DeclareFields(engine::Fields& f) override;

    void OnBulletEnter(int _damage, const GunData& _gunData) override;
    // Runs whole at every call: a second barrel brings the wreck and the blast back.
    void OnDead() override;

private:
    void SetEnemyRagdolls();
};

}  // namespace game
