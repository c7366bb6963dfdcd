#pragma once
// The shipped game, headless and started as a player starts it: the menu shows and the first
// level waits. Its saved progress lives in a temporary folder of its own.

#include "core/GameStateController.h"
#include "engine/Scene.h"
#include "engine/content/Content.h"
#include "support/TempFolder.h"

namespace bench {

class ShippedGame {
public:
    // Throws std::runtime_error naming the content's problems.
    ShippedGame();

    engine::Scene& scene() { return scene_; }
    game::GameStateController& hub() { return game::gameStateController(); }

private:
    support::TempFolder data_;
    engine::LoadedContent content_;  // outlives the scene: components point at its assets
    engine::Scene scene_;
};

}  // namespace bench
