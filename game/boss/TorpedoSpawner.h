#pragma once
// A boss torpedo launcher: from its first activation it launches a torpedo every
// torpedoSpawnDelay seconds on one of its paths toward the player's boat, until the player
// has shot down needKillTorpedoes of them; from then on it tells the ship it is beaten.

#include <vector>

#include "enemies/IEntity.h"
#include "engine/Component.h"

namespace game {

class BossPathMovement;
class Path;
class Torpedo;

class TorpedoSpawner : public engine::Component, public IEntity {
    GUNWALE_COMPONENT(TorpedoSpawner)

    engine::Handle<game::BossPathMovement> BossPathMovement;
    float torpedoSpawnDelay = 0;
    engine::Handle<game::Torpedo> torpedoPrefab;     // a template
    std::vector<engine::Handle<game::Path>> pathes;  // each ends at the player's boat
    int needKillTorpedoes = 5;
    int killedTorpedoes = 0;
    int tempTorpedo = 0;  // launched so far

    void DeclareFields(engine::Fields& f) override;

    // With the quota shot down, the ship hears of it (again at every later report).
    void CheckKilledTorpedoesCount();

protected:
    void OnCreated() override;

private:
    engine::Routine TorpedoSpawn();
    void Spawn();
};

}  // namespace game
