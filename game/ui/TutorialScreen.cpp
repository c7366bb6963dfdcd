/*
 * Walks through the steps by index: opening shows the current step, and each press hides it, moves
 * on and shows the next or ends the tutorial.
 */
#include "ui/TutorialScreen.h"

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Operations.h"
#include "engine/SceneObject.h"

namespace game {

void TutorialScreen::DeclareFields(engine::Fields& f) {
    f("arm", arm).Required();
    f("tutorialSteps", tutorialSteps).MinCount(1);
    f("currentStep", currentStep).Min(0);
}

void TutorialScreen::DeclareOperations(engine::Operations& ops) {
    ops("ShowNextTutorialStepButtonEvent", &TutorialScreen::ShowNextTutorialStepButtonEvent);
}

void TutorialScreen::OpenScreen() {
    ShowNextStep();
}

// Shows the step at currentStep without advancing it; an index past the list throws.
void TutorialScreen::ShowNextStep() {
    const TutorialStep& step = tutorialSteps.at(currentStep);
    arm->SetActive(true);
    step.stepObject->SetActive(true);
    const engine::Node& marker = step.armPos->node();
    arm->node().SetPositionAndRotation(marker.Position(), marker.Rotation());
}

void TutorialScreen::ShowNextTutorialStepButtonEvent() {
    tutorialSteps.at(currentStep).stepObject->SetActive(false);
    currentStep += 1;
    if (currentStep < static_cast<int>(tutorialSteps.size())) {
        ShowNextStep();
        return;
    }
    // Back to the first step, so a later opening does not index past the end: with three steps the
    // third press raises the index to 3 and ends here.
    currentStep = 0;
    OnTutorialEnd();
}

void TutorialScreen::OnTutorialEnd() {
    arm->SetActive(false);
    SaveLoadContorller& save = *gameStateController().SaveLoadContorller;
    save.IsTutorialComplete = true;
    save.SaveAll();
}

}  // namespace game
