#pragma once
// The component and asset types that content may name, and the game's own checks of loaded
// content. The engine knows only the mechanism; the game registers its types.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/ComponentType.h"
#include "engine/content/ContentProblems.h"

namespace engine {

class Content;

class ContentTypes {
public:
    using Check = std::function<void(const Content&, ContentProblems&)>;

    template <class T>
    void AddComponent() {
        AddComponent(ComponentType::Of<T>());
    }
    void AddComponent(const ComponentType& type) { components_[std::string(type.name)] = &type; }

    template <class T>
    void AddAsset() {
        AddAsset(AssetType::Of<T>());
    }
    void AddAsset(const AssetType& type) { assets_[std::string(type.name)] = &type; }

    // Runs after loading succeeded, to check invariants the game relies on.
    void AddCheck(Check check) { checks_.push_back(std::move(check)); }

    const ComponentType* FindComponent(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;
    const std::vector<Check>& Checks() const { return checks_; }

private:
    std::map<std::string, const ComponentType*, std::less<>> components_;
    std::map<std::string, const AssetType*, std::less<>> assets_;
    std::vector<Check> checks_;
};

}  // namespace engine
