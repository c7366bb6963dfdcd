#pragma once
// The parent of what a level leaves behind (wrecks, overflow impacts): the hub clears it at
// every load, so nothing made in one level outlives it.

#include "engine/Component.h"

namespace game {

class SpawnedObjectHolder : public engine::Component {
    GUNWALE_COMPONENT(SpawnedObjectHolder)

    // Destroys every direct child, whatever its state; they are gone by the end of the frame.
    void DisableAllSpawnedObjects();
};

}  // namespace game
