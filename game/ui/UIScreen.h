#pragma once
// The base of every screen. A screen is shown by activating its object and hidden by
// deactivating it; OpenScreen and CloseScreen are what a screen does besides. Buttons that
// only show or hide a screen bind its ShowScreen.

#include "engine/Component.h"
#include "engine/Operations.h"
#include "engine/SceneObject.h"

namespace game {

class UIScreen : public engine::Component {
    GUNWALE_COMPONENT(UIScreen)

    void DeclareOperations(engine::Operations& ops) override {
        ops("ShowScreen", &UIScreen::ShowScreen);
    }

    virtual void OpenScreen() {}
    virtual void CloseScreen() {}

    void ShowScreen(bool shown) { object().SetActive(shown); }
};

}  // namespace game
