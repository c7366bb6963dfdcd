#pragma once
// The base of every screen. A screen is shown by activating its object and hidden by
// deactivating it; OpenScreen and CloseScreen are what a screen does besides.

#include "engine/Component.h"

namespace game {

class UIScreen : public engine::Component {
    GUNWALE_COMPONENT(UIScreen)

    virtual void OpenScreen() {}
    virtual void CloseScreen() {}
};

}  // namespace game
