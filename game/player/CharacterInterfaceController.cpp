#include "player/CharacterInterfaceController.h"

#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"

namespace game {

void CharacterInterfaceController::DeclareFields(engine::Fields& f) {
    f("aimHolder", aimHolder).Required();
    f("aimOutline", aimOutline);
    f("characterHealthSlider", characterHealthSlider).Required();
}

void CharacterInterfaceController::OnCreated() {
    // The outline belongs to the aim's own look and is left as the designer set it.
    characterHealthSlider->object().SetActive(false);
    aimHolder->SetActive(false);
}

void CharacterInterfaceController::InitCharacterInterface() {
    characterHealthSlider->object().SetActive(true);
    aimHolder->SetActive(true);
    if (aimOutline) aimOutline->SetActive(true);
}

void CharacterInterfaceController::HideCharacterInterface() {
    characterHealthSlider->object().SetActive(false);
    aimHolder->SetActive(false);
}

}  // namespace game
