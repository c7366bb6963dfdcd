#pragma once
// A level's enemy registry: it makes the spawned transports, counts every transport death for
// the level, gives a spawned transport's path back to the spawner, and raises the class-wide
// kill events.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace game {

class Enemy;
class EnemyTransport;
class EnemiesTransportSpawnController;
class IEntity;
class Level;
class Path;

class EnemiesController : public engine::Component {
    GUNWALE_COMPONENT(EnemiesController)

    // Shared by every level and outliving each one: a subscriber bound to a component is
    // skipped once that component is gone, and ClearEvents gives a fresh start.
    static inline engine::Event<IEntity&> onEnemyTransportKilled;
    static inline engine::Event<IEntity&> onEnemyKilled;
    static void ClearEvents();

    // The transports it made that have not died yet.
    std::vector<engine::Handle<EnemyTransport>> EnemiesTemp;

    void DeclareFields(engine::Fields& f) override;

    // Binds the registry to the level being played and starts spawning where the level spawns.
    void InitEnemiesController();
    // A copy of `prefab` on waypoint 0 of `path`, facing waypoint 1, already moving.
    EnemyTransport& SpawnEnemyTransport(const EnemyTransport& prefab, engine::Vec3 position,
                                        Path& path);
    // Every transport's death, spawned or placed; `_enemyPath` is the path it followed.
    void OnEnemyTransportKilled(EnemyTransport& _enemyTransport, Path* _enemyPath);
    // A soldier died of its wounds.
    void OnEnemyKilled(Enemy& _enemy);

    Level* CurrentLevel() const { return currentLevel.Get(); }

private:
    engine::Handle<Level> currentLevel;
    engine::Handle<game::EnemiesTransportSpawnController> EnemiesTransportSpawnController;
};

}  // namespace game
