/*
 * Looks up the level's target once and then re-aims this node at it in an endless routine, which
 * starts last because it dereferences that target.
 */
#include "enemies/EnemyMovement.h"

#include "enemies/Enemy.h"
#include "engine/Node.h"
#include "levels/CurrentLevel.h"

namespace game {

void EnemyMovement::DeclareFields(engine::Fields& f) {
    f("enemy", enemy);
    f("characterTarget", characterTarget);
}

void EnemyMovement::InitEnemyMovement(Enemy& _enemy) {
    characterTarget = CurrentLevelOrNull()->CharacterTarget;
    enemy = _enemy;
    StartRoutine(MoveState());
}

engine::Routine EnemyMovement::MoveState() {
    for (;;) {
        node().LookAt(characterTarget->Position());
        co_await engine::Wait::PhysicsStep();
    }
}

}  // namespace game
