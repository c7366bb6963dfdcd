#pragma once
// The player's on-screen health bar and aim overlay: hidden in the menu, shown when the level
// starts, hidden again once it is won or lost so the end screens stand alone.

#include "engine/Component.h"

namespace engine {
class Slider;
}

namespace game {

class CharacterInterfaceController : public engine::Component {
    GUNWALE_COMPONENT(CharacterInterfaceController)

    engine::Handle<engine::SceneObject> aimHolder;
    engine::Handle<engine::SceneObject> aimOutline;
    engine::Handle<engine::Slider> characterHealthSlider;

    void DeclareFields(engine::Fields& f) override;

    void InitCharacterInterface();
    void HideCharacterInterface();

protected:
    void OnCreated() override;
};

}  // namespace game
