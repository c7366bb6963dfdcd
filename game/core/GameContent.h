#pragma once
// The one way the game's content is loaded, by the game, its tests and its benchmarks alike:
// every type the game's content may name, the game's own checks, and the files read from a
// folder or built in memory.

#include <filesystem>

#include "engine/content/Content.h"

namespace engine {
class Scene;
}

namespace game {

// Loads `source` into `scene`'s templates; `content` is null when there were problems.
engine::LoadedContent LoadGameContent(const engine::ContentSource& source, engine::Scene& scene);
// Reads `folder` first; files that cannot be read are problems like any other, and then
// nothing is loaded.
engine::LoadedContent LoadGameContent(const std::filesystem::path& folder, engine::Scene& scene);

}  // namespace game
