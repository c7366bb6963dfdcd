#pragma once
// Registers every component and asset type of the game with the content loader, with the
// game's own checks of loaded content.

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterGameTypes(engine::ContentTypes& types);

}  // namespace game
