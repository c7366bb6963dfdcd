#pragma once
// The tutorial: one step at a time, the hand on the control the step explains, and the
// continue button moving on. After the last step the screen stays up, empty, until the hub
// next hides every screen, and the saved progress records that the tutorial is done.
//
// The screen lives as long as the scene, so the step reached survives a reload: a player who
// restarts mid-tutorial sees the step they left.

#include <vector>

#include "ui/TutorialStep.h"
#include "ui/UIScreen.h"

namespace game {

class TutorialScreen : public UIScreen {
    GUNWALE_COMPONENT(TutorialScreen)

    engine::Handle<engine::SceneObject> arm;  // the pointing hand
    std::vector<TutorialStep> tutorialSteps;
    int currentStep = 0;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    void OpenScreen() override;
    void ShowNextTutorialStepButtonEvent();

private:
    void ShowNextStep();
    void OnTutorialEnd();
};

}  // namespace game
