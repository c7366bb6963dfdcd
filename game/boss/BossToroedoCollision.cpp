/*
 * Takes a bullet hit on a torpedo through sound, the base class's damage handling and the floating
 * bar, in that order, so the bar gets the health left after the hit. Death goes back to the
 * launcher that the torpedo itself is linked to.
 */
#include "boss/BossToroedoCollision.h"

#include "boss/BossHitSteps.h"
#include "boss/HealthBar.h"
#include "boss/Torpedo.h"
#include "boss/TorpedoSpawner.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "player/TargetToShoot.h"

namespace game {

void BossToroedoCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("targetToShoot", targetToShoot).Required();
    f("healthBar", healthBar).Required();
    f("torpedo", torpedo).Required();
    f("MaxSoundVolume", MaxSoundVolume).Range(0, 1);
    f("TransportSource", TransportSource);
    f("TrannsportCollisionSounds", TrannsportCollisionSounds);
}

void BossToroedoCollision::OnStart() {
    healthBar->Init(static_cast<float>(health));
}

void BossToroedoCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    PlayHitSound(TransportSource.Get(), TrannsportCollisionSounds, MaxSoundVolume, random());
    ObjectCollision::OnBulletEnter(_damage, _gunData);
    healthBar->SetDamage(static_cast<float>(health));
}

void BossToroedoCollision::OnDead() {
    ObjectCollision::OnDead();
    DeadWithoutCollision();
    Explode(node().Position());
    TorpedoSpawner& launcher = *torpedo->torpedoSpawner;
    // Counted before the check, which compares with >=: with a quota of 5, the fifth kill is
    // reported at once. A torpedo that reaches its path's end runs the same check without adding
    // to the count.
    launcher.killedTorpedoes += 1;
    launcher.CheckKilledTorpedoesCount();
    object().SetActive(false);
}

void BossToroedoCollision::DeadWithoutCollision() {
    RemoveTarget(targetToShoot);
}

}  // namespace game
