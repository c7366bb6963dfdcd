#pragma once
// The result after a loss; its restart button replays the same level.

#include "ui/UIScreen.h"

namespace game {

class LoseScreen : public UIScreen {
    GUNWALE_COMPONENT(LoseScreen)
};

}  // namespace game
