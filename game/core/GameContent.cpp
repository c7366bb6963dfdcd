/*
 * Registers the game's types before loading content, so that a source can name them; the folder
 * version reads its files and then takes the same route.
 */
#include "core/GameContent.h"

#include "core/GameTypes.h"

namespace game {

engine::LoadedContent LoadGameContent(const engine::ContentSource& source, engine::Scene& scene) {
    engine::ContentTypes types;
    RegisterGameTypes(types);
    return engine::LoadContent(source, types, scene);
}

engine::LoadedContent LoadGameContent(const std::filesystem::path& folder, engine::Scene& scene) {
    engine::LoadedContent loaded;
    engine::ContentSource source = engine::ReadContentFolder(folder, loaded.problems);
    // One problem is enough to stop here, even if other files were read.
    if (!loaded.problems.Empty()) return loaded;
    return LoadGameContent(source, scene);
}

}  // namespace game
