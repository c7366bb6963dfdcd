/*
 * Starts a soldier's parts in a fixed order: weapon, movement, then collision. A self-starting
 * soldier does this from its start hook without a transport; otherwise InitEnemy must be called
 * from outside.
 */
#include "enemies/Enemy.h"

#include "enemies/EnemyCollision.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyTransport.h"
#include "enemies/EnemyWeapon.h"
#include "engine/render/Animator.h"
#include "player/TargetToShoot.h"

namespace game {

void Enemy::DeclareFields(engine::Fields& f) {
    f("EnemyAnimator", EnemyAnimator);
    f("EnemyTarget", EnemyTarget);
    f("EnemyWeapon", EnemyWeapon).Required();
    f("EnemyMovement", EnemyMovement).Required();
    f("EnemyCollision", EnemyCollision).Required();
    f("isAutoInit", isAutoInit);
    f("EnemyTransport", EnemyTransport);
}

void Enemy::OnStart() {
    if (isAutoInit) InitEnemy(nullptr);
}

void Enemy::InitEnemy(game::EnemyTransport* _enemyTransport) {
    // Stored first, so the movement and collision parts, which receive this soldier, can already
    // find its transport.
    EnemyTransport = _enemyTransport;
    EnemyWeapon->InitEnemyWeapon();
    EnemyMovement->InitEnemyMovement(*this);
    EnemyCollision->InitEnemyCollision(*this);
}

}  // namespace game
