/*
 * Finds the canvas an object belongs to: the nearest one on its own node or a parent's, or null.
 */
#include "engine/ui/Canvas.h"

#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace engine {

const Canvas* NearestCanvas(const SceneObject& object) {
    for (const Node* node = &object.node(); node; node = node->Parent()) {
        if (const auto* canvas = node->object().GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace engine
