/*
 * Screens reach the game state through one static pointer, which must be set first.
 */
#include "ui/UIScreen.h"

#include "core/GameStateController.h"

namespace game {

GameStateController& UIScreen::gameStateController() const {
    return *GameStateController::GameStateControllerInstance;
}

}  // namespace game
