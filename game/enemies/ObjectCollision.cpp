/*
 * Subtracts damage from the hit points and calls the virtual OnDead when they run out.
 */
#include "enemies/ObjectCollision.h"

namespace game {

void ObjectCollision::DeclareFields(engine::Fields& f) {
    f("EntityType", EntityType);
    f("health", health);
}

void ObjectCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    // Hits after death are dropped, so OnDead does not run again.
    if (isDead) return;
    health -= _damage;
    if (health <= 0) OnDead();
}

void ObjectCollision::OnDead() {
    isDead = true;
}

}  // namespace game
