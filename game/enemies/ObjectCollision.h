#pragma once
// Everything bullets can hurt: its side, its hit points and what a hit and a death do. The
// hit protocol lives here: a bullet of the other side calls OnBulletEnter with its damage.

#include "core/GameConstants.h"
#include "core/GunData.h"
#include "engine/Component.h"

namespace game {

class ObjectCollision : public engine::Component {
    GUNWALE_COMPONENT(ObjectCollision)

    GameConstants::EntityTypes EntityType = GameConstants::EntityTypes::enemy;
    int health = 0;

    void DeclareFields(engine::Fields& f) override;

    // A hit: hit points fall by `_damage`; at 0 or less the object dies, once.
    virtual void OnBulletEnter(int _damage, const GunData& _gunData);
    virtual void OnDead();

    bool IsDead() const { return isDead; }

protected:
    // An explosion from the hub's effect pool, here. The pool's "No Free Elements" ends the
    // caller's death steps where it stands.
    void SetFX();

    bool isDead = false;
};

}  // namespace game
