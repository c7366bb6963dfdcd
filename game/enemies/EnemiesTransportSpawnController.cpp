#include "enemies/EnemiesTransportSpawnController.h"

#include <algorithm>

#include "enemies/EnemiesController.h"
#include "enemies/EnemyTransport.h"
#include "enemies/Path.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "levels/CurrentLevel.h"

namespace game {

void EnemiesTransportSpawnController::DeclareFields(engine::Fields& f) {
    f("currentLevel", currentLevel);
    f("enemiesTransportPrefabs", enemiesTransportPrefabs);
    f("enemiesController", enemiesController).Required();
    f("SapwnDelay", SapwnDelay);
    f("tempSpawnedEnemies", tempSpawnedEnemies);
    f("freePathes", freePathes);
    f("allPathes", allPathes).Required();
}

void EnemiesTransportSpawnController::InitSpawn() {
    currentLevel = CurrentLevelOrNull();
    enemiesTransportPrefabs = gameStateController().GameConfig->AllEnemiesPrefabs;
    // A path listed twice is free twice: it can carry two transports at once.
    freePathes.insert(freePathes.end(), allPathes.begin(), allPathes.end());
    StartRoutine(EnemiesSpawner());
}

engine::Routine EnemiesTransportSpawnController::EnemiesSpawner() {
    // Ends only with the level: the spawner goes on behind a result screen up to its quota.
    for (;;) {
        Spawn();
        co_await engine::Wait::Seconds(SapwnDelay);
    }
}

void EnemiesTransportSpawnController::Spawn() {
    if (tempSpawnedEnemies >= currentLevel->WinKilledEnemiesCount) return;
    if (freePathes.empty()) return;
    const int index = random().Range(0, static_cast<int>(freePathes.size()));
    Path& path = *freePathes[static_cast<size_t>(index)];
    const EnemyTransport* prefab = getEnemyTransport(path.pathType);
    if (!prefab) {
        // The content check refuses such a catalogue; a scene built without it keeps the
        // path free and says why nothing came.
        engine::Log::Error("EnemiesTransportSpawnController on '", object().Path(),
                           "': GameConfig.AllEnemiesPrefabs has no transport for path '",
                           path.object().Path(), "'");
        return;
    }
    enemiesController->SpawnEnemyTransport(*prefab, path.WaypointPosition(0), path);
    freePathes.erase(freePathes.begin() + index);
    tempSpawnedEnemies += 1;
}

const EnemyTransport* EnemiesTransportSpawnController::getEnemyTransport(
    GameConstants::PathTypes _pathType) {
    std::vector<const EnemyTransport*> matching;
    for (const auto& prefab : enemiesTransportPrefabs) {
        if (prefab && prefab->pathType == _pathType) matching.push_back(prefab.Get());
    }
    if (matching.empty()) return nullptr;
    return matching[static_cast<size_t>(random().Range(0, static_cast<int>(matching.size())))];
}

}  // namespace game
