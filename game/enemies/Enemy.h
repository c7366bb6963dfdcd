#pragma once
// An enemy soldier's hub: it starts the soldier's weapon, facing and hit points, and
// remembers the transport carrying it. Soldiers on land start themselves (isAutoInit).

#include "enemies/IEntity.h"
#include "engine/Component.h"

namespace engine {
class Animator;
}

namespace game {

class EnemyCollision;
class EnemyMovement;
class EnemyTransport;
class EnemyWeapon;
class TargetToShoot;

class Enemy : public engine::Component, public IEntity {
    GUNWALE_COMPONENT(Enemy)

    engine::Handle<engine::Animator> EnemyAnimator;
    engine::Handle<TargetToShoot> EnemyTarget;  // registers itself
    engine::Handle<game::EnemyWeapon> EnemyWeapon;
    engine::Handle<game::EnemyMovement> EnemyMovement;
    engine::Handle<game::EnemyCollision> EnemyCollision;
    bool isAutoInit = false;                              // soldiers on land start themselves
    engine::Handle<game::EnemyTransport> EnemyTransport;  // none on land

    void DeclareFields(engine::Fields& f) override;

    void InitEnemy(game::EnemyTransport* _enemyTransport);

protected:
    void OnStart() override;
};

}  // namespace game
