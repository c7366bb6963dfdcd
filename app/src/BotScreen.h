#pragma once
// What the bot tells from the screen by name: whether a screen or button shows.

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace app {

inline bool ShownOnScreen(const engine::Scene& scene, const std::string& path) {
    const engine::SceneObject* object = scene.Find(path);
    return object && object->ActiveInHierarchy();
}

}  // namespace app
