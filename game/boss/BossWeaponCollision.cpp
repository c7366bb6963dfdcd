/*
 * Turns bullet hits on a turret into sound, base-class damage and a bar update, and its death into
 * a step of the boss fight. The ship's list for the current stage decides whether that death ends
 * the stage.
 */
#include "boss/BossWeaponCollision.h"

#include <algorithm>

#include "boss/BossHitSteps.h"
#include "boss/BossPathMovement.h"
#include "boss/HealthBar.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "player/TargetToShoot.h"

namespace game {

void BossWeaponCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("targetToShoot", targetToShoot).Required();
    f("healthBar", healthBar).Required();
    f("bossPathMovement", bossPathMovement);  // a ship template may leave it to its level
    f("MaxSoundVolume", MaxSoundVolume).Range(0, 1);
    f("TransportSource", TransportSource);
    f("TrannsportCollisionSounds", TrannsportCollisionSounds);
}

void BossWeaponCollision::OnStart() {
    healthBar->Init(static_cast<float>(health));
}

void BossWeaponCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    PlayHitSound(TransportSource.Get(), TrannsportCollisionSounds, MaxSoundVolume, random());
    ObjectCollision::OnBulletEnter(_damage, _gunData);
    healthBar->SetDamage(static_cast<float>(health));
}

void BossWeaponCollision::OnDead() {
    ObjectCollision::OnDead();
    DeadWithoutCollision();
    Explode(node().Position());
    BossPathMovement& ship = *bossPathMovement;
    // The turret leaves the list by its object handle first, so CheckEnemies judges what remains:
    // of two entries one is left and the stage goes on, of one the list is empty and the next
    // stage begins. With a null state there is no list, and CheckEnemies returns at once.
    if (BossMovementState* state = ship.CurrentState()) {
        auto& enemies = state->stateEnemies;
        auto self = std::find(enemies.begin(), enemies.end(), engine::Handle(&object()));
        if (self != enemies.end()) enemies.erase(self);
    }
    ship.CheckEnemies(*this);
    scene().Destroy(object());
}

void BossWeaponCollision::DeadWithoutCollision() {
    RemoveTarget(targetToShoot);
}

}  // namespace game
