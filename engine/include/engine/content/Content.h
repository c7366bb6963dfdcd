#pragma once
// Loaded content: the named assets, the templates (object trees in the scene's template
// area) and the scene template that becomes the live scene at start.
//
// Components hold plain pointers to assets, so a Content must outlive the scene objects
// made from it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/content/ContentProblems.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ContentTypes.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// Where content describes something: its file and the JSON pointer inside it.
struct ContentOrigin {
    std::string file;
    std::string pointer;
};

class Content {
public:
    const Asset* FindAsset(std::string_view name) const;
    template <class T>
    const T* FindAsset(std::string_view name) const {
        return dynamic_cast<const T*>(FindAsset(name));
    }
    template <class T>
    std::vector<const T*> AssetsOfType() const {
        std::vector<const T*> found;
        for (const auto& asset : assets_) {
            if (auto* match = dynamic_cast<const T*>(asset.get())) found.push_back(match);
        }
        return found;
    }
    size_t AssetCount() const { return assets_.size(); }

    SceneObject* FindTemplate(std::string_view name) const;
    const std::map<std::string, Handle<SceneObject>, std::less<>>& Templates() const {
        return templates_;
    }
    SceneObject& SceneTemplate() const { return *sceneTemplate_; }
    // Copies the scene template into the live scene; its hooks run inside this call.
    SceneObject& InstantiateScene(Scene& scene) const;

    // Where content describes a template object, one of its components or an asset, for
    // checks that report what they find. What a template inherits from its base is described
    // in the base's file. Empty for anything content did not make.
    ContentOrigin OriginOf(const SceneObject& object) const { return Find(&object); }
    ContentOrigin OriginOf(const Component& component) const { return Find(&component); }
    ContentOrigin OriginOf(const Asset& asset) const { return Find(&asset); }

private:
    friend class ContentLoader;
    ContentOrigin Find(const void* made) const;

    std::map<const void*, ContentOrigin> origins_;
    std::vector<std::unique_ptr<Asset>> assets_;  // in load order
    std::map<std::string, const Asset*, std::less<>> assetsByName_;
    std::map<std::string, Handle<SceneObject>, std::less<>> templates_;
    Handle<SceneObject> sceneTemplate_;
};

struct LoadedContent {
    std::unique_ptr<Content> content;  // null when there were problems
    ContentProblems problems;
};

// Loads and checks a whole content source into `scene`'s templates. On any problem nothing
// is kept: the templates made so far are destroyed at the scene's next frame end.
LoadedContent LoadContent(const ContentSource& source, const ContentTypes& types, Scene& scene);

}  // namespace engine
