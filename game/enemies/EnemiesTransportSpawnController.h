#pragma once
// Puts enemy transports on a level's spawn paths, one attempt every SapwnDelay seconds of game
// time: never two live spawned transports on one path, never more in all than the level's
// kill goal.

#include <vector>

#include "core/GameConstants.h"
#include "engine/Component.h"

namespace game {

class EnemiesController;
class EnemyTransport;
class Level;
class Path;

class EnemiesTransportSpawnController : public engine::Component {
    GUNWALE_COMPONENT(EnemiesTransportSpawnController)

    float SapwnDelay = 0;
    // Paths on which no spawned transport is alive; filled at the start, never from content.
    std::vector<engine::Handle<Path>> freePathes;
    std::vector<engine::Handle<Path>> allPathes;

    void DeclareFields(engine::Fields& f) override;

    // Once, when the level starts: the first attempt runs at once.
    void InitSpawn();
    int SpawnedCount() const { return tempSpawnedEnemies; }

private:
    engine::Routine EnemiesSpawner();
    void Spawn();
    // A template of `_pathType` exactly, drawn at random; nullptr when the catalogue has none.
    const EnemyTransport* getEnemyTransport(GameConstants::PathTypes _pathType);

    engine::Handle<Level> currentLevel;
    std::vector<engine::Handle<EnemyTransport>> enemiesTransportPrefabs;
    engine::Handle<game::EnemiesController> enemiesController;
    int tempSpawnedEnemies = 0;
};

}  // namespace game
