/*
 * Activates the tutorial's object and then has OpenScreen place the current step; on any level but
 * number 1, or once the tutorial is complete, it does nothing.
 */
#include "ui/TutorialController.h"

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/SceneObject.h"
#include "ui/TutorialScreen.h"
#include "ui/UIController.h"

namespace game {

void TutorialController::InitTutorials() {
    const GameStateController& hub = gameStateController();
    const SaveLoadContorller& save = *hub.SaveLoadContorller;
    if (save.CurrentLevel != 1 || save.IsTutorialComplete) return;
    TutorialScreen& screen = *hub.UIController->TutorialScreen;
    screen.object().SetActive(true);
    screen.OpenScreen();
}

}  // namespace game
