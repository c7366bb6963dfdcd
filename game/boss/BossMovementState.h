#pragma once
// One stage of the boss ship's fight: the path it sails, the enemies that wake with it, whether
// it sails stern first, and whether it is a transit stage that also ends where its path ends.

#include <vector>

#include "enemies/Path.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace game {

struct BossMovementState {
    GUNWALE_RECORD(BossMovementState)
    engine::Handle<game::Path> path;
    // Each carries an IEntity: a soldier, a transport, a turret or a torpedo launcher. Entries
    // leave as they die.
    std::vector<engine::Handle<engine::SceneObject>> stateEnemies;
    bool isRotate = false;
    bool isContunie = false;
    void DeclareFields(engine::Fields& f) {
        f("path", path).Required();
        f("stateEnemies", stateEnemies).Required();
        f("isRotate", isRotate);
        f("isContunie", isContunie);
    }
};

}  // namespace game
