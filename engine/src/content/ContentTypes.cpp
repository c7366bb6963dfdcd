/*
 * Looks up component and asset types by name; an unknown name yields null, which callers must
 * check before use.
 */
#include "engine/content/ContentTypes.h"

namespace engine {

const ComponentType* ContentTypes::FindComponent(std::string_view name) const {
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second;
}

const AssetType* ContentTypes::FindAsset(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

}  // namespace engine
