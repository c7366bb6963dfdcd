/*
 * Counts damage down to a single death. Overrides of OnDead must call the base, because isDead is
 * what makes later hits return early.
 */
#include "enemies/ObjectCollision.h"

#include "core/GameStateController.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ObjectCollision::DeclareFields(engine::Fields& f) {
    f("EntityType", EntityType);
    f("health", health);
}

void ObjectCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    if (isDead) return;
    health -= _damage;
    // Overkill counts too: health 10 and damage 12 leave -2, which is a death.
    if (health <= 0) OnDead();
}

void ObjectCollision::OnDead() {
    isDead = true;
}

void ObjectCollision::SetFX() {
    FXPoolObject& explosion = gameStateController().FXPool->GetFreeElement();
    explosion.node().SetPosition(node().Position());
    explosion.object().SetActive(true);
    explosion.pSystem->Play();
}

}  // namespace game
