/*
 * Answers lookups in loaded content by name or by address, with null or an empty origin when
 * nothing matches. InstantiateScene dereferences sceneTemplate_, so it needs content from a load
 * that ended without problems.
 */
#include "engine/content/Content.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

const Asset* Content::FindAsset(std::string_view name) const {
    auto it = assetsByName_.find(name);
    return it == assetsByName_.end() ? nullptr : it->second;
}

SceneObject* Content::FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.Get();
}

ContentOrigin Content::Find(const void* made) const {
    auto it = origins_.find(made);
    return it == origins_.end() ? ContentOrigin{} : it->second;
}

SceneObject& Content::InstantiateScene(Scene& scene) const {
    return scene.Instantiate(*sceneTemplate_);
}

}  // namespace engine
