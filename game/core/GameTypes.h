#pragma once
// Registers every component and asset type the game's content may name, the engine's UI and
// camera parts included, with the game's own checks of loaded content.

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterGameTypes(engine::ContentTypes& types);

}  // namespace game
