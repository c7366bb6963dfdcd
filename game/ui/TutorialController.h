#pragma once
// Decides at every load whether the tutorial is due: on the second level of the list, until
// the player has finished it once.

#include "engine/Component.h"

namespace game {

class TutorialController : public engine::Component {
    GUNWALE_COMPONENT(TutorialController)

    // Runs after the screen hub has hidden every screen, so the tutorial stays up.
    void InitTutorials();
};

}  // namespace game
