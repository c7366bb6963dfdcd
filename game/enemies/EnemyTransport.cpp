#include "enemies/EnemyTransport.h"

#include <algorithm>

#include "core/GameStateController.h"
#include "core/TimeController.h"
#include "enemies/EnemiesController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTransportCollision.h"
#include "enemies/Path.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "levels/CurrentLevel.h"
#include "player/TargetToShoot.h"

namespace game {

void EnemyTransport::DeclareFields(engine::Fields& f) {
    ObjectPathMovement::DeclareFields(f);
    f("pathType", pathType);
    f("isAutoInit", isAutoInit);
    f("path", path);
    f("EnemyTransportCollision", EnemyTransportCollision).Required();
    f("enemyRagdolls", enemyRagdolls);
    f("isSpawned", isSpawned);
    f("enemiesInTransport", enemiesInTransport);
    f("enemiesController", enemiesController);
}

void EnemyTransport::OnStart() {
    // Not at creation: a copy creates its parents before its children, and the crew's
    // routines can only start once the crew is live too.
    if (!isAutoInit) return;
    InitMovement(*path);
    Level* level = CurrentLevelOrNull();
    enemiesController = level ? level->EnemiesController : nullptr;
    isSpawned = false;
}

void EnemyTransport::InitMovement(game::Path& _path) {
    ObjectPathMovement::InitMovement(_path);
    EnemyTransportCollision->InitTransportCollision(*this);
    for (const auto& enemy : enemiesInTransport) {
        if (enemy) enemy->InitEnemy(this);
    }
}

void EnemyTransport::InitEnemyTransport(game::EnemiesController& _enemiesController,
                                        bool _isSpawned) {
    enemiesController = _enemiesController;
    isSpawned = _isSpawned;
}

void EnemyTransport::OnEnemyKilled(Enemy& _e) {
    auto found =
        std::find(enemiesInTransport.begin(), enemiesInTransport.end(), engine::Handle<Enemy>(_e));
    if (found == enemiesInTransport.end()) return;
    enemiesInTransport.erase(found);
    if (enemiesInTransport.empty()) OnEmemyTransportKilled(false);
}

void EnemyTransport::OnEmemyTransportKilled(bool) {
    // Shot to pieces and its last soldier shot in the same step, it would count twice and
    // free its path twice; the first death stands.
    if (isKilled) return;
    isKilled = true;
    EnemyTransportCollision->DeadWithoutCollision();
    if (enemiesController) {
        enemiesController->OnEnemyTransportKilled(*this, Path.Get());
    } else {
        engine::Log::Error("EnemyTransport on '", object().Path(),
                           "' died with no EnemiesController to count it");
    }
    gameStateController().TimeController->TimeDilation(0.5f, 0.5f);
    scene().Destroy(object());
}

}  // namespace game
