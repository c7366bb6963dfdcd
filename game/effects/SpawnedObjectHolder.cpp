#include "effects/SpawnedObjectHolder.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void SpawnedObjectHolder::DisableAllSpawnedObjects() {
    // Destruction waits for the end of the frame, so the list of children holds still.
    for (engine::Node* child : node().Children())
        scene().Destroy(child->object());
}

}  // namespace game
