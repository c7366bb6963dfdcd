#include "enemies/BarrelCollision.h"

#include "audio/SoundPlayer.h"
#include "engine/Scene.h"

namespace game {

void BarrelCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    // Each placed barrel names its own; the island levels' content check makes sure it does.
    f("TargetObjectCollision", TargetObjectCollision);
    f("SoundPlayer", SoundPlayer).Required();
}

void BarrelCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    SoundPlayer->PlaySound();
    ObjectCollision::OnBulletEnter(_damage, _gunData);
}

void BarrelCollision::OnDead() {
    isDead = true;
    TargetObjectCollision->OnDead();
    SetFX();
    scene().Destroy(object());
}

}  // namespace game
