/*
 * Tracks spawned transports from creation to death and links the level, the spawner and the kill
 * events. A spawned transport is recorded, aimed and set moving; its death removes the record,
 * counts towards the level, notifies subscribers and finally frees its path. Soldier deaths only
 * raise their event and do not touch the level's count here.
 */
#include "enemies/EnemiesController.h"

#include <algorithm>

#include "enemies/EnemiesTransportSpawnController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTransport.h"
#include "enemies/Path.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "levels/CurrentLevel.h"

namespace game {

void EnemiesController::ClearEvents() {
    onEnemyTransportKilled.Clear();
    onEnemyKilled.Clear();
}

void EnemiesController::DeclareFields(engine::Fields& f) {
    f("currentLevel", currentLevel);
    f("EnemiesTransportSpawnController", EnemiesTransportSpawnController);
    f("EnemiesTemp", EnemiesTemp);
}

void EnemiesController::InitEnemiesController() {
    // A level must already be current, because its settings decide whether the spawner starts.
    currentLevel = CurrentLevelOrNull();
    if (currentLevel->isSpawnEnemies) EnemiesTransportSpawnController->InitSpawn();
}

EnemyTransport& EnemiesController::SpawnEnemyTransport(const EnemyTransport& prefab,
                                                       engine::Vec3 position, Path& path) {
    engine::SceneObject& copy =
        scene().Instantiate(prefab.object(), &path.object(), position, engine::IdentityRotation());
    EnemyTransport& transport = *copy.GetComponent<EnemyTransport>();
    EnemiesTemp.emplace_back(transport);
    // Only the mesh is turned; the root keeps the identity rotation from its creation, so code
    // that needs the heading must read it from MeshTR. The path needs at least two waypoints.
    transport.MeshTR->LookAt(path.WaypointPosition(1));
    transport.InitMovement(path);
    transport.InitEnemyTransport(*this, true);
    return transport;
}

void EnemiesController::OnEnemyTransportKilled(EnemyTransport& _enemyTransport, Path* _enemyPath) {
    auto found = std::find(EnemiesTemp.begin(), EnemiesTemp.end(),
                           engine::Handle<EnemyTransport>(_enemyTransport));
    // A transport placed in the level was never recorded by the spawn call, so finding nothing is
    // normal.
    if (found != EnemiesTemp.end()) EnemiesTemp.erase(found);
    // Counted even when it wins the level: the path is still given back below.
    currentLevel->OnEnemyKilled();
    onEnemyTransportKilled.Invoke(_enemyTransport);
    // Each entry in freePathes allows one more transport. Spawning took one out, so only a spawned
    // transport puts one back; a placed one would add a surplus entry and let two share the path.
    if (_enemyTransport.isSpawned && _enemyPath) {
        EnemiesTransportSpawnController->freePathes.emplace_back(_enemyPath);
    }
}

void EnemiesController::OnEnemyKilled(Enemy& _enemy) {
    onEnemyKilled.Invoke(_enemy);
}

}  // namespace game
