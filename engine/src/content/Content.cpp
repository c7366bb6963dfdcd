#include "engine/content/Content.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

const ComponentType* ContentTypes::FindComponent(std::string_view name) const {
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second;
}

const AssetType* ContentTypes::FindAsset(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

const Asset* Content::FindAsset(std::string_view name) const {
    auto it = assetsByName_.find(name);
    return it == assetsByName_.end() ? nullptr : it->second;
}

SceneObject* Content::FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.Get();
}

SceneObject& Content::InstantiateScene(Scene& scene) const {
    return scene.Instantiate(*sceneTemplate_);
}

}  // namespace engine
