#pragma once
// An enemy boat or airplane: it follows a path with its crew aboard and dies when shot to
// pieces or when its last crew member falls. Made by the spawner, or placed inactive in a
// template with isAutoInit to start itself, before its first frame, when something activates it.

#include <vector>

#include "core/GameConstants.h"
#include "enemies/IEntity.h"
#include "enemies/ObjectPathMovement.h"

namespace game {

class EnemiesController;
class Enemy;
class EnemyTransportCollision;

class EnemyTransport : public ObjectPathMovement, public IEntity {
    GUNWALE_COMPONENT(EnemyTransport)

    GameConstants::PathTypes pathType = GameConstants::PathTypes::groundEnemy;
    // Pieces that outlive an airplane: moved onto its wreck.
    std::vector<engine::Handle<engine::SceneObject>> enemyRagdolls;
    bool isSpawned = false;
    std::vector<engine::Handle<Enemy>> enemiesInTransport;  // the crew still alive
    engine::Handle<game::EnemiesController> enemiesController;
    // Set per template.
    bool isAutoInit = false;
    engine::Handle<game::Path> path;  // the path a self-starting transport follows
    engine::Handle<game::EnemyTransportCollision> EnemyTransportCollision;

    void DeclareFields(engine::Fields& f) override;

    // Moves along `_path`, registers the aim target and starts the crew.
    void InitMovement(game::Path& _path) override;
    void InitEnemyTransport(game::EnemiesController& _enemiesController, bool _isSpawned);
    // A crew member died; the last one takes the transport with it.
    void OnEnemyKilled(Enemy& _e);
    // The death: reported once, whatever kills it afterwards in the same frame.
    virtual void OnEmemyTransportKilled(bool _isTransportDestroyed);

    bool IsKilled() const { return isKilled; }

protected:
    void OnStart() override;

private:
    bool isKilled = false;
};

}  // namespace game
